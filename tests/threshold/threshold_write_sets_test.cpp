// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WriteThresholdSets (Set all, write-thresholds) through the real link on a pseudo-terminal,
// against the simulated meter: one meter for the whole job, set after set, stopping at the first
// one the meter did not confirm, at a stop, or when the meter has gone, and saying what is known.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "link/meter_frame.h"
#include "tests/threshold/threshold_job_fixture.h"
#include "tests/threshold/written_sets.h"
#include "threshold/threshold_values.h"
#include "threshold/threshold_write_job.h"

namespace {

const std::string ASKED_ALL = "ask:Are you sure to set all ten thresholds?|Warning";
const std::string LINK_FAILED = "Please check the USB connection or the meter!\n";

// A port whose user asks for a stop just before the frame of set stopBefore.
class StoppablePort : public RecordingThresholdPort {
  public:
    bool StopRequested() const override { return m_asked++ == m_stopBefore; }
    void StopBefore(int set) { m_stopBefore = set; }

  private:
    mutable std::atomic<int> m_asked{0};
    int m_stopBefore = -1;
};

std::vector<int> Range(int first, int end) {
    std::vector<int> sets;
    for (int set = first; set < end; ++set) {
        sets.push_back(set);
    }
    return sets;
}

class ThresholdSetsTest : public SimJobTest<StoppablePort> {};

struct SetsCase {
    const char* name;
    SimFault fault;
    int faultAfter;  // requests served: the probe, then one a set
    int stopBefore;  // the set before whose frame the user stops (-1: no stop)
    ThresholdSetResult result;
    int confirmed;
    bool sentUnconfirmed;
    std::vector<int> framesSeen;  // the write frames the meter received
    std::string message;
    bool linkOpen;
};

std::vector<SetsCase> SetsCases() {
    return {
        {"AllTenWrittenAndConfirmed", SimFault::None, 0, -1, ThresholdSetResult::Success, 10, false,
         Range(0, 10), "Sets 0 to 9 were written and confirmed.", false},
        {"UnansweredSetIsSentButNotConfirmed", SimFault::Silent, 1 + 3, -1,
         ThresholdSetResult::NoAnswer, 3, true, Range(0, 4),
         LINK_FAILED +
             "Sets 0 to 2 were written and confirmed; set 3 was sent but not confirmed; sets 4 "
             "to 9 were not sent.",
         true},
        {"StopEndsTheJobBeforeTheNextFrame", SimFault::None, 0, 5, ThresholdSetResult::Stopped, 5,
         false, Range(0, 5), "Sets 0 to 4 were written and confirmed; sets 5 to 9 were not sent.",
         false},
        {"StopBeforeTheFirstFrameWritesNothing",
         SimFault::None,
         0,
         0,
         ThresholdSetResult::Stopped,
         0,
         false,
         {},
         "Sets 0 to 9 were not sent.",
         false},
        {"LastSetUnanswered", SimFault::Silent, 1 + 9, -1, ThresholdSetResult::NoAnswer, 9, true,
         Range(0, 10),
         LINK_FAILED + "Sets 0 to 8 were written and confirmed; set 9 was sent but not confirmed.",
         true},
    };
}

void PrintTo(const SetsCase& c, std::ostream* os) {
    *os << c.name;
}

class ThresholdSetsCaseTest : public ThresholdSetsTest,
                              public ::testing::WithParamInterface<SetsCase> {};

TEST_P(ThresholdSetsCaseTest, SaysWhatIsKnownOfEachSet) {
    const SetsCase& c = GetParam();
    SimOptions options;
    options.fault = c.fault;
    options.faultAfter = c.faultAfter;
    StartMeter(OtherLimits(), options);
    m_port.StopBefore(c.stopBefore);
    const ThresholdSetsOutcome outcome =
        WriteThresholdSets(m_link, m_ports, m_port, AllThresholdSets());
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.confirmed, c.confirmed);
    EXPECT_EQ(outcome.sentUnconfirmed, c.sentUnconfirmed);
    EXPECT_EQ(WrittenSets(m_meter->RequestLog()), c.framesSeen);
    EXPECT_EQ(m_port.EventsNamed("message"), std::vector<std::string>{c.message});
    EXPECT_EQ(m_port.EventsNamed("ask"),
              std::vector<std::string>{"Are you sure to set all ten thresholds?|Warning"});
    EXPECT_EQ(m_link.IsOpen(), c.linkOpen);
    // The sets confirmed hold the rows as shown; those after them are as they were.
    const MeterImage image = m_meter->ImageSnapshot();
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        const MeterFrame sent = BuildThresholdSetRequest(
            set, [this](int column, int row) { return m_port.Table().CellText(column, row); });
        float first;
        std::memcpy(&first, &sent[FRAME_LIMITS], sizeof first);
        const bool written = set < c.confirmed || (c.sentUnconfirmed && set == c.confirmed);
        EXPECT_EQ(image.thresholds[set][0], written ? first : 5.0f) << "set " << set;
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ThresholdSetsCaseTest, ::testing::ValuesIn(SetsCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The status line names the set being written, the progress bar counts the sets.
TEST_F(ThresholdSetsTest, ProgressCountsTheSetsAndTheStatusLineNamesEach) {
    StartMeter(OtherLimits());
    WriteThresholdSets(m_link, m_ports, m_port, AllThresholdSets());
    EXPECT_EQ(m_port.EventsNamed("progressRange"), std::vector<std::string>{"0..10"});
    std::vector<std::string> positions;
    for (int pos = 0; pos <= 10; ++pos) {
        positions.push_back(std::to_string(pos));
    }
    EXPECT_EQ(m_port.EventsNamed("progressPos"), positions);
    std::vector<std::string> status;
    for (int set = 0; set < 10; ++set) {
        status.push_back("Writing set " + std::to_string(set) + "...");
    }
    status.push_back("");
    EXPECT_EQ(m_port.EventsNamed("statusText"), status);
    EXPECT_FALSE(m_port.ProgressShown());
}

// A set the meter cannot hold stops the job before any frame, the probe included; Cancel too.
TEST_F(ThresholdSetsTest, RefusedLimitOrCancelSendsNothing) {
    StartMeter(OtherLimits());
    m_port.Table().CommitEdit(6, 4, "400");  // set 4, 1490 nm Fail: 10^40 mW
    ThresholdSetsOutcome outcome = WriteThresholdSets(m_link, m_ports, m_port, AllThresholdSets());
    EXPECT_EQ(outcome.result, ThresholdSetResult::LimitRefused);
    EXPECT_EQ(m_port.EventsNamed("message"),
              std::vector<std::string>{"Set No. 4, 1490nm Fail: the limit \"400.00\" is beyond "
                                       "what the meter can hold. Nothing was written."});
    EXPECT_TRUE(m_port.EventsNamed("ask").empty());
    EXPECT_TRUE(m_meter->RequestLog().empty());

    m_port.Table().CommitEdit(6, 4, "-24");
    m_port.ClearEvents();
    m_port.SetConfirmation(false);
    outcome = WriteThresholdSets(m_link, m_ports, m_port, AllThresholdSets());
    EXPECT_EQ(outcome.result, ThresholdSetResult::Cancelled);
    EXPECT_EQ(m_port.Events(), std::vector<std::string>{ASKED_ALL});
    EXPECT_TRUE(m_meter->RequestLog().empty());
}

// Two meters: the job talks to the one it found first. When that one is unplugged part way, the
// job stops, closes the dead link and says which sets it wrote; the other meter hears nothing.
TEST_F(ThresholdSetsTest, MeterUnpluggedPartWayStopsTheJobAndNoOtherMeterIsAsked) {
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    options.faultAfter = 1 + 4;  // the probe and sets 0 to 3
    StartMeter(OtherLimits(), options);
    PtyMeter other(OtherLimits());
    ASSERT_TRUE(other.Start());
    m_ports = FixedSerialPorts({m_meter->PortPath(), other.PortPath()});

    const ThresholdSetsOutcome outcome =
        WriteThresholdSets(m_link, m_ports, m_port, AllThresholdSets());
    EXPECT_NE(outcome.result, ThresholdSetResult::Success);
    EXPECT_EQ(outcome.confirmed, 4);
    EXPECT_EQ(WrittenSets(m_meter->RequestLog()).size(), outcome.sentUnconfirmed ? 5u : 4u);
    EXPECT_TRUE(other.RequestLog().empty()) << "the other meter was asked";
    EXPECT_EQ(other.ImageSnapshot().thresholds, OtherLimits().thresholds);
    const std::vector<std::string> messages = m_port.EventsNamed("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(LINK_FAILED + "Sets 0 to 3 were written and confirmed; ", 0), 0u)
        << messages[0];
    EXPECT_FALSE(m_link.IsOpen()) << "the link of a meter that has gone is closed";
    other.Stop();
}

TEST(ThresholdWriteSummary, NamesWhatWasWrittenSentAndNotSent) {
    const struct {
        std::vector<int> sets;
        int confirmed;
        bool sentUnconfirmed;
        const char* says;
    } cases[] = {
        {{6}, 0, false, "Set 6 was not sent."},
        {{6}, 0, true, "Set 6 was sent but not confirmed."},
        {{6}, 1, false, "Set 6 was written and confirmed."},
        {Range(0, 10), 1, true,
         "Set 0 was written and confirmed; set 1 was sent but not confirmed; sets 2 to 9 were not "
         "sent."},
        {Range(0, 10), 8, true,
         "Sets 0 to 7 were written and confirmed; set 8 was sent but not confirmed; set 9 was not "
         "sent."},
        {Range(0, 10), 2, false,
         "Sets 0 and 1 were written and confirmed; sets 2 to 9 were not sent."},
        {{1, 4, 6}, 3, false, "Sets 1, 4 and 6 were written and confirmed."},
    };
    for (const auto& c : cases) {
        ThresholdSetsOutcome outcome;
        outcome.sets = c.sets;
        outcome.confirmed = c.confirmed;
        outcome.sentUnconfirmed = c.sentUnconfirmed;
        EXPECT_EQ(ThresholdWriteSummary(outcome), c.says);
    }
}

}  // namespace
