// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The meter's 40-byte request/reply frame, its four commands and its memory map.
//
// Every request and every reply is exactly 40 bytes:
//   byte 0      0xAA start mark (request and reply)
//   byte 1      command code (echoed in the reply)
//   bytes 2..39 command fields; numbers are little-endian, levels are float32 milliwatts.
//
//   0x20 ReadMemory        req: 2..3 address, 4 length (0x02 count/probe, 0x20 record), 5 probe
//   flag
//                          rep: 5 != 0x01 in a probe answer, 8..37 the data read
//   0x23 ReadIndexBlock    req: 2..3 index byte offset (0..1770, step 30), 4 = 0x02
//                          rep: 8..37 fifteen 16-bit index entries
//   0x06 ReadThresholdSet  req: 2 set index 0..9          rep: 4..39 nine float32 limits
//   0x07 WriteThresholdSet req: 2 set index, 4..39 limits rep: AA 07 confirms the write

#include <array>
#include <cstdint>

constexpr int METER_FRAME_SIZE = 40;
using MeterFrame = std::array<uint8_t, METER_FRAME_SIZE>;

constexpr uint8_t FRAME_START = 0xAA;

constexpr uint8_t CMD_READ_MEMORY = 0x20;
constexpr uint8_t CMD_READ_INDEX_BLOCK = 0x23;
constexpr uint8_t CMD_READ_THRESHOLD_SET = 0x06;
constexpr uint8_t CMD_WRITE_THRESHOLD_SET = 0x07;

// Frame offsets.
constexpr int FRAME_COMMAND = 1;
constexpr int FRAME_ADDRESS_LO = 2;
constexpr int FRAME_ADDRESS_HI = 3;
constexpr int FRAME_LENGTH = 4;
constexpr int FRAME_PROBE_FLAG = 5;
constexpr int FRAME_DATA = 8;  // start of the data a ReadMemory/ReadIndexBlock reply carries
constexpr int FRAME_SET_INDEX = 2;
constexpr int FRAME_LIMITS = 4;  // nine float32 limits of a threshold set

constexpr uint8_t READ_LENGTH_COUNT = 0x02;
constexpr uint8_t READ_LENGTH_RECORD = 0x20;
constexpr uint8_t INDEX_BLOCK_LENGTH = 0x02;
constexpr uint8_t PROBE_FLAG = 0x01;

// The meter's memory as ReadMemory and ReadIndexBlock see it.
constexpr uint16_t RECORD_COUNT_ADDRESS = 0x07FE;
constexpr uint16_t PROBE_ADDRESS = 0x0800;
constexpr uint16_t RECORD_SLOT_BASE = 0x0800;
constexpr int RECORD_SLOT_SIZE = 32;
constexpr int RECORD_SLOTS = 900;
constexpr int RECORD_BYTES = 30;  // of each 32-byte slot, the reply carries 30
constexpr int INDEX_BLOCKS = 60;
constexpr int INDEX_BLOCK_BYTES = 30;
constexpr int INDEX_BYTES = INDEX_BLOCKS * INDEX_BLOCK_BYTES;  // 900 entries of 16 bits
constexpr uint16_t INDEX_EMPTY = 0xFFFF;

constexpr int THRESHOLD_SETS = 10;
constexpr int THRESHOLD_LIMITS = 9;  // 1310 F/W/P, 1490 F/W/P, 1550 F/W/P

// Request builders. Bytes a command does not name are zero.
MeterFrame BuildReadMemory(uint16_t address, uint8_t length);
MeterFrame BuildProbeRequest();  // ReadMemory of 2 bytes at 0x0800 with the probe flag
MeterFrame BuildReadIndexBlock(uint16_t offset);
MeterFrame BuildReadThresholdSet(uint8_t set);
MeterFrame BuildWriteThresholdSet(uint8_t set, const std::array<float, THRESHOLD_LIMITS>& limits);

// Reply checks as the callers make them: what each refused, or Accepted.
enum class ReplyVerdict {
    Accepted,
    Short,         // fewer than 40 bytes came within the reply's wait
    NotTheMeter,   // a probe answer without the start mark and ReadMemory's code
    LoopBack,      // a probe answer that carries the probe flag: the request itself came back
    WrongHeader,   // not the start mark followed by the command's code
    NotConfirmed,  // a threshold write answered by anything but a whole AA 07 frame, or not at all
};

// The probe's answer: AA 20 and byte 5 anything but the probe flag.
ReplyVerdict CheckProbeReply(const MeterFrame& reply);
// Index block, record and threshold-set replies, of which `received` bytes came: the whole frame,
// the start mark in byte 0 and the command's code in byte 1.
ReplyVerdict CheckDataReply(const MeterFrame& reply, int received, uint8_t command);
// A threshold write's answer, of which `received` bytes came: only a whole frame that starts
// AA 07 confirms the write; its other bytes are not looked at.
ReplyVerdict CheckWriteReply(const MeterFrame& reply, int received);
// A few words for a trace or a test ("accepted", "wrong header", ...).
const char* DescribeReplyVerdict(ReplyVerdict verdict);

// Little-endian field access.
uint16_t ReadU16(const uint8_t* p);
void WriteU16(uint8_t* p, uint16_t v);
float ReadF32(const uint8_t* p);
void WriteF32(uint8_t* p, float v);
