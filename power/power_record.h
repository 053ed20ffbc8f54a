// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// DecodePowerRecord: one stored record's 30 bytes into the texts of its table row.
//
// Record layout (little-endian, as ReadMemory delivers the slot):
//   0..11   level, float32 milliwatts, for 1310, 1490, 1550 nm
//   12..23  refLevel, float32 milliwatts, for 1310, 1490, 1550 nm
//   24      kind: 0 = absolute reading, 1 = reading with reference
//   25..28  unused
//   29      mode of the 1310 nm channel: 0 = CW, 1 = Burst

#include <cstdint>

#include "power/power_table.h"

constexpr int POWER_RECORD_BYTES = 30;
constexpr int RECORD_LEVELS = 0;
constexpr int RECORD_REF_LEVELS = 12;
constexpr int RECORD_KIND = 24;
constexpr int RECORD_MODE = 29;

constexpr uint8_t RECORD_KIND_ABSOLUTE = 0;
constexpr uint8_t RECORD_KIND_REFERENCE = 1;
constexpr uint8_t RECORD_MODE_CW = 0;
constexpr uint8_t RECORD_MODE_BURST = 1;

// Texts a level may show besides a number.
inline constexpr const char* POWER_TEXT_LO = "LO";
inline constexpr const char* POWER_TEXT_HI = "HI";
inline constexpr const char* POWER_TEXT_NO_REF = "-";
// A level that is no power at all (negative or not a number): only a corrupt record holds one.
inline constexpr const char* POWER_TEXT_INVALID = "ERR";
inline constexpr const char* POWER_TEXT_CW = "CW";
inline constexpr const char* POWER_TEXT_BURST = "Burst";

// 10 * log10(mW): the logarithm rounded to single precision, then the product.
float PowerLevelDbm(float milliwatts);

// Writes the texts of row `row` that the record sets; texts it does not set are left as they are.
void DecodePowerRecord(const uint8_t* record, int row, PowerTable& table);
