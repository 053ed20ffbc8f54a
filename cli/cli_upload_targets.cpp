#include "cli/cli_upload_targets.h"

#include "cli/cli_console_port.h"
#include "cli/cli_interrupt.h"
#include "cli/cli_options.h"
#include "cli/cli_report_pdf.h"
#include "csv/safe_save.h"

namespace {

constexpr int CLI_USAGE_STATUS = 2;
constexpr int CLI_FAILURE_STATUS = 1;

// "a.csv", "a.pdf" or "a.csv and a.pdf" (or "or"), for the lines that tell what became of them.
std::string JoinTargets(const UploadTargets& targets, const char* conjunction) {
    if (targets.csvPath.empty() || targets.pdfPath.empty()) {
        return targets.csvPath + targets.pdfPath;
    }
    return targets.csvPath + " " + conjunction + " " + targets.pdfPath;
}

}  // namespace

std::optional<UploadTargets> ReadUploadTargets(const char* command,
                                               const std::vector<std::string>& args,
                                               int* exitStatus) {
    std::vector<std::string> known = ReportOptionNames();
    known.push_back(CLI_CSV_OPTION);
    const CommandOptions options = ParseCommandOptions(args, known);
    UploadTargets targets{options.Value(CLI_CSV_OPTION), options.Value(CLI_PDF_OPTION),
                          ReportHeaderFromOptions(options)};
    const bool emptyName = (options.Has(CLI_CSV_OPTION) && targets.csvPath.empty()) ||
                           (options.Has(CLI_PDF_OPTION) && targets.pdfPath.empty());
    const std::string name = command;
    if (!options.error.empty() || emptyName ||
        (targets.csvPath.empty() && targets.pdfPath.empty())) {
        if (!options.error.empty()) {
            PrintCliLine(name + ": " + options.error);
        }
        PrintCliLine(name + " needs --csv FILE or --pdf FILE, or both");
        *exitStatus = CLI_USAGE_STATUS;
        return std::nullopt;
    }
    if (!targets.csvPath.empty() && !targets.pdfPath.empty() &&
        (NameSameFile(targets.csvPath, targets.pdfPath) ||
         IsSameFile(targets.csvPath, targets.pdfPath))) {
        PrintCliLine(name + ": --csv and --pdf name the same file");
        *exitStatus = CLI_USAGE_STATUS;
        return std::nullopt;
    }
    // A file that could not be written must be known before a long upload, not after it.
    const std::string problem =
        !targets.csvPath.empty() ? CsvSaveTargetProblem(targets.csvPath) : std::string();
    const std::string pdfProblem =
        problem.empty() && !targets.pdfPath.empty() ? PdfTargetProblem(targets.pdfPath) : "";
    if (!problem.empty() || !pdfProblem.empty()) {
        PrintCliLine(problem.empty() ? pdfProblem : problem);
        *exitStatus = CLI_FAILURE_STATUS;
        return std::nullopt;
    }
    return targets;
}

std::string TraceTargetClash(const std::string& tracePath, const std::vector<std::string>& args) {
    if (tracePath.empty()) {
        return "";
    }
    for (size_t i = 0; i < args.size(); ++i) {
        for (const char* option : {CLI_CSV_OPTION, CLI_PDF_OPTION}) {
            const std::string withValue = std::string(option) + "=";
            std::string file;
            if (args[i] == option && i + 1 < args.size()) {
                file = args[i + 1];
            } else if (args[i].rfind(withValue, 0) == 0) {
                file = args[i].substr(withValue.size());
            }
            if (!file.empty() && (NameSameFile(tracePath, file) || IsSameFile(tracePath, file))) {
                return std::string("--trace and ") + option + " name the same file";
            }
        }
    }
    return "";
}

int FinishUpload(const UploadTargets& targets, const UploadEnd& end,
                 const std::function<std::string()>& csvBytes, const ReportSource& report) {
    // Nothing read: older files at the paths are worth more than empty ones.
    if (!end.readSomething) {
        if (end.stoppedBy != 0) {
            PrintCliLine("stopped before " + end.nothingRead +
                         " was read; nothing was written to " + JoinTargets(targets, "or"));
            return ExitStatusForSignal(end.stoppedBy);
        }
        return CLI_FAILURE_STATUS;
    }
    bool written = true;
    if (!targets.csvPath.empty()) {
        const CsvSaveResult saved = SaveCsvFile(targets.csvPath, csvBytes());
        if (saved != CsvSaveResult::Ok) {
            PrintCliLine(CsvSaveMessage(saved));
            written = false;
        }
    }
    if (!targets.pdfPath.empty()) {
        written = WriteCliReportPdf(targets.pdfPath, report, targets.header) && written;
    }
    if (!written) {
        return CLI_FAILURE_STATUS;
    }
    if (end.stoppedBy != 0) {
        PrintCliLine("stopped; " + end.readSoFar + " are saved in " + JoinTargets(targets, "and"));
        return ExitStatusForSignal(end.stoppedBy);
    }
    return end.complete ? 0 : CLI_FAILURE_STATUS;
}
