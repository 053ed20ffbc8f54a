// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_check.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "power/power_table.h"
#include "threshold/threshold_table.h"
#include "threshold/threshold_values.h"

const std::array<int, ACCEPTANCE_WAVELENGTHS> LEVEL_COLUMNS = {
    POWER_COL_POWER_1310, POWER_COL_POWER_1490, POWER_COL_POWER_1550};

namespace {

constexpr const char* CHECK_CONTEXT = "AcceptanceCheck";

//: The limits of a threshold set of the meter, by its number ("Set 3").
constexpr const char* TEXT_SET = QT_TRANSLATE_NOOP("AcceptanceCheck", "Set %1");
// The summary line's parts, each a whole clause: "812 of 900 readings pass (90.2 %)", "40 warn",
// "48 fail (44 too weak, 4 too strong)", then "3 relative, not judged" and "2 without a verdict"
// where there are such records; joined by "%1; %2".
//: %1 of %n records pass, %2 is their share in percent with one decimal ("90.2").
constexpr const char* TEXT_PASSING =
    QT_TRANSLATE_N_NOOP("AcceptanceCheck", "%1 of %n readings pass (%2 %)");
//: %n records have the verdict Warn.
constexpr const char* TEXT_WARNING = QT_TRANSLATE_N_NOOP("AcceptanceCheck", "%n warn");
//: %n records fail: %1 of them have a level below the Fail limit, %2 above the Pass limit.
constexpr const char* TEXT_FAILING =
    QT_TRANSLATE_N_NOOP("AcceptanceCheck", "%n fail (%1 too weak, %2 too strong)");
//: %n records measured against a reference only (losses in dB), which are not judged.
constexpr const char* TEXT_RELATIVE =
    QT_TRANSLATE_N_NOOP("AcceptanceCheck", "%n relative, not judged");
//: %n records that have no verdict for another reason (no limit, limits not in order).
constexpr const char* TEXT_NO_VERDICT =
    QT_TRANSLATE_N_NOOP("AcceptanceCheck", "%n without a verdict");
//: Joins two clauses of the summary line.
constexpr const char* TEXT_CLAUSES = QT_TRANSLATE_NOOP("AcceptanceCheck", "%1; %2");
//: %1 names the limits ("Set 3" or a preset), %2 the wavelength ("1490 nm"), %3 to %5 the three
//: limits; "Pass", "Warn" and "Fail" name the limits.
constexpr const char* TEXT_NOT_IN_ORDER = QT_TRANSLATE_NOOP(
    "AcceptanceCheck",
    "%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass >= Warn >= Fail is needed)");
//: A status line: %1 says which limits are not in order, so their readings get no verdict.
constexpr const char* TEXT_NO_VERDICT_THERE =
    QT_TRANSLATE_NOOP("AcceptanceCheck", "%1: no verdict there");

// A text of the check, in English as the files keep it, or in the program's language; n for a
// plural one.
using PhraseFn = QString (*)(const char* text, int n);

QString English(const char* text, int n) {
    QString phrase = QString::fromUtf8(text);
    return n < 0 ? phrase : phrase.replace(QLatin1String("%n"), QString::number(n));
}

QString Translated(const char* text, int n) {
    return QCoreApplication::translate(CHECK_CONTEXT, text, nullptr, n);
}

QString Arg(const std::string& text) {
    return QString::fromStdString(text);
}

// A limit as the threshold page shows it once the set is in its table.
std::string ShownLimit(const std::string& text) {
    return LimitText(LimitFromText(text));
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void Count(WavelengthSummary& summary, const Judgement& judgement, const std::string& text) {
    if (judgement.why == Unjudged::Empty) {
        return;
    }
    ++summary.readings;
    switch (judgement.verdict) {
        case Verdict::Pass:
            ++summary.pass;
            break;
        case Verdict::Warn:
            ++summary.warn;
            break;
        case Verdict::Fail:
            ++summary.fail;
            break;
        case Verdict::High:
            ++summary.high;
            break;
        case Verdict::None:
            ++summary.noVerdict;
            break;
    }
    if (judgement.why == Unjudged::Relative) {
        ++summary.relative;
        return;
    }
    constexpr std::string_view unit = "dBm";
    if (!std::string_view(text).ends_with(unit)) {
        return;
    }
    const std::optional<double> level =
        ShownHundredths(std::string_view(text).substr(0, text.size() - unit.size()));
    if (!level || std::isinf(*level)) {
        return;
    }
    summary.minHundredths = summary.levels == 0 ? *level : std::min(summary.minHundredths, *level);
    summary.maxHundredths = summary.levels == 0 ? *level : std::max(summary.maxHundredths, *level);
    summary.sumHundredths += *level;
    ++summary.levels;
}

}  // namespace

AcceptanceLimits LimitsOfThresholdSet(const CellTextFn& thresholdCells, int set) {
    AcceptanceLimits limits;
    limits.name = SetLimitsName(set);
    limits.set = set;
    for (int w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        WavelengthLimits& wavelength = limits.wavelengths[static_cast<size_t>(w)];
        wavelength.present = true;
        wavelength.pass = ShownLimit(thresholdCells(ThresholdColumn(w, GROUP_COL_PASS), set));
        wavelength.warn = ShownLimit(thresholdCells(ThresholdColumn(w, GROUP_COL_WARN), set));
        wavelength.fail = ShownLimit(thresholdCells(ThresholdColumn(w, GROUP_COL_FAIL), set));
    }
    return limits;
}

std::vector<int> WavelengthsNotInOrder(const AcceptanceLimits& limits) {
    std::vector<int> unordered;
    for (int w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        const WavelengthLimits& wavelength = limits.wavelengths[static_cast<size_t>(w)];
        if (wavelength.present && !LimitsInOrder(wavelength)) {
            unordered.push_back(w);
        }
    }
    return unordered;
}

RecordVerdicts JudgeRecord(const CellTextFn& powerCells, int row, const AcceptanceLimits& limits) {
    RecordVerdicts verdicts;
    for (size_t w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        verdicts.levels[w] = JudgeLevel(powerCells(LEVEL_COLUMNS[w], row), limits.wavelengths[w]);
        verdicts.overall = WorseVerdict(verdicts.overall, verdicts.levels[w].verdict);
    }
    return verdicts;
}

void AcceptanceSummary::Add(const RecordVerdicts& verdicts,
                            const std::array<std::string, 3>& levelTexts) {
    // A row without a level is no record (yet): one an upload has not reached, or one it could
    // not read.
    if (levelTexts[0].empty() && levelTexts[1].empty() && levelTexts[2].empty()) {
        return;
    }
    ++records;
    bool relative = true;
    for (size_t w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        Count(wavelengths[w], verdicts.levels[w], levelTexts[w]);
        const Unjudged why = verdicts.levels[w].why;
        relative = relative && (why == Unjudged::Relative || why == Unjudged::Empty);
    }
    switch (verdicts.overall) {
        case Verdict::Pass:
            ++pass;
            break;
        case Verdict::Warn:
            ++warn;
            break;
        case Verdict::Fail:
            ++fail;
            break;
        case Verdict::High:
            ++high;
            break;
        case Verdict::None:
            ++notJudged;
            relativeOnly += relative ? 1 : 0;
            break;
    }
}

AcceptanceResult CheckPowerTable(const CellTextFn& powerCells, int rows,
                                 const AcceptanceLimits& limits) {
    AcceptanceResult result;
    result.limits = limits;
    result.records.reserve(static_cast<size_t>(std::max(rows, 0)));
    for (int row = 0; row < rows; ++row) {
        RecordVerdicts verdicts = JudgeRecord(powerCells, row, limits);
        result.summary.Add(verdicts,
                           {powerCells(LEVEL_COLUMNS[0], row), powerCells(LEVEL_COLUMNS[1], row),
                            powerCells(LEVEL_COLUMNS[2], row)});
        result.records.push_back(verdicts);
    }
    return result;
}

std::string HundredthsText(double hundredths) {
    return Fixed(hundredths / 100.0, 2);
}

std::string MinimumText(const WavelengthSummary& summary) {
    return summary.levels == 0 ? std::string() : HundredthsText(summary.minHundredths);
}

std::string MeanText(const WavelengthSummary& summary) {
    return summary.levels == 0 ? std::string()
                               : HundredthsText(summary.sumHundredths / summary.levels);
}

std::string MaximumText(const WavelengthSummary& summary) {
    return summary.levels == 0 ? std::string() : HundredthsText(summary.maxHundredths);
}

namespace {

std::string FormatSummaryLine(const AcceptanceSummary& summary, PhraseFn phrase) {
    const int failures = summary.fail + summary.high;
    const double percent =
        summary.records == 0 ? 0.0 : 100.0 * summary.pass / static_cast<double>(summary.records);
    const auto join = [phrase](const QString& first, const QString& second) {
        return phrase(TEXT_CLAUSES, -1).arg(first, second);
    };
    QString line = phrase(TEXT_PASSING, summary.records)
                       .arg(QString::number(summary.pass), Arg(Fixed(percent, 1)));
    line = join(line, phrase(TEXT_WARNING, summary.warn));
    line = join(line, phrase(TEXT_FAILING, failures)
                          .arg(QString::number(summary.fail), QString::number(summary.high)));
    if (summary.relativeOnly > 0) {
        line = join(line, phrase(TEXT_RELATIVE, summary.relativeOnly));
    }
    if (const int others = summary.notJudged - summary.relativeOnly; others > 0) {
        line = join(line, phrase(TEXT_NO_VERDICT, others));
    }
    return line.toStdString();
}

// The first wavelength not in order that has absolute readings, by index.
std::optional<size_t> FirstUnorderedWithReadings(const AcceptanceLimits& limits,
                                                 const AcceptanceSummary& summary) {
    for (int w : WavelengthsNotInOrder(limits)) {
        const auto index = static_cast<size_t>(w);
        if (summary.wavelengths[index].readings - summary.wavelengths[index].relative > 0) {
            return index;
        }
    }
    return std::nullopt;
}

std::string FormatNotInOrder(const AcceptanceLimits& limits, const AcceptanceSummary& summary,
                             const std::string& name, PhraseFn phrase) {
    const std::optional<size_t> index = FirstUnorderedWithReadings(limits, summary);
    if (!index) {
        return {};
    }
    const WavelengthLimits& wavelength = limits.wavelengths[*index];
    return phrase(TEXT_NOT_IN_ORDER, -1)
        .arg(Arg(name), QString::fromLatin1(WAVELENGTH_NAMES[*index]), Arg(wavelength.pass),
             Arg(wavelength.warn), Arg(wavelength.fail))
        .toStdString();
}

}  // namespace

std::string SetLimitsName(int set) {
    return English(TEXT_SET, -1).arg(set).toStdString();
}

std::string TranslatedLimitsName(const AcceptanceLimits& limits) {
    return limits.set < 0 ? limits.name : Translated(TEXT_SET, -1).arg(limits.set).toStdString();
}

std::string SummaryLine(const AcceptanceSummary& summary) {
    return FormatSummaryLine(summary, English);
}

std::string TranslatedSummaryLine(const AcceptanceSummary& summary) {
    return FormatSummaryLine(summary, Translated);
}

std::string NotInOrderMessage(const AcceptanceLimits& limits, const AcceptanceSummary& summary) {
    return FormatNotInOrder(limits, summary, limits.name, English);
}

std::string TranslatedNotInOrderMessage(const AcceptanceLimits& limits,
                                        const AcceptanceSummary& summary) {
    return FormatNotInOrder(limits, summary, TranslatedLimitsName(limits), Translated);
}

std::string TranslatedNoVerdictThereMessage(const AcceptanceLimits& limits,
                                            const AcceptanceSummary& summary) {
    const std::string message = TranslatedNotInOrderMessage(limits, summary);
    return message.empty() ? message
                           : Translated(TEXT_NO_VERDICT_THERE, -1).arg(Arg(message)).toStdString();
}
