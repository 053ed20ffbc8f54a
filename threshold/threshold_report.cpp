// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_report.h"

#include <QtGlobal>
#include <array>
#include <utility>

#include "link/meter_frame.h"

namespace {

constexpr const char* LIMIT_UNIT = "dBm";

constexpr const char* TEXTS = "ThresholdReport";
constexpr const char* TITLE = QT_TRANSLATE_NOOP("ThresholdReport", "Threshold Data Report");
//: The threshold set's number.
constexpr const char* NUMBER = QT_TRANSLATE_NOOP("ThresholdReport", "NO.");

// The limits' headings are the meter's own captions, which read the same in every language (as
// its modes and its LO and HI do); no translation would fit their columns either.
constexpr std::array<ReportColumn, 10> THRESHOLD_COLUMNS = {{
    {NUMBER, 0, 40, ""},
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

const ReportLayout THRESHOLD_LAYOUT{TEXTS, TITLE, THRESHOLD_COLUMNS};

}  // namespace

const ReportLayout& ThresholdReportLayout() {
    return THRESHOLD_LAYOUT;
}

ReportSource ThresholdReportSource(CellTextFn cellText) {
    ReportSource source{&THRESHOLD_LAYOUT, THRESHOLD_SETS, std::move(cellText)};
    source.language = CurrentReportLanguage();
    return source;
}
