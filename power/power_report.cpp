// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_report.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <utility>

#include "link/meter_frame.h"

namespace {

constexpr const char* TEXTS = "PowerReport";
constexpr const char* TITLE = QT_TRANSLATE_NOOP("PowerReport", "Optical Power Data Report");
//: The record number's column.
constexpr const char* NUMBER = QT_TRANSLATE_NOOP("PowerReport", "NO.");
//: The reference level at 1310 nm; keep the wavelength in brackets.
constexpr const char* REF_1310 = QT_TRANSLATE_NOOP("PowerReport", "REF(1310)");
constexpr const char* POWER_1310 = QT_TRANSLATE_NOOP("PowerReport", "Power(1310)");
//: The meter's mode at 1310 nm, CW or Burst (the heading's spelling is the meter's own).
constexpr const char* MODE_1310 = QT_TRANSLATE_NOOP("PowerReport", "CW/Pluse(1310)");
constexpr const char* REF_1490 = QT_TRANSLATE_NOOP("PowerReport", "REF(1490)");
constexpr const char* POWER_1490 = QT_TRANSLATE_NOOP("PowerReport", "Power(1490)");
constexpr const char* REF_1550 = QT_TRANSLATE_NOOP("PowerReport", "REF(1550)");
constexpr const char* POWER_1550 = QT_TRANSLATE_NOOP("PowerReport", "Power(1550)");
//: The user's labels of the readings (a port, an ONT serial).
constexpr const char* LABEL = QT_TRANSLATE_NOOP("PowerReport", "Label");

// The mode column's heading is the one these reports have always printed, spelling included.
constexpr std::array<ReportColumn, 8> POWER_COLUMNS = {{
    {NUMBER, 0, 45, ""},
    {REF_1310, 45, 125, ""},
    {POWER_1310, 125, 205, ""},
    {MODE_1310, 205, 305, ""},
    {REF_1490, 305, 385, ""},
    {POWER_1490, 385, 465, ""},
    {REF_1550, 465, 545, ""},
    {POWER_1550, 545, 625, ""},
}};

// With the readings' labels: the same columns as narrow as their widest texts and headings
// allow (a level of three digits, "CW/Pluse(1310)"), the labels in what is left of the width.
constexpr std::array<ReportColumn, 9> LABELLED_POWER_COLUMNS = {{
    {NUMBER, 0, 34, ""},
    {REF_1310, 34, 105, ""},
    {POWER_1310, 105, 180, ""},
    {MODE_1310, 180, 274, ""},
    {REF_1490, 274, 345, ""},
    {POWER_1490, 345, 420, ""},
    {REF_1550, 420, 491, ""},
    {POWER_1550, 491, 566, ""},
    {LABEL, 566, REPORT_RIGHT_EDGE, "", true},
}};

const ReportLayout LABELLED_POWER_LAYOUT{TEXTS, TITLE, LABELLED_POWER_COLUMNS};
const ReportLayout POWER_LAYOUT{TEXTS, TITLE, POWER_COLUMNS, ReportPageNumbers::NumSlash,
                                &LABELLED_POWER_LAYOUT};

}  // namespace

const ReportLayout& PowerReportLayout() {
    return POWER_LAYOUT;
}

ReportSource PowerReportSource(int rowCount, CellTextFn cellText) {
    ReportSource source{&POWER_LAYOUT, std::clamp(rowCount, 0, RECORD_SLOTS), std::move(cellText)};
    source.language = CurrentReportLanguage();
    return source;
}
