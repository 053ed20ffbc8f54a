// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_report.h"

#include <array>
#include <utility>

#include "link/meter_frame.h"

namespace {

constexpr const char* LIMIT_UNIT = "dBm";

constexpr std::array<ReportColumn, 10> THRESHOLD_COLUMNS = {{
    {"NO.", 0, 40, ""},
    {"PASS1310", 40, 108, LIMIT_UNIT},
    {"WARN1310", 108, 180, LIMIT_UNIT},
    {"FAIL1310", 180, 245, LIMIT_UNIT},
    {"PASS1490", 245, 313, LIMIT_UNIT},
    {"WARN1490", 313, 385, LIMIT_UNIT},
    {"FAIL1490", 385, 450, LIMIT_UNIT},
    {"PASS1550", 450, 518, LIMIT_UNIT},
    {"WARN1550", 518, 590, LIMIT_UNIT},
    {"FAIL1550", 590, 655, LIMIT_UNIT},
}};

const ReportLayout THRESHOLD_LAYOUT{"Threshold Data Report", THRESHOLD_COLUMNS};

}  // namespace

const ReportLayout& ThresholdReportLayout() {
    return THRESHOLD_LAYOUT;
}

ReportSource ThresholdReportSource(CellTextFn cellText) {
    return {&THRESHOLD_LAYOUT, THRESHOLD_SETS, std::move(cellText)};
}
