// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_table_kind.h"

#include <QtGlobal>

#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_report.h"

namespace {

// Describes the verdict table to the table registry: its CSV format, a proposed file name, its
// report maker and two console jobs, check and presets. QT_TRANSLATE_NOOP only marks the help
// texts, which stay English here until translated in the context "ConsoleJob".
constexpr ConsoleJob ACCEPTANCE_CONSOLE_JOBS[] = {
    {"check", "--csv FILE LIMITS [--pdf FILE] [--verdicts FILE] [--strict] [HEADER]",
     QT_TRANSLATE_NOOP("ConsoleJob",
                       "judge every reading of a saved power table against LIMITS;\n"
                       "print the summary, the acceptance report to a PDF and the\n"
                       "verdicts as CSV (FILE - for standard output); exit status 3\n"
                       "when a reading fails or is too strong (--strict: or warns)"),
     ConsoleJobOptions::Check, false},
    {"presets", "",
     QT_TRANSLATE_NOOP("ConsoleJob", "list the presets LIMITS may name, with their limits"),
     ConsoleJobOptions::None, false},
};

}  // namespace

// The extern declaration in the header gives this const external linkage; without that include it
// would be local to this source.
const TableKind ACCEPTANCE_TABLE_KIND = {&ACCEPTANCE_CSV_FORMAT, ProposedAcceptanceCsvName,
                                         AcceptanceTableReportSource, ACCEPTANCE_CONSOLE_JOBS};
