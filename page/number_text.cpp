/*
 * Formats a double with two decimals, cut at 63 characters.
 */
#include "page/number_text.h"

#include <cstdio>

std::string FormatFixed2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
