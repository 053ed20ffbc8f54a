// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_upload_targets.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "cli/cli_console_port.h"
#include "cli/cli_interrupt.h"
#include "cli/cli_report_pdf.h"
#include "files/safe_save.h"

namespace {

constexpr int CLI_FAILURE_STATUS = 1;

bool IsStdout(const std::string& path) {
    return path == CLI_STDOUT_NAME;
}

std::string TargetName(const std::string& path) {
    return IsStdout(path)
               ? ConsoleText(QCoreApplication::translate("CliUploadTargets", "standard output"))
               : path;
}

// Two files, for the lines that tell what became of them: "a.csv and a.pdf".
std::string BothFiles(const std::string& first, const std::string& second) {
    //: Two files: "a.csv and a.pdf"
    return ConsoleText(QCoreApplication::translate("CliUploadTargets", "%1 and %2"),
                       {first, second});
}

// "a.csv", "a.pdf" or "a.csv and a.pdf" (or "a.csv or a.pdf": none of them).
std::string JoinTargets(const UploadTargets& targets, bool either) {
    if (targets.csvPath.empty() || targets.pdfPath.empty()) {
        return TargetName(targets.csvPath) + targets.pdfPath;
    }
    const std::string csv = TargetName(targets.csvPath);
    //: Two files, neither of which was written: "nothing was written to a.csv or a.pdf"
    return either ? ConsoleText(QCoreApplication::translate("CliUploadTargets", "%1 or %2"),
                                {csv, targets.pdfPath})
                  : BothFiles(csv, targets.pdfPath);
}

// The table on standard output, for a pipe or a redirection; false, said why, when it failed.
bool WriteCsvToStdout(const std::string& bytes) {
    return WriteCliStdout(bytes, CliStdoutContent::Table);
}

}  // namespace

std::vector<OptionRule> UploadOptionRules() {
    std::vector<OptionRule> rules = ReportOptionRules();
    rules.push_back({CLI_CSV_OPTION, 0, true});
    return rules;
}

std::optional<UploadTargets> ReadUploadTargets(const char* command, const CommandOptions& options,
                                               int* exitStatus, bool judged) {
    UploadTargets targets{options.Value(CLI_CSV_OPTION), options.Value(CLI_PDF_OPTION),
                          ReportHeaderFromOptions(options)};
    const bool emptyName = (options.Has(CLI_CSV_OPTION) && targets.csvPath.empty()) ||
                           (options.Has(CLI_PDF_OPTION) && targets.pdfPath.empty());
    const std::string name = command;
    *exitStatus = CLI_USAGE_STATUS;
    if (!options.operands.empty()) {
        CliTakesNoArgument(name, options.operands.front());
        return std::nullopt;
    }
    if (emptyName || (!judged && targets.csvPath.empty() && targets.pdfPath.empty())) {
        CliUsageError(
            ConsoleText(QCoreApplication::translate("CliUploadTargets",
                                                    "%1 needs --csv FILE or --pdf FILE, or both"),
                        {name}));
        return std::nullopt;
    }
    if (IsStdout(targets.pdfPath)) {
        CliUsageError(
            name + ": " +
            ConsoleText(QCoreApplication::translate("CliUploadTargets",
                                                    "--pdf -: the report cannot go to standard "
                                                    "output (--csv - can); give a file name")));
        return std::nullopt;
    }
    if (!targets.csvPath.empty() && !targets.pdfPath.empty() && !IsStdout(targets.csvPath) &&
        IsSameFile(targets.csvPath, targets.pdfPath)) {
        CliUsageError(name + ": " +
                      ConsoleText(QCoreApplication::translate(
                          "CliUploadTargets", "--csv and --pdf name the same file")));
        return std::nullopt;
    }
    // A file that could not be written must be known before a long upload, not after it.
    const std::string problem = !targets.csvPath.empty() && !IsStdout(targets.csvPath)
                                    ? SaveTargetProblem(targets.csvPath)
                                    : std::string();
    const std::string pdfProblem =
        problem.empty() && !targets.pdfPath.empty() ? PdfTargetProblem(targets.pdfPath) : "";
    if (!problem.empty() || !pdfProblem.empty()) {
        PrintCliLine(problem.empty() ? pdfProblem : problem);
        *exitStatus = CLI_FAILURE_STATUS;
        return std::nullopt;
    }
    *exitStatus = 0;
    return targets;
}

std::string TraceTargetClash(const std::string& tracePath, const CommandOptions& options) {
    if (tracePath.empty()) {
        return "";
    }
    for (const char* option : {CLI_CSV_OPTION, CLI_PDF_OPTION, "--verdicts"}) {
        const std::string file = options.Value(option);
        if (!file.empty() && file != CLI_STDOUT_NAME && IsSameFile(tracePath, file)) {
            return ConsoleText(QCoreApplication::translate("CliUploadTargets",
                                                           "--trace and %1 name the same file"),
                               {option});
        }
    }
    return "";
}

int FinishUpload(const UploadTargets& targets, const UploadEnd& end,
                 const std::function<std::string()>& csvBytes, const ReportSource& report,
                 CliVerbosity verbosity) {
    // Nothing read: older files at the paths are worth more than empty ones.
    if (!end.readSomething) {
        if (end.stoppedBy != 0) {
            //: %1: "any record", "any set"; %2 the files
            PrintCliLine(ConsoleText(
                QCoreApplication::translate(
                    "CliUploadTargets", "stopped before %1 was read; nothing was written to %2"),
                {end.nothingRead, JoinTargets(targets, true)}));
            return ExitStatusForSignal(end.stoppedBy);
        }
        return CLI_FAILURE_STATUS;
    }
    bool written = true;
    if (IsStdout(targets.csvPath)) {
        // What went into the pipe cannot be taken back: a stop ends the program where it is.
        RunUnlessStopped(
            [&] { written = WriteCsvToStdout(csvBytes()); },
            [] {
                PrintCliLine(ConsoleText(QCoreApplication::translate(
                    "CliUploadTargets", "stopped; the table on standard output is cut short")));
            });
    }
    // A stop while the files are saved keeps each file that was not replaced yet as it was.
    std::atomic<bool> stopSaving{false};
    std::vector<std::string> kept;
    const int stoppedSaving = RunStoppable(
        [&] {
            if (!targets.csvPath.empty() && !IsStdout(targets.csvPath)) {
                const SaveOutcome saved = SaveWhole(targets.csvPath, csvBytes(), &stopSaving);
                if (saved.stopped) {
                    kept.push_back(targets.csvPath);
                } else if (saved.result != SaveResult::Ok) {
                    PrintCliLine(SaveFailureMessage(saved.result));
                    written = false;
                }
            }
            if (!targets.pdfPath.empty()) {
                const bool pdf = WriteCliReportPdf(targets.pdfPath, report, targets.header,
                                                   verbosity, &stopSaving);
                if (!pdf && stopSaving) {
                    kept.push_back(targets.pdfPath);
                }
                written = pdf && written;
            }
        },
        [&] { stopSaving = true; });
    if (stoppedSaving != 0) {
        std::string files;
        for (const std::string& file : kept) {
            files = files.empty() ? file : BothFiles(files, file);
        }
        PrintCliLine(kept.empty() ? ConsoleText(QCoreApplication::translate(
                                        "CliUploadTargets", "stopped; the saving had ended"))
                                  : ConsoleText(QCoreApplication::translate(
                                                    "CliUploadTargets",
                                                    "stopped while saving; %1 left as it was"),
                                                {files}));
        return ExitStatusForSignal(stoppedSaving);
    }
    if (!written) {
        return CLI_FAILURE_STATUS;
    }
    if (end.stoppedBy != 0) {
        //: %1: "the 12 records read so far"; %2 the files
        PrintCliLine(ConsoleText(
            QCoreApplication::translate("CliUploadTargets", "stopped; %1 are saved in %2"),
            {end.readSoFar, JoinTargets(targets, false)}));
        return ExitStatusForSignal(end.stoppedBy);
    }
    if (!end.complete) {
        // The cable pulled, the meter switched off: what came before is kept, and said where.
        //: %1: "the 12 records read so far"; %2 the files
        PrintCliLine(
            ConsoleText(QCoreApplication::translate("CliUploadTargets",
                                                    "the upload broke off; %1 are saved in %2"),
                        {end.readSoFar, JoinTargets(targets, false)}));
        return CLI_FAILURE_STATUS;
    }
    return 0;
}
