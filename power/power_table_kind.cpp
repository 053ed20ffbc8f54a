// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_table_kind.h"

#include <QtGlobal>

#include "power/power_csv.h"
#include "power/power_report.h"

namespace {

// Ties the power table's CSV format, report source and console job into one registry entry. The
// help text is only marked for translation here, so its lookup must use the same "ConsoleJob"
// context.
constexpr ConsoleJob POWER_CONSOLE_JOBS[] = {
    {"upload-power", "[--csv FILE] [--pdf FILE] [LIMITS] [HEADER]",
     QT_TRANSLATE_NOOP("ConsoleJob",
                       "upload the stored power records; save them as CSV (FILE -\n"
                       "for standard output), print their report to a PDF, or both;\n"
                       "with LIMITS, judge them as check does"),
     ConsoleJobOptions::JudgedUpload},
};

}  // namespace

// The header's extern declaration gives this const external linkage.
const TableKind POWER_TABLE_KIND = {&POWER_CSV_FORMAT, ProposedPowerCsvName, PowerReportSource,
                                    POWER_CONSOLE_JOBS};
