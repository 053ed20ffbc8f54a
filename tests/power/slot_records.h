// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The meter images of the golden power files: records whose 1310 nm reading tells the test which
// slot they came from (-30.00dBm + slot dB), placed in chosen slots under chosen sequence numbers.

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "sim/meter_image.h"
#include "tests/power/power_test_records.h"

inline TestRecord SlotRecord(int slot) {
    const float mw = 0.001f * std::pow(10.0f, static_cast<float>(slot) / 10.0f);
    return BuildTestRecord(0, 0, {mw, 0.01f, 0.1f}, {1, 1, 1});
}

// count: the record count the meter reports; placement: (slot, sequence number) pairs.
inline MeterImage ImageWithSlots(uint16_t count,
                                 const std::vector<std::pair<int, uint16_t>>& placement) {
    MeterImage image;
    image.recordCount = count;
    for (const auto& [slot, sequence] : placement) {
        image.PutRecord(slot, sequence, SlotRecord(slot));
    }
    return image;
}
