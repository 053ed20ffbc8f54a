// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// UploadThresholds through the real link on a pseudo-terminal, against the simulated meter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/meter_frame.h"
#include "tests/support/test_files.h"
#include "tests/threshold/threshold_job_fixture.h"
#include "threshold/threshold_messages.h"
#include "threshold/threshold_upload.h"

namespace {

// Runs UploadThresholds from end to end and judges it from three sides: the requests the simulated
// meter logged, the calls the port recorded, and whether the link is left open. A successful run
// on a closed link sends one probe and then reads all ten sets twice, and the rows are replaced
// only after the second pass. The fault cases place one kind of fault at a chosen request, counted
// from the probe as 0, and expect the old rows to survive.
constexpr int PROBE_REQUESTS = 1;
constexpr int PASS_REQUESTS = THRESHOLD_SETS;

// Bytes after the set number stay zero from the value-initialisation, and the tests compare whole
// frames, so a stray byte in a request fails them.
MeterFrame ReadSetRequest(int set) {
    MeterFrame frame{};
    frame[0] = 0xAA;
    frame[1] = 0x06;
    frame[2] = static_cast<uint8_t>(set);
    return frame;
}

bool IsProbe(const MeterFrame& f) {
    return f[FRAME_COMMAND] == CMD_READ_MEMORY && f[FRAME_PROBE_FLAG] == PROBE_FLAG;
}

using ThresholdUploadTest = ThresholdJobTest;

TEST_F(ThresholdUploadTest, DemoSetsReplaceTheRowsAndTheOutOfOrderSetIsMarked) {
    StartMeter(MeterImage::Demo());
    EXPECT_EQ(UploadThresholds(m_link, m_ports, m_port), ThresholdUploadResult::Success);

    const std::vector<MeterFrame> log = m_meter->RequestLog();
    // Fatal on a mismatch, since the lines below index into the log.
    ASSERT_EQ(log.size(), 1u + 2 * THRESHOLD_SETS);
    EXPECT_TRUE(IsProbe(log[0]));
    for (int i = 0; i < 2 * THRESHOLD_SETS; ++i) {
        // The remainder restarts the count for the second pass: log[11], where i is 10, must ask
        // for set 0 again.
        EXPECT_EQ(log[1 + i], ReadSetRequest(i % THRESHOLD_SETS)) << "request " << i;
    }

    EXPECT_EQ(PageCsv(), ReadFile(TestData("threshold_demo.csv")));
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        for (int group = 0; group < THRESHOLD_GROUPS; ++group) {
            EXPECT_EQ(m_port.Table().IsGroupValid(row, group), !(row == 4 && group == 0))
                << row << "," << group;
        }
    }

    // The bar stands at 10 of 10 while the message is up and is hidden once it was confirmed;
    // the rows come whole, then the validity, then the repaint.
    std::vector<std::string> expected = {
        "statusShown:0",       "statusText",    "statusShown:0",   "statusText",
        "progressRange:0..10", "progressPos:0", "progressShown:1",
    };
    // The bar moves only in the second pass, one step per set; the first pass leaves no progress
    // event.
    for (int pos = 1; pos <= THRESHOLD_SETS; ++pos) {
        expected.push_back("progressPos:" + std::to_string(pos));
    }
    const std::vector<std::string> ending = {"rows", "validity", "repaint",
                                             "message:Upload all the data successfully!",
                                             "progressShown:0"};
    expected.insert(expected.end(), ending.begin(), ending.end());
    EXPECT_EQ(m_port.Events(), expected);
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_FALSE(m_port.StatusLineShown());
}

TEST_F(ThresholdUploadTest, PacedAndChunkedRepliesAreReadWhole) {
    for (SimDelivery delivery : {SimDelivery::Paced, SimDelivery::Chunked}) {
        SimOptions options;
        options.delivery = delivery;
        StartMeter(MeterImage::Demo(), options);
        // A fresh port for each delivery: rows left from the first run would otherwise satisfy the
        // comparison in the second even if nothing was replaced.
        RecordingThresholdPort port;
        EXPECT_EQ(UploadThresholds(m_link, m_ports, port), ThresholdUploadResult::Success);
        EXPECT_EQ(FormatThresholdCsv([&](int c, int r) { return port.Table().CellText(c, r); }),
                  ReadFile(TestData("threshold_demo.csv")));
        m_meter->Stop();
    }
}

// Faults from the request named on (request 0 is the probe, 1..10 the first pass, 11..20 the
// second).
struct UploadFaultCase {
    const char* name;
    SimFault fault;
    // Index of the first request that meets the fault; the run should stop there, so the meter
    // then has logged faultAfter + 1 requests.
    int faultAfter;
    SimDelivery delivery;
    ThresholdUploadResult result;
    // True only for NoAnswer in the table below: a refused or incomplete reply ends with the link
    // closed, an unanswered request leaves it open.
    bool linkOpen;
};

constexpr int FIRST_PASS = PROBE_REQUESTS;
constexpr int SECOND_PASS = PROBE_REQUESTS + PASS_REQUESTS;

// The offset after FIRST_PASS or SECOND_PASS is the set being read, so SECOND_PASS + 9 is request
// 20, the last of a run.
const UploadFaultCase UPLOAD_FAULT_CASES[] = {
    // One wrong header byte is enough to refuse a reply.
    {"WrongByte0RefusedInTheFirstPass", SimFault::BadHeader0, FIRST_PASS, SimDelivery::Instant,
     ThresholdUploadResult::ReplyRefused, false},
    {"WrongByte1RefusedInTheFirstPass", SimFault::BadHeader1, FIRST_PASS + 1, SimDelivery::Instant,
     ThresholdUploadResult::ReplyRefused, false},
    {"WrongByte0RefusedInTheSecondPass", SimFault::BadHeader0, SECOND_PASS + 2,
     SimDelivery::Instant, ThresholdUploadResult::ReplyRefused, false},
    {"WrongByte1RefusedInTheSecondPass", SimFault::BadHeader1, SECOND_PASS + 9,
     SimDelivery::Instant, ThresholdUploadResult::ReplyRefused, false},
    {"NoAnswerInTheFirstPass", SimFault::Silent, FIRST_PASS + 3, SimDelivery::Instant,
     ThresholdUploadResult::NoAnswer, true},
    {"NoAnswerInTheSecondPass", SimFault::Silent, SECOND_PASS + 4, SimDelivery::Instant,
     ThresholdUploadResult::NoAnswer, true},
    {"RefusedInTheFirstPass", SimFault::BadHeaderBoth, FIRST_PASS + 2, SimDelivery::Instant,
     ThresholdUploadResult::ReplyRefused, false},
    {"RefusedInTheSecondPass", SimFault::BadHeaderBoth, SECOND_PASS + 5, SimDelivery::Instant,
     ThresholdUploadResult::ReplyRefused, false},
    {"GarbageRefused", SimFault::Garbage, FIRST_PASS, SimDelivery::Instant,
     ThresholdUploadResult::ReplyRefused, false},
    {"ShortInTheFirstPassAtPacedDelivery", SimFault::ShortReply, FIRST_PASS + 3, SimDelivery::Paced,
     ThresholdUploadResult::ReplyIncomplete, false},
    {"ShortInTheSecondPassAtPacedDelivery", SimFault::ShortReply, SECOND_PASS + 6,
     SimDelivery::Paced, ThresholdUploadResult::ReplyIncomplete, false},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure rather
// than the struct's raw bytes; it has to stay in the struct's namespace.
void PrintTo(const UploadFaultCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring a second testing::Test
// base next to the fixture's.
class ThresholdUploadFaultTest : public ThresholdJobTest,
                                 public ::testing::WithParamInterface<UploadFaultCase> {};

TEST_P(ThresholdUploadFaultTest, EndsAsTheFailureTableSays) {
    const UploadFaultCase& c = GetParam();
    SimOptions options;
    options.fault = c.fault;
    options.faultAfter = c.faultAfter;
    options.delivery = c.delivery;
    StartMeter(MeterImage::Demo(), options);
    EXPECT_EQ(UploadThresholds(m_link, m_ports, m_port), c.result);
    EXPECT_EQ(m_link.IsOpen(), c.linkOpen);
    EXPECT_FALSE(m_port.ProgressShown());
    if (c.result == ThresholdUploadResult::Success) {
        EXPECT_EQ(PageCsv(), ReadFile(TestData("threshold_demo.csv")));
        return;
    }

    // Nothing is retried, and the rows are the ones from before.
    EXPECT_EQ(m_meter->RequestLog().size(), static_cast<size_t>(c.faultAfter + 1));
    EXPECT_TRUE(m_port.EventsNamed("rows").empty());
    EXPECT_EQ(PageCsv(), ReadFile(TestData("threshold_placeholder.csv")));
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Please check the USB connection or the meter!"});

    // Covers ReplyIncomplete as well as ReplyRefused; after NoAnswer the status line stays hidden
    // and empty.
    const bool refused = c.result != ThresholdUploadResult::NoAnswer;
    EXPECT_EQ(m_port.StatusLineShown(), refused);
    EXPECT_EQ(m_port.StatusText(), refused ? "Data is interrupted,please upload again!" : "");

    // The bar was shown only for the second pass, and is hidden before the message.
    const std::vector<std::string> events = m_port.Events();
    const bool secondPass = c.faultAfter >= SECOND_PASS;
    // One event shows the bar and one hides it; a first-pass fault ends the run before the bar
    // appears.
    EXPECT_EQ(m_port.EventsNamed("progressShown").size(), secondPass ? 2u : 0u);
    size_t message = 0;
    while (events[message].rfind("message:", 0) != 0) {
        ++message;
    }
    if (secondPass) {
        EXPECT_EQ(events[message - 1], "progressShown:0");
        // The last position counts the sets read again before the fault: SECOND_PASS + 4 leaves it
        // at 4, after sets 0 to 3.
        EXPECT_EQ(m_port.EventsNamed("progressPos").back(),
                  std::to_string(c.faultAfter - SECOND_PASS));
    }
    // The status line changes only after the user confirmed the message.
    if (refused) {
        EXPECT_EQ(
            std::vector<std::string>(events.begin() + static_cast<long>(message) + 1, events.end()),
            (std::vector<std::string>{"statusShown:1",
                                      "statusText:Data is interrupted,please upload again!"}));
    }
}

// The case names become part of the test names, where GoogleTest requires them to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Replies, ThresholdUploadFaultTest, ::testing::ValuesIn(UPLOAD_FAULT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThresholdUploadTest, MeterNotFoundKeepsTheRows) {
    SimOptions options;
    // faultAfter keeps its default here, and the silence already meets the probe, which is what
    // sets MeterNotFound apart from NoAnswer.
    options.fault = SimFault::Silent;
    StartMeter(MeterImage::Demo(), options);
    EXPECT_EQ(UploadThresholds(m_link, m_ports, m_port), ThresholdUploadResult::MeterNotFound);
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Please check USB connection or state of meter!"});
    const std::vector<std::string> hints = m_port.EventsNamed("hint");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_NE(hints[0], "");
    EXPECT_FALSE(m_port.StatusLineShown());
    EXPECT_TRUE(m_port.EventsNamed("progressShown").empty());
    EXPECT_EQ(PageCsv(), ReadFile(TestData("threshold_placeholder.csv")));
    EXPECT_FALSE(m_link.IsOpen());
}

TEST_F(ThresholdUploadTest, AfterAnUnansweredRequestTheNextUploadSkipsTheProbe) {
    SimOptions options;
    options.fault = SimFault::Silent;
    // Request 8: the probe and sets 0 to 6 are answered, set 7 is not.
    options.faultAfter = FIRST_PASS + 7;
    StartMeter(MeterImage::Demo(), options);
    EXPECT_EQ(UploadThresholds(m_link, m_ports, m_port), ThresholdUploadResult::NoAnswer);
    // The open link is what lets the next upload go without a probe; if it were closed, the checks
    // below would test something else.
    ASSERT_TRUE(m_link.IsOpen());

    m_meter->SetOptions(SimOptions{});
    // Drops the first run's nine requests so that the count below covers the second upload alone.
    m_meter->ClearLog();
    m_port.ClearEvents();
    EXPECT_EQ(UploadThresholds(m_link, m_ports, m_port), ThresholdUploadResult::Success);
    const std::vector<MeterFrame> log = m_meter->RequestLog();
    ASSERT_EQ(log.size(), 2u * THRESHOLD_SETS);
    EXPECT_EQ(log[0], ReadSetRequest(0));
    EXPECT_EQ(PageCsv(), ReadFile(TestData("threshold_demo.csv")));
    EXPECT_FALSE(m_link.IsOpen());
}

}  // namespace
