// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_record.h"

#include <cmath>
#include <string>

#include "job/number_text.h"
#include "link/meter_frame.h"

namespace {

constexpr int WL_1310 = 0;
constexpr int WL_1550 = 2;

constexpr float LIMIT_LO_CW = -40.0f;
constexpr float LIMIT_LO_BURST = -30.0f;
constexpr float LIMIT_LO_DOWNSTREAM = -50.0f;  // 1490 and 1550 nm
constexpr float LIMIT_HI = 16.0f;
constexpr float LIMIT_HI_1550_RELATIVE = 26.0f;

struct LevelLimits {
    float lo;
    float hi;
};

// Only called for 1310 nm when the mode is CW or Burst.
LevelLimits LimitsFor(int wavelength, uint8_t kind, uint8_t mode) {
    if (wavelength == WL_1310) {
        return {mode == RECORD_MODE_BURST ? LIMIT_LO_BURST : LIMIT_LO_CW, LIMIT_HI};
    }
    if (wavelength == WL_1550 && kind == RECORD_KIND_REFERENCE) {
        return {LIMIT_LO_DOWNSTREAM, LIMIT_HI_1550_RELATIVE};
    }
    return {LIMIT_LO_DOWNSTREAM, LIMIT_HI};
}

// Two decimals ("%.2f") plus the unit: a value just below zero keeps its sign ("-0.00").
// Infinities (a zero or overflowing reference) fall back to LO/HI and a NaN to the invalid text,
// so that no "inf" or "nan" reaches the screen or a file.
std::string FormatLevel(float value, const char* unit) {
    if (std::isnan(value)) {
        return POWER_TEXT_INVALID;
    }
    if (std::isinf(value)) {
        return value < 0 ? POWER_TEXT_LO : POWER_TEXT_HI;
    }
    return FormatFixed2(value) + unit;
}

float LevelAt(const uint8_t* record, int offset, int wavelength) {
    return ReadF32(record + offset + 4 * wavelength);
}

// The power text of one wavelength; the LO/HI limits apply to the absolute level in both kinds.
std::string PowerText(float z, float zRef, LevelLimits limits, uint8_t kind) {
    if (std::isnan(z)) {
        return POWER_TEXT_INVALID;
    }
    if (z <= limits.lo) {
        return POWER_TEXT_LO;
    }
    if (z >= limits.hi) {
        return POWER_TEXT_HI;
    }
    if (kind == RECORD_KIND_ABSOLUTE) {
        return FormatLevel(z, "dBm");
    }
    const float relative = z - zRef;
    return FormatLevel(relative, "dB");
}

}  // namespace

float PowerLevelDbm(float milliwatts) {
    // The logarithm is rounded to single precision once: log10f itself is not correctly rounded
    // and would change the second decimal of some levels. log10 of a negative or NaN level is
    // NaN, of zero -infinity: both are handled by the caller.
    const float decades = static_cast<float>(std::log10(static_cast<double>(milliwatts)));
    return 10.0f * decades;
}

void DecodePowerRecord(const uint8_t* record, int row, PowerTable& table) {
    if (row < 0 || row >= POWER_ROWS) {
        return;
    }
    const uint8_t kind = record[RECORD_KIND];
    const uint8_t mode = record[RECORD_MODE];
    const bool modeKnown = mode == RECORD_MODE_CW || mode == RECORD_MODE_BURST;
    const int base = POWER_WAVELENGTHS * row;

    if (kind == RECORD_KIND_ABSOLUTE) {
        for (int i = 0; i < POWER_WAVELENGTHS; ++i) {
            const float z = PowerLevelDbm(LevelAt(record, RECORD_LEVELS, i));
            if (i != WL_1310 || modeKnown) {
                table.powerText[base + i] = PowerText(z, 0.0f, LimitsFor(i, kind, mode), kind);
            }
            table.refText[base + i] = POWER_TEXT_NO_REF;
        }
    } else if (kind == RECORD_KIND_REFERENCE) {
        for (int i = POWER_WAVELENGTHS - 1; i >= 0; --i) {
            const float zRef = PowerLevelDbm(LevelAt(record, RECORD_REF_LEVELS, i));
            table.refText[base + i] = FormatLevel(zRef, "dBm");
        }
        for (int i = POWER_WAVELENGTHS - 1; i >= 0; --i) {
            if (i == WL_1310 && !modeKnown) {
                continue;
            }
            const float z = PowerLevelDbm(LevelAt(record, RECORD_LEVELS, i));
            const float zRef = PowerLevelDbm(LevelAt(record, RECORD_REF_LEVELS, i));
            table.powerText[base + i] = PowerText(z, zRef, LimitsFor(i, kind, mode), kind);
        }
    }

    if (mode == RECORD_MODE_CW) {
        table.modeText[row] = POWER_TEXT_CW;
    } else if (mode == RECORD_MODE_BURST) {
        table.modeText[row] = POWER_TEXT_BURST;
    }
}
