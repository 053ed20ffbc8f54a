// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PowerTable: the uploaded power records as the texts the grid, the CSV file and the report show.
// Row r holds the record with sequence number r; the table has 900 rows whatever the count.

#include <array>
#include <string>

#include "link/meter_frame.h"

constexpr int POWER_ROWS = RECORD_SLOTS;
constexpr int POWER_WAVELENGTHS = 3;  // 0 = 1310 nm, 1 = 1490 nm, 2 = 1550 nm
constexpr int POWER_COLUMNS =
    8;  // No. | 1310 REF, Power, CW/Burst | 1490 REF, Power | 1550 REF, Power

// Columns of the grid and the CSV file, left to right.
enum PowerColumn {
    POWER_COL_NUMBER = 0,
    POWER_COL_REF_1310 = 1,
    POWER_COL_POWER_1310 = 2,
    POWER_COL_MODE = 3,
    POWER_COL_REF_1490 = 4,
    POWER_COL_POWER_1490 = 5,
    POWER_COL_REF_1550 = 6,
    POWER_COL_POWER_1550 = 7,
};

// The texts of one row, as the upload hands a finished row to the page.
struct PowerRow {
    std::array<std::string, POWER_WAVELENGTHS> powerText;
    std::array<std::string, POWER_WAVELENGTHS> refText;
    std::string modeText;
};

struct PowerTable {
    std::array<std::string, POWER_ROWS * POWER_WAVELENGTHS> powerText;
    std::array<std::string, POWER_ROWS * POWER_WAVELENGTHS> refText;
    std::array<std::string, POWER_ROWS> modeText;
    int recordCount = 0;

    // The rows the records fill: the count, within the table's rows.
    int RowCount() const;
    void Clear();  // all texts ""; the count stays
    PowerRow Row(int row) const;
    void SetRow(int row, const PowerRow& texts);
    // The grid's text for a cell: column 0 is the record number, row -1 and unknown columns "".
    std::string CellText(int column, int row) const;
};
