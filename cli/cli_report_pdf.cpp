#include "cli/cli_report_pdf.h"

#include "cli/cli_output.h"
#include "report/report_date.h"
#include "report/report_pdf.h"

namespace {

// The command that prints from a saved table always writes a PDF.
constexpr const char* CLI_REPORT_COMMAND = "report";

}  // namespace

std::vector<std::string> ReportOptionNames() {
    return {CLI_PDF_OPTION, CLI_COMPANY_OPTION, CLI_USER_OPTION, CLI_NOTE_OPTION};
}

ReportHeader ReportHeaderFromOptions(const CommandOptions& options) {
    return ReportHeader{options.Value(CLI_COMPANY_OPTION), options.Value(CLI_USER_OPTION),
                        options.Value(CLI_NOTE_OPTION)};
}

bool ArgumentsAskForPdf(const std::string& command, const std::vector<std::string>& args) {
    if (command == CLI_REPORT_COMMAND) {
        return true;
    }
    const std::string withValue = std::string(CLI_PDF_OPTION) + "=";
    for (const std::string& arg : args) {
        if (arg == CLI_PDF_OPTION || arg.rfind(withValue, 0) == 0) {
            return true;
        }
    }
    return false;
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
                       const ReportHeader& header) {
    const ReportPdfOutcome outcome = WriteReportPdf(path, source, header, ReportDateText());
    if (outcome.result != ReportPdfResult::Ok) {
        PrintCliLine(CannotWriteReport(path, ReportPdfMessage(outcome)));
        return false;
    }
    PrintCliLine("report of " + std::to_string(outcome.pages) +
                 (outcome.pages == 1 ? " page" : " pages") + " written to " + path);
    return true;
}
