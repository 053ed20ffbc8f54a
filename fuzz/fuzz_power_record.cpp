// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fuzz_power_record: DecodePowerRecord over arbitrary record bytes and row numbers. Input: 30
// record bytes, then optionally a 16-bit little-endian row (row 0 without it).
//
// The texts must keep the decoder's rules: a power text is "", "LO", "HI", "ERR" or a number
// with two decimals followed by "dBm" (absolute reading) or "dB" (with reference); a reference
// text is "", "-", "ERR", "LO", "HI" or such a number with "dBm"; the mode is "", "CW" or
// "Burst"; everything is ASCII. Both "-0.00" and "0.00" pass. Only the given row changes, and a
// field the record does not set keeps what it held.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "power/power_record.h"

namespace {

constexpr int ROW_BYTES = 2;
constexpr int WL_1310 = 0;
constexpr const char* UNSET = "unset";  // what a row holds before the record is decoded over it

// Absolute levels are shown only within the display limits; beyond them "LO" or "HI".
constexpr double SHOWN_MIN_CW_1310 = -40.0;
constexpr double SHOWN_MIN_BURST_1310 = -30.0;
constexpr double SHOWN_MIN = -50.0;
constexpr double SHOWN_MAX = 16.0;

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "fuzz_power_record: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}

void Require(bool holds, const char* what, const std::string& text = {}) {
    if (!holds) {
        Fail(what, text);
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "-12.34" + unit, "0.00" + unit: the value, or false when the text is not of that form.
bool ParseNumber(const std::string& text, const std::string& unit, double* value) {
    if (text.size() <= unit.size() || text.compare(text.size() - unit.size(), unit.size(), unit)) {
        return false;
    }
    const std::string number = text.substr(0, text.size() - unit.size());
    size_t i = number[0] == '-' ? 1 : 0;
    const size_t digitsStart = i;
    while (i < number.size() && IsDigit(number[i])) {
        ++i;
    }
    const bool shape = i > digitsStart && i + 3 == number.size() && number[i] == '.' &&
                       IsDigit(number[i + 1]) && IsDigit(number[i + 2]);
    if (!shape) {
        return false;
    }
    *value = std::strtod(number.c_str(), nullptr);
    return true;
}

bool IsWord(const std::string& text) {
    return text == POWER_TEXT_LO || text == POWER_TEXT_HI || text == POWER_TEXT_INVALID;
}

void CheckAscii(const std::string& text) {
    for (const char c : text) {
        Require(static_cast<unsigned char>(c) < 0x80 && c >= ' ', "not printable ASCII", text);
    }
}

void CheckRow(const PowerRow& row, uint8_t kind, uint8_t mode) {
    const bool modeKnown = mode == RECORD_MODE_CW || mode == RECORD_MODE_BURST;
    const bool decoded = kind == RECORD_KIND_ABSOLUTE || kind == RECORD_KIND_REFERENCE;
    for (int i = 0; i < POWER_WAVELENGTHS; ++i) {
        const std::string& power = row.powerText[i];
        const std::string& ref = row.refText[i];
        CheckAscii(power);
        CheckAscii(ref);
        const bool powerSet = decoded && (i != WL_1310 || modeKnown);
        Require(power.empty() != powerSet, "power text set against the record's kind or mode",
                power);
        double value = 0;
        if (kind == RECORD_KIND_ABSOLUTE) {
            Require(ref == POWER_TEXT_NO_REF, "an absolute reading with a reference", ref);
            if (powerSet && !IsWord(power)) {
                Require(ParseNumber(power, "dBm", &value), "malformed absolute level", power);
                const double shownMin = i != WL_1310                ? SHOWN_MIN
                                        : mode == RECORD_MODE_BURST ? SHOWN_MIN_BURST_1310
                                                                    : SHOWN_MIN_CW_1310;
                Require(value >= shownMin && value <= SHOWN_MAX,
                        "a level shown beyond the display limits", power);
            }
        } else if (kind == RECORD_KIND_REFERENCE) {
            Require(IsWord(ref) || ParseNumber(ref, "dBm", &value), "malformed reference", ref);
            if (powerSet) {
                Require(IsWord(power) || ParseNumber(power, "dB", &value),
                        "malformed relative level", power);
            }
        } else {
            Require(ref.empty(), "a reference from a record of unknown kind", ref);
        }
    }
    const std::string expectedMode = mode == RECORD_MODE_CW      ? POWER_TEXT_CW
                                     : mode == RECORD_MODE_BURST ? POWER_TEXT_BURST
                                                                 : "";
    Require(row.modeText == expectedMode, "mode text not the mode byte's", row.modeText);
}

bool RowIsEmpty(const PowerTable& table, int row) {
    const PowerRow texts = table.Row(row);
    for (int i = 0; i < POWER_WAVELENGTHS; ++i) {
        if (!texts.powerText[i].empty() || !texts.refText[i].empty()) {
            return false;
        }
    }
    return texts.modeText.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < static_cast<size_t>(RECORD_BYTES)) {
        return 0;
    }
    uint8_t record[RECORD_BYTES];
    std::memcpy(record, data, RECORD_BYTES);
    int row = 0;
    if (size >= static_cast<size_t>(RECORD_BYTES + ROW_BYTES)) {
        row = static_cast<int16_t>(data[RECORD_BYTES] | (data[RECORD_BYTES + 1] << 8));
    }
    const uint8_t kind = record[RECORD_KIND];
    const uint8_t mode = record[RECORD_MODE];

    // Kept between inputs: a table is large, and every input leaves it empty again.
    static const std::unique_ptr<PowerTable> table = std::make_unique<PowerTable>();
    DecodePowerRecord(record, row, *table);
    const bool inRange = row >= 0 && row < POWER_ROWS;
    for (int r = 0; r < POWER_ROWS; ++r) {
        Require(r == row || RowIsEmpty(*table, r), "a row other than the given one changed");
    }
    if (!inRange) {
        return 0;
    }
    const PowerRow fresh = table->Row(row);
    CheckRow(fresh, kind, mode);

    // Over a filled row: what the record sets is the same as on an empty row, the rest stays.
    PowerRow filled;
    filled.powerText.fill(UNSET);
    filled.refText.fill(UNSET);
    filled.modeText = UNSET;
    table->SetRow(row, filled);
    DecodePowerRecord(record, row, *table);
    const PowerRow over = table->Row(row);
    for (int i = 0; i < POWER_WAVELENGTHS; ++i) {
        Require(over.powerText[i] == (fresh.powerText[i].empty() ? UNSET : fresh.powerText[i]),
                "power text differs over a filled row", over.powerText[i]);
        Require(over.refText[i] == (fresh.refText[i].empty() ? UNSET : fresh.refText[i]),
                "reference differs over a filled row", over.refText[i]);
    }
    Require(over.modeText == (fresh.modeText.empty() ? UNSET : fresh.modeText),
            "mode differs over a filled row", over.modeText);

    table->SetRow(row, PowerRow{});
    return 0;
}
