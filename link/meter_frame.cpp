// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/meter_frame.h"

#include <cstring>

namespace {

// The braces zero the whole frame, so each byte that a builder does not set goes out as 0.
MeterFrame StartFrame(uint8_t command) {
    MeterFrame frame{};
    frame[0] = FRAME_START;
    frame[FRAME_COMMAND] = command;
    return frame;
}

}  // namespace

MeterFrame BuildReadMemory(uint16_t address, uint8_t length) {
    MeterFrame frame = StartFrame(CMD_READ_MEMORY);
    // Low byte first: address 0x1234 is stored as 34 12.
    WriteU16(&frame[FRAME_ADDRESS_LO], address);
    frame[FRAME_LENGTH] = length;
    return frame;
}

MeterFrame BuildProbeRequest() {
    // The probe is an ordinary memory read with one more byte set. CheckProbeReply relies on that
    // byte to tell an echo from an answer.
    MeterFrame frame = BuildReadMemory(PROBE_ADDRESS, READ_LENGTH_COUNT);
    frame[FRAME_PROBE_FLAG] = PROBE_FLAG;
    return frame;
}

MeterFrame BuildReadIndexBlock(uint16_t offset) {
    MeterFrame frame = StartFrame(CMD_READ_INDEX_BLOCK);
    WriteU16(&frame[FRAME_ADDRESS_LO], offset);
    frame[FRAME_LENGTH] = INDEX_BLOCK_LENGTH;
    return frame;
}

MeterFrame BuildReadThresholdSet(uint8_t set) {
    MeterFrame frame = StartFrame(CMD_READ_THRESHOLD_SET);
    frame[FRAME_SET_INDEX] = set;
    return frame;
}

MeterFrame BuildWriteThresholdSet(uint8_t set, const std::array<float, THRESHOLD_LIMITS>& limits) {
    MeterFrame frame = StartFrame(CMD_WRITE_THRESHOLD_SET);
    frame[FRAME_SET_INDEX] = set;
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        // Each limit takes four bytes, so limit 2 starts at FRAME_LIMITS + 8.
        WriteF32(&frame[FRAME_LIMITS + 4 * i], limits[i]);
    }
    return frame;
}

ReplyVerdict CheckProbeReply(const MeterFrame& reply) {
    // No count is passed in: the verdict rests on three bytes of the buffer, whichever read put
    // them there.
    if (reply[0] != FRAME_START || reply[FRAME_COMMAND] != CMD_READ_MEMORY) {
        return ReplyVerdict::NotTheMeter;
    }
    // A looped-back line returns the request unchanged, with the flag still in it.
    return reply[FRAME_PROBE_FLAG] == PROBE_FLAG ? ReplyVerdict::LoopBack : ReplyVerdict::Accepted;
}

ReplyVerdict CheckDataReply(const MeterFrame& reply, int received, uint8_t command) {
    // The count is checked first, since after a short read the header bytes may not belong to this
    // reply.
    if (received < METER_FRAME_SIZE) {
        return ReplyVerdict::Short;
    }
    if (reply[0] != FRAME_START || reply[FRAME_COMMAND] != command) {
        return ReplyVerdict::WrongHeader;
    }
    return ReplyVerdict::Accepted;
}

ReplyVerdict CheckWriteReply(const MeterFrame& reply, int received) {
    // Short replies and wrong headers give the same verdict here, unlike in CheckDataReply.
    const bool confirmed = received >= METER_FRAME_SIZE && reply[0] == FRAME_START &&
                           reply[FRAME_COMMAND] == CMD_WRITE_THRESHOLD_SET;
    return confirmed ? ReplyVerdict::Accepted : ReplyVerdict::NotConfirmed;
}

const char* DescribeReplyVerdict(ReplyVerdict verdict) {
    switch (verdict) {
        case ReplyVerdict::Accepted:
            return "accepted";
        case ReplyVerdict::Short:
            return "short";
        case ReplyVerdict::NotTheMeter:
            return "not the meter";
        case ReplyVerdict::LoopBack:
            return "loop-back";
        case ReplyVerdict::WrongHeader:
            return "wrong header";
        case ReplyVerdict::NotConfirmed:
            return "not confirmed";
    }
    return "";
}

uint16_t ReadU16(const uint8_t* p) {
    // The bytes 34 12 give 0x1234, on a host of either byte order.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void WriteU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

float ReadF32(const uint8_t* p) {
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more shifted by
    // 24 would reach the sign bit.
    const uint32_t bits = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                          (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    float v;
    // Copying the bits avoids reading them through a pointer of another type, which the language
    // does not allow.
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void WriteF32(uint8_t* p, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, the order ReadF32 expects: 1.0, with the bits 0x3F800000, is written
        // as 00 00 80 3F.
        p[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}
