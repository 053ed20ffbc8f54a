// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WriteThreshold through the real link on a pseudo-terminal, against the simulated meter (and a
// bare pseudo-terminal for a meter that answers with zeros).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "link/meter_frame.h"
#include "tests/link/raw_pty.h"
#include "tests/support/test_files.h"
#include "tests/threshold/threshold_job_fixture.h"
#include "threshold/threshold_upload.h"
#include "threshold/threshold_values.h"
#include "threshold/threshold_write_job.h"

namespace {

// Runs WriteThreshold on single table rows and checks both ends: the port's event list shows what
// the user was asked and told, and the meter's request log and stored image show what went over
// the wire. Most tests start a simulated meter, set the focused row and the answer to the
// question, run the job, then compare. The request log also counts the probe that finds the meter,
// so a finished write leaves two requests. The last test opens the link itself on a bare
// pseudo-terminal, where the write is the one frame received.
const std::string ASKED = "ask:Are you sure to set the threshold?|Warning";
const std::string LINK_FAILED = "message:Please check the USB connection or the meter!";

// Limits are four-byte floats that start at byte 4, so index 1 is read from bytes 8 to 11. Copying
// the bytes avoids reading a float through a pointer that may be misaligned.
float LimitAt(const MeterFrame& frame, int meterIndex) {
    float value;
    std::memcpy(&value, &frame[4 + 4 * meterIndex], sizeof value);
    return value;
}

// The golden demo file with one line replaced.
std::string DemoCsvWithLine(int row, const std::string& line) {
    const std::string demo = ReadFile(TestData("threshold_demo.csv"));
    // The leading line break ties the match to the start of a line, so "7," inside another row's
    // values is not taken for row 7. The row must exist, must not be the file's first line and
    // must end in CRLF.
    const std::string head = "\r\n" + std::to_string(row) + ",";
    // Adding 2 steps over the CR and LF, so the break before the row stays in the first part; the
    // break after it stays in the last part.
    const size_t begin = demo.find(head) + 2;
    const size_t end = demo.find("\r\n", begin);
    return demo.substr(0, begin) + line + demo.substr(end);
}

// The log can hold the probe even when nothing was written, so refusals are checked by command
// byte and not by an empty log.
bool HasWriteFrame(const std::vector<MeterFrame>& log) {
    for (const MeterFrame& request : log) {
        if (request[1] == CMD_WRITE_THRESHOLD_SET) {
            return true;
        }
    }
    return false;
}

using ThresholdSetTest = ThresholdJobTest;

TEST_F(ThresholdSetTest, WritesTheFocusedRowFromItsShownTextsAndAnUploadReadsThemBack) {
    StartMeter(MeterImage::Demo());
    // Typed in column order, which runs Pass, Warn, Fail for each wavelength, while the frame
    // holds Fail, Warn, Pass. Column 1 therefore lands at limit index 2, column 3 at index 0 and
    // column 9 at index 6.
    const char* const typed[] = {"-12.345", "-20", "-30", "-8", "-24", "-27", "2", "-6", "-8"};
    for (int column = 1; column <= 9; ++column) {
        m_port.Table().CommitEdit(column, 7, typed[column - 1]);
    }
    m_port.SetFocusedRow(7);
    EXPECT_EQ(WriteThreshold(m_link, m_ports, m_port), ThresholdSetResult::Success);

    const std::vector<MeterFrame> log = m_meter->RequestLog();
    ASSERT_EQ(log.size(), 2u);
    const MeterFrame& write = log[1];
    // Byte 1 is the write command and byte 2 the set number; both are 7 here because row 7 is
    // written.
    EXPECT_EQ(std::vector<uint8_t>(write.begin(), write.begin() + 4),
              (std::vector<uint8_t>{0xAA, 0x07, 0x07, 0x00}));
    // -20 dBm is 10^(-20/10) = 0.01 mW, whose float bits 0x3C23D70A go out lowest byte first.
    EXPECT_EQ(std::vector<uint8_t>(write.begin() + 8, write.begin() + 12),
              (std::vector<uint8_t>{0x0A, 0xD7, 0x23, 0x3C}))
        << "1310 nm Warn -20.00";
    // -12.345 was typed, but the limit sent comes from the rounded text in the cell, so the meter
    // holds what the user saw.
    EXPECT_EQ(LimitAt(write, 2), DbmTextToMilliwatts("-12.35")) << "1310 nm Pass as shown";
    EXPECT_EQ(LimitAt(write, 0), DbmTextToMilliwatts("-30.00")) << "1310 nm Fail";
    EXPECT_EQ(LimitAt(write, 6), DbmTextToMilliwatts("-8.00")) << "1550 nm Fail";
    EXPECT_EQ(LimitAt(write, 8), DbmTextToMilliwatts("2.00")) << "1550 nm Pass";
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        EXPECT_EQ(m_meter->ImageSnapshot().thresholds[7][i], LimitAt(write, i)) << i;
    }
    EXPECT_EQ(m_port.Events(), (std::vector<std::string>{
                                   "focus", ASKED, "message:Set No. 7 threshold successfully"}));
    EXPECT_FALSE(m_link.IsOpen());

    // What the meter stored comes back with the next upload, the other sets as they were.
    EXPECT_EQ(UploadThresholds(m_link, m_ports, m_port), ThresholdUploadResult::Success);
    EXPECT_EQ(PageCsv(),
              DemoCsvWithLine(7,
                              "7,-12.35dBm,-20.00dBm,-30.00dBm,-8.00dBm,-24.00dBm,-27.00dBm,"
                              "2.00dBm,-6.00dBm,-8.00dBm"));
}

// Set after Upload gives the meter back the very power it held where there is no dBm to round:
// zero. A limit the meter cannot hold (infinite or NaN milliwatts) is refused before the write
// frame, naming the set and the column.
TEST_F(ThresholdSetTest, UploadThenSetRestoresZeroAndRefusesInfinityAndNaN) {
    // One bad limit goes into each wavelength group, at indexes 0, 5 and 7, which the table shows
    // in columns 3, 4 and 8.
    MeterImage image = MeterImage::Demo();
    const float inf = std::numeric_limits<float>::infinity();
    image.thresholds[2][0] = 0.0f;           // 1310 nm Fail
    image.thresholds[2][5] = inf;            // 1490 nm Pass
    image.thresholds[2][7] = std::nanf("");  // 1550 nm Warn
    StartMeter(image);
    EXPECT_EQ(UploadThresholds(m_link, m_ports, m_port), ThresholdUploadResult::Success);
    EXPECT_EQ(m_port.Table().CellText(3, 2), "-inf");
    EXPECT_EQ(m_port.Table().CellText(4, 2), "inf");
    EXPECT_EQ(m_port.Table().CellText(8, 2), "nan");
    for (int group = 0; group < THRESHOLD_GROUPS; ++group) {
        EXPECT_FALSE(m_port.Table().IsGroupValid(2, group)) << group;
    }

    // The upload left its own requests and events behind; clearing both lets the checks below see
    // the write alone.
    m_meter->ClearLog();
    m_port.ClearEvents();
    m_port.SetFocusedRow(2);
    // Column 3 shows "-inf" but passes, since it stands for 0 mW; column 4 is the first one
    // refused, and the message names only that one.
    EXPECT_EQ(WriteThreshold(m_link, m_ports, m_port), ThresholdSetResult::LimitRefused);
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Set No. 2, 1490nm Pass: the limit \"inf\" is beyond what "
                                       "the meter can hold. Nothing was written."});
    EXPECT_FALSE(HasWriteFrame(m_meter->RequestLog()));
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_TRUE(m_port.EventsNamed("ask").empty()) << "refused before the question";

    // With column 4 mended, the next attempt gets as far as column 8, which shows that every bad
    // limit blocks the write and not just the first.
    m_port.Table().CommitEdit(4, 2, "-8");
    EXPECT_EQ(WriteThreshold(m_link, m_ports, m_port), ThresholdSetResult::LimitRefused);
    // Events have not been cleared since the first refusal, so the newest message is the last in
    // the list.
    EXPECT_NE(m_port.EventsNamed("message").back().find("Set No. 2, 1550nm Warn"),
              std::string::npos);
    EXPECT_FALSE(HasWriteFrame(m_meter->RequestLog()));

    m_port.Table().CommitEdit(8, 2, "-6");
    EXPECT_EQ(WriteThreshold(m_link, m_ports, m_port), ThresholdSetResult::Success);
    const std::array<float, THRESHOLD_LIMITS> stored = m_meter->ImageSnapshot().thresholds[2];
    EXPECT_EQ(stored[0], 0.0f) << "0 mW, shown -inf, is written";
    EXPECT_EQ(stored[5], DbmTextToMilliwatts("-8.00"));
    EXPECT_EQ(stored[7], DbmTextToMilliwatts("-6.00"));
}

struct SetCase {
    const char* name;
    SimFault fault;
    // Requests served before the fault sets in: 1 lets the probe through, so the fault strikes the
    // write itself.
    int faultAfter;
    bool confirm;
    int focusedRow;
    ThresholdSetResult result;
    bool linkOpen;
    std::vector<std::string> events;
    size_t requests;  // the probe included
    bool stored;      // the meter's set changed (a silent meter takes the write, but never answers)
};

// The two faulty replies differ in how they end: silence keeps the link open, while a wrong reply
// closes it. In both the meter has already stored the set, so a missing confirmation does not mean
// an unchanged meter. Rows run from 0 to 9, which makes 10 the first one past the table and -1 no
// row at all.
std::vector<SetCase> SetCases() {
    return {
        {"CancelSendsNothingAndClosesTheLink",
         SimFault::None,
         0,
         false,
         3,
         ThresholdSetResult::Cancelled,
         false,
         {"focus", ASKED},
         1,
         false},
        {"UnansweredWriteSaysSoAndKeepsTheLinkOpen",
         SimFault::Silent,
         1,
         true,
         3,
         ThresholdSetResult::NoAnswer,
         true,
         {"focus", ASKED, LINK_FAILED},
         2,
         true},
        {"AReplyWithBothHeaderBytesWrongIsNoConfirmation",
         SimFault::BadHeaderBoth,
         1,
         true,
         9,
         ThresholdSetResult::NotConfirmed,
         false,
         {"focus", ASKED, LINK_FAILED},
         2,
         true},
        {"RowPastTheTableWritesNothing",
         SimFault::None,
         0,
         true,
         10,
         ThresholdSetResult::NoFocusedRow,
         false,
         {"focus"},
         1,
         false},
        {"NoFocusedRowWritesNothing",
         SimFault::None,
         0,
         true,
         -1,
         ThresholdSetResult::NoFocusedRow,
         false,
         {"focus"},
         1,
         false},
    };
}

// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

class ThresholdSetCaseTest : public ThresholdJobTest,
                             public ::testing::WithParamInterface<SetCase> {};

TEST_P(ThresholdSetCaseTest, EndsAsTheFailureTableSays) {
    const SetCase& c = GetParam();
    SimOptions options;
    options.fault = c.fault;
    options.faultAfter = c.faultAfter;
    StartMeter(MeterImage::Demo(), options);
    m_port.SetConfirmation(c.confirm);
    m_port.SetFocusedRow(c.focusedRow);
    EXPECT_EQ(WriteThreshold(m_link, m_ports, m_port), c.result);
    // Comparing the whole list also fixes the order and rules out extra events, such as a question
    // asked when no row is focused.
    EXPECT_EQ(m_port.Events(), c.events);
    EXPECT_EQ(m_link.IsOpen(), c.linkOpen);
    EXPECT_EQ(m_meter->RequestLog().size(), c.requests);
    // True only if the written texts give other values than the demo set held, so this also relies
    // on the table's rows differing from the demo meter.
    EXPECT_EQ(m_meter->ImageSnapshot().thresholds != MeterImage::Demo().thresholds, c.stored);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, ThresholdSetCaseTest, ::testing::ValuesIn(SetCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the silence already covers the probe, so the job ends before any question; in the
// unanswered write case above, the probe is still served.
TEST_F(ThresholdSetTest, MeterNotFoundAsksNothing) {
    SimOptions options;
    options.fault = SimFault::Silent;
    StartMeter(MeterImage::Demo(), options);
    EXPECT_EQ(WriteThreshold(m_link, m_ports, m_port), ThresholdSetResult::MeterNotFound);
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Please check USB connection or state of meter!"});
    EXPECT_TRUE(m_port.EventsNamed("ask").empty());
    ASSERT_EQ(m_port.EventsNamed("hint").size(), 1u);
    EXPECT_FALSE(m_link.IsOpen());
}

// A meter that answers every write with zeros has not confirmed it: the user is told, not left
// believing the set was written.
TEST_F(ThresholdSetTest, ReplyWithByte0ZeroIsNotAConfirmation) {
    // Counts the replies sent across calls of the handler, which compares it with all bytes
    // received so far. The division counts whole frames only, so a frame arriving in two pieces
    // gets one reply, after its second piece. It is declared before the terminal because the
    // handler holds a reference to it.
    size_t answered = 0;
    RawPty pty([&answered](RawPty& self, const std::vector<uint8_t>& received) {
        for (; answered < received.size() / METER_FRAME_SIZE; ++answered) {
            self.Send(std::vector<uint8_t>(METER_FRAME_SIZE, 0x00));
        }
    });
    ASSERT_TRUE(pty.Ok());
    // With the link already open the job sends no probe, which is why exactly one frame is
    // expected below.
    ASSERT_TRUE(m_link.OpenPort(pty.Path()));
    m_port.SetFocusedRow(4);
    EXPECT_EQ(WriteThreshold(m_link, m_ports, m_port), ThresholdSetResult::NotConfirmed);
    EXPECT_EQ(m_port.Events(), (std::vector<std::string>{"focus", ASKED, LINK_FAILED}));
    EXPECT_FALSE(m_link.IsOpen());
    const std::vector<uint8_t> received = pty.Received();
    ASSERT_EQ(received.size(), static_cast<size_t>(METER_FRAME_SIZE));
    EXPECT_EQ(received[1], 0x07);
    EXPECT_EQ(received[2], 4);
}

}  // namespace
