#pragma once
// The CSV files both pages save: header lines, then one line per table row whose fields are the
// grid's cell texts, comma-separated, never quoted, CR LF after every line, ASCII only.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* CSV_LINE_END = "\r\n";

// The field of a cell as the file holds it (the cell's text, with a unit for some files).
using CsvFieldFn = std::function<std::string(int column, int row)>;

// A header line: the fields joined by commas.
std::string JoinCsvFields(std::span<const std::string_view> fields);

// The whole file: the header lines as they are, then rows 0..rows-1 of columns 0..columns-1.
// A character above 0x7F becomes '?', so that the file stays ASCII whatever a text holds.
std::string FormatTableCsv(const std::vector<std::string>& headerLines, int rows, int columns,
                           const CsvFieldFn& field);

// "<prefix><year><month><day>.csv", the parts in plain decimal without separators or leading
// zeros, as the pages propose it in the save dialog.
std::string ProposedCsvName(const std::string& prefix, int year, int month, int day);
