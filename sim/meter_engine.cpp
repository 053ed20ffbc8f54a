// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/meter_engine.h"

#include <algorithm>

#include "sim/sim_bytes.h"

// The meter keeps silent on anything it does not understand: a frame that does not start with the
// start mark, an unknown command, a threshold set index beyond the ten it holds.

namespace {

// This many bytes must fit behind FRAME_DATA in the 40-byte frame.
constexpr int MEMORY_DATA_BYTES = 30;  // what one ReadMemory reply carries at most

// The record count is served as two bytes, low byte first: 300 is 0x012C, so the first address
// gives 0x2C and the next 0x01. Higher up, the record slots lie end to end from RECORD_SLOT_BASE.
uint8_t ReadMemoryByte(const MeterImage& image, uint32_t address) {
    if (address == RECORD_COUNT_ADDRESS) {
        return static_cast<uint8_t>(image.recordCount & 0xFF);
    }
    if (address == RECORD_COUNT_ADDRESS + 1u) {
        return static_cast<uint8_t>(image.recordCount >> 8);
    }
    if (address >= RECORD_SLOT_BASE) {
        // Quotient and remainder give the slot and the byte in it: an offset of two slot sizes
        // plus 5 is byte 5 of slot 2.
        const uint32_t offset = address - RECORD_SLOT_BASE;
        const uint32_t slot = offset / RECORD_SLOT_SIZE;
        if (slot < static_cast<uint32_t>(RECORD_SLOTS)) {
            return image.recordSlots[slot][offset % RECORD_SLOT_SIZE];
        }
    }
    return 0;  // unmapped memory reads as zero
}

// Entries are 16 bits wide and sent low byte first: offset 5 is the high byte of entry 2. Offsets
// past the table read as zero.
uint8_t ReadIndexByte(const MeterImage& image, uint32_t offset) {
    if (offset >= static_cast<uint32_t>(INDEX_BYTES)) {
        return 0;
    }
    const uint16_t entry = image.index[offset / 2];
    return static_cast<uint8_t>(offset % 2 == 0 ? entry & 0xFF : entry >> 8);
}

}  // namespace

MeterEngine::MeterEngine(MeterImage image) : m_image(std::move(image)) {}

std::optional<MeterFrame> MeterEngine::Answer(const MeterFrame& request) {
    if (request[0] != FRAME_START) {
        return std::nullopt;
    }
    // Starts zeroed, so bytes that a command does not fill go out as 0.
    MeterFrame reply{};
    reply[0] = FRAME_START;
    reply[FRAME_COMMAND] = request[FRAME_COMMAND];
    switch (request[FRAME_COMMAND]) {
        case CMD_READ_MEMORY: {
            const uint16_t address = SimGetU16(&request[FRAME_ADDRESS_LO]);
            // A request for 200 bytes gets 30 bytes of data, while the length field below repeats
            // the 200 as asked.
            const int length = std::min<int>(request[FRAME_LENGTH], MEMORY_DATA_BYTES);
            reply[FRAME_ADDRESS_LO] = request[FRAME_ADDRESS_LO];
            reply[FRAME_ADDRESS_HI] = request[FRAME_ADDRESS_HI];
            reply[FRAME_LENGTH] = request[FRAME_LENGTH];
            reply[FRAME_PROBE_FLAG] = 0x00;  // never the probe flag: a loop-back would echo it
            for (int i = 0; i < length; ++i) {
                // The sum is made in 32 bits, so a read that runs past 0xFFFF goes on to 0x10000
                // and does not wrap round to address 0.
                reply[FRAME_DATA + i] = ReadMemoryByte(m_image, address + static_cast<uint32_t>(i));
            }
            return reply;
        }
        case CMD_READ_INDEX_BLOCK: {
            const uint16_t offset = SimGetU16(&request[FRAME_ADDRESS_LO]);
            for (int i = 0; i < INDEX_BLOCK_BYTES; ++i) {
                reply[FRAME_DATA + i] = ReadIndexByte(m_image, offset + static_cast<uint32_t>(i));
            }
            return reply;
        }
        case CMD_READ_THRESHOLD_SET: {
            const int set = request[FRAME_SET_INDEX];
            // The index comes from a single unsigned byte, so only the upper bound needs a check.
            if (set >= THRESHOLD_SETS) {
                return std::nullopt;
            }
            for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
                SimPutF32(&reply[FRAME_LIMITS + 4 * i], m_image.thresholds[set][i]);
            }
            return reply;
        }
        // The one command that changes the image: later reads of the set return the new limits.
        // The reply confirms with the start mark and the command, and does not repeat the limits.
        case CMD_WRITE_THRESHOLD_SET: {
            const int set = request[FRAME_SET_INDEX];
            if (set >= THRESHOLD_SETS) {
                return std::nullopt;
            }
            for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
                m_image.thresholds[set][i] = SimGetF32(&request[FRAME_LIMITS + 4 * i]);
            }
            return reply;
        }
        default:
            return std::nullopt;
    }
}
