// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pages' numbers as text: the one display format of a level or a limit, so that the texts of
// the screen, the files and the reports all agree, and the one way a text is read back into a
// number (typed edits, the upload's own texts, the cells Set sends).
//
// Both work in the C locale whatever the user's locale is, so that a number always shows and
// reads with a full stop.

#include <string>
#include <string_view>

// "%.2f": two decimals, no unit. A value just below zero shows "-0.00"; infinities and NaN show
// "inf", "-inf", "nan" (or "-nan"), as printf does.
std::string FormatFixed2(float value);

// The number a cell's text starts with, as Set reads a limit back from what the grid shows (so
// it must take "nan" and "-inf" too): leading white space, an optional sign, then the longest
// decimal number there (digits, a full stop, an exponent), or "inf", "infinity" or "nan" in any
// case. No number at all (an empty text, a lone sign) gives 0; "1.2.3" gives 1.2; a number beyond
// double's range gives an infinity or zero.
double ReadLeadingNumber(std::string_view text);

// Rounds to the single precision the meter and the table store limits in.
inline float RoundToSingle(double value) {
    return static_cast<float>(value);
}
