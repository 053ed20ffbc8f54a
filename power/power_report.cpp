// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_report.h"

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

}  // namespace

const ReportLayout& PowerReportLayout() {
    return POWER_LAYOUT;
}

ReportSource PowerReportSource(int rowCount, CellTextFn cellText) {
    return {&POWER_LAYOUT, std::clamp(rowCount, 0, RECORD_SLOTS), std::move(cellText)};
}
