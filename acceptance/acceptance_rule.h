// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The acceptance rule: one reading's level against one wavelength's three limits. Pass is the
// upper limit, Fail the lower, Warn the edge of the margin above Fail:
//
//   level > Pass, or "HI"      High (too strong)
//   Warn <= level <= Pass      Pass
//   Fail <= level < Warn       Warn
//   level < Fail, or "LO"      Fail (too weak)
//
// No verdict for an empty cell, a reading against a reference (a loss in dB, not a level), a
// wavelength without limits, or a set not in order there (Pass >= Warn >= Fail fails). Levels and
// limits are compared as their two-decimal texts show them, in whole hundredths, so that what the
// screen shows, what a CSV holds and what is judged never differ by a rounding. Plain C++.

#include <QtGlobal>
#include <array>
#include <optional>
#include <string>
#include <string_view>

// In order of badness: a record's overall verdict is the greatest of its wavelengths'.
enum class Verdict {
    None,
    Pass,
    Warn,
    High,
    Fail,
};

// Why a reading has no verdict.
enum class Unjudged {
    Judged,      // it has one
    Empty,       // no such record
    Relative,    // measured against a reference (dB): a loss
    NoLimit,     // the limits in use have none at this wavelength
    NotInOrder,  // Pass >= Warn >= Fail does not hold
    NoLevel,     // the cell holds no level (a corrupt record's "ERR")
};

struct Judgement {
    Verdict verdict = Verdict::None;
    Unjudged why = Unjudged::Empty;

    bool operator==(const Judgement&) const = default;
};

// One wavelength's limits as the threshold page shows them: "%.2f" texts without the unit, or
// none at all (a preset's 1550 nm).
struct WavelengthLimits {
    bool present = false;
    std::string pass;
    std::string warn;
    std::string fail;

    bool operator==(const WavelengthLimits&) const = default;
};

inline constexpr int ACCEPTANCE_WAVELENGTHS = 3;  // 1310, 1490, 1550 nm
inline constexpr std::array<const char*, ACCEPTANCE_WAVELENGTHS> WAVELENGTH_NAMES = {
    "1310 nm", "1490 nm", "1550 nm"};

// A shown number ("-24.00", "-inf") in whole hundredths; nothing for a text that is not one.
std::optional<double> ShownHundredths(std::string_view text);

// Pass >= Warn >= Fail, all three numbers (an infinity is one; NaN is not).
bool LimitsInOrder(const WavelengthLimits& limits);

// levelText is the power page's cell text: "-20.00dBm", "-3.10dB", "HI", "LO", "ERR" or "".
Judgement JudgeLevel(std::string_view levelText, const WavelengthLimits& limits);

// The worse of two verdicts; None is better than any.
Verdict WorseVerdict(Verdict a, Verdict b);

// "Pass", "Warn", "Fail", "High"; "" for None.
const char* VerdictWord(Verdict verdict);
// What a reading's verdict cell says: the verdict's word, or why there is none ("relative",
// "no limit", "not in order", "no level"; "" for an empty cell).
const char* JudgementText(const Judgement& judgement);
// The same in the program's language (context "AcceptanceRule"), where the window shows them;
// the files keep the English words above.
std::string TranslatedJudgementText(const Judgement& judgement);
// A record's overall verdict as shown: its word, or "none" in the program's language.
std::string TranslatedOverallText(Verdict overall);

// The rule in two lines, as every acceptance report prints it (translated with the context
// "AcceptanceRule" where it is printed).
inline constexpr std::array<const char*, 2> RULE_LINES = {
    QT_TRANSLATE_NOOP("AcceptanceRule",
                      "Pass: Warn \u2264 level \u2264 Pass. Warn: Fail \u2264 level < Warn."),
    QT_TRANSLATE_NOOP("AcceptanceRule", "Fail: below Fail or LO. High: above Pass or HI.")};
// The same in ASCII, for the CSV file.
inline constexpr std::array<const char*, 2> RULE_LINES_ASCII = {
    "Pass: Warn <= level <= Pass. Warn: Fail <= level < Warn.",
    "Fail: below Fail or LO. High: above Pass or HI."};
// The rule's name, as the acceptance CSV records it.
inline constexpr const char* RULE_NAME = "Lumaro level window 1";
