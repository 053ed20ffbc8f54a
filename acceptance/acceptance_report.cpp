// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_report.h"

#include <algorithm>
#include <array>
#include <utility>

#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_presets.h"
#include "power/power_table.h"

namespace {

// The verdict table's columns, as the acceptance CSV holds them.
constexpr std::array<ReportColumn, ACCEPTANCE_COLUMNS> ACCEPTANCE_REPORT_COLUMNS = {{
    {"NO.", 0, 45, ""},
    {"Power(1310)", 45, 125, ""},
    {"CW/Burst", 125, 190, ""},
    {"1310", 190, 262, ""},
    {"Power(1490)", 262, 342, ""},
    {"1490", 342, 414, ""},
    {"Power(1550)", 414, 494, ""},
    {"1550", 494, 566, ""},
    {"Record", 566, 632, ""},
}};

// With the readings' labels: the same columns as narrow as their widest texts and headings allow
// ("not in order", a level of three digits), the labels in what is left of the width.
constexpr std::array<ReportColumn, ACCEPTANCE_COLUMNS + 1> LABELLED_ACCEPTANCE_COLUMNS = {{
    {"NO.", 0, 34, ""},
    {"Power(1310)", 34, 109, ""},
    {"CW/Burst", 109, 166, ""},
    {"1310", 166, 233, ""},
    {"Power(1490)", 233, 308, ""},
    {"1490", 308, 375, ""},
    {"Power(1550)", 375, 450, ""},
    {"1550", 450, 517, ""},
    {"Record", 517, 563, ""},
    {"Label", 563, REPORT_RIGHT_EDGE, "", true},
}};

const ReportLayout LABELLED_ACCEPTANCE_LAYOUT{"Acceptance Report", LABELLED_ACCEPTANCE_COLUMNS,
                                              ReportPageNumbers::KOfN};
const ReportLayout ACCEPTANCE_LAYOUT{"Acceptance Report", ACCEPTANCE_REPORT_COLUMNS,
                                     ReportPageNumbers::KOfN, &LABELLED_ACCEPTANCE_LAYOUT};

bool IsVerdictColumn(int column) {
    return column == ACCEPTANCE_COL_VERDICT_1310 || column == ACCEPTANCE_COL_VERDICT_1490 ||
           column == ACCEPTANCE_COL_VERDICT_1550 || column == ACCEPTANCE_COL_OVERALL;
}

// A verdict that is not Pass stands out.
bool IsFailureWord(const std::string& text) {
    return text == VerdictWord(Verdict::Warn) || text == VerdictWord(Verdict::Fail) ||
           text == VerdictWord(Verdict::High);
}

std::string LevelsText(const WavelengthSummary& w) {
    if (w.levels == 0) {
        return "no level";
    }
    return "min " + MinimumText(w) + " / mean " + MeanText(w) + " / max " + MaximumText(w) + " dBm";
}

std::string CountsText(const WavelengthSummary& w) {
    return std::to_string(w.readings) + " readings: " + std::to_string(w.pass) + " Pass, " +
           std::to_string(w.warn) + " Warn, " + std::to_string(w.fail) + " Fail, " +
           std::to_string(w.high) + " High, " + std::to_string(w.noVerdict) + " no verdict (" +
           std::to_string(w.relative) + " relative)";
}

}  // namespace

const ReportLayout& AcceptanceReportLayout() {
    return ACCEPTANCE_LAYOUT;
}

std::vector<std::string> AcceptanceSummaryLines(const AcceptanceResult& result) {
    std::vector<std::string> lines = {"Checked against: " + result.limits.name};
    for (int w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        const WavelengthSummary& summary = result.summary.wavelengths[static_cast<size_t>(w)];
        lines.push_back(LimitsText(result.limits, w) + ";  " + LevelsText(summary));
        lines.push_back("        " + CountsText(summary));
    }
    if (const std::string unordered = NotInOrderMessage(result.limits, result.summary);
        !unordered.empty()) {
        lines.push_back(unordered + ": no verdict there.");
    }
    lines.push_back(SummaryLine(result.summary));
    lines.insert(lines.end(), RULE_LINES.begin(), RULE_LINES.end());
    return lines;
}

ReportSource AcceptanceReportSource(CellTextFn powerCells,
                                    std::shared_ptr<const AcceptanceResult> result) {
    const int rows = std::clamp(static_cast<int>(result->records.size()), 0, POWER_ROWS);
    ReportSource source = AcceptanceTableReportSource(
        rows, [powerCells = std::move(powerCells), result](int column, int row) {
            return AcceptanceCellText(powerCells, *result, column, row);
        });
    source.summaryLines = AcceptanceSummaryLines(*result);
    return source;
}

ReportSource AcceptanceTableReportSource(int rowCount, CellTextFn cellText) {
    ReportSource source{&ACCEPTANCE_LAYOUT, std::clamp(rowCount, 0, POWER_ROWS), cellText};
    source.summaryLines.assign(RULE_LINES.begin(), RULE_LINES.end());
    source.cellBold = [cellText](int column, int row) {
        return IsVerdictColumn(column) && IsFailureWord(cellText(column, row));
    };
    return source;
}
