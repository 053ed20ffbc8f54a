// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_report_pdf.h"

#include <QCoreApplication>

#include "cli/cli_interrupt.h"
#include "cli/cli_output.h"
#include "frontend/program_module.h"
#include "report/report_pdf_module.h"

namespace {

// The command that prints from a saved table always writes a PDF.
constexpr const char* CLI_REPORT_COMMAND = "report";
constexpr const char* CLI_LIBRARY_COMMAND = "library";
constexpr const char* CLI_LIBRARY_EXPORT = "export";

// Set by MakeDrawingApplication.
const ReportPdfModule* s_writer = nullptr;

}  // namespace

// The 0 means that none of them has a one-letter form, and true that each needs a value.
std::vector<OptionRule> ReportOptionRules() {
    return {{CLI_PDF_OPTION, 0, true},
            {CLI_COMPANY_OPTION, 0, true},
            {CLI_USER_OPTION, 0, true},
            {CLI_NOTE_OPTION, 0, true}};
}

// The values are placed by position, so their order must follow the fields of ReportHeader:
// company, user, note.
ReportHeader ReportHeaderFromOptions(const CommandOptions& options) {
    return ReportHeader{options.Value(CLI_COMPANY_OPTION), options.Value(CLI_USER_OPTION),
                        options.Value(CLI_NOTE_OPTION)};
}

bool CommandAsksForPdf(const std::string& command, const CommandOptions& options) {
    // library export ID --pdf FILE: its options are the library command's operands still.
    const bool libraryExport = command == CLI_LIBRARY_COMMAND && !options.operands.empty() &&
                               options.operands.front() == CLI_LIBRARY_EXPORT;
    // The report command counts even without --pdf, so its own usage check can still tell what is
    // missing. With "library export 5 --pdf x.pdf" the operands start with "export" and --pdf is
    // still among them, so Has does not see it; the first operand decides instead.
    return command == CLI_REPORT_COMMAND || options.Has(CLI_PDF_OPTION) || libraryExport;
}

namespace {

std::string WriterNotOpen() {
    return ConsoleText(QCoreApplication::translate("CliReportPdf", "the PDF writer is not open."));
}

std::string CannotWriteReport(const std::string& path, const std::string& why) {
    return ConsoleText(
        QCoreApplication::translate("CliReportPdf", "Cannot write the report to %1: %2"),
        {path, why});
}

}  // namespace

// Must run before PdfTargetProblem and WriteCliReportPdf, which both work through s_writer. The
// pointer is set only when the module opened; after a failure it stays null and those two report
// that the writer is not open.
QCoreApplication* MakeDrawingApplication(int& argc, char** argv) {
    const OpenedModule<ReportPdfModule> opened = OpenModule<ReportPdfModule>(
        ProgramModuleFolder(), REPORT_PDF_MODULE_FILE, REPORT_PDF_MODULE_ENTRY,
        REPORT_PDF_MODULE_VERSION, "lumaro-cli");
    if (opened.table == nullptr) {
        PrintCliLine(
            ConsoleText(QCoreApplication::translate("CliReportPdf", "cannot draw the report: %1"),
                        {opened.problem}));
        return nullptr;
    }
    s_writer = opened.table;
    return s_writer->makeApplication(argc, argv);
}

// The module gives only the bare reason; the path and the sentence around it are added here. An
// empty reason is passed on as it is, because "" means that the target can be used.
std::string PdfTargetProblem(const std::string& path) {
    if (s_writer == nullptr) {
        return CannotWriteReport(path, WriterNotOpen());
    }
    const std::string problem = s_writer->targetProblem(path);
    return problem.empty() ? problem : CannotWriteReport(path, problem);
}

bool WriteCliReportPdf(const std::string& path, const ReportSource& source,
                       const ReportHeader& header, CliVerbosity verbosity,
                       const std::atomic<bool>* stop) {
    // Without a writer a result with 0 pages and a problem stands in, so this case takes the same
    // error path as a failed write.
    const ReportPdfWritten written = s_writer != nullptr
                                         ? s_writer->write(path, source, header, stop)
                                         : ReportPdfWritten{0, WriterNotOpen()};
    // The stop matters only when the write also reports a problem. A stop that arrives after the
    // PDF was finished still counts as written. stop may be null, so it is tested before it is
    // read.
    if (!written.problem.empty() && stop && *stop) {
        return false;  // stopped: the caller tells it
    }
    if (!written.problem.empty()) {
        PrintCliLine(CannotWriteReport(path, written.problem));
        return false;
    }
    // English says "page" for one page only; both texts take every plural form of a language.
    const int pages = written.pages;
    // Each text is picked by the count, and %n is filled in by translate: 1 gives "report of 1
    // page", 3 gives "report of 3 pages".
    PrintCliNote(
        verbosity,
        ConsoleText(pages == 1
                        ? QCoreApplication::translate(
                              "CliReportPdf", "report of %n page written to %1", nullptr, pages)
                        : QCoreApplication::translate(
                              "CliReportPdf", "report of %n pages written to %1", nullptr, pages),
                    {path}));
    return true;
}

// Runs the write under RunStoppable, whose second callback sets the flag that the writer is
// handed. Both callbacks use local variables of this function by reference, so neither may run
// after RunStoppable has returned.
int WriteCliReportPdfUntilStopped(const std::string& path, const ReportSource& source,
                                  const ReportHeader& header, CliVerbosity verbosity, int failed) {
    std::atomic<bool> stop{false};
    bool written = false;
    const int stoppedBy =
        RunStoppable([&] { written = WriteCliReportPdf(path, source, header, verbosity, &stop); },
                     [&] { stop = true; });
    // A stop decides the exit status even when the PDF was completed; written only chooses which
    // line is told. WriteCliReportPdf stays silent about a write cut short by a stop, so this line
    // is the user's only word on it.
    if (stoppedBy != 0) {
        PrintCliLine(written ? ConsoleText(QCoreApplication::translate(
                                   "CliUploadTargets", "stopped; the saving had ended"))
                             : ConsoleText(QCoreApplication::translate(
                                               "CliUploadTargets",
                                               "stopped while saving; %1 left as it was"),
                                           {path}));
        return ExitStatusForSignal(stoppedBy);
    }
    // Reached only without a stop; the reason for a failure was already printed by
    // WriteCliReportPdf.
    return written ? 0 : failed;
}
