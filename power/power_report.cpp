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

// With the readings' labels: the same columns as narrow as their widest texts and headings
// allow (a level of three digits, "CW/Pluse(1310)"), the labels in what is left of the width.
constexpr std::array<ReportColumn, 9> LABELLED_POWER_COLUMNS = {{
    {"NO.", 0, 34, ""},
    {"REF(1310)", 34, 105, ""},
    {"Power(1310)", 105, 180, ""},
    {"CW/Pluse(1310)", 180, 274, ""},
    {"REF(1490)", 274, 345, ""},
    {"Power(1490)", 345, 420, ""},
    {"REF(1550)", 420, 491, ""},
    {"Power(1550)", 491, 566, ""},
    {"Label", 566, REPORT_RIGHT_EDGE, "", true},
}};

const ReportLayout LABELLED_POWER_LAYOUT{"Optical Power Data Report", LABELLED_POWER_COLUMNS};
const ReportLayout POWER_LAYOUT{"Optical Power Data Report", POWER_COLUMNS,
                                ReportPageNumbers::NumSlash, &LABELLED_POWER_LAYOUT};

}  // namespace

const ReportLayout& PowerReportLayout() {
    return POWER_LAYOUT;
}

ReportSource PowerReportSource(int rowCount, CellTextFn cellText) {
    return {&POWER_LAYOUT, std::clamp(rowCount, 0, RECORD_SLOTS), std::move(cellText)};
}
