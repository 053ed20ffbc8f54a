// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli: the headless front end over the same workers the window uses.

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_check.h"
#include "cli/cli_commands.h"
#include "cli/cli_interrupt.h"
#include "cli/cli_library.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/cli_report_pdf.h"
#include "cli/cli_upload_targets.h"
#include "frontend/console_text.h"
#include "frontend/library_choice.h"
#include "frontend/meter_ports.h"
#include "frontend/program_language.h"
#include "frontend/program_options.h"
#include "frontend/program_trace.h"
#include "frontend/qt_messages.h"
#include "frontend/standard_descriptors.h"
#include "frontend/stop_signal_lines.h"
#include "lumaro_version.h"
#include "report/report_language.h"
#include "tables/table_kinds.h"

namespace {

const OptionRule QUIET_OPTION = {"--quiet", 'q', false};

// The program's own options, before the command.
std::vector<OptionRule> ProgramRules() {
    std::vector<OptionRule> rules = MeterOptionRules();
    const std::vector<OptionRule> library = LibraryOptionRules();
    rules.insert(rules.end(), library.begin(), library.end());
    rules.insert(rules.end(), {QUIET_OPTION, HELP_OPTION, VERSION_OPTION});
    return rules;
}

using ConsoleJobRunner = int (*)(const CommandOptions& options, const SerialPortLister& ports,
                                 const LinkTracePtr& trace, CliVerbosity verbosity);

// The command table: the program's own commands, then every table's console jobs from the table
// registry, then report.
struct CliCommand {
    std::string name;
    ConsoleJobOptions options;
    // For the table's console jobs: the job and its runner.
    const ConsoleJob* job = nullptr;
    ConsoleJobRunner run = nullptr;
};

// The runner of each table's console job: lumaro-cli's own code, over its console port.
ConsoleJobRunner RunnerOf(const ConsoleJob& job) {
    static const struct {
        const char* name;
        ConsoleJobRunner run;
    } RUNNERS[] = {
        {"upload-power", RunUploadPowerCommand},
        {"upload-thresholds", RunUploadThresholdsCommand},
        {"set-threshold", RunSetThresholdCommand},
        {"write-thresholds", RunWriteThresholdsCommand},
        {"check", RunCheckCommand},
        {"presets", RunPresetsCommand},
    };
    for (const auto& runner : RUNNERS) {
        if (std::string_view(runner.name) == job.name) {
            return runner.run;
        }
    }
    return nullptr;
}

const char* const COMMAND_PORTS = "ports";
const char* const COMMAND_PROBE = "probe";
const char* const COMMAND_REPORT = "report";
const char* const COMMAND_LIBRARY = "library";

const std::vector<CliCommand>& CliCommands() {
    static const std::vector<CliCommand> commands = [] {
        std::vector<CliCommand> list = {{COMMAND_PORTS, ConsoleJobOptions::None},
                                        {COMMAND_PROBE, ConsoleJobOptions::None}};
        for (const TableKind* kind : TableKinds()) {
            for (const ConsoleJob& job : kind->consoleJobs) {
                list.push_back({job.name, job.options, &job, RunnerOf(job)});
            }
        }
        list.push_back({COMMAND_REPORT, ConsoleJobOptions::UploadTargets});
        list.push_back({COMMAND_LIBRARY, ConsoleJobOptions::None});
        return list;
    }();
    return commands;
}

const CliCommand* FindCommand(const std::string& name) {
    for (const CliCommand& command : CliCommands()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

// The options of a command, -h/--help included.
std::vector<OptionRule> CommandRules(const CliCommand& command) {
    std::vector<OptionRule> rules;
    if (command.options == ConsoleJobOptions::UploadTargets ||
        command.options == ConsoleJobOptions::JudgedUpload ||
        command.options == ConsoleJobOptions::Check) {
        rules = UploadOptionRules();
    } else if (command.options == ConsoleJobOptions::SavedTable) {
        rules = {{CLI_CSV_OPTION, 0, true}};
    }
    if (command.options == ConsoleJobOptions::JudgedUpload ||
        command.options == ConsoleJobOptions::Check) {
        const std::vector<OptionRule> check = CheckOptionRules();
        rules.insert(rules.end(), check.begin(), check.end());
    }
    rules.push_back(HELP_OPTION);
    return rules;
}

// "-1", "-0.5": a word that starts like a negative number.
bool IsNegativeNumber(const std::string& word) {
    return word.size() > 1 && word[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(word[1])) != 0 || word[1] == '.');
}

// A console job's lines of the help: its usage line, then its description in the language.
std::string ConsoleJobUsage(const ConsoleJob& job) {
    std::string usage = std::string("  ") + job.name;
    if (*job.synopsis != '\0') {
        usage += std::string(" ") + job.synopsis;
    }
    usage += "\n";
    const std::string text = ConsoleText(QCoreApplication::translate("ConsoleJob", job.help));
    std::string_view help = text;
    while (!help.empty()) {
        const size_t end = std::min(help.find('\n'), help.size());
        usage += "                   " + std::string(help.substr(0, end)) + "\n";
        help.remove_prefix(std::min(end + 1, help.size()));
    }
    return usage;
}

// The help on standard output: 0, or 1 when it did not arrive (said why).
int PrintUsage() {
    //: The head of lumaro-cli --help. Commands and options stay as they are; keep the
    //: descriptions at column 20 and the lines within 80 columns.
    std::string usage = ConsoleText(QCoreApplication::translate(
        "CliMain",
        "Usage: lumaro-cli [OPTION]... COMMAND [ARGUMENT]...\n"
        "Uploads, saves, reports and writes the data of a PON optical power meter.\n"
        "\n"
        "Commands:\n"
        "  ports            list the serial ports the meter is looked for on\n"
        "  probe            find the meter and print its port\n"));
    for (const CliCommand& command : CliCommands()) {
        if (command.job) {
            usage += ConsoleJobUsage(*command.job);
        }
    }
    //: The commands report and library in lumaro-cli --help: descriptions at column 20.
    usage += ConsoleText(QCoreApplication::translate(
        "CliMain",
        "  report --csv FILE --pdf FILE [HEADER]\n"
        "                   print the report of a table that either page saved to a PDF\n"
        "  library list [--since DATE] [--until DATE] [--search TEXT]\n"
        "               [--kind power|thresholds] [--trash] [--json]\n"
        "                   list the entries of the results library, newest first\n"
        "  library show ID [--csv FILE|-]\n"
        "                   show an entry (its meter, labels, which readings are new,\n"
        "                   its labels' history), or write its table as Save wrote it\n"
        "  library export ID --pdf FILE\n"
        "                   print an entry's report to a PDF\n"
        "  library label ID [--reading N] TEXT\n"
        "                   set the label of an entry, or of its reading N (from 1)\n"
        "  library name-meter KEY NAME\n"
        "                   name the meter behind KEY (its port's USB serial, else the\n"
        "                   port); its uploads carry the name (\"\" unnames it)\n"
        "  library compare ID1 ID2 [--drop DB]\n"
        "                   compare two power entries reading by reading, in dB; the\n"
        "                   readings that dropped by more than DB (1.0) first\n"
        "  library delete ID, library restore ID\n"
        "                   move an entry to the Trash (kept 30 days) and back\n"
        "  library check    check the whole library\n"
        "\n"));
    //: LIMITS in lumaro-cli --help; "LIMITS" names the options in the commands' usage lines
    //: and stays as it is, as do the options and the words Pass, Warn, Fail, High, LO, HI.
    usage += ConsoleText(QCoreApplication::translate(
        "CliMain",
        "LIMITS, what check and upload-power judge the readings against:\n"
        "  --thresholds FILE --set N\n"
        "                   set N (0-9) of a saved threshold CSV\n"
        "  --preset NAME    a preset (see presets), such as gpon-b+ or gpon-c+\n"
        "  --verdicts FILE  write the verdicts as an acceptance CSV (FILE - for standard\n"
        "                   output)\n"
        "  --strict         a Warn fails the check too\n"
        "The rule: Pass: Warn <= level <= Pass. Warn: Fail <= level < Warn.\n"
        "          Fail: below Fail or LO. High: above Pass or HI.\n"
        "\n"));
    //: HEADER in lumaro-cli --help: "HEADER" stays as it is (the commands' usage lines name it).
    usage += ConsoleText(QCoreApplication::translate(
        "CliMain",
        "HEADER, the texts at the head of a report (empty unless given):\n"
        "  --company TEXT   Company Name\n"
        "  --user TEXT      User Name\n"
        "  --note TEXT      Note\n"
        "\n"));
    //: The program's options in lumaro-cli --help: descriptions at column 20.
    usage += ConsoleText(QCoreApplication::translate(
        "CliMain",
        "Options, before the command:\n"
        "  --port PATH      look for the meter on this serial device (repeatable: these\n"
        "                   ports, in this order, replace the system's list)\n"
        "  --demo           use the built-in simulated meter as the only port\n"
        "  --trace FILE     write every frame to and from the meter, with times, to FILE\n"
        "                   (for support; lumaro-metersim --replay FILE answers from it)\n"
        "  --library URL    the results library: sqlite:PATH or\n"
        "                   postgresql://user@host[:port]/database (default:\n"
        "                   LUMARO_LIBRARY, else the setting library in\n"
        "                   ~/.config/lumaro/Lumaro.conf, else\n"
        "                   $XDG_DATA_HOME/lumaro/library.sqlite)\n"
        "  --no-library     do not store the upload in the library\n"
        "  -q, --quiet      print only errors\n"
        "  -h, --help       show this help\n"
        "  -V, --version    show the version\n"
        "\n"));
    usage += ConsoleText(QCoreApplication::translate(
        "CliMain",
        "Exit status: 0 done, 1 failed, 2 command line not understood, 3 a reading\n"
        "failed its check (Fail or High; with --strict also Warn), 130 or 143\n"
        "stopped by Ctrl+C or SIGTERM.\n"));
    return WriteCliStdout(usage) ? 0 : 1;
}

// Every message of Qt is the program's, and is shown as such, but for the runtime-folder notice.
void ForwardQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (IsRuntimeFolderNotice(message)) {
        return;
    }
    for (const QString& line : message.split(QLatin1Char('\n'))) {
        PrintCliLine(line.toStdString());
    }
}

// The program's level of the command line, its messages in the language installed; without
// the hint (hint false) for the first look, which touches no part of Qt unless the line is wrong.
CommandOptions ParseProgramLevel(const std::vector<std::string>& args, bool hint = true) {
    OptionReading programLevel;
    programLevel.stopAtOperand = true;
    programLevel.otherLevel = UploadOptionRules();
    for (const OptionRule& rule : CheckOptionRules()) {
        programLevel.otherLevel.push_back(rule);
    }
    if (!hint) {
        return ParseOptions(args, ProgramRules(), programLevel);
    }
    programLevel.otherLevelHint =
        QCoreApplication::translate("CliMain",
                                    "'%1' is an option of the commands: give it after the "
                                    "command")
            .toStdString();
    return ParseOptions(args, ProgramRules(), programLevel);
}

// The program's Qt application, kept to the program's end so that its last messages are in the
// language too.
struct CliApplication {
    int argc = 1;  // Qt's own options are not offered: the command line is ours alone
    std::unique_ptr<QCoreApplication> app;
};

// The command line read, the command run.
int RunCli(int argc, char** argv, CliApplication& application) {
    std::vector<std::string> args(argv, argv + argc);
    if (args.empty()) {
        args.push_back("lumaro-cli");
    }
    // The version line needs neither Qt nor a language: told at once, as cheap as it can be.
    if (const CommandOptions first = ParseProgramLevel(args, false);
        first.error.empty() && !first.Has(HELP_OPTION.name) && first.Has(VERSION_OPTION.name)) {
        std::printf("lumaro-cli %s\n", LUMARO_VERSION);
        return 0;
    }

    // Every other text in the locale's language (under C or POSIX as written), from the first
    // message on: Qt Core's application, which a command that draws a PDF swaps for the drawing
    // one.
    qInstallMessageHandler(ForwardQtMessage);
    std::unique_ptr<QCoreApplication>& app = application.app;
    app = std::make_unique<QCoreApplication>(application.argc, argv);
    const QString language = LanguageOfLocale(LocaleEnvironment::OfProcess());
    InstallLanguage(language);

    const CommandOptions program = ParseProgramLevel(args);
    if (!program.error.empty()) {
        return CliUsageError(program.error);
    }
    if (program.Has(HELP_OPTION.name)) {
        return PrintUsage();
    }
    ProgramOptions chosen;
    if (const std::string wrong = ReadProgramOptions(program, &chosen); !wrong.empty()) {
        return CliUsageError(wrong);
    }
    if (program.operands.empty()) {
        return CliUsageError(
            ConsoleText(QCoreApplication::translate("CliMain", "no command given")));
    }

    const std::string command = program.operands.front();
    const CliCommand* const known = FindCommand(command);
    if (!known) {
        return CliUsageError(
            ConsoleText(QCoreApplication::translate("CliMain", "unknown command '%1'"), {command}));
    }
    const std::vector<std::string> commandArgs(program.operands.begin(), program.operands.end());
    CommandOptions options;
    if (known->options == ConsoleJobOptions::Numbers && commandArgs.size() > 1 &&
        IsNegativeNumber(commandArgs[1])) {
        // Numbers, not options ("set-threshold -1 ..." is a wrong set).
        options.operands.assign(commandArgs.begin() + 1, commandArgs.end());
    } else {
        OptionReading commandLevel;
        commandLevel.stopAtOperand = true;
        commandLevel.where = command;
        commandLevel.otherLevel = ProgramRules();
        commandLevel.otherLevelHint =
            QCoreApplication::translate("CliMain",
                                        "'%1' is an option of lumaro-cli: give it before the "
                                        "command")
                .toStdString();
        options = ParseOptions(commandArgs, CommandRules(*known), commandLevel);
    }
    if (!options.error.empty()) {
        return CliUsageError(options.error);
    }
    if (options.Has(HELP_OPTION.name)) {
        return PrintUsage();
    }
    CliMeterIsDemo() = chosen.demo;
    if (const std::string wrong = ReadLibraryChoice(program, &CliLibrary()); !wrong.empty()) {
        return CliUsageError(wrong);
    }
    if ((command == COMMAND_PORTS || command == COMMAND_PROBE) && !options.operands.empty()) {
        return CliTakesNoArgument(command, options.operands.front());
    }

    const CliVerbosity verbosity =
        program.Has(QUIET_OPTION.name) ? CliVerbosity::ErrorsOnly : CliVerbosity::Notes;

    // A PDF needs fonts, and fonts a GUI application: the PDF writer's (none, told, when it
    // cannot be opened). The other commands run on Qt Core's.
    if (CommandAsksForPdf(command, options)) {
        app.reset();
        app.reset(MakeDrawingApplication(application.argc, argv));
        if (!app) {
            return 1;
        }
        InstallLanguage(language);
    }
    // The reports in the locale's language too.
    SetReportLanguage(ReportLanguage::Load(language, ProgramTranslationFile(language)));

    if (command == COMMAND_LIBRARY) {
        UnblockStopSignals();
        std::vector<std::string> libraryArgs = {command};
        libraryArgs.insert(libraryArgs.end(), options.operands.begin(), options.operands.end());
        return RunLibraryCommand(libraryArgs);
    }
    // No meter is needed to print a saved table.
    if (command == COMMAND_REPORT) {
        return RunReportCommand(options, verbosity);
    }

    // Nor to judge one.
    if (known->job && !known->job->usesMeter && known->run) {
        UnblockStopSignals();
        return known->run(options, {}, nullptr, verbosity);
    }

    if (const std::string clash = TraceTargetClash(chosen.trace, options); !clash.empty()) {
        return CliUsageError(command + ": " + clash);
    }
    std::shared_ptr<LinkTrace> trace;
    std::string traceError;
    if (!OpenProgramTrace(chosen, "lumaro-cli", &trace, &traceError)) {
        PrintCliLine(traceError);
        return 1;
    }
    MeterPorts meter;
    if (!ChooseMeterPorts(chosen, &meter)) {
        PrintCliLine(ConsoleText(
            QCoreApplication::translate("CliMain", "could not start the simulated meter")));
        return 1;
    }

    if (command == COMMAND_PORTS) {
        UnblockStopSignals();
        return RunPortsCommand(meter.ports);
    }
    if (command == COMMAND_PROBE) {
        // The probe ends by itself within seconds; a stop is told by the status.
        int status = 1;
        const int stoppedBy =
            RunStoppable([&] { status = RunProbeCommand(meter.ports, trace); }, [] {});
        return stoppedBy != 0 ? ExitStatusForSignal(stoppedBy) : status;
    }
    if (!known->run) {
        PrintCliLine(ConsoleText(
            QCoreApplication::translate("CliMain", "%1 has no runner in this lumaro-cli"),
            {command}));
        return 1;
    }
    return known->run(options, meter.ports, trace, verbosity);
}

}  // namespace

int main(int argc, char** argv) {
    // Its standard output is a result (a table, a list): lost in silence it would be a failure
    // told as success.
    OpenClosedStandardDescriptors(ClosedOutput::Refuses);
    // For the commands that let a stop signal end them as usual: the ports' settings go back.
    RestoreSerialLinesOnStopSignals();
    // Before any thread exists (the demo meter's, the link's watcher), so that only the command
    // waiting for them sees the stop signals.
    BlockStopSignals();
    CliApplication application;
    int status = RunCli(argc, argv, application);
    // A stop that came while no job waited for one (after the last of them) is still a stop.
    if (const int stop = TakeStopSignal(); stop != 0 && status == 0) {
        status = ExitStatusForSignal(stop);
    }
    // What went to standard output must have arrived: a full disk or a closed pipe is a failure.
    errno = 0;
    const bool failedBefore = std::ferror(stdout) != 0;
    if ((std::fflush(stdout) != 0 || failedBefore) && !CliStdoutFailureTold()) {
        PrintCliLine(ConsoleText(
            QCoreApplication::translate("CliOutput", "cannot write to standard output: %1"),
            {CliWriteFailure()}));
        return status == 0 ? 1 : status;
    }
    return status;
}
