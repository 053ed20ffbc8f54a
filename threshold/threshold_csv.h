// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold CSV file: two header lines, then one line per set (0..9) with the grid's cell
// texts, "dBm" after every limit, comma-separated, CR LF after every line, ASCII only.

#include <array>
#include <string>
#include <string_view>

#include "csv/table_csv_format.h"
#include "threshold/threshold_table.h"

// The header lines: each limit's wavelength, then its name, after NO.; the files that hold
// limits in this shape (presets, the acceptance CSV's limits) share them.
inline constexpr std::array<std::string_view, THRESHOLD_COLUMNS> THRESHOLD_CSV_WAVELENGTHS = {
    "", "1310nm", "1310nm", "1310nm", "1490nm", "1490nm", "1490nm", "1550nm", "1550nm", "1550nm"};
inline constexpr std::array<std::string_view, THRESHOLD_COLUMNS> THRESHOLD_CSV_FIELDS = {
    "NO.", "PASS", "WARN", "FAIL", "PASS", "WARN", "FAIL", "PASS", "WARN", "FAIL"};

// The threshold table's file, as Save writes it and the reader of saved tables accepts it: header
// lines, ten fields a line, NO. from 0, exactly ten sets, every limit followed by "dBm" (or a bare
// number, as a spreadsheet writes one typed into a cell: in dBm too).
extern const TableCsvFormat THRESHOLD_CSV_FORMAT;

// "Threshold data%d%d%d.csv" from year, month and day (no separators, no leading zeros).
std::string ProposedThresholdCsvName(int year, int month, int day);

// The whole file: always twelve lines.
std::string FormatThresholdCsv(const CellTextFn& cellText);
