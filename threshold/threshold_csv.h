// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold CSV file: two header lines, then one line per set (0..9) with the grid's cell
// texts, "dBm" after every limit, comma-separated, CR LF after every line, ASCII only.

#include <string>

#include "csv/table_csv_format.h"
#include "threshold/threshold_table.h"

// The threshold table's file, as Save writes it and the reader of saved tables accepts it: header
// lines, ten fields a line, NO. from 0, exactly ten sets, every limit followed by "dBm" (or a bare
// number, as a spreadsheet writes one typed into a cell: in dBm too).
extern const TableCsvFormat THRESHOLD_CSV_FORMAT;

// "Threshold data%d%d%d.csv" from year, month and day (no separators, no leading zeros).
std::string ProposedThresholdCsvName(int year, int month, int day);

// The whole file: always twelve lines.
std::string FormatThresholdCsv(const CellTextFn& cellText);
