// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole exchanges through the real serial layer against the simulated meter: replies collected
// whole in each delivery mode, short replies, a meter unplugged in the middle of an upload.

#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>

#include "link/meter_link.h"
#include "sim/meter_engine.h"
#include "sim/pty_meter.h"
#include "tests/link/raw_pty.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs MeterLink against PtyMeter, a simulated meter behind a pseudo-terminal, and compares what
// arrives with what the meter's engine answers when asked directly. SimOptions picks how replies
// are delivered or which fault strikes and after how many requests. A test starts the meter first,
// since the link opens the path the meter reports, and then sends a frame and reads its reply in
// turn. The fault tests bound the time of each failing step, so a hang shows as a failure.
int ElapsedMs(Clock::time_point since) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// The records lie in slots 0 and 3, the two that RecordRequest is asked for, and hold different
// values so that one reply cannot pass for the other.
MeterImage TestImage() {
    MeterImage image;
    image.recordCount = 2;
    image.PutRecord(0, 1, MakePowerRecord(0, 0, {0.5f, 0.25f, 0.125f}, {0, 0, 0}));
    image.PutRecord(3, 0, MakePowerRecord(1, 1, {0.001f, 0.002f, 0.003f}, {1.0f, 2.0f, 4.0f}));
    return image;
}

// The address is computed as an int and cast back to the 16 bits that the request carries.
MeterFrame RecordRequest(int slot) {
    return BuildReadMemory(static_cast<uint16_t>(RECORD_SLOT_BASE + RECORD_SLOT_SIZE * slot),
                           READ_LENGTH_RECORD);
}

// Puts the request to a fresh engine with the same image and no line in between, so a difference
// comes from the transport. A request without an answer gives an all-zero frame.
MeterFrame Expected(const MeterFrame& request) {
    MeterEngine engine(TestImage());
    const auto reply = engine.Answer(request);
    return reply ? *reply : MeterFrame{};
}

class MeterLinkSim : public ::testing::TestWithParam<SimDelivery> {};

TEST_P(MeterLinkSim, ExchangesGetTheWholeFreshReply) {
    SimOptions options;
    options.delivery = GetParam();
    PtyMeter meter(TestImage(), options);
    ASSERT_TRUE(meter.Start());
    MeterLink link;
    ASSERT_TRUE(link.OpenPort(meter.PortPath()));

    // Alternate two different replies so that a stale byte from the one before would show.
    for (int round = 0; round < 6; ++round) {
        // Slots go 0, 3, 0, 3, 0, 3, so the sixth request, log[5] below, asks for slot 3.
        const MeterFrame request = RecordRequest(round % 2 ? 3 : 0);
        ASSERT_EQ(link.SendFrame(request.data()), SendResult::Answered) << round;
        // Guard bytes past the frame: collecting the tail must not write beyond it.
        std::array<uint8_t, METER_FRAME_SIZE + 4> buffer;
        buffer.fill(0xEE);
        ASSERT_EQ(link.ReadReply(buffer.data(), 200), METER_FRAME_SIZE) << round;
        MeterFrame reply;
        std::memcpy(reply.data(), buffer.data(), METER_FRAME_SIZE);
        EXPECT_EQ(reply, Expected(request)) << round;
        for (int i = METER_FRAME_SIZE; i < METER_FRAME_SIZE + 4; ++i) {
            EXPECT_EQ(buffer[i], 0xEE) << "guard byte " << i;
        }
    }
    const std::vector<MeterFrame> log = meter.RequestLog();
    // Exactly six requests for six rounds: no frame was sent a second time.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[5], RecordRequest(3));
}

INSTANTIATE_TEST_SUITE_P(Delivery, MeterLinkSim,
                         ::testing::Values(SimDelivery::Instant, SimDelivery::Paced,
                                           SimDelivery::Chunked));

// ReadReply cannot know that the other 20 bytes will not come, so it waits its full 200 ms and
// then returns the count it has.
TEST(MeterLinkSimFaults, ShortReplyReturnsShortAtTheWaitLimitAndKeepsTheRest) {
    SimOptions options;
    options.fault = SimFault::ShortReply;
    options.shortBytes = 20;
    PtyMeter meter(TestImage(), options);
    ASSERT_TRUE(meter.Start());
    MeterLink link;
    ASSERT_TRUE(link.OpenPort(meter.PortPath()));

    const MeterFrame request = RecordRequest(0);
    ASSERT_EQ(link.SendFrame(request.data()), SendResult::Answered);
    MeterFrame reply;
    reply.fill(0xEE);
    const auto start = Clock::now();
    EXPECT_EQ(link.ReadReply(reply.data(), 200), 20);
    // Slightly under 200, to allow for rounding to whole milliseconds.
    EXPECT_GE(ElapsedMs(start), 195);
    EXPECT_LT(ElapsedMs(start), 1000);
    const MeterFrame full = Expected(request);
    for (int i = 0; i < METER_FRAME_SIZE; ++i) {
        // Bytes 0 to 19 come from the reply; from 20 on the filler must still be there.
        ASSERT_EQ(reply[i], i < 20 ? full[i] : 0xEE) << "byte " << i;
    }
}

TEST(MeterLinkSimFaults, UnpluggedMidUploadFailsWithoutHangOrCrash) {
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    // Two requests are served as usual, which the first loop uses up; what follows meets a dead
    // line.
    options.faultAfter = 2;
    PtyMeter meter(TestImage(), options);
    ASSERT_TRUE(meter.Start());
    {
        MeterLink link;
        ASSERT_TRUE(link.OpenPort(meter.PortPath()));
        MeterFrame reply{};
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(link.SendFrame(RecordRequest(0).data()), SendResult::Answered);
            ASSERT_EQ(link.ReadReply(reply.data(), 200), METER_FRAME_SIZE);
        }
        // Repeated because an upload may go on asking after the first failure, and each further
        // attempt has to end in time too.
        for (int i = 0; i < 3; ++i) {
            const auto start = Clock::now();
            // Which failure is returned depends on when the loss is noticed, so the test only
            // rules out Answered.
            EXPECT_NE(link.SendFrame(RecordRequest(3).data()), SendResult::Answered) << i;
            EXPECT_LT(ElapsedMs(start), 6000) << i;
            EXPECT_EQ(link.ReadReply(reply.data(), 100), 0) << i;
        }
        const auto start = Clock::now();
        // The close must end the watcher even though the line behind it is gone.
        link.ClosePort();
        EXPECT_LT(ElapsedMs(start), 500);
    }
    EXPECT_EQ(WatchersSettleAt(0), 0) << "a watcher outlived its link";
}

// Waits until the device's path is gone (the meter unplugged), at most timeoutMs.
bool WaitUntilGone(const std::string& path, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Looks at the path and not at the link, so the unread reply stays untouched while the test
    // waits.
    while (access(path.c_str(), F_OK) == 0) {
        if (Clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(MeterLinkSimFaults, AReplyThatCameJustBeforeTheHangUpIsReadWhole) {
    SimOptions options;
    options.fault = SimFault::UnplugAfterReply;
    // The first exchange is an ordinary one; the line hangs up right behind the second reply.
    options.faultAfter = 1;
    PtyMeter meter(TestImage(), options);
    ASSERT_TRUE(meter.Start());
    const std::string path = meter.PortPath();
    MeterLink link;
    ASSERT_TRUE(link.OpenPort(path));
    MeterFrame reply{};
    ASSERT_EQ(link.SendFrame(RecordRequest(0).data()), SendResult::Answered);
    ASSERT_EQ(link.ReadReply(reply.data(), 200), METER_FRAME_SIZE);

    // The last reply, read only after the line has hung up behind it.
    ASSERT_EQ(link.SendFrame(RecordRequest(3).data()), SendResult::Answered);
    EXPECT_TRUE(WaitUntilGone(path, 2000));
    reply.fill(0xEE);
    // Bytes that arrived come before the error: a link that gave up as soon as it saw the hang-up
    // would lose a complete reply.
    EXPECT_EQ(link.ReadReply(reply.data(), 100), METER_FRAME_SIZE);
    EXPECT_EQ(reply, Expected(RecordRequest(3)));

    // Then the line's failure shows: nothing more to read, and the next exchange fails.
    EXPECT_EQ(link.ReadReply(reply.data(), 100), 0);
    const auto start = Clock::now();
    EXPECT_NE(link.SendFrame(RecordRequest(0).data()), SendResult::Answered);
    EXPECT_LT(ElapsedMs(start), 6000);
    EXPECT_EQ(link.ReadReply(reply.data(), 100), 0);
}

// Unread input can make a wait for input return at once, again and again; the watcher must not
// loop on that.
TEST(MeterLinkSimFaults, WatcherSleepsWhileAReplySitsUnread) {
    PtyMeter meter(TestImage());
    ASSERT_TRUE(meter.Start());
    MeterLink link;
    ASSERT_TRUE(link.OpenPort(meter.PortPath()));
    ASSERT_EQ(link.SendFrame(RecordRequest(0).data()), SendResult::Answered);

    timespec before{};
    timespec after{};
    // This clock adds up the CPU time of all threads in the process and hardly moves while they
    // sleep. A spinning watcher would use close to 500 ms during the pause, far above the limit of
    // 100.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    // The nanosecond part may be negative and still add up: from 1.9 s to 2.1 s it is 1000 - 800 =
    // 200 ms.
    const double cpuMs =
        (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6;
    EXPECT_LT(cpuMs, 100.0) << "the watcher spins on the unread reply";

    MeterFrame reply{};
    // The reply must still be whole after lying unread for half a second.
    EXPECT_EQ(link.ReadReply(reply.data(), 100), METER_FRAME_SIZE);
    EXPECT_EQ(reply, Expected(RecordRequest(0)));
}

}  // namespace
