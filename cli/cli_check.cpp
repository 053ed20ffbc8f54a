// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli check --csv FILE LIMITS, presets, and the judgement upload-power makes with LIMITS.

#include "cli/cli_check.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_presets.h"
#include "acceptance/acceptance_report.h"
#include "cli/cli_commands.h"
#include "cli/cli_report_pdf.h"
#include "csv/table_csv_reader.h"
#include "files/safe_save.h"
#include "power/power_csv.h"
#include "tables/table_kinds.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_table.h"

namespace {

// Ends a command that was well formed but could not do its work: a file that does not read, a
// target that cannot be written, limits that are not in order. A wrong command line ends with
// CLI_USAGE_STATUS instead, and a table that was judged and did not pass with
// CLI_CHECK_FAILED_STATUS, so a script can tell the three apart. ReadCheckPlan settles the options
// and limits first, and RunCheck then judges and writes by that plan.
constexpr int CLI_FAILURE_STATUS = 1;

bool IsStdout(const std::string& path) {
    return path == CLI_STDOUT_NAME;
}

// "3" → 3; anything but one digit 0..9 → nullopt.
std::optional<int> SetNumber(const std::string& text) {
    // The length is tested first, so text[0] is read only when there is exactly one character: "",
    // "10" and "-1" all give nullopt.
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
        return std::nullopt;
    }
    return text[0] - '0';
}

// The presets, each file that does not read named once.
std::vector<AcceptanceLimits> LoadPresetsTelling() {
    PresetLoad load = LoadPresets(PresetFolders());
    // A preset file that does not read is only reported; the presets that did read are still
    // returned.
    for (const std::string& problem : load.problems) {
        PrintCliLine(
            ConsoleText(QCoreApplication::translate("CliCheck", "preset not read: %1"), {problem}));
    }
    // A member of a local is not moved from on return by itself; without std::move the vector
    // would be copied.
    return std::move(load.presets);
}

// The table of a saved file of that format, or why not: cannotRead, translated, %1 the file and
// %2 why.
std::optional<TableCsv> ReadSaved(const std::string& path, const TableCsvFormat& format,
                                  const QString& cannotRead) {
    // ReadTableCsv takes a list of formats; a list of one asks for this kind of table alone.
    const TableCsvFormat* const formats[] = {&format};
    TableCsvReadResult read = ReadTableCsv(path, formats);
    // The reason is printed here, so a caller that gets nullopt only has to choose its exit
    // status.
    if (!read.table) {
        PrintCliLine(ConsoleText(cannotRead, {path, DescribeTableCsvError(read.error)}));
        return std::nullopt;
    }
    return std::move(read.table);
}

bool WriteToStdout(const std::string& bytes) {
    // Cleared first, so that an errno left by some earlier call is not taken for the cause of this
    // failure.
    errno = 0;
    // fwrite may only fill the buffer. The flush pushes the bytes out, so that a full disk or a
    // closed pipe shows here, while the exit status can still tell of it.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
                         std::fflush(stdout) == 0;
    if (!written) {
        PrintCliLine(
            ConsoleText(QCoreApplication::translate(
                            "CliCheck", "cannot write the verdicts to standard output: %1"),
                        {CliWriteFailure()}));
        CliStdoutFailureTold() = true;
    }
    return written;
}

}  // namespace

// The last field is true for the four options whose value ReadCheckPlan reads, and false for
// --strict, which is only tested for presence. AsksForCheck walks the same list, so an option
// added here also counts there as asking for a check.
std::vector<OptionRule> CheckOptionRules() {
    return {{CLI_THRESHOLDS_OPTION, 0, true},
            {CLI_SET_OPTION, 0, true},
            {CLI_PRESET_OPTION, 0, true},
            {CLI_VERDICTS_OPTION, 0, true},
            {CLI_STRICT_OPTION, 0, false}};
}

// One of the options is enough, even one that cannot stand alone: --strict by itself gives true,
// and ReadCheckPlan then refuses it because no limits were named.
bool AsksForCheck(const CommandOptions& options) {
    for (const OptionRule& rule : CheckOptionRules()) {
        if (options.Has(rule.name)) {
            return true;
        }
    }
    return false;
}

// Tests the options against each other before it loads any limits, and checks the verdicts target
// last. On nullopt the reason has been printed and *exitStatus holds the status to end with; with
// a plan it is 0. exitStatus must not be null. It is set ahead of each group of tests, so a new
// early return takes the status in force at that point.
std::optional<CheckPlan> ReadCheckPlan(const std::string& command, const CommandOptions& options,
                                       const std::string& pdfPath, int* exitStatus) {
    *exitStatus = CLI_USAGE_STATUS;
    const bool fromFile = options.Has(CLI_THRESHOLDS_OPTION) || options.Has(CLI_SET_OPTION);
    const bool fromPreset = options.Has(CLI_PRESET_OPTION);
    // Equal means both or neither. Either half of the file pair counts as fromFile, so --set 3
    // with --preset is refused as both, while --set 3 alone passes here and is caught by the next
    // test.
    if (fromFile == fromPreset) {
        CliUsageError(
            fromFile
                ? command + ": " +
                      ConsoleText(QCoreApplication::translate(
                          "CliCheck", "give --thresholds FILE --set N or --preset NAME, not both"))
                : ConsoleText(
                      QCoreApplication::translate(
                          "CliCheck", "%1 needs --thresholds FILE --set N or --preset NAME"),
                      {command}));
        return std::nullopt;
    }
    if (fromFile && !(options.Has(CLI_THRESHOLDS_OPTION) && options.Has(CLI_SET_OPTION))) {
        CliUsageError(command + ": " +
                      ConsoleText(QCoreApplication::translate(
                          "CliCheck", "--thresholds FILE and --set N go together")));
        return std::nullopt;
    }
    // Parsed for a preset too, where the result is ignored. With a file, a bad number returns just
    // below, which is what lets *set be read further down.
    const std::optional<int> set = SetNumber(options.Value(CLI_SET_OPTION));
    if (fromFile && !set) {
        CliUsageError(
            command + ": " +
            ConsoleText(QCoreApplication::translate(
                            "CliThresholds", "the set must be a number from 0 to 9, not \"%1\""),
                        {options.Value(CLI_SET_OPTION)}));
        return std::nullopt;
    }
    CheckPlan plan;
    plan.verdictsPath = options.Value(CLI_VERDICTS_OPTION);
    plan.pdfPath = pdfPath;
    plan.header = ReportHeaderFromOptions(options);
    plan.strict = options.Has(CLI_STRICT_OPTION);
    // Later steps take an empty verdictsPath to mean that no verdicts are wanted, so an option
    // given with an empty name has to be refused here or it would be silently ignored.
    if (options.Has(CLI_VERDICTS_OPTION) && plan.verdictsPath.empty()) {
        CliUsageError(command + ": " +
                      ConsoleText(QCoreApplication::translate(
                          "CliCheck", "--verdicts needs a file name (- for standard output)")));
        return std::nullopt;
    }
    const std::string thresholds = options.Value(CLI_THRESHOLDS_OPTION);
    // Saving the verdicts over one of these would lose it. Empty names and standard output are
    // skipped, since neither is a file to compare.
    for (const std::string& other : {options.Value(CLI_CSV_OPTION), thresholds, pdfPath}) {
        if (!plan.verdictsPath.empty() && !IsStdout(plan.verdictsPath) && !other.empty() &&
            !IsStdout(other) && IsSameFile(plan.verdictsPath, other)) {
            CliUsageError(
                command + ": " +
                ConsoleText(QCoreApplication::translate(
                    "CliCheck", "--verdicts names a file the command also reads or writes")));
            return std::nullopt;
        }
    }
    // Two CSV tables in one stream could not be told apart by whoever reads it.
    if (IsStdout(plan.verdictsPath) && IsStdout(options.Value(CLI_CSV_OPTION))) {
        CliUsageError(
            command + ": " +
            ConsoleText(QCoreApplication::translate(
                "CliCheck", "--csv - and --verdicts - cannot both go to standard output")));
        return std::nullopt;
    }

    if (fromPreset) {
        // An unknown name still ends with the usage status set at the top. The limits are copied
        // into the plan, because this vector ends with the block.
        const std::vector<AcceptanceLimits> presets = LoadPresetsTelling();
        const std::string name = options.Value(CLI_PRESET_OPTION);
        const AcceptanceLimits* preset = FindPreset(presets, name);
        if (!preset) {
            //: %2 the presets' names, "gpon-b+, gpon-c+", or "none"
            CliUsageError(
                command + ": " +
                ConsoleText(
                    QCoreApplication::translate("CliCheck", "no preset \"%1\"; the presets are %2"),
                    {name, presets.empty()
                               ? ConsoleText(QCoreApplication::translate("CliCheck", "none"))
                               : PresetNames(presets)}));
            return std::nullopt;
        }
        plan.limits = *preset;
    } else {
        *exitStatus = CLI_FAILURE_STATUS;
        const std::optional<TableCsv> sets = ReadSaved(
            thresholds, THRESHOLD_CSV_FORMAT,
            QCoreApplication::translate("CliCheck", "Cannot read the threshold sets %1: %2"));
        if (!sets) {
            return std::nullopt;
        }
        plan.limits = LimitsOfThresholdSet(
            [&](int column, int row) { return sets->CellText(column, row); }, *set);
    }

    *exitStatus = CLI_FAILURE_STATUS;
    // Tested before the plan is handed back, so that an unusable target stops the command before
    // RunCheck judges or prints anything. An empty problem text means there is none.
    if (!plan.verdictsPath.empty() && !IsStdout(plan.verdictsPath)) {
        if (const std::string problem = SaveTargetProblem(plan.verdictsPath); !problem.empty()) {
            PrintCliLine(problem);
            return std::nullopt;
        }
    }
    *exitStatus = 0;
    return plan;
}

// Judges the table, prints the summary, then writes the verdicts and the PDF if the plan names
// them. A failed write decides the exit status ahead of the judgement: a table that fails its
// limits still ends with CLI_FAILURE_STATUS if an output could not be written.
int RunCheck(const CheckPlan& plan, const CellTextFn& powerCells, int rows,
             CliVerbosity verbosity) {
    // Shared, because the report source is given the same result that this function goes on
    // reading for its exit status.
    const auto result =
        std::make_shared<const AcceptanceResult>(CheckPowerTable(powerCells, rows, plan.limits));
    // Has to come before any output: limits out of order give no verdict worth printing or saving.
    if (const std::string unordered = NotInOrderMessage(result->limits, result->summary);
        !unordered.empty()) {
        PrintCliLine(ConsoleText(
            QCoreApplication::translate("CliCheck", "Cannot judge: %1; nothing written"),
            {unordered}));
        return CLI_FAILURE_STATUS;
    }
    std::vector<std::string> lines = AcceptanceSummaryLines(*result);
    // Drops as many lines from the end as RULE_LINES has: of 12 lines with 3 rules, the first 9
    // stay. The list must hold at least that many, as the unsigned subtraction would wrap round.
    lines.resize(lines.size() - RULE_LINES.size());
    for (const std::string& line : lines) {
        // With the verdicts on standard output, a summary printed there would end up inside the
        // CSV.
        if (IsStdout(plan.verdictsPath)) {
            PrintCliNote(verbosity, line);
        } else {
            std::printf("%s\n", line.c_str());
        }
    }

    bool written = true;
    if (IsStdout(plan.verdictsPath)) {
        written = WriteToStdout(FormatAcceptanceCsv(powerCells, *result));
    } else if (!plan.verdictsPath.empty()) {
        const SaveResult saved =
            SaveWhole(plan.verdictsPath, FormatAcceptanceCsv(powerCells, *result)).result;
        if (saved != SaveResult::Ok) {
            PrintCliLine(SaveFailureMessage(saved));
            written = false;
        } else {
            PrintCliNote(verbosity, ConsoleText(QCoreApplication::translate(
                                                    "CliCheck", "verdicts written to %1"),
                                                {plan.verdictsPath}));
        }
    }
    if (!plan.pdfPath.empty()) {
        // The call stands to the left of && so that the PDF is written even when the verdicts
        // failed; the other way round, a false written would skip it.
        written = WriteCliReportPdf(plan.pdfPath, AcceptanceReportSource(powerCells, result),
                                    plan.header, verbosity) &&
                  written;
    }
    if (!written) {
        return CLI_FAILURE_STATUS;
    }
    const AcceptanceSummary& s = result->summary;
    // Readings too high fail just as those counted in fail do; warnings count only under --strict.
    // With fail 0, high 0 and warn 2 the status is 0, or CLI_CHECK_FAILED_STATUS when strict.
    const bool failed = s.fail + s.high > 0 || (plan.strict && s.warn > 0);
    return failed ? CLI_CHECK_FAILED_STATUS : 0;
}

// Works on a saved table, so the port lister and the link trace go unused. Options, limits and
// both targets are checked before the power table is read, and nothing is written until it has
// been.
int RunCheckCommand(const CommandOptions& options, const SerialPortLister&, const LinkTracePtr&,
                    CliVerbosity verbosity) {
    if (!options.operands.empty()) {
        return CliTakesNoArgument("check", options.operands.front());
    }
    const std::string csvPath = options.Value(CLI_CSV_OPTION);
    const std::string pdfPath = options.Value(CLI_PDF_OPTION);
    if (csvPath.empty()) {
        return CliUsageError(ConsoleText(QCoreApplication::translate(
            "CliCheck", "check needs --csv FILE, a saved power table")));
    }
    // This also means that the test in ReadCheckPlan for two tables on standard output cannot
    // apply to this command.
    if (IsStdout(csvPath) || IsStdout(pdfPath)) {
        return CliUsageError(ConsoleText(QCoreApplication::translate(
            "CliCheck", "check reads a saved file and writes files: give their names")));
    }
    if (options.Has(CLI_PDF_OPTION) && pdfPath.empty()) {
        return CliUsageError("check: " + ConsoleText(QCoreApplication::translate(
                                             "CliCheck", "--pdf needs a file name")));
    }
    if (!pdfPath.empty() && IsSameFile(csvPath, pdfPath)) {
        return CliUsageError(
            "check: " +
            ConsoleText(QCoreApplication::translate(
                "CliCheck", "--csv and --pdf name the same file; the table would be lost")));
    }
    int status = 0;
    // pdfPath goes along so that --verdicts can be compared with it; status is filled in whenever
    // no plan comes back.
    const std::optional<CheckPlan> plan = ReadCheckPlan("check", options, pdfPath, &status);
    if (!plan) {
        return status;
    }
    if (!pdfPath.empty()) {
        if (const std::string problem = PdfTargetProblem(pdfPath); !problem.empty()) {
            PrintCliLine(problem);
            return CLI_FAILURE_STATUS;
        }
    }
    const std::optional<TableCsv> power =
        ReadSaved(csvPath, POWER_CSV_FORMAT,
                  QCoreApplication::translate("CliCheck", "Cannot read the power table %1: %2"));
    if (!power) {
        return CLI_FAILURE_STATUS;
    }
    // The lambda reads power by reference and is valid only while this function runs. RunCheck
    // uses it for the judgement, the verdicts and the report.
    return RunCheck(
        *plan, [&](int column, int row) { return power->CellText(column, row); }, power->RowCount(),
        verbosity);
}

// Prints each name at the margin and its limits indented below, one line per wavelength. Files
// that do not read are reported but leave the status at 0, as does having no presets at all.
int RunPresetsCommand(const CommandOptions& options, const SerialPortLister&, const LinkTracePtr&,
                      CliVerbosity) {
    if (!options.operands.empty()) {
        return CliTakesNoArgument("presets", options.operands.front());
    }
    const std::vector<AcceptanceLimits> presets = LoadPresetsTelling();
    for (const AcceptanceLimits& preset : presets) {
        std::printf("%s\n", preset.name.c_str());
        for (int w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
            std::printf("  %s\n", LimitsText(preset, w).c_str());
        }
    }
    return 0;
}
