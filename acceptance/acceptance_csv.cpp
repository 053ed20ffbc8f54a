// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_csv.h"

#include <array>
#include <string_view>
#include <vector>

#include "csv/table_csv_writer.h"
#include "power/power_table.h"
#include "threshold/threshold_csv.h"

namespace {

// Turns a finished check into the text of the acceptance file. FormatAcceptanceCsv has the table
// writer ask AcceptanceCellText for each cell, then appends the trailer with the limits, the rule
// and the summary. Levels and the CW/Burst mode are read from the power cells during the call,
// while verdicts come from the stored result, so both must belong to the same power table. The two
// header arrays share one column order with LEVEL_CELLS, MODE_CELL and VERDICT_CELLS; moving a
// column means changing them together.
constexpr std::array<std::string_view, ACCEPTANCE_COLUMNS> ACCEPTANCE_CSV_WAVELENGTHS = {
    "ACCEPTANCE", "1310nm", "1310nm", "1310nm", "1490nm", "1490nm", "1550nm", "1550nm", "RECORD"};
constexpr std::array<std::string_view, ACCEPTANCE_COLUMNS> ACCEPTANCE_CSV_FIELDS = {
    "NO.", "Power", "CW/Burst", "Verdict", "Power", "Verdict", "Power", "Verdict", "Overall"};

constexpr const char* LIMITS_NAME = "Limits";
constexpr const char* SUMMARY_FIELDS =
    "Summary,Readings,Pass,Warn,Fail,High,No verdict,Relative,Min,Mean,Max";
constexpr std::array<const char*, ACCEPTANCE_WAVELENGTHS> CSV_WAVELENGTHS = {"1310nm", "1490nm",
                                                                             "1550nm"};
constexpr const char* UNIT = "dBm";

// The verdict table's column of each wavelength's level.
constexpr std::array<int, ACCEPTANCE_WAVELENGTHS> LEVEL_CELLS = {1, 4, 6};
constexpr int MODE_CELL = 2;
constexpr std::array<int, ACCEPTANCE_WAVELENGTHS> VERDICT_CELLS = {
    ACCEPTANCE_COL_VERDICT_1310, ACCEPTANCE_COL_VERDICT_1490, ACCEPTANCE_COL_VERDICT_1550};

// A wavelength without levels keeps an empty field instead of a bare unit; "-20.13" becomes
// "-20.13dBm".
std::string WithUnit(const std::string& figure) {
    return figure.empty() ? figure : figure + UNIT;
}

std::string Trailer(const AcceptanceResult& result) {
    // This bare line end makes the empty line that ends the table for a reader, so the text before
    // it must already have ended its own line.
    std::string text = CSV_LINE_END;
    text += FormatCsvLine({"Checked against", result.limits.name});
    text += FormatCsvLine({"Rule", RULE_NAME});
    for (const char* line : RULE_LINES_ASCII) {
        text += FormatCsvLine({"", line});
    }
    // The limits under the threshold file's header lines: "Limits" first on the wavelengths'
    // line, and nothing above the name that stands where a set has its number.
    std::vector<std::string> wavelengths(THRESHOLD_CSV_WAVELENGTHS.begin(),
                                         THRESHOLD_CSV_WAVELENGTHS.end());
    std::vector<std::string> fields(THRESHOLD_CSV_FIELDS.begin(), THRESHOLD_CSV_FIELDS.end());
    wavelengths.front() = LIMITS_NAME;
    fields.front().clear();
    text += FormatCsvLine(wavelengths);
    text += FormatCsvLine(fields);
    std::vector<std::string> limits = {result.limits.name};
    for (const WavelengthLimits& w : result.limits.wavelengths) {
        for (const std::string* limit : {&w.pass, &w.warn, &w.fail}) {
            // An absent wavelength still takes its three fields, so later limits stay under their
            // headers: a preset with only 1490 nm limits gives the name, three empty fields, three
            // limits and three empty fields.
            limits.push_back(w.present ? *limit + UNIT : std::string());
        }
    }
    text += FormatCsvLine(limits);
    // Appended as it is because its commas already separate the fields; FormatCsvLine would quote
    // it as a single field. The values below follow its order.
    text += std::string(SUMMARY_FIELDS) + CSV_LINE_END;
    for (size_t i = 0; i < ACCEPTANCE_WAVELENGTHS; ++i) {
        const WavelengthSummary& w = result.summary.wavelengths[i];
        text += FormatCsvLine(
            {CSV_WAVELENGTHS[i], std::to_string(w.readings), std::to_string(w.pass),
             std::to_string(w.warn), std::to_string(w.fail), std::to_string(w.high),
             std::to_string(w.noVerdict), std::to_string(w.relative), WithUnit(MinimumText(w)),
             WithUnit(MeanText(w)), WithUnit(MaximumText(w))});
    }
    // The English wording is used whatever the program's language. Its failure clause contains a
    // comma, so this field gets quoted.
    text += FormatCsvLine({"Result", SummaryLine(result.summary)});
    return text;
}

}  // namespace

// firstNumber agrees with the row + 1 that AcceptanceCellText gives in column 0.
const TableCsvFormat ACCEPTANCE_CSV_FORMAT{
    .name = "verdict",
    .firstHeader = ACCEPTANCE_CSV_WAVELENGTHS,
    .secondHeader = ACCEPTANCE_CSV_FIELDS,
    .firstNumber = 1,
    .minRows = 0,
    .maxRows = POWER_ROWS,
    .limitUnit = {},
    .endsAtEmptyLine = true,
};

std::string ProposedAcceptanceCsvName(int year, int month, int day) {
    return ProposedCsvName("Acceptance data", year, month, day);
}

const char* OverallText(Verdict overall) {
    return overall == Verdict::None ? "none" : VerdictWord(overall);
}

std::string AcceptanceCellText(const CellTextFn& powerCells, const AcceptanceResult& result,
                               int column, int row) {
    // A row outside the records gives an empty text, which the page's CellBackground relies on, as
    // it passes its row unchecked.
    if (row < 0 || row >= static_cast<int>(result.records.size())) {
        return {};
    }
    const RecordVerdicts& record = result.records[static_cast<size_t>(row)];
    if (column == 0) {
        return std::to_string(row + 1);
    }
    if (column == MODE_CELL) {
        return powerCells(POWER_COL_MODE, row);
    }
    if (column == ACCEPTANCE_COL_OVERALL) {
        return OverallText(record.overall);
    }
    // Column 4, for example, matches LEVEL_CELLS at w = 1 and gives the 1490 nm level; column 7
    // matches VERDICT_CELLS at w = 2 and gives the 1550 nm verdict.
    for (size_t w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        if (column == LEVEL_CELLS[w]) {
            return powerCells(LEVEL_COLUMNS[w], row);
        }
        if (column == VERDICT_CELLS[w]) {
            return JudgementText(record.levels[w]);
        }
    }
    return {};
}

std::string FormatAcceptanceCsv(const CellTextFn& powerCells, const AcceptanceResult& result) {
    // The judged records set the row count, not the power table's present size.
    const int rows = static_cast<int>(result.records.size());
    return FormatTableCsv(ACCEPTANCE_CSV_FORMAT, rows,
                          [&](int column, int row) {
                              return AcceptanceCellText(powerCells, result, column, row);
                          }) +
           Trailer(result);
}
