// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ThresholdTable: the meter's ten threshold sets as the threshold grid shows them, one row per
// set, with the validity flags that colour sets whose limits are out of order.
//
// Grid columns: 0 the set number, then Pass, Warn, Fail for 1310 nm (1..3), 1490 nm (4..6) and
// 1550 nm (7..9). Limits are dBm in single precision; the grid shows them "%.2f".

#include <QColor>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "csv/cell_text.h"
#include "link/meter_frame.h"

constexpr int THRESHOLD_ROWS = THRESHOLD_SETS;
constexpr int THRESHOLD_GROUPS = 3;  // 0 = 1310 nm, 1 = 1490 nm, 2 = 1550 nm
constexpr int THRESHOLD_LIMITS_PER_GROUP = 3;
constexpr int THRESHOLD_COL_NUMBER = 0;
constexpr int THRESHOLD_COL_FIRST_LIMIT = 1;
constexpr int THRESHOLD_COLUMNS = THRESHOLD_COL_FIRST_LIMIT + THRESHOLD_LIMITS;
constexpr int THRESHOLD_GROUP_FLAGS = THRESHOLD_ROWS * THRESHOLD_GROUPS;

// Position of a limit within its wavelength group, in the grid's column order.
enum ThresholdGroupColumn {
    GROUP_COL_PASS = 0,
    GROUP_COL_WARN = 1,
    GROUP_COL_FAIL = 2,
};

// The grid's column of a limit.
constexpr int ThresholdColumn(int group, int groupColumn) {
    return THRESHOLD_COL_FIRST_LIMIT + THRESHOLD_LIMITS_PER_GROUP * group + groupColumn;
}

// The background of a limit whose group is in order, and of one whose group is not.
inline constexpr QColor THRESHOLD_CONSISTENT_COLOR(192, 192, 192);
inline constexpr QColor THRESHOLD_INCONSISTENT_COLOR(250, 0, 111);

// Limits in dBm in the grid's column order: values[c - 1] belongs to column c.
using ThresholdLimits = std::array<float, THRESHOLD_LIMITS>;

// One grid row: a threshold set.
struct ThresholdRow {
    ThresholdRow() = default;
    ThresholdRow(int setNumber, const ThresholdLimits& limits)
        : number(setNumber), values(limits) {}

    int number = 0;
    ThresholdLimits values{};
};

using ThresholdRows = std::array<ThresholdRow, THRESHOLD_ROWS>;

// The cell texts of rows as the table shows them (see ThresholdTable::CellText).
std::string ThresholdRowsCellText(const ThresholdRows& rows, int column, int row);

// The limits a row holds before any upload.
inline constexpr ThresholdLimits PLACEHOLDER_LIMITS = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f,
                                                       0.3f, 0.2f, 0.1f, 0.0f};

class ThresholdTable {
  public:
    // Ten rows 0..9 with the placeholder limits; every group valid.
    ThresholdTable();

    const ThresholdRows& Rows() const { return m_rows; }
    // All ten rows at once (an upload builds them aside). The flags stay until recomputed.
    void ReplaceRows(const ThresholdRows& rows);

    // "%d" for column 0, "%.2f" for 1..9; "" for a row outside 0..9 or an unknown column.
    std::string CellText(int column, int row) const;
    // Columns 1..9: the validity colour of the cell's row and group. Column 0 and cells outside
    // the table get none.
    std::optional<QColor> CellBackground(int column, int row) const;

    // An accepted edit: a limit column stores the number the text starts with (0 when none), in
    // single precision; other columns store nothing. Then the flags are recomputed.
    void CommitEdit(int column, int row, const std::string& text);

    // A group is consistent when Pass > Warn > Fail strictly, read from the displayed texts, all
    // three finite. The page passes the grid's texts; the other form reads this table's own.
    void RecomputeValidity(const CellTextFn& cellText);
    void RecomputeValidity();

    // 1 consistent, 0 not; index 3 * row + group.
    const std::array<int, THRESHOLD_GROUP_FLAGS>& GroupValid() const { return m_groupValid; }
    bool IsGroupValid(int row, int group) const;

  private:
    ThresholdRows m_rows;
    std::array<int, THRESHOLD_GROUP_FLAGS> m_groupValid;
};
