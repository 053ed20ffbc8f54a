// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_table.h"

#include <cmath>
#include <string>

#include "job/number_text.h"
#include "threshold/threshold_values.h"

namespace {

bool IsTableRow(int row) {
    return row >= 0 && row < THRESHOLD_ROWS;
}

bool IsLimitColumn(int column) {
    return column >= THRESHOLD_COL_FIRST_LIMIT && column < THRESHOLD_COLUMNS;
}

// Valid for limit columns only: column 5 gives (5 - 1) / 3 = 1, but column 0 would also come out
// as group 0, since integer division truncates -1 / 3 to 0. Check IsLimitColumn first.
int GroupOfColumn(int column) {
    return (column - THRESHOLD_COL_FIRST_LIMIT) / THRESHOLD_LIMITS_PER_GROUP;
}

// Row 2, group 1 is flag 3 * 2 + 1 = 7. There is no range check here, so an unchecked row or group
// would index outside the array.
int FlagIndex(int row, int group) {
    return THRESHOLD_GROUPS * row + group;
}

// Comparisons with NaN are false on their own; an infinite limit is no limit either.
bool IsConsistent(double pass, double warn, double fail) {
    if (!std::isfinite(pass) || !std::isfinite(warn) || !std::isfinite(fail)) {
        return false;
    }
    return warn < pass && fail < warn && fail < pass;
}

}  // namespace

ThresholdTable::ThresholdTable() {
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        m_rows[row] = ThresholdRow(row, PLACEHOLDER_LIMITS);
    }
    // Matches what a recomputation would find: the placeholders fall strictly in each group, as in
    // 0.8 > 0.7 > 0.6.
    m_groupValid.fill(1);
}

void ThresholdTable::ReplaceRows(const ThresholdRows& rows) {
    m_rows = rows;
}

std::string ThresholdRowsCellText(const ThresholdRows& rows, int column, int row) {
    if (!IsTableRow(row)) {
        return {};
    }
    if (column == THRESHOLD_COL_NUMBER) {
        // The number stored in the row is shown, not the row's index; the two agree for rows built
        // by the constructor or BuildThresholdRows.
        return std::to_string(rows[row].number);
    }
    if (IsLimitColumn(column)) {
        return LimitText(rows[row].values[column - THRESHOLD_COL_FIRST_LIMIT]);
    }
    return {};
}

std::string ThresholdTable::CellText(int column, int row) const {
    return ThresholdRowsCellText(m_rows, column, row);
}

std::optional<QColor> ThresholdTable::CellBackground(int column, int row) const {
    if (!IsTableRow(row) || !IsLimitColumn(column)) {
        return std::nullopt;
    }
    return IsGroupValid(row, GroupOfColumn(column)) ? THRESHOLD_CONSISTENT_COLOR
                                                    : THRESHOLD_INCONSISTENT_COLOR;
}

void ThresholdTable::CommitEdit(int column, int row, const std::string& text) {
    if (IsTableRow(row) && IsLimitColumn(column)) {
        m_rows[row].values[column - THRESHOLD_COL_FIRST_LIMIT] = LimitFromText(text);
    }
    // Runs even when the cell took no value; it rebuilds all 30 flags, as one limit decides the
    // colour of its whole group.
    RecomputeValidity();
}

// Working from the texts means that the flags judge what the user sees: 0.704 and 0.701 both show
// as "0.70", so as Pass and Warn they are not strictly in order and the group is flagged, although
// the stored floats differ.
void ThresholdTable::RecomputeValidity(const CellTextFn& cellText) {
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        for (int group = 0; group < THRESHOLD_GROUPS; ++group) {
            const double pass =
                ReadLeadingNumber(cellText(ThresholdColumn(group, GROUP_COL_PASS), row));
            const double warn =
                ReadLeadingNumber(cellText(ThresholdColumn(group, GROUP_COL_WARN), row));
            const double fail =
                ReadLeadingNumber(cellText(ThresholdColumn(group, GROUP_COL_FAIL), row));
            m_groupValid[FlagIndex(row, group)] = IsConsistent(pass, warn, fail) ? 1 : 0;
        }
    }
}

void ThresholdTable::RecomputeValidity() {
    RecomputeValidity([this](int column, int row) { return CellText(column, row); });
}

bool ThresholdTable::IsGroupValid(int row, int group) const {
    if (!IsTableRow(row) || group < 0 || group >= THRESHOLD_GROUPS) {
        return false;
    }
    return m_groupValid[FlagIndex(row, group)] != 0;
}
