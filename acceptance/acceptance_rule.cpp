// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_rule.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>

namespace {

constexpr const char* RULE_CONTEXT = "AcceptanceRule";
//: A reading's verdict: its level lies within the limits.
constexpr const char* WORD_PASS = QT_TRANSLATE_NOOP("AcceptanceRule", "Pass");
//: A reading's verdict: its level lies in the margin just above the Fail limit.
constexpr const char* WORD_WARN = QT_TRANSLATE_NOOP("AcceptanceRule", "Warn");
//: A reading's verdict: its level is above the Pass limit (too strong).
constexpr const char* WORD_HIGH = QT_TRANSLATE_NOOP("AcceptanceRule", "High");
//: A reading's verdict: its level is below the Fail limit (too weak).
constexpr const char* WORD_FAIL = QT_TRANSLATE_NOOP("AcceptanceRule", "Fail");
//: A verdict cell: the reading was taken against a reference (a loss in dB), so it is not judged.
constexpr const char* WORD_RELATIVE = QT_TRANSLATE_NOOP("AcceptanceRule", "relative");
//: A verdict cell: the limits in use have none at this wavelength.
constexpr const char* WORD_NO_LIMIT = QT_TRANSLATE_NOOP("AcceptanceRule", "no limit");
//: A verdict cell: the limits of this wavelength are not in order (Pass >= Warn >= Fail).
constexpr const char* WORD_NOT_IN_ORDER = QT_TRANSLATE_NOOP("AcceptanceRule", "not in order");
//: A verdict cell: the record holds no level (a corrupt record).
constexpr const char* WORD_NO_LEVEL = QT_TRANSLATE_NOOP("AcceptanceRule", "no level");
//: A record's overall verdict when none of its readings has one.
constexpr const char* WORD_NONE = QT_TRANSLATE_NOOP("AcceptanceRule", "none");

std::string Translated(const char* word) {
    return *word == '\0' ? std::string()
                         : QCoreApplication::translate(RULE_CONTEXT, word).toStdString();
}

constexpr std::string_view LEVEL_UNIT = "dBm";
constexpr std::string_view RELATIVE_UNIT = "dB";
constexpr std::string_view TEXT_HI = "HI";
constexpr std::string_view TEXT_LO = "LO";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional minus, digits, optionally a point and more digits: what "%.2f" writes.
bool IsPlainDecimal(std::string_view text) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t digits = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    if (i == digits) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        const size_t fraction = ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i == fraction) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

std::optional<double> ShownHundredths(std::string_view text) {
    if (text == "inf" || text == "-inf") {
        return text[0] == '-' ? -INFINITY : INFINITY;
    }
    if (!IsPlainDecimal(text)) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return std::round(value * 100.0);
}

bool LimitsInOrder(const WavelengthLimits& limits) {
    const std::optional<double> pass = ShownHundredths(limits.pass);
    const std::optional<double> warn = ShownHundredths(limits.warn);
    const std::optional<double> fail = ShownHundredths(limits.fail);
    return limits.present && pass && warn && fail && *pass >= *warn && *warn >= *fail;
}

Judgement JudgeLevel(std::string_view levelText, const WavelengthLimits& limits) {
    if (levelText.empty()) {
        return {Verdict::None, Unjudged::Empty};
    }
    const bool absolute = levelText.ends_with(LEVEL_UNIT);
    if (!absolute && levelText.ends_with(RELATIVE_UNIT)) {
        return {Verdict::None, Unjudged::Relative};
    }
    if (!limits.present) {
        return {Verdict::None, Unjudged::NoLimit};
    }
    if (!LimitsInOrder(limits)) {
        return {Verdict::None, Unjudged::NotInOrder};
    }
    if (levelText == TEXT_HI) {
        return {Verdict::High, Unjudged::Judged};
    }
    if (levelText == TEXT_LO) {
        return {Verdict::Fail, Unjudged::Judged};
    }
    const std::optional<double> level =
        absolute ? ShownHundredths(levelText.substr(0, levelText.size() - LEVEL_UNIT.size()))
                 : std::nullopt;
    if (!level) {
        return {Verdict::None, Unjudged::NoLevel};
    }
    const double pass = *ShownHundredths(limits.pass);
    const double warn = *ShownHundredths(limits.warn);
    const double fail = *ShownHundredths(limits.fail);
    if (*level > pass) {
        return {Verdict::High, Unjudged::Judged};
    }
    if (*level >= warn) {
        return {Verdict::Pass, Unjudged::Judged};
    }
    if (*level >= fail) {
        return {Verdict::Warn, Unjudged::Judged};
    }
    return {Verdict::Fail, Unjudged::Judged};
}

Verdict WorseVerdict(Verdict a, Verdict b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

const char* VerdictWord(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pass:
            return WORD_PASS;
        case Verdict::Warn:
            return WORD_WARN;
        case Verdict::High:
            return WORD_HIGH;
        case Verdict::Fail:
            return WORD_FAIL;
        case Verdict::None:
            break;
    }
    return "";
}

const char* JudgementText(const Judgement& judgement) {
    switch (judgement.why) {
        case Unjudged::Judged:
            return VerdictWord(judgement.verdict);
        case Unjudged::Relative:
            return WORD_RELATIVE;
        case Unjudged::NoLimit:
            return WORD_NO_LIMIT;
        case Unjudged::NotInOrder:
            return WORD_NOT_IN_ORDER;
        case Unjudged::NoLevel:
            return WORD_NO_LEVEL;
        case Unjudged::Empty:
            break;
    }
    return "";
}

std::string TranslatedJudgementText(const Judgement& judgement) {
    return Translated(JudgementText(judgement));
}

std::string TranslatedOverallText(Verdict overall) {
    return Translated(overall == Verdict::None ? WORD_NONE : VerdictWord(overall));
}
