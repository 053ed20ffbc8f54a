// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli report --csv FILE --pdf OUT: the report of a table that either page saved, printed
// to a PDF later and without the meter.

#include <QCoreApplication>
#include <atomic>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_interrupt.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/cli_report_pdf.h"
#include "files/safe_save.h"
#include "tables/table_kinds.h"

// Checks the whole command line first, then the PDF target, then reads the table, so that a wrong
// argument or a target that cannot be written is told before the file is parsed. The format
// recognised in the file picks the table kind, whose report function builds the source from the
// row count and a cell lookup. Mistakes in the arguments return the usage status; a bad target, an
// unreadable table or a failed write returns 1. The PDF writer must already have been opened by
// MakeDrawingApplication, or the target check fails.
int RunReportCommand(const CommandOptions& options, CliVerbosity verbosity) {
    if (!options.operands.empty()) {
        return CliTakesNoArgument("report", options.operands.front());
    }
    const std::string csvPath = options.Value(CLI_CSV_OPTION);
    const std::string pdfPath = options.Value(CLI_PDF_OPTION);
    // Value gives "" for an absent option too, so this one test covers both a missing option and
    // an empty name.
    if (csvPath.empty() || pdfPath.empty()) {
        return CliUsageError(ConsoleText(QCoreApplication::translate(
            "CliReportCommand", "report needs --csv FILE and --pdf FILE")));
    }
    if (csvPath == CLI_STDOUT_NAME) {
        return CliUsageError(
            std::string("report: ") +
            ConsoleText(QCoreApplication::translate(
                "CliReportCommand",
                "--csv -: the table is read from a saved file, not from standard input; give its "
                "name")));
    }
    if (pdfPath == CLI_STDOUT_NAME) {
        return CliUsageError(
            std::string("report: ") +
            ConsoleText(QCoreApplication::translate(
                "CliReportCommand",
                "--pdf -: the report cannot go to standard output; give a file name")));
    }
    // Comes after the "-" checks, so both names are meant as real files here. The PDF would take
    // the place of the table it is made from.
    if (IsSameFile(csvPath, pdfPath)) {
        return CliUsageError(
            "report: " +
            ConsoleText(QCoreApplication::translate(
                "CliCheck", "--csv and --pdf name the same file; the table would be lost")));
    }
    if (const std::string problem = PdfTargetProblem(pdfPath); !problem.empty()) {
        PrintCliLine(problem);
        return 1;
    }

    const TableCsvReadResult read = ReadTableCsv(csvPath, TableFormats());
    if (!read.table) {
        PrintCliLine(ConsoleText(
            QCoreApplication::translate("CliReportCommand", "Cannot make a report of %1: %2"),
            {csvPath, DescribeTableCsvError(read.error)}));
        return 1;
    }
    const TableCsv& table = *read.table;
    // Holds a reference to table, which lives in read; both last until the function returns, so
    // the lookup stays usable while the PDF is written.
    auto cellText = [&table](int column, int row) { return table.CellText(column, row); };
    // The format found is the table's: its report.
    const ReportSource source = TableKindOfFormat(table.format)->report(table.RowCount(), cellText);
    // The last argument is the exit status for a write that fails without a stop; a stop returns
    // the signal's status instead.
    return WriteCliReportPdfUntilStopped(pdfPath, source, ReportHeaderFromOptions(options),
                                         verbosity, 1);
}
