// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_rule.h"

#include <charconv>
#include <cmath>

namespace {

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
            return "Pass";
        case Verdict::Warn:
            return "Warn";
        case Verdict::High:
            return "High";
        case Verdict::Fail:
            return "Fail";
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
            return "relative";
        case Unjudged::NoLimit:
            return "no limit";
        case Unjudged::NotInOrder:
            return "not in order";
        case Unjudged::NoLevel:
            return "no level";
        case Unjudged::Empty:
            break;
    }
    return "";
}
