#pragma once
// The threshold CSV file: two header lines, then one line per set (0..9) with the grid's cell
// texts, "dBm" after every limit, comma-separated, CR LF after every line, ASCII only.

#include <string>

#include "threshold/threshold_table.h"

// "Threshold data%d%d%d.csv" from year, month and day (no separators, no leading zeros).
std::string ProposedThresholdCsvName(int year, int month, int day);

// The whole file: always twelve lines.
std::string FormatThresholdCsv(const ThresholdCellTextFn& cellText);
