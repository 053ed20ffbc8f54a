#pragma once
// The power CSV file: two header lines, then one line per record with the grid's eight cell texts,
// comma-separated, CR LF after every line, ASCII only.

#include <functional>
#include <string>

using PowerCellTextFn = std::function<std::string(int column, int row)>;

// "Optical Power data%d%d%d.csv" from year, month and day (no separators, no leading zeros).
std::string ProposedPowerCsvName(int year, int month, int day);

// The whole file. Rows past the table's 900 are never asked for, whatever the count says.
std::string FormatPowerCsv(const PowerCellTextFn& cellText, int recordCount);
