// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_report_pdf.h"

#include "cli/cli_output.h"
#include "report/report_date.h"
#include "report/report_pdf.h"

namespace {

// The command that prints from a saved table always writes a PDF.
constexpr const char* CLI_REPORT_COMMAND = "report";

}  // namespace

std::vector<OptionRule> ReportOptionRules() {
    return {{CLI_PDF_OPTION, 0, true},
            {CLI_COMPANY_OPTION, 0, true},
            {CLI_USER_OPTION, 0, true},
            {CLI_NOTE_OPTION, 0, true}};
}

ReportHeader ReportHeaderFromOptions(const CommandOptions& options) {
    return ReportHeader{options.Value(CLI_COMPANY_OPTION), options.Value(CLI_USER_OPTION),
                        options.Value(CLI_NOTE_OPTION)};
}

bool CommandAsksForPdf(const std::string& command, const CommandOptions& options) {
    return command == CLI_REPORT_COMMAND || options.Has(CLI_PDF_OPTION);
}

namespace {

std::string CannotWriteReport(const std::string& path, const std::string& why) {
    return "Cannot write the report to " + path + ": " + why;
}

}  // namespace

std::string PdfTargetProblem(const std::string& path) {
    const ReportPdfResult result = CheckReportPdfTarget(path);
    return result == ReportPdfResult::Ok ? std::string()
                                         : CannotWriteReport(path, ReportPdfMessage(result));
}

bool WriteCliReportPdf(const std::string& path, const ReportSource& source,
                       const ReportHeader& header, CliVerbosity verbosity,
                       const std::atomic<bool>* stop) {
    const ReportPdfOutcome outcome = WriteReportPdf(path, source, header, ReportDateText(), stop);
    if (outcome.result != ReportPdfResult::Ok && stop && *stop) {
        return false;  // stopped: the caller tells it
    }
    if (outcome.result != ReportPdfResult::Ok) {
        PrintCliLine(CannotWriteReport(path, ReportPdfMessage(outcome)));
        return false;
    }
    PrintCliNote(verbosity, "report of " + std::to_string(outcome.pages) +
                                (outcome.pages == 1 ? " page" : " pages") + " written to " + path);
    return true;
}
