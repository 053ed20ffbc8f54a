// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TableKind: what a table folder (power/, threshold/) says of its table, once, for the window and
// lumaro-cli alike: the CSV format whose first header line announces its files, the file name
// Save proposes, its report and the console jobs lumaro-cli runs on it. Plain data, no widgets;
// TableKinds() lists every table.

#include <span>
#include <string>

#include "csv/table_csv_format.h"
#include "report/report_source.h"

// The options a console job takes after its name (each also takes -h/--help).
enum class ConsoleJobOptions {
    // Nothing else.
    None,
    // Operands only, numbers that may start with "-".
    Numbers,
    // --csv FILE: a saved table to read.
    SavedTable,
    // --csv FILE and --pdf FILE to write the table and its report to, and the report's header.
    UploadTargets,
    // UploadTargets, and the limits to judge what was read against (CheckLimits below).
    JudgedUpload,
    // --csv FILE, a saved table to judge; the limits: --thresholds FILE --set N or --preset
    // NAME; --pdf FILE, --verdicts FILE, --strict and the report's header.
    Check,
};

// A lumaro-cli command of the table, as its command table, --help and completion name it. The
// command's runner is lumaro-cli's own.
struct ConsoleJob {
    const char* name;
    // What follows the name on the help's usage line; may be empty.
    const char* synopsis;
    // The help's description, lines separated by "\n"; marked for translation in the context
    // "ConsoleJob", and translated where the help is printed.
    const char* help;
    ConsoleJobOptions options;
    // False for a job on saved files alone: it runs without a meter.
    bool usesMeter = true;
};

struct TableKind {
    const TableCsvFormat* format;
    // The name Save proposes for a table saved on that day.
    std::string (*proposedFileName)(int year, int month, int day);
    // The report of a table of tableRows rows whose cells cellText gives.
    ReportSource (*report)(int tableRows, CellTextFn cellText);
    std::span<const ConsoleJob> consoleJobs;
};
