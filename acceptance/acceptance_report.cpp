// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_report.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_presets.h"
#include "power/power_table.h"

namespace {

constexpr const char* TEXTS = "AcceptanceReport";
constexpr const char* TITLE = QT_TRANSLATE_NOOP("AcceptanceReport", "Acceptance Report");
//: The record number's column.
constexpr const char* NUMBER = QT_TRANSLATE_NOOP("AcceptanceReport", "NO.");
//: The level measured at 1310 nm; keep the wavelength in brackets.
constexpr const char* POWER_1310 = QT_TRANSLATE_NOOP("AcceptanceReport", "Power(1310)");
constexpr const char* POWER_1490 = QT_TRANSLATE_NOOP("AcceptanceReport", "Power(1490)");
constexpr const char* POWER_1550 = QT_TRANSLATE_NOOP("AcceptanceReport", "Power(1550)");
//: The column of the record's overall verdict (a narrow column: one short word).
constexpr const char* RECORD = QT_TRANSLATE_NOOP("AcceptanceReport", "Record");
//: The user's labels of the readings (a port, an ONT serial).
constexpr const char* LABEL = QT_TRANSLATE_NOOP("AcceptanceReport", "Label");

// The verdict table's columns, as the acceptance CSV holds them. The meter's modes and the
// wavelengths over the verdict columns read the same in every language.
constexpr std::array<ReportColumn, ACCEPTANCE_COLUMNS> ACCEPTANCE_REPORT_COLUMNS = {{
    {NUMBER, 0, 45, ""},
    {POWER_1310, 45, 125, ""},
    {"CW/Burst", 125, 190, ""},
    {"1310", 190, 262, ""},
    {POWER_1490, 262, 342, ""},
    {"1490", 342, 414, ""},
    {POWER_1550, 414, 494, ""},
    {"1550", 494, 566, ""},
    {RECORD, 566, 632, ""},
}};

// With the readings' labels: the same columns as narrow as their widest texts and headings allow
// ("not in order", a level of three digits), the labels in what is left of the width.
constexpr std::array<ReportColumn, ACCEPTANCE_COLUMNS + 1> LABELLED_ACCEPTANCE_COLUMNS = {{
    {NUMBER, 0, 34, ""},
    {POWER_1310, 34, 109, ""},
    {"CW/Burst", 109, 166, ""},
    {"1310", 166, 233, ""},
    {POWER_1490, 233, 308, ""},
    {"1490", 308, 375, ""},
    {POWER_1550, 375, 450, ""},
    {"1550", 450, 517, ""},
    {RECORD, 517, 563, ""},
    {LABEL, 563, REPORT_RIGHT_EDGE, "", true},
}};

const ReportLayout LABELLED_ACCEPTANCE_LAYOUT{TEXTS, TITLE, LABELLED_ACCEPTANCE_COLUMNS,
                                              ReportPageNumbers::KOfN};
const ReportLayout ACCEPTANCE_LAYOUT{TEXTS, TITLE, ACCEPTANCE_REPORT_COLUMNS,
                                     ReportPageNumbers::KOfN, &LABELLED_ACCEPTANCE_LAYOUT};

// What a verdict cell says (acceptance_rule.h's words, as the table and its CSV hold them), for
// the report's language; a narrow column, so short words.
constexpr std::array<const char*, 9> VERDICT_TEXTS = {
    QT_TRANSLATE_NOOP("AcceptanceReport", "Pass"),
    QT_TRANSLATE_NOOP("AcceptanceReport", "Warn"),
    QT_TRANSLATE_NOOP("AcceptanceReport", "Fail"),
    //: The level is above the Pass limit (too strong).
    QT_TRANSLATE_NOOP("AcceptanceReport", "High"),
    //: A reading relative to a reference (in dB): it is not judged.
    QT_TRANSLATE_NOOP("AcceptanceReport", "relative"),
    QT_TRANSLATE_NOOP("AcceptanceReport", "no limit"),
    //: The limits are not in order (Pass >= Warn >= Fail does not hold).
    QT_TRANSLATE_NOOP("AcceptanceReport", "not in order"),
    QT_TRANSLATE_NOOP("AcceptanceReport", "no level"),
    //: The record's overall verdict when none of its readings has one.
    QT_TRANSLATE_NOOP("AcceptanceReport", "none"),
};

//: The first line of the summary; %1 is the threshold set or the preset, as named.
constexpr const char* CHECKED_AGAINST =
    QT_TRANSLATE_NOOP("AcceptanceReport", "Checked against: %1");
//: The limits of one wavelength; %1 is the wavelength ("1310 nm"), %2 to %4 the limits.
constexpr const char* LIMITS =
    QT_TRANSLATE_NOOP("AcceptanceReport", "%1 Pass %2 / Warn %3 / Fail %4 dBm");
//: %1 is the wavelength ("1310 nm").
constexpr const char* NO_LIMIT = QT_TRANSLATE_NOOP("AcceptanceReport", "%1 no limit");
//: The lowest, the mean and the highest level of a wavelength.
constexpr const char* LEVELS =
    QT_TRANSLATE_NOOP("AcceptanceReport", "min %1 / mean %2 / max %3 dBm");
constexpr const char* NO_LEVEL = QT_TRANSLATE_NOOP("AcceptanceReport", "no level");
//: The readings of one wavelength by verdict; %n readings in all.
constexpr const char* COUNTS = QT_TRANSLATE_N_NOOP(
    "AcceptanceReport",
    "%n readings: %1 Pass, %2 Warn, %3 Fail, %4 High, %5 no verdict (%6 relative)");
//: %1 is the threshold set or preset, %2 the wavelength ("1490 nm"), %3 to %5 its limits.
constexpr const char* NOT_IN_ORDER = QT_TRANSLATE_NOOP(
    "AcceptanceReport",
    "%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass >= Warn >= Fail is needed): no "
    "verdict there.");
//: The result over the records: %1 of %n records pass, %2 is their share in per cent (one
//: decimal), %3 warn, %4 fail in all: %5 too weak and %6 too strong.
constexpr const char* RESULT = QT_TRANSLATE_N_NOOP(
    "AcceptanceReport",
    "%1 of %n readings pass (%2 %); %3 warn; %4 fail (%5 too weak, %6 too strong)");
//: Follows the result line where there are such records.
constexpr const char* RELATIVE_ONLY =
    QT_TRANSLATE_N_NOOP("AcceptanceReport", "; %n relative, not judged");
//: Follows the result line where there are such records.
constexpr const char* WITHOUT_VERDICT =
    QT_TRANSLATE_N_NOOP("AcceptanceReport", "; %n without a verdict");
//: The rule, first line: the level window of each verdict.
constexpr const char* RULE_1 =
    QT_TRANSLATE_NOOP("AcceptanceReport", "Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level < Warn.");
//: The rule, second line.
constexpr const char* RULE_2 =
    QT_TRANSLATE_NOOP("AcceptanceReport", "Fail: below Fail or LO. High: above Pass or HI.");
static_assert(std::string_view(RULE_1) == RULE_LINES[0] &&
                  std::string_view(RULE_2) == RULE_LINES[1],
              "the report's rule is the rule");

bool IsVerdictColumn(int column) {
    return column == ACCEPTANCE_COL_VERDICT_1310 || column == ACCEPTANCE_COL_VERDICT_1490 ||
           column == ACCEPTANCE_COL_VERDICT_1550 || column == ACCEPTANCE_COL_OVERALL;
}

// A verdict that is not Pass stands out.
bool IsFailureWord(const std::string& text) {
    return text == VerdictWord(Verdict::Warn) || text == VerdictWord(Verdict::Fail) ||
           text == VerdictWord(Verdict::High);
}

// A verdict cell's text in the report's language; any other cell as the table has it.
std::string ShownCell(const ReportLanguage& language, int column, std::string text) {
    if (!IsVerdictColumn(column)) {
        return text;
    }
    for (const char* word : VERDICT_TEXTS) {
        if (text == word) {
            return language.Text(TEXTS, word);
        }
    }
    return text;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

QString LimitsLine(const ReportLanguage& language, const AcceptanceLimits& limits, int wavelength) {
    const WavelengthLimits& w = limits.wavelengths[static_cast<size_t>(wavelength)];
    const QString name = QString::fromLatin1(WAVELENGTH_NAMES[static_cast<size_t>(wavelength)]);
    if (!w.present) {
        return language.Translate(TEXTS, NO_LIMIT).arg(name);
    }
    return language.Translate(TEXTS, LIMITS).arg(name, Q(w.pass), Q(w.warn), Q(w.fail));
}

QString LevelsText(const ReportLanguage& language, const WavelengthSummary& w) {
    if (w.levels == 0) {
        return language.Translate(TEXTS, NO_LEVEL);
    }
    return language.Translate(TEXTS, LEVELS)
        .arg(Q(MinimumText(w)), Q(MeanText(w)), Q(MaximumText(w)));
}

QString CountsText(const ReportLanguage& language, const WavelengthSummary& w) {
    return language.Translate(TEXTS, COUNTS, w.readings)
        .arg(w.pass)
        .arg(w.warn)
        .arg(w.fail)
        .arg(w.high)
        .arg(w.noVerdict)
        .arg(w.relative);
}

// The first wavelength whose limits are not in order and that has readings to judge, as
// NotInOrderMessage finds it; "" when there is none.
QString NotInOrderLine(const ReportLanguage& language, const AcceptanceLimits& limits,
                       const AcceptanceSummary& summary) {
    for (int w : WavelengthsNotInOrder(limits)) {
        const auto index = static_cast<size_t>(w);
        if (summary.wavelengths[index].readings - summary.wavelengths[index].relative == 0) {
            continue;
        }
        const WavelengthLimits& wavelength = limits.wavelengths[index];
        return language.Translate(TEXTS, NOT_IN_ORDER)
            .arg(Q(limits.name), QString::fromLatin1(WAVELENGTH_NAMES[index]), Q(wavelength.pass),
                 Q(wavelength.warn), Q(wavelength.fail));
    }
    return {};
}

QString ResultLine(const ReportLanguage& language, const AcceptanceSummary& summary) {
    const double percent =
        summary.records == 0 ? 0.0 : 100.0 * summary.pass / static_cast<double>(summary.records);
    QString line = language.Translate(TEXTS, RESULT, summary.records)
                       .arg(summary.pass)
                       .arg(Q(Fixed(percent, 1)))
                       .arg(summary.warn)
                       .arg(summary.fail + summary.high)
                       .arg(summary.fail)
                       .arg(summary.high);
    if (summary.relativeOnly > 0) {
        line += language.Translate(TEXTS, RELATIVE_ONLY, summary.relativeOnly);
    }
    if (const int others = summary.notJudged - summary.relativeOnly; others > 0) {
        line += language.Translate(TEXTS, WITHOUT_VERDICT, others);
    }
    return line;
}

void AddRule(std::vector<std::string>& lines, const ReportLanguage& language) {
    for (const char* rule : {RULE_1, RULE_2}) {
        lines.push_back(language.Text(TEXTS, rule));
    }
}

}  // namespace

const ReportLayout& AcceptanceReportLayout() {
    return ACCEPTANCE_LAYOUT;
}

std::vector<std::string> AcceptanceSummaryLines(const AcceptanceResult& result,
                                                const ReportLanguage& language) {
    std::vector<std::string> lines = {
        language.Translate(TEXTS, CHECKED_AGAINST).arg(Q(result.limits.name)).toStdString()};
    for (int w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        const WavelengthSummary& summary = result.summary.wavelengths[static_cast<size_t>(w)];
        lines.push_back((LimitsLine(language, result.limits, w) + QStringLiteral(";  ") +
                         LevelsText(language, summary))
                            .toStdString());
        lines.push_back((QStringLiteral("        ") + CountsText(language, summary)).toStdString());
    }
    if (const QString unordered = NotInOrderLine(language, result.limits, result.summary);
        !unordered.isEmpty()) {
        lines.push_back(unordered.toStdString());
    }
    lines.push_back(ResultLine(language, result.summary).toStdString());
    AddRule(lines, language);
    return lines;
}

ReportSource AcceptanceReportSource(CellTextFn powerCells,
                                    std::shared_ptr<const AcceptanceResult> result) {
    const int rows = std::clamp(static_cast<int>(result->records.size()), 0, POWER_ROWS);
    ReportSource source = AcceptanceTableReportSource(
        rows, [powerCells = std::move(powerCells), result](int column, int row) {
            return AcceptanceCellText(powerCells, *result, column, row);
        });
    source.summaryLines = AcceptanceSummaryLines(*result, source.language);
    return source;
}

ReportSource AcceptanceTableReportSource(int rowCount, CellTextFn cellText) {
    ReportSource source{&ACCEPTANCE_LAYOUT, std::clamp(rowCount, 0, POWER_ROWS), {}};
    source.language = CurrentReportLanguage();
    source.cellText = [cellText, language = source.language](int column, int row) {
        return ShownCell(language, column, cellText(column, row));
    };
    AddRule(source.summaryLines, source.language);
    source.cellBold = [cellText](int column, int row) {
        return IsVerdictColumn(column) && IsFailureWord(cellText(column, row));
    };
    return source;
}
