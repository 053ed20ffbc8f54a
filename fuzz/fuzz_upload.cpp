// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fuzz_upload: a whole power upload through the real worker and the real MeterLink, over an
// in-memory port whose meter answers from the fuzz input: the record count, the index blocks and
// the records, each reply possibly short, silent, with bad headers, a hang-up, or written to in
// small pieces. Checks that the worker asks for exactly the frames it must, in order, fills the
// rows in sequence order from the replies, and ends as the script says it must.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/memory_port.h"
#include "link/meter_link.h"
#include "power/power_record.h"
#include "power/power_upload.h"

namespace {

// The fewest bytes a write may take for the frame to go out within the link's six writes.
constexpr int WHOLE_FRAME_TAKE = 7;
constexpr uint8_t BAD_START = 0x55;
constexpr uint8_t INDEX_FILL = 0xFF;  // what the index holds where the input has run out
// The worker takes a count from a reply that holds the two count bytes, however short it is.
constexpr size_t COUNT_REPLY_END = FRAME_DATA + 2;

// The link's pauses shortened so that an upload of 961 exchanges takes milliseconds. The reply
// wait keeps the link's own: the in-memory port reports a reply, a hang-up or a meter that stays
// silent at once, so the wait never runs out and the result does not depend on how fast the
// machine is (a short wait would count a reply the watcher was slow to see as none).
LinkTiming FuzzTiming() {
    LinkTiming timing;
    timing.retryPause = std::chrono::microseconds(0);
    timing.lastWritePause = std::chrono::microseconds(0);
    timing.afterFirstByte = std::chrono::microseconds(0);
    timing.parkStep = std::chrono::microseconds(50);
    timing.replyPollStep = std::chrono::microseconds(20);
    timing.writeTimeoutMs = 10;
    timing.drainWaitMs = 5;
    timing.readReplyWaitScale = 0.02;
    return timing;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_upload: %s\n", what);
    std::abort();
}

void Require(bool holds, const char* what) {
    if (!holds) {
        Fail(what);
    }
}

// A request as the meter's protocol fixes it, built here by hand.
MeterFrame Request(uint8_t command, uint16_t field, uint8_t length) {
    MeterFrame f{};
    f[0] = FRAME_START;
    f[FRAME_COMMAND] = command;
    f[FRAME_ADDRESS_LO] = static_cast<uint8_t>(field & 0xFF);
    f[FRAME_ADDRESS_HI] = static_cast<uint8_t>(field >> 8);
    f[FRAME_LENGTH] = length;
    return f;
}

enum class Fault { None, BadStart, BadCommand, BadBoth, Short, Silent, HangUp, ReplyThenHangUp };

struct ReplyPlan {
    Fault fault = Fault::None;
    int shortBytes = 0;
    int take = METER_FRAME_SIZE;
};

// The meter of one upload, and what the worker must do with it.
class ScriptedMeter final : public MemoryMeter {
  public:
    explicit ScriptedMeter(FuzzedDataProvider& data) : m_data(data) {
        m_count = m_data.ConsumeIntegral<uint16_t>();
    }

    int FrameStarts() override {
        m_plan = NextPlan();
        m_frameUnanswered = true;
        return m_plan.take;
    }

    MemoryReply Answer(const MeterFrame& request) override;

    // The result the script leads to, once the worker has stopped asking.
    bool ResultAllowed(PowerUploadResult result) const;
    void End() { m_stage = Stage::Ended; }
    // The script's state, for the report of a disagreement.
    std::string Describe() const {
        return "stage " + std::to_string(static_cast<int>(m_stage)) + " block " +
               std::to_string(m_block) + " slots due " + std::to_string(m_slotsDue.size()) +
               " expected " + (m_resultKnown ? std::to_string(static_cast<int>(m_result)) : "-") +
               " line dead " + std::to_string(m_lineDead) + " frame unanswered " +
               std::to_string(m_frameUnanswered) + " count " + std::to_string(m_count);
    }
    int Count() const { return m_count; }
    bool CountAnswered() const { return m_countAnswered; }
    // The line hung up in answer to a frame (not after a reply): the worker's link sees it failed.
    bool HungUp() const { return m_hungUp; }
    // The row the worker must store next and its texts; false when none is due.
    bool TakeDueRow(int* row, PowerRow* texts) {
        if (m_dueRows.empty()) {
            return false;
        }
        *row = m_dueRows.front();
        m_dueRows.pop_front();
        *texts = m_table->Row(*row);
        return true;
    }

  private:
    enum class Stage { Count, Index, Records, Ended };

    ReplyPlan NextPlan();
    std::vector<uint8_t> Bytes(size_t count, uint8_t fill);
    void Finish(PowerUploadResult result) {
        m_stage = Stage::Ended;
        m_result = result;
        m_resultKnown = true;
    }
    void PlanRecordReads();

    FuzzedDataProvider& m_data;
    ReplyPlan m_plan;
    Stage m_stage = Stage::Count;
    int m_count = 0;
    bool m_countAnswered = false;
    int m_block = 0;
    bool m_lineDead = false;
    bool m_hungUp = false;
    bool m_frameUnanswered = false;  // a frame began that never went out whole
    bool m_resultKnown = false;
    PowerUploadResult m_result = PowerUploadResult::Success;
    std::vector<uint8_t> m_rawIndex = std::vector<uint8_t>(INDEX_BYTES);
    std::deque<int> m_slotsDue;
    std::deque<int> m_dueRows;
    std::unique_ptr<PowerTable> m_table = std::make_unique<PowerTable>();
};

ReplyPlan ScriptedMeter::NextPlan() {
    ReplyPlan plan;
    if (m_data.remaining_bytes() == 0) {
        return plan;
    }
    // A plan byte picks the reply's fate; most picks answer properly, so that inputs get far.
    struct Pick {
        int below;
        Fault fault;
    };
    constexpr Pick PICKS[] = {
        {160, Fault::None},    {176, Fault::BadStart},        {192, Fault::BadCommand},
        {200, Fault::BadBoth}, {216, Fault::Short},           {224, Fault::Silent},
        {232, Fault::HangUp},  {240, Fault::ReplyThenHangUp},
    };
    const uint8_t pick = m_data.ConsumeIntegral<uint8_t>();
    for (const Pick& p : PICKS) {
        if (pick < p.below) {
            plan.fault = p.fault;
            if (p.fault == Fault::Short) {
                plan.shortBytes = m_data.ConsumeIntegralInRange<int>(0, METER_FRAME_SIZE - 1);
            }
            return plan;
        }
    }
    plan.take = 1 + pick % (WHOLE_FRAME_TAKE + 1);  // 1..8: some frames need too many writes
    return plan;
}

std::vector<uint8_t> ScriptedMeter::Bytes(size_t count, uint8_t fill) {
    std::vector<uint8_t> bytes = m_data.ConsumeBytes<uint8_t>(count);
    bytes.resize(count, fill);
    return bytes;
}

void ScriptedMeter::PlanRecordReads() {
    const int rows = std::min(m_count, RECORD_SLOTS);
    for (int n = 0; n < rows; ++n) {
        for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
            if (m_rawIndex[2 * slot] + 256 * m_rawIndex[2 * slot + 1] == n) {
                m_slotsDue.push_back(slot);
            }
        }
    }
}

MemoryReply ScriptedMeter::Answer(const MeterFrame& request) {
    m_frameUnanswered = false;
    MeterFrame reply{};
    std::copy_n(request.begin(), FRAME_DATA, reply.begin());
    uint16_t slotOrBlock = 0;
    switch (m_stage) {
        case Stage::Count:
            Require(request == Request(CMD_READ_MEMORY, RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT),
                    "first frame not the count");
            reply[FRAME_DATA] = static_cast<uint8_t>(m_count & 0xFF);
            reply[FRAME_DATA + 1] = static_cast<uint8_t>(m_count >> 8);
            break;
        case Stage::Index: {
            const uint16_t offset = static_cast<uint16_t>(INDEX_BLOCK_BYTES * m_block);
            Require(request == Request(CMD_READ_INDEX_BLOCK, offset, INDEX_BLOCK_LENGTH),
                    "index block out of order or malformed");
            const std::vector<uint8_t> data = Bytes(INDEX_BLOCK_BYTES, INDEX_FILL);
            std::copy(data.begin(), data.end(), reply.begin() + FRAME_DATA);
            break;
        }
        case Stage::Records: {
            Require(!m_slotsDue.empty(), "a record read after the last record");
            slotOrBlock = static_cast<uint16_t>(m_slotsDue.front());
            const uint16_t address =
                static_cast<uint16_t>(RECORD_SLOT_BASE + RECORD_SLOT_SIZE * slotOrBlock);
            Require(request == Request(CMD_READ_MEMORY, address, READ_LENGTH_RECORD),
                    "record read out of sequence order, repeated or malformed");
            const std::vector<uint8_t> data = Bytes(RECORD_BYTES, 0);
            std::copy(data.begin(), data.end(), reply.begin() + FRAME_DATA);
            break;
        }
        case Stage::Ended:
            Fail("a request after the upload should have ended");
    }

    MemoryReply out;
    out.bytes.assign(reply.begin(), reply.end());
    switch (m_plan.fault) {
        case Fault::None:
            break;
        case Fault::BadStart:
            out.bytes[0] = BAD_START;
            break;
        case Fault::BadCommand:
            out.bytes[FRAME_COMMAND] = static_cast<uint8_t>(~request[FRAME_COMMAND]);
            break;
        case Fault::BadBoth:
            out.bytes[0] = BAD_START;
            out.bytes[FRAME_COMMAND] = static_cast<uint8_t>(~request[FRAME_COMMAND]);
            break;
        case Fault::Short:
            out.bytes.resize(static_cast<size_t>(m_plan.shortBytes));
            break;
        case Fault::Silent:
            out.bytes.clear();
            break;
        case Fault::HangUp:
            out.bytes.clear();
            out.then = MemoryReply::Then::HangUp;
            break;
        case Fault::ReplyThenHangUp:
            out.then = MemoryReply::Then::HangUpOnNextRead;
            break;
    }
    m_lineDead = out.then != MemoryReply::Then::Stay;
    m_hungUp = out.then == MemoryReply::Then::HangUp;

    // What the worker sees: SendFrame succeeds when the frame went out whole and input came.
    const bool written = m_plan.take >= WHOLE_FRAME_TAKE;
    const bool started = written && !out.bytes.empty();
    const bool whole = started && out.bytes.size() == static_cast<size_t>(METER_FRAME_SIZE);
    // A data reply is the meter's only with both header bytes: the start and the command echoed.
    const bool accepted =
        whole && out.bytes[0] == FRAME_START && out.bytes[FRAME_COMMAND] == request[FRAME_COMMAND];

    switch (m_stage) {
        case Stage::Count: {
            // A reply cut short before the count's two bytes is no count at all (its header is
            // never looked at).
            if (!started || out.bytes.size() < COUNT_REPLY_END) {
                Finish(PowerUploadResult::CountUnanswered);
                break;
            }
            m_count = out.bytes[FRAME_DATA] + 256 * out.bytes[FRAME_DATA + 1];
            m_countAnswered = true;
            if (m_count == 0) {
                Finish(PowerUploadResult::NoData);
            } else {
                m_stage = Stage::Index;
            }
            break;
        }
        case Stage::Index:
            if (!accepted) {
                Finish(PowerUploadResult::IndexFailed);
                break;
            }
            std::copy_n(out.bytes.begin() + FRAME_DATA, INDEX_BLOCK_BYTES,
                        m_rawIndex.begin() + INDEX_BLOCK_BYTES * m_block);
            if (++m_block == INDEX_BLOCKS) {
                PlanRecordReads();
                m_stage = Stage::Records;
            }
            break;
        case Stage::Records: {
            if (!accepted) {
                Finish(PowerUploadResult::RecordFailed);
                break;
            }
            m_slotsDue.pop_front();
            const int row = m_rawIndex[2 * slotOrBlock] + 256 * m_rawIndex[2 * slotOrBlock + 1];
            DecodePowerRecord(out.bytes.data() + FRAME_DATA, row, *m_table);
            m_dueRows.push_back(row);
            break;
        }
        case Stage::Ended:
            break;
    }
    return out;
}

bool ScriptedMeter::ResultAllowed(PowerUploadResult result) const {
    if (m_resultKnown) {
        return result == m_result;
    }
    // The worker stopped asking without a refused reply: it read all it had to, or the next
    // exchange failed on a dead line or on a frame the port took too little of.
    const bool recordsDone = m_stage == Stage::Records && m_slotsDue.empty();
    if (recordsDone && !m_frameUnanswered) {
        return result == PowerUploadResult::Success;
    }
    if (!m_lineDead && !m_frameUnanswered) {
        return false;
    }
    switch (m_stage) {
        case Stage::Count:
            return result == PowerUploadResult::CountUnanswered;
        case Stage::Index:
            return result == PowerUploadResult::IndexFailed;
        default:
            return result == PowerUploadResult::RecordFailed;
    }
}

// The page as the worker sees it: each call is checked against the script as it comes.
class CheckingPage final : public PowerUploadPort {
  public:
    explicit CheckingPage(ScriptedMeter& meter) : m_meter(meter) {}

    void ShowStatusLine(bool) override { Called(); }
    void SetStatusText(const std::string& text, MessageKind) override {
        Called();
        m_status = text;
    }
    void ShowProgress(bool) override { Called(); }
    void SetProgressRange(int, int) override { Called(); }
    void SetProgressPos(int) override { Called(); }
    void ShowMessage(const std::string& text, MessageKind) override {
        Called();
        m_messages.push_back(text);
    }
    void ClearTable() override { Called(); }
    void SetRecordCount(int count) override {
        Called();
        Require(m_meter.CountAnswered() || count == 0, "a count from no reply");
        Require(!m_meter.CountAnswered() || count == m_meter.Count(), "not the meter's count");
    }
    void StoreRow(int row, const PowerRow& texts) override {
        Called();
        int due = -1;
        PowerRow expected;
        Require(m_meter.TakeDueRow(&due, &expected), "a row stored without a record read");
        Require(row == due, "a row stored out of sequence order");
        Require(texts.powerText == expected.powerText && texts.refText == expected.refText &&
                    texts.modeText == expected.modeText,
                "a row that is not its record's");
        Require(row >= m_lastRow, "rows not filled in sequence order");
        m_lastRow = row;
    }
    void RefreshGrid() override { Called(); }
    void SetGridScrollPos(int) override { Called(); }

    void End() { m_ended = true; }
    const std::vector<std::string>& Messages() const { return m_messages; }
    const std::string& Status() const { return m_status; }

  private:
    void Called() { Require(!m_ended, "a page call after the upload ended"); }

    ScriptedMeter& m_meter;
    bool m_ended = false;
    int m_lastRow = 0;
    std::vector<std::string> m_messages;
    std::string m_status;
};

void CheckEnd(PowerUploadResult result, const CheckingPage& page, const MeterLink& link,
              const ScriptedMeter& meter) {
    using Messages = std::vector<std::string>;
    switch (result) {
        case PowerUploadResult::Success:
            Require(page.Messages() == Messages{MSG_UPLOAD_DONE}, "success not reported");
            Require(!link.IsOpen(), "link left open after success");
            break;
        case PowerUploadResult::NoData:
            Require(page.Messages() == Messages{MSG_NO_DATA}, "no data not reported");
            Require(link.IsOpen(), "link closed after no data");
            break;
        case PowerUploadResult::CountUnanswered:
            Require(page.Messages() == Messages{MSG_UPLOAD_FAILED},
                    "an unanswered count not reported");
            // The link is kept for the next job unless the line failed: that leads nowhere.
            Require(link.IsOpen() != meter.HungUp(), meter.HungUp()
                                                         ? "link kept after a hang-up"
                                                         : "link closed after an unanswered count");
            break;
        case PowerUploadResult::IndexFailed:
        case PowerUploadResult::RecordFailed:
            Require(page.Messages() == Messages{MSG_UPLOAD_FAILED}, "failure not reported");
            Require(page.Status() == STATUS_INTERRUPTED, "no interrupted hint");
            Require(!link.IsOpen(), "link left open after a failed transfer");
            break;
        case PowerUploadResult::MeterNotFound:
            Fail("the open link was probed again");
            break;
        case PowerUploadResult::Stopped:
            Fail("stopped though nobody asked");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    ScriptedMeter meter(input);
    CheckingPage page(meter);
    MeterLink link;
    link.SetTiming(FuzzTiming());
    link.SetPortFactory([&meter](const std::string&, SerialOpenError* error) {
        *error = SerialOpenError::None;
        return std::make_unique<MemoryPort>(meter);
    });
    Require(link.OpenPort("fuzz-meter"), "the in-memory port did not open");

    const PowerUploadResult result = UploadPowerRecords(link, FixedSerialPorts({}), page);
    page.End();
    if (!meter.ResultAllowed(result)) {
        std::fprintf(stderr, "fuzz_upload: result %d, %s\n", static_cast<int>(result),
                     meter.Describe().c_str());
        Fail("the upload's result disagrees with the script");
    }
    int row = 0;
    PowerRow texts;
    Require(!meter.TakeDueRow(&row, &texts), "a record read whose row was never stored");
    CheckEnd(result, page, link, meter);
    meter.End();  // from here on, any frame is one too many
    return 0;
}
