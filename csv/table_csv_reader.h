// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads back a table file that a page's Save wrote, in one of the formats the caller accepts (each
// page announces its own next to its writer). The file may have been through a spreadsheet or an
// editor since: lines may end in CR LF or LF, the last one in nothing, fields may be quoted, a
// UTF-8 byte-order mark may open the file, lines may carry empty fields after the last one, empty
// lines may follow the last row, and a limit may stand without its unit (a number typed into a
// spreadsheet's cell).
// Anything else is refused with the line, the field where that applies, and what is wrong.
// Plain C++.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv/table_csv_format.h"

// The formats a reader accepts, told apart by the field count of their first header line.
using TableCsvFormats = std::span<const TableCsvFormat* const>;

struct TableCsv {
    // The format the file was written in: one of those the reader was given.
    const TableCsvFormat* format = nullptr;
    // The cell texts as the page's grid shows them, row by row, NO. column included; limits
    // without their unit, which the report and the file add back.
    std::vector<std::vector<std::string>> rows;

    int RowCount() const { return static_cast<int>(rows.size()); }
    // "" outside the table, as the grid answers.
    std::string CellText(int column, int row) const;
};

struct TableCsvError {
    int line = 0;   // 1-based; 0 for the file as a whole
    int field = 0;  // 1-based; 0 when no single field is at fault
    std::string what;
};

// "line 7, field 3: ..." (or "line 7: ...", or the bare text for the whole file).
std::string DescribeTableCsvError(const TableCsvError& error);

struct TableCsvReadResult {
    std::optional<TableCsv> table;  // set when the file was accepted
    TableCsvError error;            // otherwise
};

// Bigger than any table file Save writes by far; a bigger file is not read at all.
inline constexpr size_t TABLE_CSV_MAX_BYTES = 1 << 20;

TableCsvReadResult ParseTableCsv(std::string_view bytes, TableCsvFormats formats);
TableCsvReadResult ReadTableCsv(const std::string& path, TableCsvFormats formats);
