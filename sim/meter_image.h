// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a simulated meter holds: the record count, 900 record slots, the record index and the ten
// threshold sets, as the meter's memory map lays them out.

#include <array>
#include <cstdint>

#include "link/meter_frame.h"

using PowerRecordBytes = std::array<uint8_t, RECORD_BYTES>;

struct MeterImage {
    uint16_t recordCount = 0;
    std::array<std::array<uint8_t, RECORD_SLOT_SIZE>, RECORD_SLOTS> recordSlots{};
    std::array<uint16_t, RECORD_SLOTS> index;  // sequence number per slot, INDEX_EMPTY when free
    std::array<std::array<float, THRESHOLD_LIMITS>, THRESHOLD_SETS> thresholds{};  // milliwatts

    MeterImage() { index.fill(INDEX_EMPTY); }

    // Stores a record in a slot under a sequence number (does not change recordCount).
    void PutRecord(int slot, uint16_t sequence, const PowerRecordBytes& record);

    // A realistic meter: mixed kinds, CW and Burst, LO and HI readings, records scattered over the
    // slots with sequence numbers out of slot order, and plausible threshold sets.
    static MeterImage Demo();
    // count valid records (at most 900) in slot order, sequence number = slot; for benchmarks.
    static MeterImage WithRecords(int count);
    // Ten realistic PON threshold sets in milliwatts, Fail < Warn < Pass at every wavelength but
    // one: set 4's 1310 nm Fail lies above its Warn, so that a demo shows an inconsistent set.
    static std::array<std::array<float, THRESHOLD_LIMITS>, THRESHOLD_SETS> DemoThresholds();
};

// The 30 bytes of a stored power record. kind 0 = absolute, 1 = with reference; mode 0 = CW,
// 1 = Burst. Levels are milliwatts.
PowerRecordBytes MakePowerRecord(uint8_t kind, uint8_t mode, const std::array<float, 3>& levelsMw,
                                 const std::array<float, 3>& refLevelsMw);
