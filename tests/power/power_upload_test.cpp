// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// UploadPowerRecords through the real link on a pseudo-terminal, against the simulated meter.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/safe_save.h"
#include "link/meter_discovery.h"
#include "link/meter_frame.h"
#include "link/meter_link.h"
#include "power/power_csv.h"
#include "power/power_upload.h"
#include "sim/sim_options.h"
#include "tests/power/slot_records.h"
#include "tests/support/recording_upload_port.h"
#include "tests/support/sim_job_test.h"
#include "tests/support/test_files.h"

namespace {

// The text expected for the first wavelength of a SlotRecord. Slot 9 holds 0.001 * 10^0.9 mW,
// about 0.00794 mW, which is -21.00dBm, the same as -30 + 9.
std::string SlotText(int slot) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fdBm", -30.0 + slot);
    return text;
}

// The probe uses the same command as the memory reads, so the flag byte has to tell them apart.
bool IsProbe(const MeterFrame& f) {
    return f[FRAME_COMMAND] == CMD_READ_MEMORY && f[FRAME_PROBE_FLAG] == PROBE_FLAG;
}

// Addresses of the record reads in the log, in order.
std::vector<uint16_t> RecordReads(const std::vector<MeterFrame>& log) {
    std::vector<uint16_t> addresses;
    for (const MeterFrame& f : log) {
        // The record length leaves out the probe, the count and the index blocks. Repeats are
        // kept, so a slot read twice would show up as an extra address.
        if (f[FRAME_COMMAND] == CMD_READ_MEMORY && f[FRAME_LENGTH] == READ_LENGTH_RECORD) {
            addresses.push_back(ReadU16(f.data() + FRAME_ADDRESS_LO));
        }
    }
    return addresses;
}

// Slots lie 32 bytes apart although a record has 30 bytes. Slot 5 is at 0x0800 + 160 = 0x08A0 and
// slot 9 at 0x0800 + 288 = 0x0920.
uint16_t SlotAddress(int slot) {
    return static_cast<uint16_t>(0x0800 + 32 * slot);
}

// Tests call StartMeter first, then run the upload with the fixture's link, ports and recording
// port, and last compare the meter's request log with the port's events and table.
class PowerUploadTest : public SimJobTest<RecordingUploadPort> {
  protected:
    // The file the page's Save would write now.
    std::string SavedCsv() {
        // The directory is deleted with this object, so the file has to be read back before the
        // function returns.
        QTemporaryDir dir;
        const std::string path = dir.filePath("power.csv").toStdString();
        const PowerTable& table = m_port.Table();
        // EXPECT is used because ASSERT needs a function returning void, and this one returns the
        // text.
        EXPECT_EQ(SaveWhole(path, FormatPowerCsv([&](int c, int r) { return table.CellText(c, r); },
                                                 table.recordCount))
                      .result,
                  SaveResult::Ok);
        return ReadFile(path);
    }
    // The end state of an upload that fails after the count arrived: one message, the status line
    // left visible with its hint, the progress bar gone and the link closed. Rows stored before
    // the failure are checked by the callers.
    void ExpectInterrupted() {
        EXPECT_EQ(m_port.EventsNamed("message"),
                  std::vector<std::string>{"Please check the USB connection or the meter!"});
        EXPECT_TRUE(m_port.StatusLineShown());
        EXPECT_EQ(m_port.StatusText(), "Data is interrupted,please upload again!");
        EXPECT_FALSE(m_port.ProgressShown());
        EXPECT_FALSE(m_link.IsOpen());
        // The hint is the worker's last word.
        EXPECT_EQ(m_port.Events().back(), "statusShown:1");
    }
};

TEST_F(PowerUploadTest, RowsFollowSequenceNumbersNotSlots) {
    // Pairs are slot, then sequence number. Slot 0 has number 0, slot 9 number 1 and slot 5 number
    // 2, so the reads must go 0, 9, 5.
    StartMeter(ImageWithSlots(3, {{5, 2}, {0, 0}, {9, 1}}));
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::Success);

    const std::vector<MeterFrame> log = m_meter->RequestLog();
    // One probe, one count, 60 index blocks and three records make 65 requests. ASSERT guards the
    // indexing into the log below.
    ASSERT_EQ(log.size(), 1u + 1 + 60 + 3);
    EXPECT_TRUE(IsProbe(log[0]));
    // The count request is spelled out in raw bytes, with the address low byte first: FE 07 is
    // 0x07FE. The remaining bytes start as zero and are compared too.
    MeterFrame count{};
    count[0] = 0xAA, count[1] = 0x20, count[2] = 0xFE, count[3] = 0x07, count[4] = 0x02;
    EXPECT_EQ(log[1], count);
    for (int b = 0; b < 60; ++b) {
        const MeterFrame& f = log[2 + b];
        EXPECT_EQ(f[1], 0x23);
        // Block addresses step by 30, so the last of the 60 blocks starts at 1770.
        EXPECT_EQ(ReadU16(f.data() + 2), 30 * b);
        EXPECT_EQ(f[4], 0x02);
    }
    EXPECT_EQ(RecordReads(log), (std::vector<uint16_t>{0x0800, 0x0920, 0x08A0}));

    EXPECT_EQ(m_port.Table().powerText[0], SlotText(0));
    // The first wavelength of row r is at 3 * r, so index 3 is row 1, which slot 9 fills.
    EXPECT_EQ(m_port.Table().powerText[3], SlotText(9));
    EXPECT_EQ(m_port.Table().powerText[6], SlotText(5));
    EXPECT_EQ(m_port.Table().CellText(1, 3), "");

    EXPECT_EQ(m_port.EventsNamed("count"), std::vector<std::string>{"3"});
    EXPECT_EQ(m_port.EventsNamed("progressRange"), std::vector<std::string>{"0..3"});
    // The bar starts at 0 and moves once after each record.
    EXPECT_EQ(m_port.EventsNamed("progressPos"), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(m_port.EventsNamed("refresh").size(), 3u);
    EXPECT_EQ(m_port.EventsNamed("statusText"),
              (std::vector<std::string>{"", "Data preparing……", ""}));
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Upload all the data successfully!"});
    EXPECT_FALSE(m_port.StatusLineShown());
    EXPECT_FALSE(m_port.ProgressShown());
    EXPECT_FALSE(m_link.IsOpen());
    // On success the last event hides the progress bar; an interrupted upload ends by showing the
    // status line instead.
    EXPECT_EQ(m_port.Events().back(), "progressShown:0");
    EXPECT_EQ(SavedCsv(), ReadFile(TestData("power_full.csv")));
}

TEST_F(PowerUploadTest, DuplicatesMissingNumbersAndOutOfRangeEntries) {
    // Numbers 900 and 950 are below the count of 1000 but past the last row, 899, so slots 2 and 6
    // must not be read.
    MeterImage image = ImageWithSlots(1000, {{1, 2}, {2, 900}, {4, 4}, {6, 950}});
    // Sequence 0 twice: a full record, then one that only sets the mode.
    image.PutRecord(3, 0, BuildTestRecord(1, 0, {1, 1, 1}, {0.1f, 0.1f, 0.1f}));
    // Kind 2 changes only the mode, so the levels and references from slot 3 must survive in row
    // 0.
    image.PutRecord(7, 0, BuildTestRecord(2, 1, {1, 1, 1}, {1, 1, 1}));
    StartMeter(image);
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::Success);

    // Both slots with number 0 are read, in slot order, before slot 1 with number 2 and slot 4
    // with number 4.
    EXPECT_EQ(
        RecordReads(m_meter->RequestLog()),
        (std::vector<uint16_t>{SlotAddress(3), SlotAddress(7), SlotAddress(1), SlotAddress(4)}));
    const PowerRow row0 = m_port.Table().Row(0);
    // The 0.1 mW reference is 10 * log10(0.1) = -10.00dBm, and 1 mW against it is 10.00dB. Both
    // come from slot 3, while the mode below comes from slot 7.
    EXPECT_EQ(row0.refText[0], "-10.00dBm");
    EXPECT_EQ(row0.powerText[2], "10.00dB");
    EXPECT_EQ(row0.modeText, "Burst");
    // No slot carries numbers 1, 3 or 5, so their rows stay blank and the rows after them do not
    // move up.
    for (int row : {1, 3, 5}) {
        for (int c = 1; c < POWER_COLUMNS; ++c) {
            EXPECT_EQ(m_port.Table().CellText(c, row), "") << row;
        }
    }
    EXPECT_EQ(m_port.Table().powerText[6], SlotText(1));
    EXPECT_EQ(m_port.Table().powerText[12], SlotText(4));
    EXPECT_EQ(m_port.EventsNamed("row"), (std::vector<std::string>{"0", "0", "2", "4"}));
    // The position is the row plus one, not the number of records read: rows 0, 0, 2, 4 give 1, 1,
    // 3, 5 after the starting 0.
    EXPECT_EQ(m_port.EventsNamed("progressPos"),
              (std::vector<std::string>{"0", "1", "1", "3", "5"}));
}

TEST_F(PowerUploadTest, NoDataKeepsTheLinkOpenAndTheNextUploadSkipsTheProbe) {
    // Slot 4 holds a record with number 0, yet the count of 0 alone ends the upload before the
    // index is read.
    StartMeter(ImageWithSlots(0, {{4, 0}}));
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::NoData);
    EXPECT_EQ(m_port.EventsNamed("message"), std::vector<std::string>{"No Data"});
    EXPECT_EQ(m_port.EventsNamed("count"), std::vector<std::string>{"0"});
    EXPECT_EQ(m_port.EventsNamed("refresh").size(), 1u);
    EXPECT_EQ(m_port.Events().back(), "message:No Data");
    EXPECT_TRUE(m_link.IsOpen());
    EXPECT_EQ(m_meter->RequestLog().size(), 2u);

    // Both logs are emptied so that the checks below see the second upload alone.
    m_meter->ClearLog();
    m_port.ClearEvents();
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::NoData);
    const std::vector<MeterFrame> log = m_meter->RequestLog();
    // The link is still open, so the count is the only request and no probe comes before it.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(IsProbe(log[0]));
    EXPECT_EQ(ReadU16(log[0].data() + FRAME_ADDRESS_LO), RECORD_COUNT_ADDRESS);
    EXPECT_TRUE(m_link.IsOpen());
}

TEST_F(PowerUploadTest, EmptyIndexReadsNoRecordAndStillSucceeds) {
    // The count promises two records, but no slot carries number 0 or 1. The whole index is read,
    // no record is, and the result is still Success.
    StartMeter(ImageWithSlots(2, {}));
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::Success);
    EXPECT_EQ(m_meter->RequestLog().size(), 1u + 1 + 60);
    EXPECT_EQ(m_port.EventsNamed("progressPos"), std::vector<std::string>{"0"});
    EXPECT_TRUE(m_port.EventsNamed("row").empty());
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Upload all the data successfully!"});
    EXPECT_FALSE(m_link.IsOpen());
}

TEST_F(PowerUploadTest, GridScrollsEveryThirteenRecords) {
    StartMeter(MeterImage::WithRecords(27));
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::Success);
    // With 27 records the grid scrolls at rows 0, 13 and 26, while it is refreshed for each
    // record.
    EXPECT_EQ(m_port.EventsNamed("scroll"), (std::vector<std::string>{"0", "13", "26"}));
    EXPECT_EQ(m_port.EventsNamed("refresh").size(), 27u);
    EXPECT_NE(m_port.Table().CellText(2, 26), "");
}

// Faulty replies from the first index block on (the probe and the count are answered well).
struct ReplyFaultCase {
    const char* name;
    SimFault fault;
    // How many requests are answered well before the fault starts. 2 covers the probe and the
    // count; 63 is 1 + 1 + 60 + 1, so one record arrives, and 64 lets two arrive.
    int faultAfter;
    PowerUploadResult result;
    // Rows stored before the fault, which must stay in the table.
    int rowsKept;
};

const ReplyFaultCase REPLY_FAULT_CASES[] = {
    // One wrong header byte is enough to refuse a reply.
    {"WrongByte0RefusedInIndex", SimFault::BadHeader0, 2, PowerUploadResult::IndexFailed, 0},
    {"WrongByte1RefusedInIndex", SimFault::BadHeader1, 2, PowerUploadResult::IndexFailed, 0},
    {"WrongByte0RefusedInRecords", SimFault::BadHeader0, 63, PowerUploadResult::RecordFailed, 1},
    {"WrongByte1RefusedInRecords", SimFault::BadHeader1, 64, PowerUploadResult::RecordFailed, 2},
    {"BothWrongRefusedInIndex", SimFault::BadHeaderBoth, 2, PowerUploadResult::IndexFailed, 0},
    {"BothWrongRefusedInRecords", SimFault::BadHeaderBoth, 63, PowerUploadResult::RecordFailed, 1},
    {"ShortIndexBlockRefused", SimFault::ShortReply, 2, PowerUploadResult::IndexFailed, 0},
    {"ShortRecordRefused", SimFault::ShortReply, 64, PowerUploadResult::RecordFailed, 2},
    {"UnplugDuringRecords", SimFault::UnplugAfter, 63, PowerUploadResult::RecordFailed, 1},
};

// GoogleTest finds this by its name and prints the case name instead of the struct's raw bytes.
void PrintTo(const ReplyFaultCase& c, std::ostream* os) {
    *os << c.name;
}

class PowerUploadFaultTest : public PowerUploadTest,
                             public ::testing::WithParamInterface<ReplyFaultCase> {};

TEST_P(PowerUploadFaultTest, AcceptsOrRefusesAsTheHeaderRuleSays) {
    const ReplyFaultCase& c = GetParam();
    SimOptions options;
    options.fault = c.fault;
    options.faultAfter = c.faultAfter;
    StartMeter(ImageWithSlots(3, {{5, 2}, {0, 0}, {9, 1}}), options);
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), c.result);
    // Sequence numbers 0, 1 and 2 sit in slots 0, 9 and 5, so rowsKept = 2 leaves the texts of
    // slots 0 and 9 and an empty row 2.
    const int slotOfRow[] = {0, 9, 5};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(m_port.Table().powerText[3 * row],
                  row < c.rowsKept ? SlotText(slotOfRow[row]) : "")
            << "row " << row;
    }
    // The faults start after the count was answered, so the count is reported even when the upload
    // fails.
    EXPECT_EQ(m_port.EventsNamed("count"), std::vector<std::string>{"3"});
    if (c.result == PowerUploadResult::Success) {
        EXPECT_FALSE(m_link.IsOpen());
        return;
    }
    ExpectInterrupted();
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Replies, PowerUploadFaultTest, ::testing::ValuesIn(REPLY_FAULT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUploadTest, InterruptedUploadKeepsRowsForTheCsv) {
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    // Probe, count, 60 index blocks and two records get through, so rows 0 and 1 are kept out of
    // the four counted.
    options.faultAfter = 1 + 1 + 60 + 2;
    StartMeter(ImageWithSlots(4, {{5, 2}, {0, 0}, {9, 1}, {2, 3}}), options);
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::RecordFailed);
    ExpectInterrupted();
    EXPECT_EQ(SavedCsv(), ReadFile(TestData("power_interrupted.csv")));
}

TEST_F(PowerUploadTest, ShortCountReplyIsTakenAsItIs) {
    SimOptions options;
    options.fault = SimFault::ShortReply;
    // Only the probe is answered in full; replies are cut from the count on.
    options.faultAfter = 1;
    options.shortBytes = 10;  // the count bytes 8..9 arrive, the index replies are short
    StartMeter(ImageWithSlots(3, {{0, 0}}), options);
    // The shortened count is accepted because both its bytes arrived, so the failure comes at the
    // first index block.
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::IndexFailed);
    EXPECT_EQ(m_port.EventsNamed("count"), std::vector<std::string>{"3"});
    ExpectInterrupted();
}

// Slow deliveries: the whole reply is read, never the bytes left from the one before.
TEST_F(PowerUploadTest, PacedAndChunkedRepliesAreReadWhole) {
    for (SimDelivery delivery : {SimDelivery::Paced, SimDelivery::Chunked}) {
        SimOptions options;
        options.delivery = delivery;
        StartMeter(ImageWithSlots(3, {{5, 2}, {0, 0}, {9, 1}}), options);
        // A fresh port for each delivery, so that texts from the first pass cannot satisfy the
        // checks of the second.
        RecordingUploadPort port;
        EXPECT_EQ(UploadPowerRecords(m_link, m_ports, port), PowerUploadResult::Success);
        EXPECT_EQ(port.Table().powerText[0], SlotText(0));
        EXPECT_EQ(port.Table().powerText[3], SlotText(9));
        EXPECT_EQ(port.Table().powerText[6], SlotText(5));
        // The second wavelength is 0.01 mW in each slot, hence -20.00dBm. Index 8 is row 2, third
        // wavelength: 0.1 mW, or -10.00dBm.
        EXPECT_EQ(port.Table().powerText[1], "-20.00dBm");
        EXPECT_EQ(port.Table().powerText[8], "-10.00dBm");
        m_meter->Stop();
    }
}

TEST_F(PowerUploadTest, MeterNotFoundShowsTheMessageAndAHint) {
    SimOptions options;
    options.fault = SimFault::Silent;
    StartMeter(ImageWithSlots(3, {{0, 0}}), options);
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::MeterNotFound);
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Please check USB connection or state of meter!"});
    const std::vector<std::string> hints = m_port.EventsNamed("hint");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_NE(hints[0], "");
    EXPECT_EQ(m_port.Events().back(), "hint:" + hints[0]);
    // The table is not cleared when no meter answers, so rows from an earlier upload are not lost
    // to a failed probe.
    EXPECT_TRUE(m_port.EventsNamed("clear").empty());
    EXPECT_FALSE(m_link.IsOpen());
}

// A count that never came, or came without its two count bytes, is unanswered: the user is told,
// nothing is counted, and the link stays open for the next try.
struct CountFaultCase {
    const char* name;
    SimFault fault;
    // How many bytes of a cut reply arrive; 0 for the silent case, where no reply comes.
    int shortBytes;
};

class UnansweredCountTest : public PowerUploadTest,
                            public ::testing::WithParamInterface<CountFaultCase> {};

TEST_P(UnansweredCountTest, SaysSoAndLeavesTheLinkOpen) {
    SimOptions options;
    options.fault = GetParam().fault;
    // The probe is answered, so the fault hits the count itself.
    options.faultAfter = 1;
    options.shortBytes = GetParam().shortBytes;
    StartMeter(ImageWithSlots(300, {{0, 0}}), options);
    EXPECT_EQ(UploadPowerRecords(m_link, m_ports, m_port), PowerUploadResult::CountUnanswered);
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Please check the USB connection or the meter!"});
    // The table is cleared once although no count arrives, so the clearing does not wait for the
    // count's answer.
    EXPECT_EQ(m_port.EventsNamed("clear").size(), 1u);
    EXPECT_TRUE(m_port.EventsNamed("count").empty());
    EXPECT_EQ(m_port.Events().back(), "message:Please check the USB connection or the meter!");
    EXPECT_TRUE(m_link.IsOpen());
    // Nothing past the count was asked for.
    EXPECT_EQ(m_meter->RequestLog().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnansweredCountTest,
    ::testing::Values(CountFaultCase{"Silent", SimFault::Silent, 0},
                      // 300 = 0x012C: byte 9 missing would read as 44
                      CountFaultCase{"CutBeforeHighByte", SimFault::ShortReply, 9},
                      CountFaultCase{"CutBeforeCount", SimFault::ShortReply, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
