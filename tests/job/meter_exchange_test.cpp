// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exchange steps on a real link to the simulated meter: what each check makes of a whole
// reply, a short one, a wrong header and a write's answer, and a reply left from the exchange
// before.

#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "job/meter_exchange.h"
#include "link/meter_link.h"
#include "sim/pty_meter.h"

namespace {

// The record count's request, answered with the count in bytes 8 and 9.
const MeterFrame COUNT_REQUEST = BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT);
constexpr int COUNT_BYTES = FRAME_DATA + 2;
constexpr int WAIT_MS = 100;

SimOptions Fault(SimFault fault, int shortBytes = 0) {
    SimOptions options;
    options.fault = fault;
    options.shortBytes = shortBytes;
    return options;
}

TEST(MeterExchangeTest, ChecksSayWhatCameOfTheReply) {
    const struct {
        const char* name;
        SimOptions options;
        SendResult sent;
        ReplyVerdict data;    // CheckData(CMD_READ_MEMORY)
        ReplyVerdict length;  // CheckLength(the count's bytes)
    } cases[] = {
        {"whole reply", {}, SendResult::Answered, ReplyVerdict::Accepted, ReplyVerdict::Accepted},
        {"wrong header", Fault(SimFault::BadHeaderBoth), SendResult::Answered,
         ReplyVerdict::WrongHeader, ReplyVerdict::Accepted},
        {"byte 0 wrong", Fault(SimFault::BadHeader0), SendResult::Answered,
         ReplyVerdict::WrongHeader, ReplyVerdict::Accepted},
        {"byte 1 wrong", Fault(SimFault::BadHeader1), SendResult::Answered,
         ReplyVerdict::WrongHeader, ReplyVerdict::Accepted},
        {"cut after the count", Fault(SimFault::ShortReply, COUNT_BYTES), SendResult::Answered,
         ReplyVerdict::Short, ReplyVerdict::Accepted},
        {"cut inside the count", Fault(SimFault::ShortReply, COUNT_BYTES - 1), SendResult::Answered,
         ReplyVerdict::Short, ReplyVerdict::Short},
        {"no answer", Fault(SimFault::Silent), SendResult::NoAnswer, ReplyVerdict::Short,
         ReplyVerdict::Short},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeterImage image = MeterImage::WithRecords(7);
        PtyMeter meter(image, c.options);
        ASSERT_TRUE(meter.Start());
        MeterLink link;
        ASSERT_TRUE(link.OpenPort(meter.PortPath()));
        MeterExchange exchange(link);
        ASSERT_EQ(exchange.Send(COUNT_REQUEST), c.sent);
        if (c.sent == SendResult::Answered) {
            EXPECT_TRUE(exchange.Pause(std::chrono::milliseconds(1)));
            exchange.ReadReply(WAIT_MS);
        }
        EXPECT_EQ(exchange.CheckData(CMD_READ_MEMORY), c.data);
        EXPECT_EQ(exchange.CheckLength(COUNT_BYTES), c.length);
        if (c.length == ReplyVerdict::Accepted) {
            EXPECT_EQ(ReadU16(exchange.Reply().data() + FRAME_DATA), 7);
        }
    }
}

// A write's answer counts by its whole AA 07 frame. A new exchange starts from an empty reply, so
// that nothing read is never taken for a confirmation; a kept one holds its last reply until
// cleared.
TEST(MeterExchangeTest, WriteIsConfirmedOnlyByAReplyRead) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    MeterLink link;
    ASSERT_TRUE(link.OpenPort(meter.PortPath()));
    const std::array<float, THRESHOLD_LIMITS> limits{1, 2, 3, 4, 5, 6, 7, 8, 9};

    MeterExchange kept(link);
    ASSERT_EQ(kept.Send(BuildWriteThresholdSet(2, limits)), SendResult::Answered);
    kept.PauseWhole(std::chrono::milliseconds(1));
    kept.ReadReply(WAIT_MS);
    EXPECT_EQ(kept.CheckWrite(), ReplyVerdict::Accepted);
    EXPECT_FLOAT_EQ(meter.ImageSnapshot().thresholds[2][0], 1.0f);

    const MeterExchange fresh(link);
    EXPECT_EQ(fresh.CheckWrite(), ReplyVerdict::NotConfirmed);
    EXPECT_EQ(fresh.CheckLength(1), ReplyVerdict::Short);
    EXPECT_EQ(kept.CheckWrite(), ReplyVerdict::Accepted);
    kept.ClearReply();
    EXPECT_EQ(kept.CheckWrite(), ReplyVerdict::NotConfirmed);
    EXPECT_EQ(kept.CheckData(CMD_WRITE_THRESHOLD_SET), ReplyVerdict::Short);
}

}  // namespace
