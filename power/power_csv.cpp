// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_csv.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "csv/table_csv_writer.h"
#include "power/power_table.h"

namespace {

// Both header arrays are indexed by column, so their entries must stay aligned: index 3 puts
// 1310nm over CW/Burst, index 7 1550nm over Power.
constexpr std::array<std::string_view, POWER_COLUMNS> POWER_CSV_WAVELENGTHS = {
    "", "1310nm", "1310nm", "1310nm", "1490nm", "1490nm", "1550nm", "1550nm"};
constexpr std::array<std::string_view, POWER_COLUMNS> POWER_CSV_FIELDS = {
    "NO.", "REF", "Power", "CW/Burst", "REF", "Power", "REF", "Power"};

}  // namespace

// The row limits match the clamp in FormatPowerCsv, so change them together.
const TableCsvFormat POWER_CSV_FORMAT{
    .name = "power",
    .firstHeader = POWER_CSV_WAVELENGTHS,
    .secondHeader = POWER_CSV_FIELDS,
    .firstNumber = 1,
    .minRows = 0,
    .maxRows = POWER_ROWS,
    .limitUnit = {},
};

std::string ProposedPowerCsvName(int year, int month, int day) {
    return ProposedCsvName("Optical Power data", year, month, day);
}

std::string FormatPowerCsv(const CellTextFn& cellText, int recordCount) {
    // Keeps the count within the format's minRows and maxRows: -1 becomes 0, anything above
    // POWER_ROWS becomes POWER_ROWS.
    return FormatTableCsv(POWER_CSV_FORMAT, std::clamp(recordCount, 0, POWER_ROWS), cellText);
}
