// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_table_kind.h"

#include <QtGlobal>

#include <utility>

#include "threshold/threshold_csv.h"
#include "threshold/threshold_report.h"

namespace {

// The strings are only marked for translation here, so a lookup must use the context "ConsoleJob"
// and the exact source text, line breaks included. The limits of set-threshold follow the grid's
// columns 1 to 9, Pass, Warn, Fail for each wavelength, not the order within a meter frame.
constexpr ConsoleJob THRESHOLD_CONSOLE_JOBS[] = {
    {"upload-thresholds", "[--csv FILE] [--pdf FILE] [HEADER]",
     QT_TRANSLATE_NOOP("ConsoleJob",
                       "upload the ten threshold sets; save them as CSV (FILE - for\n"
                       "standard output), print their report to a PDF, or both"),
     ConsoleJobOptions::UploadTargets},
    {"set-threshold", "SET P1 W1 F1 P2 W2 F2 P3 W3 F3",
     QT_TRANSLATE_NOOP("ConsoleJob",
                       "write threshold set SET (0-9): Pass, Warn and Fail in dBm\n"
                       "for 1310 nm, 1490 nm and 1550 nm"),
     ConsoleJobOptions::Numbers},
    {"write-thresholds", "--csv FILE",
     QT_TRANSLATE_NOOP("ConsoleJob", "write the ten sets of a saved threshold CSV into the meter"),
     ConsoleJobOptions::SavedTable},
};

// The report always has the ten sets, whatever a table file held.
ReportSource ThresholdTableReport(int, CellTextFn cellText) {
    return ThresholdReportSource(std::move(cellText));
}

}  // namespace

// The initialisers are matched by position. The const object is visible to other files only
// because the included header declares it extern.
const TableKind THRESHOLD_TABLE_KIND = {&THRESHOLD_CSV_FORMAT, ProposedThresholdCsvName,
                                        ThresholdTableReport, THRESHOLD_CONSOLE_JOBS};
