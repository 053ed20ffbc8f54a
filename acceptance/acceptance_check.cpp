// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "power/power_table.h"
#include "threshold/threshold_table.h"
#include "threshold/threshold_values.h"

const std::array<int, ACCEPTANCE_WAVELENGTHS> LEVEL_COLUMNS = {
    POWER_COL_POWER_1310, POWER_COL_POWER_1490, POWER_COL_POWER_1550};

namespace {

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
    limits.name = "Set " + std::to_string(set);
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

std::string SummaryLine(const AcceptanceSummary& summary) {
    const int failures = summary.fail + summary.high;
    const double percent =
        summary.records == 0 ? 0.0 : 100.0 * summary.pass / static_cast<double>(summary.records);
    std::string line = std::to_string(summary.pass) + " of " + std::to_string(summary.records) +
                       " readings pass (" + Fixed(percent, 1) + " %); " +
                       std::to_string(summary.warn) + " warn; " + std::to_string(failures) +
                       " fail (" + std::to_string(summary.fail) + " too weak, " +
                       std::to_string(summary.high) + " too strong)";
    if (summary.relativeOnly > 0) {
        line += "; " + std::to_string(summary.relativeOnly) + " relative, not judged";
    }
    if (const int others = summary.notJudged - summary.relativeOnly; others > 0) {
        line += "; " + std::to_string(others) + " without a verdict";
    }
    return line;
}

std::string NotInOrderMessage(const AcceptanceLimits& limits, const AcceptanceSummary& summary) {
    for (int w : WavelengthsNotInOrder(limits)) {
        const auto index = static_cast<size_t>(w);
        if (summary.wavelengths[index].readings - summary.wavelengths[index].relative == 0) {
            continue;
        }
        const WavelengthLimits& wavelength = limits.wavelengths[index];
        return limits.name + " is not in order at " + WAVELENGTH_NAMES[index] + " (Pass " +
               wavelength.pass + ", Warn " + wavelength.warn + ", Fail " + wavelength.fail +
               " dBm; Pass >= Warn >= Fail is needed)";
    }
    return {};
}
