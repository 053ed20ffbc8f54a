// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli upload-thresholds, set-threshold and write-thresholds: the threshold page's Upload,
// Set and Save on the console, and the ten sets of a saved file written into a meter.

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_console_port.h"
#include "cli/cli_interrupt.h"
#include "cli/cli_library.h"
#include "cli/cli_options.h"
#include "cli/cli_upload_targets.h"
#include "job/number_text.h"
#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "tables/table_kinds.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_entry.h"
#include "threshold/threshold_job_port.h"
#include "threshold/threshold_report.h"
#include "threshold/threshold_table.h"
#include "threshold/threshold_upload.h"
#include "threshold/threshold_values.h"
#include "threshold/threshold_write_job.h"

namespace {

const char* const GROUP_NAMES[THRESHOLD_GROUPS] = {"1310nm", "1490nm", "1550nm"};

// The threshold page on the console. Its grid is a table of its own: the sets an upload hands
// over, or the limits a command writes, shown as the page shows them. Running the command is the
// user's answer to the page's question.
class ConsoleThresholdPort : public ConsoleJobPort<ThresholdJobPort> {
  public:
    explicit ConsoleThresholdPort(CliVerbosity verbosity)
        : ConsoleJobPort(QCoreApplication::translate("CliThresholds", "set %1 of %2"), verbosity) {}

    void ReplaceRows(const ThresholdRows& rows) override {
        m_table.ReplaceRows(rows);
        m_rowsReplaced = true;
    }
    void RecomputeValidity() override { m_table.RecomputeValidity(); }
    void RepaintGrid() override {}
    bool AskConfirmation(const std::string&, const std::string&) override { return true; }
    int FocusedRow() override { return m_focusedRow; }
    ThresholdRows ShownRows() override { return m_table.Rows(); }

    const ThresholdTable& Table() const { return m_table; }
    bool RowsReplaced() const { return m_rowsReplaced; }
    // The limits of one set, in the grid's column order, made the focused row.
    void PutSet(int set, const ThresholdLimits& limits) {
        ThresholdRows rows = m_table.Rows();
        rows[set].values = limits;
        m_table.ReplaceRows(rows);
        m_focusedRow = set;
    }

  private:
    ThresholdTable m_table;
    bool m_rowsReplaced = false;
    int m_focusedRow = 0;
};

// A whole argument that is a limit in dBm: a finite number in the C locale ("-24", "-23.5"), or
// "-inf", the 0 mW that an upload shows so (and a saved file may hold).
std::optional<double> ParseLimitArgument(const std::string& text) {
    if (text == "-inf") {
        return -std::numeric_limits<double>::infinity();
    }
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseSetArgument(const std::string& text) {
    int set = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), set);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || set < 0 ||
        set >= THRESHOLD_SETS) {
        return std::nullopt;
    }
    return set;
}

void ReportSetsOutOfOrder(const ThresholdTable& table, CliVerbosity verbosity) {
    for (int set = 0; set < THRESHOLD_ROWS; ++set) {
        for (int group = 0; group < THRESHOLD_GROUPS; ++group) {
            if (!table.IsGroupValid(set, group)) {
                //: %1 the set, %2 the wavelength (1310nm)
                PrintCliNote(verbosity,
                             ConsoleText(QCoreApplication::translate(
                                             "CliThresholds",
                                             "set %1, %2: the limits are not Pass > Warn > Fail"),
                                         {std::to_string(set), GROUP_NAMES[group]}));
            }
        }
    }
}

// Writes the set the port holds as its focused row, stoppable with Ctrl+C; the result, and the
// signal that stopped it (0 for none).
std::pair<ThresholdSetResult, int> WriteOneSet(MeterLink& link, const SerialPortLister& ports,
                                               ConsoleThresholdPort& port) {
    ThresholdSetResult result = ThresholdSetResult::NoAnswer;
    const int stoppedBy =
        port.RunStoppableJob(link, [&] { result = WriteThreshold(link, ports, port); });
    return {result, stoppedBy};
}

// What the window would refuse to write, refused before the meter is asked: the limits as the
// port's grid shows them.
bool RefuseUnwritableSets(const ConsoleThresholdPort& port, const std::vector<int>& sets) {
    const ThresholdTable& table = port.Table();
    const std::string refused = UnwritableLimitMessage(
        sets, [&table](int column, int row) { return table.CellText(column, row); });
    if (refused.empty()) {
        return false;
    }
    PrintCliLine(refused);
    return true;
}

// What a write had the meter confirm goes to the library, as the window's Set keeps it.
void StoreWriteEntry(const ConsoleThresholdPort& port, const ThresholdSetsOutcome& outcome,
                     const std::string& portPath, CliVerbosity verbosity) {
    if (outcome.confirmed > 0) {
        StoreUploadEntry(
            ThresholdWriteEntry(port.Table().Rows(), outcome, QString::fromStdString(portPath)),
            portPath, verbosity);
    }
}

}  // namespace

int RunUploadThresholdsCommand(const CommandOptions& options, const SerialPortLister& ports,
                               const LinkTracePtr& trace, CliVerbosity verbosity) {
    int status = 0;
    const std::optional<UploadTargets> targets =
        ReadUploadTargets("upload-thresholds", options, &status);
    if (!targets) {
        return status;
    }
    MeterLink link;
    link.SetTrace(trace);
    ConsoleThresholdPort port(verbosity);
    ThresholdUploadResult result = ThresholdUploadResult::MeterNotFound;
    const int stoppedBy =
        port.RunStoppableJob(link, [&] { result = UploadThresholds(link, ports, port); });
    const std::string portPath = link.PortPath();
    link.ClosePort();
    // The sets come whole at the end of an upload or not at all.
    if (port.RowsReplaced()) {
        ReportSetsOutOfOrder(port.Table(), verbosity);
    }
    const ThresholdTable& table = port.Table();
    const CellTextFn cellText = [&table](int column, int row) {
        return table.CellText(column, row);
    };
    const UploadEnd end{port.RowsReplaced(), result == ThresholdUploadResult::Success, stoppedBy,
                        ConsoleText(QCoreApplication::translate("CliThresholds", "the ten sets")),
                        ConsoleText(QCoreApplication::translate("CliThresholds", "any set"))};
    status = FinishUpload(
        *targets, end, [&] { return FormatThresholdCsv(cellText); },
        ThresholdReportSource(cellText), verbosity);
    if (end.readSomething) {
        LibraryEntry entry = ThresholdTableEntry(table.Rows());
        entry.source = QString::fromStdString(portPath);
        entry.end = UploadEntryEnd(end.complete, stoppedBy);
        StoreUploadEntry(std::move(entry), portPath, verbosity, &targets->header);
    }
    return status;
}

int RunSetThresholdCommand(const CommandOptions& options, const SerialPortLister& ports,
                           const LinkTracePtr& trace, CliVerbosity verbosity) {
    const std::vector<std::string>& args = options.operands;
    if (args.size() != 1 + THRESHOLD_LIMITS) {
        return CliUsageError(ConsoleText(QCoreApplication::translate(
            "CliThresholds",
            "set-threshold needs SET and nine limits in dBm: the 1310 nm Pass, Warn and "
            "Fail, then 1490 nm, then 1550 nm")));
    }
    const std::optional<int> set = ParseSetArgument(args[0]);
    if (!set) {
        return CliUsageError(
            ConsoleText(QCoreApplication::translate(
                            "CliThresholds", "the set must be a number from 0 to 9, not \"%1\""),
                        {args[0]}));
    }
    ThresholdLimits limits{};
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        const std::optional<double> value = ParseLimitArgument(args[1 + i]);
        if (!value) {
            return CliUsageError(
                ConsoleText(QCoreApplication::translate("CliThresholds",
                                                        "limit %1 is not a number in dBm: \"%2\""),
                            {std::to_string(i + 1), args[1 + i]}));
        }
        limits[i] = RoundToSingle(*value);
    }
    MeterLink link;
    link.SetTrace(trace);
    ConsoleThresholdPort port(verbosity);
    port.PutSet(*set, limits);
    if (RefuseUnwritableSets(port, {*set})) {
        return CLI_USAGE_STATUS;
    }
    const auto [result, stoppedBy] = WriteOneSet(link, ports, port);
    // What is known of a set that was sent: the stop cut it short, or the meter answered with
    // something else than a confirmation.
    ThresholdSetsOutcome outcome;
    outcome.result = result;
    outcome.sets = {*set};
    outcome.confirmed = result == ThresholdSetResult::Success ? 1 : 0;
    outcome.sentUnconfirmed =
        result == ThresholdSetResult::NoAnswer || result == ThresholdSetResult::NotConfirmed;
    if (stoppedBy != 0 || result == ThresholdSetResult::NotConfirmed) {
        PrintCliLine(ThresholdWriteSummary(outcome));
    }
    StoreWriteEntry(port, outcome, link.PortPath(), verbosity);
    if (stoppedBy != 0) {
        return ExitStatusForSignal(stoppedBy);
    }
    return result == ThresholdSetResult::Success ? 0 : 1;
}

int RunWriteThresholdsCommand(const CommandOptions& options, const SerialPortLister& ports,
                              const LinkTracePtr& trace, CliVerbosity verbosity) {
    const std::string csvPath = options.Value(CLI_CSV_OPTION);
    if (!options.operands.empty()) {
        return CliTakesNoArgument("write-thresholds", options.operands.front());
    }
    if (csvPath.empty()) {
        return CliUsageError(ConsoleText(
            QCoreApplication::translate("CliThresholds", "write-thresholds needs --csv FILE")));
    }
    if (csvPath == CLI_STDOUT_NAME) {
        return CliUsageError(
            std::string("write-thresholds: ") +
            ConsoleText(QCoreApplication::translate(
                "CliThresholds",
                "--csv -: the sets are read from a saved file, not from standard input; give its "
                "name")));
    }
    // The whole file is checked before the meter hears of it.
    const TableCsvReadResult read = ReadTableCsv(csvPath, TableFormats());
    if (!read.table) {
        PrintCliLine(csvPath + ": " + DescribeTableCsvError(read.error));
        return 1;
    }
    if (read.table->format != &THRESHOLD_CSV_FORMAT) {
        PrintCliLine(ConsoleText(QCoreApplication::translate(
                                     "CliThresholds", "%1 holds power records, not threshold sets"),
                                 {csvPath}));
        return 1;
    }
    ConsoleThresholdPort port(verbosity);
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        ThresholdLimits limits{};
        for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
            limits[i] = LimitFromText(read.table->CellText(THRESHOLD_COL_FIRST_LIMIT + i, set));
        }
        port.PutSet(set, limits);
    }
    const std::vector<int> sets = AllThresholdSets();
    if (RefuseUnwritableSets(port, sets)) {
        return 1;
    }
    MeterLink link;
    link.SetTrace(trace);
    ThresholdSetsOutcome outcome;
    const int stoppedBy =
        port.RunStoppableJob(link, [&] { outcome = WriteThresholdSets(link, ports, port, sets); });
    link.ClosePort();
    StoreWriteEntry(port, outcome, link.PortPath(), verbosity);
    if (stoppedBy != 0) {
        // The port keeps quiet once stopped: what was written is said here.
        PrintCliLine(ThresholdWriteSummary(outcome));
        return ExitStatusForSignal(stoppedBy);
    }
    if (outcome.result != ThresholdSetResult::Success) {
        return 1;
    }
    PrintCliNote(verbosity, ConsoleText(QCoreApplication::translate(
                                            "CliThresholds", "all ten sets of %1 were written"),
                                        {csvPath}));
    return 0;
}
