// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The CSV files the pages save: the format's two header lines, then one line per table row whose
// fields are the grid's cell texts, comma-separated, never quoted, CR LF after every line, ASCII
// only.

#include <functional>
#include <string>
#include <vector>

#include "csv/cell_text.h"
#include "csv/table_csv_format.h"

inline constexpr const char* CSV_LINE_END = "\r\n";

// The whole file: the header lines, then rows 0..rows-1 of as many columns as the second header
// line has fields, each limit followed by the format's unit where it has one. A character above
// 0x7F becomes '?', so that the file stays ASCII whatever a text holds.
std::string FormatTableCsv(const TableCsvFormat& format, int rows, const CellTextFn& cellText);

// One line of fields that may hold any text, for what a file adds after its table: ASCII as
// above, a field holding a comma or a quote quoted (its quotes doubled), CR LF at the end.
std::string FormatCsvLine(const std::vector<std::string>& fields);

// "<prefix><year><month><day>.csv", the parts in plain decimal without separators or leading
// zeros, as the pages propose it in the save dialog.
std::string ProposedCsvName(const std::string& prefix, int year, int month, int day);
