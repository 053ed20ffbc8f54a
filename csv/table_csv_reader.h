#pragma once
// Reads back a table file that either page's Save wrote: the power table (two header lines, one
// line of eight fields per record, at most 900) or the threshold table (two header lines, ten
// lines of ten fields, limits with "dBm"). The file may have been through a spreadsheet or an
// editor since: lines may end in CR LF or LF, the last one in nothing, fields may be quoted, a
// UTF-8 byte-order mark may open the file and lines may carry empty fields after the last one.
// Anything else is refused with the line, the field where that applies, and what is wrong.
// Plain C++.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TableCsvKind { Power, Threshold };

struct TableCsv {
    TableCsvKind kind = TableCsvKind::Power;
    // The cell texts as the page's grid shows them, row by row, NO. column included; threshold
    // limits without their "dBm", which the threshold report and the file add back.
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

TableCsvReadResult ParseTableCsv(std::string_view bytes);
TableCsvReadResult ReadTableCsv(const std::string& path);
