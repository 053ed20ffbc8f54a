// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_csv.h"

#include "csv/table_csv_writer.h"

// Fixes the threshold table's shape for the shared CSV code and forwards naming and formatting to
// it; with minRows equal to maxRows, only exactly THRESHOLD_ROWS sets fit.
const TableCsvFormat THRESHOLD_CSV_FORMAT{
    .name = "threshold",
    .firstHeader = THRESHOLD_CSV_WAVELENGTHS,
    .secondHeader = THRESHOLD_CSV_FIELDS,
    .firstNumber = 0,
    .minRows = THRESHOLD_ROWS,
    .maxRows = THRESHOLD_ROWS,
    .limitUnit = "dBm",
};

// For 2024, 3, 7 the date part is 202437.
std::string ProposedThresholdCsvName(int year, int month, int day) {
    return ProposedCsvName("Threshold data", year, month, day);
}

std::string FormatThresholdCsv(const CellTextFn& cellText) {
    return FormatTableCsv(THRESHOLD_CSV_FORMAT, THRESHOLD_ROWS, cellText);
}
