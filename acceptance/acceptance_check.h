// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a power table is checked against (a threshold set or a preset), the verdicts of its
// records and their summary: per wavelength the counts, and the minimum, mean and maximum of the
// levels as shown; over the records the pass count and the failures. Plain C++.

#include <array>
#include <string>
#include <vector>

#include "acceptance/acceptance_rule.h"
#include "csv/cell_text.h"

// The limits in use: "Set 3" or a preset's name, and the limits of each wavelength.
struct AcceptanceLimits {
    std::string name;
    std::array<WavelengthLimits, ACCEPTANCE_WAVELENGTHS> wavelengths;
    // The threshold set's number for a set's limits, which the window names in its language; -1
    // for a preset's.
    int set = -1;

    bool operator==(const AcceptanceLimits&) const = default;
};

// "Set N", the name a threshold set's limits have in the files.
std::string SetLimitsName(int set);
// The limits' name in the program's language (context "AcceptanceCheck"): a set's "Set N"
// translated, a preset's name as its file gives it.
std::string TranslatedLimitsName(const AcceptanceLimits& limits);

// "Set N" with the limits of threshold set `set` from the threshold table's cell texts (columns
// 1..9, "%.2f" without unit, as its grid and a read threshold CSV give them).
AcceptanceLimits LimitsOfThresholdSet(const CellTextFn& thresholdCells, int set);

// The wavelengths whose limits are not in order, by index.
std::vector<int> WavelengthsNotInOrder(const AcceptanceLimits& limits);

// The power table's columns that hold the levels, per wavelength.
extern const std::array<int, ACCEPTANCE_WAVELENGTHS> LEVEL_COLUMNS;

struct RecordVerdicts {
    std::array<Judgement, ACCEPTANCE_WAVELENGTHS> levels;
    // The worst verdict of the wavelengths that have one.
    Verdict overall = Verdict::None;
};

// Row `row` of the power table (its cell texts) against the limits.
RecordVerdicts JudgeRecord(const CellTextFn& powerCells, int row, const AcceptanceLimits& limits);

struct WavelengthSummary {
    int readings = 0;  // cells that hold something
    int pass = 0;
    int warn = 0;
    int fail = 0;
    int high = 0;
    int noVerdict = 0;  // relative ones included
    int relative = 0;
    // Over the absolute levels shown as numbers (HI and LO are no number), in hundredths.
    int levels = 0;
    double sumHundredths = 0;
    double minHundredths = 0;
    double maxHundredths = 0;
};

struct AcceptanceSummary {
    std::array<WavelengthSummary, ACCEPTANCE_WAVELENGTHS> wavelengths;
    int records = 0;
    // By overall verdict.
    int pass = 0;
    int warn = 0;
    int fail = 0;  // Fail somewhere: too weak
    int high = 0;  // High and nowhere Fail: too strong
    int notJudged = 0;
    int relativeOnly = 0;  // of those not judged: every reading relative

    // The record with the level texts it was judged from; a row without any level counts as no
    // record.
    void Add(const RecordVerdicts& verdicts, const std::array<std::string, 3>& levelTexts);
};

// The power table's records 0..rows-1, judged, with their summary.
struct AcceptanceResult {
    AcceptanceLimits limits;
    std::vector<RecordVerdicts> records;
    AcceptanceSummary summary;
};
AcceptanceResult CheckPowerTable(const CellTextFn& powerCells, int rows,
                                 const AcceptanceLimits& limits);

// "-20.13": a summary figure in hundredths with two decimals; "" when there are none.
std::string HundredthsText(double hundredths);
// Minimum, mean and maximum of a wavelength, "%.2f" each; "" when it has no level.
std::string MinimumText(const WavelengthSummary& summary);
std::string MeanText(const WavelengthSummary& summary);
std::string MaximumText(const WavelengthSummary& summary);

// "812 of 900 readings pass (90.2 %); 40 warn; 48 fail (44 too weak, 4 too strong)", followed by
// "; 3 relative, not judged" and "; 2 without a verdict" where there are such records.
std::string SummaryLine(const AcceptanceSummary& summary);
// The same in the program's language (context "AcceptanceCheck"), for the window and the console;
// the acceptance CSV keeps the English one.
std::string TranslatedSummaryLine(const AcceptanceSummary& summary);

// "Set 3 is not in order at 1490 nm (Pass -8.00, Warn -4.00, Fail -27.00 dBm)", for the first
// wavelength not in order that has readings; "" when there is none.
std::string NotInOrderMessage(const AcceptanceLimits& limits, const AcceptanceSummary& summary);
// The same in the program's language, the limits named by TranslatedLimitsName; and the same
// followed by ": no verdict there", as the window's status line says it.
std::string TranslatedNotInOrderMessage(const AcceptanceLimits& limits,
                                        const AcceptanceSummary& summary);
std::string TranslatedNoVerdictThereMessage(const AcceptanceLimits& limits,
                                            const AcceptanceSummary& summary);
