// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The power CSV file: two header lines, then one line per record with the grid's eight cell texts,
// comma-separated, CR LF after every line, ASCII only.

#include <functional>
#include <string>

#include "csv/cell_text.h"
#include "csv/table_csv_format.h"

// The power table's file, as Save writes it and the reader of saved tables accepts it: header
// lines, eight fields a line, NO. from 1, at most 900 records.
extern const TableCsvFormat POWER_CSV_FORMAT;

// "Optical Power data%d%d%d.csv" from year, month and day (no separators, no leading zeros).
std::string ProposedPowerCsvName(int year, int month, int day);

// The whole file. Rows past the table's 900 are never asked for, whatever the count says.
std::string FormatPowerCsv(const CellTextFn& cellText, int recordCount);
