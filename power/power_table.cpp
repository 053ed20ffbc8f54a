// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_table.h"

#include <algorithm>
#include <string>

namespace {

// Keeps three wavelength texts per row in flat arrays, so wavelength i of row r sits at 3 * r + i,
// while the mode has one text per row. Reads and writes share one row check: a row outside the
// table reads as empty texts and is never written. That check ignores recordCount, so rows beyond
// the count can still be read and filled.
bool IsTableRow(int row) {
    return row >= 0 && row < POWER_ROWS;
}

}  // namespace

// The stored count stays as it was given and is limited only here: 1000 gives 900 rows, -5 gives
// 0.
int PowerTable::RowCount() const {
    return std::clamp(recordCount, 0, POWER_ROWS);
}

void PowerTable::Clear() {
    for (auto& text : powerText) {
        text.clear();
    }
    for (auto& text : refText) {
        text.clear();
    }
    for (auto& text : modeText) {
        text.clear();
    }
}

PowerRow PowerTable::Row(int row) const {
    PowerRow texts;
    if (!IsTableRow(row)) {
        return texts;
    }
    for (int i = 0; i < POWER_WAVELENGTHS; ++i) {
        texts.powerText[i] = powerText[POWER_WAVELENGTHS * row + i];
        texts.refText[i] = refText[POWER_WAVELENGTHS * row + i];
    }
    texts.modeText = modeText[row];
    return texts;
}

void PowerTable::SetRow(int row, const PowerRow& texts) {
    if (!IsTableRow(row)) {
        return;
    }
    for (int i = 0; i < POWER_WAVELENGTHS; ++i) {
        powerText[POWER_WAVELENGTHS * row + i] = texts.powerText[i];
        refText[POWER_WAVELENGTHS * row + i] = texts.refText[i];
    }
    modeText[row] = texts.modeText;
}

std::string PowerTable::CellText(int column, int row) const {
    if (!IsTableRow(row)) {
        return {};
    }
    // Row 2 starts at 3 * 2 = 6, so its 1490 nm texts are at index 7.
    const int base = POWER_WAVELENGTHS * row;
    switch (column) {
        case POWER_COL_NUMBER:
            return std::to_string(row + 1);
        case POWER_COL_REF_1310:
            return refText[base];
        case POWER_COL_POWER_1310:
            return powerText[base];
        case POWER_COL_MODE:
            return modeText[row];
        case POWER_COL_REF_1490:
            return refText[base + 1];
        case POWER_COL_POWER_1490:
            return powerText[base + 1];
        case POWER_COL_REF_1550:
            return refText[base + 2];
        case POWER_COL_POWER_1550:
            return powerText[base + 2];
        default:
            return {};
    }
}
