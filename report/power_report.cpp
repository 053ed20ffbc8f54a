// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/power_report.h"

#include <algorithm>
#include <array>
#include <utility>

#include "link/meter_frame.h"

namespace {

// The mode column's heading is the one these reports have always printed, spelling included.
constexpr std::array<ReportColumn, 8> POWER_COLUMNS = {{
    {"NO.", 0, 45, ""},
    {"REF(1310)", 45, 125, ""},
    {"Power(1310)", 125, 205, ""},
    {"CW/Pluse(1310)", 205, 305, ""},
    {"REF(1490)", 305, 385, ""},
    {"Power(1490)", 385, 465, ""},
    {"REF(1550)", 465, 545, ""},
    {"Power(1550)", 545, 625, ""},
}};

const ReportLayout POWER_LAYOUT{"Optical Power Data Report", POWER_COLUMNS};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

const ReportLayout& PowerReportLayout() {
    return POWER_LAYOUT;
}

int PowerReportRowCount(std::string_view countLabel) {
    size_t i = 0;
    while (i < countLabel.size() && IsBlank(countLabel[i])) {
        ++i;
    }
    bool negative = false;
    if (i < countLabel.size() && (countLabel[i] == '+' || countLabel[i] == '-')) {
        negative = countLabel[i] == '-';
        ++i;
    }
    // Digits past the table's size cannot raise the count further; stopping there also keeps
    // a label of any length from overflowing.
    int count = 0;
    for (; i < countLabel.size() && countLabel[i] >= '0' && countLabel[i] <= '9'; ++i) {
        count = std::min(count * 10 + (countLabel[i] - '0'), RECORD_SLOTS + 1);
    }
    return negative ? 0 : std::min(count, RECORD_SLOTS);
}

ReportSource PowerReportSource(int rowCount, ReportCellTextFn cellText) {
    return {&POWER_LAYOUT, std::clamp(rowCount, 0, RECORD_SLOTS), std::move(cellText)};
}
