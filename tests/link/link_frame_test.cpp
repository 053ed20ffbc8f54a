// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The request builders' exact bytes and the reply checks the callers make.

#include <gtest/gtest.h>

#include <vector>

#include "link/meter_frame.h"

namespace {

// Compares built request frames byte by byte with written-out bytes, then feeds hand-made replies
// to the three check functions. Head and TailIsZero split a frame at the length of the expected
// bytes, so together they cover the whole frame. No port is opened and no test shares state with
// another, so a failure here points at the frame code and not at timing.
std::vector<uint8_t> Head(const MeterFrame& frame, int count) {
    return std::vector<uint8_t>(frame.begin(), frame.begin() + count);
}

bool TailIsZero(const MeterFrame& frame, int from) {
    for (int i = from; i < METER_FRAME_SIZE; ++i) {
        if (frame[i] != 0) {
            return false;
        }
    }
    return true;
}

// A head lists a request's bytes up to its last one of interest, and the rest must be zero.
// Two-byte fields go low byte first: index 1770 is 0x06EA and goes out as EA 06, address 0x7860 as
// 60 78.
TEST(MeterFrame, RequestsCarryExactlyTheirFieldsAndZeroElsewhere) {
    struct Case {
        const char* name;
        MeterFrame frame;
        std::vector<uint8_t> head;
    };
    const Case cases[] = {
        {"probe", BuildProbeRequest(), {0xAA, 0x20, 0x00, 0x08, 0x02, 0x01}},
        {"count",
         BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT),
         {0xAA, 0x20, 0xFE, 0x07, 0x02, 0x00}},
        {"last slot",
         BuildReadMemory(0x7860, READ_LENGTH_RECORD),
         {0xAA, 0x20, 0x60, 0x78, 0x20, 0x00}},
        {"index 1770", BuildReadIndexBlock(1770), {0xAA, 0x23, 0xEA, 0x06, 0x02, 0x00}},
        {"threshold 9", BuildReadThresholdSet(9), {0xAA, 0x06, 0x09, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Head(c.frame, static_cast<int>(c.head.size())), c.head);
        EXPECT_TRUE(TailIsZero(c.frame, static_cast<int>(c.head.size())));
    }
}

// The signs alternate and the sizes differ, so a swapped, shifted or repeated limit fails the loop
// below.
TEST(MeterFrame, WriteThresholdSetPutsNineLittleEndianFloats) {
    std::array<float, THRESHOLD_LIMITS> limits{};
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        limits[i] = 0.001f * static_cast<float>(i + 1) * (i % 2 ? -1.0f : 1.0f);
    }
    // Replaces the computed 0.001 with a value whose bytes are easy to write out: 00 00 80 3F at
    // bytes 4 to 7, behind the set number 7 in byte 2.
    limits[0] = 1.0f;  // 0x3F800000
    const MeterFrame frame = BuildWriteThresholdSet(7, limits);
    EXPECT_EQ(Head(frame, 8),
              (std::vector<uint8_t>{0xAA, 0x07, 0x07, 0x00, 0x00, 0x00, 0x80, 0x3F}));
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        EXPECT_EQ(ReadF32(&frame[FRAME_LIMITS + 4 * i]), limits[i]) << i;
    }
}

// The bytes are spelled out as well as read back, because a writer and a reader that both had the
// order wrong would still agree with each other.
TEST(MeterFrame, LittleEndianFieldsRoundTrip) {
    uint8_t bytes[4] = {};
    WriteU16(bytes, 0x1234);
    EXPECT_EQ(bytes[0], 0x34);
    EXPECT_EQ(bytes[1], 0x12);
    EXPECT_EQ(ReadU16(bytes), 0x1234);
    const uint8_t minusTwo[4] = {0x00, 0x00, 0x00, 0xC0};
    EXPECT_EQ(ReadF32(minusTwo), -2.0f);
    WriteF32(bytes, 0.5f);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x3F}));
}

// One reply goes through all three checks. Byte 5 matters to the probe alone: a 1 there is what
// the probe request itself carries, so AA 20 with a 1 is taken for the request coming back
// (LoopBack), yet is still a good data reply.
TEST(MeterFrame, ReplyChecksSayWhatTheyRefuse) {
    using V = ReplyVerdict;
    struct Case {
        uint8_t b0, b1, b5;
        ReplyVerdict probe;  // as the meter's probe answer
        ReplyVerdict data;   // as a whole ReadMemory data reply
        ReplyVerdict write;  // as a threshold write's answer
    };
    // Both header bytes count, for data as for a write: 0xAA, then the request's code.
    const Case cases[] = {
        {0xAA, 0x20, 0x00, V::Accepted, V::Accepted, V::NotConfirmed},
        {0xAA, 0x20, 0x02, V::Accepted, V::Accepted, V::NotConfirmed},
        {0xAA, 0x20, 0xFF, V::Accepted, V::Accepted, V::NotConfirmed},
        {0xAA, 0x20, 0x01, V::LoopBack, V::Accepted, V::NotConfirmed},
        {0xAB, 0x20, 0x00, V::NotTheMeter, V::WrongHeader, V::NotConfirmed},
        {0xAA, 0x21, 0x00, V::NotTheMeter, V::WrongHeader, V::NotConfirmed},
        {0x00, 0x21, 0x00, V::NotTheMeter, V::WrongHeader, V::NotConfirmed},
        {0x55, 0x00, 0x00, V::NotTheMeter, V::WrongHeader, V::NotConfirmed},
        {0xAA, 0x07, 0x00, V::NotTheMeter, V::WrongHeader, V::Accepted},
        {0xAA, 0x07, 0x01, V::NotTheMeter, V::WrongHeader, V::Accepted},
        {0x55, 0x07, 0x00, V::NotTheMeter, V::WrongHeader, V::NotConfirmed},
        {0x00, 0x07, 0x00, V::NotTheMeter, V::WrongHeader, V::NotConfirmed},
        {0xAA, 0xF8, 0x00, V::NotTheMeter, V::WrongHeader, V::NotConfirmed},
        {0xFF, 0xFF, 0x00, V::NotTheMeter, V::WrongHeader, V::NotConfirmed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.b0) << " " << int(c.b1) << " " << int(c.b5));
        MeterFrame reply{};
        for (int i = 0; i < METER_FRAME_SIZE; ++i) {
            reply[i] = static_cast<uint8_t>(0x3C + i);  // unnamed bytes are not looked at
        }
        // These go in after the filler, which would otherwise overwrite the bytes under test.
        reply[0] = c.b0;
        reply[FRAME_COMMAND] = c.b1;
        reply[FRAME_PROBE_FLAG] = c.b5;
        EXPECT_EQ(CheckProbeReply(reply), c.probe) << DescribeReplyVerdict(CheckProbeReply(reply));
        // The command passed in is the code that byte 1 has to repeat, so AA 07 is a wrong header
        // here but accepted as a write's answer.
        EXPECT_EQ(CheckDataReply(reply, METER_FRAME_SIZE, CMD_READ_MEMORY), c.data);
        EXPECT_EQ(CheckWriteReply(reply, METER_FRAME_SIZE), c.write);
        // A reply cut short is refused whatever its header says.
        EXPECT_EQ(CheckDataReply(reply, METER_FRAME_SIZE - 1, CMD_READ_MEMORY), V::Short);
        EXPECT_EQ(CheckWriteReply(reply, METER_FRAME_SIZE - 1), V::NotConfirmed);
        // Two bytes are just the header, so even AA 07 confirms nothing without the rest of the
        // frame.
        EXPECT_EQ(CheckWriteReply(reply, 2), V::NotConfirmed);
    }
}

}  // namespace
