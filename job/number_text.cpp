// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "job/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

constexpr int FIXED2_DECIMALS = 2;
// Wide enough for FLT_MAX in fixed notation (39 digits), a sign and the decimals.
constexpr int FIXED2_BUFFER = 64;
// An exponent this large already leaves every floating-point range; reading stops growing it.
constexpr long EXPONENT_SATURATION = 100000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// from_chars leaves the value alone when the number is out of double's range: tell an overflow
// (the number's decimal magnitude is positive) from an underflow by the digits themselves.
double OutOfRangeValue(std::string_view number) {
    size_t i = 0;
    int integerDigits = 0;
    int fractionZeros = 0;
    bool significant = false;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        significant = significant || number[i] != '0';
        integerDigits += significant ? 1 : 0;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && IsDigit(number[i]); ++i) {
            if (!significant) {
                significant = number[i] != '0';
                fractionZeros += significant ? 0 : 1;
            }
        }
    }
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) {
            ++i;
        }
        for (; i < number.size() && IsDigit(number[i]); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), EXPONENT_SATURATION);
        }
        exponent = negative ? -exponent : exponent;
    }
    const long magnitude = (integerDigits > 0 ? integerDigits : -fractionZeros) + exponent;
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

std::string FormatFixed2(float value) {
    char text[FIXED2_BUFFER];
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                            std::chars_format::fixed, FIXED2_DECIMALS);
    return error == std::errc() ? std::string(text, end) : std::string();
}

double ReadLeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars takes a minus of its own; after the sign read above a second one is no number.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        return 0.0;
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::invalid_argument) {
        return 0.0;
    }
    if (error == std::errc::result_out_of_range) {
        value = OutOfRangeValue(std::string_view(first, static_cast<size_t>(end - first)));
    }
    return negative ? -value : value;
}
