// lumaro-cli: the headless front end over the same workers the window uses.

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "cli/cli_commands.h"
#include "cli/cli_interrupt.h"
#include "cli/cli_output.h"
#include "cli/cli_report_pdf.h"
#include "cli/cli_upload_targets.h"
#include "frontend/meter_ports.h"
#include "frontend/program_options.h"
#include "frontend/program_trace.h"
#include "lumaro_version.h"

namespace {

void PrintUsage(FILE* out) {
    std::fprintf(
        out,
        "Usage: lumaro-cli [--port PATH]... [--demo] [--trace FILE] COMMAND\n"
        "\n"
        "Commands:\n"
        "  ports            list the serial ports the meter is looked for on\n"
        "  probe            find the meter and print its port\n"
        "  upload-power [--csv FILE] [--pdf FILE] [HEADER]\n"
        "                   upload the stored power records; save them as CSV, print their\n"
        "                   report to an A4 PDF, or both\n"
        "  upload-thresholds [--csv FILE] [--pdf FILE] [HEADER]\n"
        "                   upload the ten threshold sets; save them as CSV, print their\n"
        "                   report to an A4 PDF, or both\n"
        "  set-threshold SET P1 W1 F1 P2 W2 F2 P3 W3 F3\n"
        "                   write threshold set SET (0-9): Pass, Warn and Fail in dBm for\n"
        "                   1310 nm, 1490 nm and 1550 nm\n"
        "  write-thresholds --csv FILE\n"
        "                   write the ten sets of a saved threshold CSV into the meter\n"
        "  report --csv FILE --pdf FILE [HEADER]\n"
        "                   print the report of a table that either page saved to an A4 PDF\n"
        "\n"
        "HEADER, the texts at the head of a report (empty unless given):\n"
        "  --company TEXT   Company Name\n"
        "  --user TEXT      User Name\n"
        "  --note TEXT      Note\n"
        "\n"
        "Options:\n%s",
        CommonOptionsHelp().c_str());
}

// A PDF needs fonts, and fonts a GUI application; a console needs no display for it.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, bool drawsPdf) {
    if (!drawsPdf) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    // Before any thread exists (the demo meter's, the link's watcher), so that only the command
    // waiting for them sees the stop signals.
    BlockStopSignals();
    const ProgramOptions options = ParseProgramOptions(argc, argv);
    if (!options.error.empty()) {
        PrintCliLine(options.error);
        PrintUsage(stderr);
        return 2;
    }
    if (options.help) {
        PrintUsage(stdout);
        return 0;
    }
    if (options.version) {
        std::printf("lumaro-cli %s\n", LUMARO_VERSION);
        return 0;
    }
    if (options.rest.empty()) {
        PrintUsage(stderr);
        return 2;
    }

    const std::string command = options.rest.front();
    const std::vector<std::string> args(options.rest.begin() + 1, options.rest.end());
    // Qt's own options are not offered: the command line is ours alone.
    int qtArgc = 1;
    const std::unique_ptr<QCoreApplication> app =
        MakeApplication(qtArgc, argv, ArgumentsAskForPdf(command, args));

    // No meter is needed to print a saved table.
    if (command == "report") {
        UnblockStopSignals();
        return RunReportCommand(args);
    }

    if (const std::string clash = TraceTargetClash(options.trace, args); !clash.empty()) {
        PrintCliLine(command + ": " + clash);
        return 2;
    }
    std::shared_ptr<LinkTrace> trace;
    std::string traceError;
    if (!OpenProgramTrace(options, "lumaro-cli", &trace, &traceError)) {
        PrintCliLine(traceError);
        return 1;
    }
    MeterPorts meter;
    if (!ChooseMeterPorts(options, &meter)) {
        PrintCliLine("could not start the simulated meter");
        return 1;
    }

    if (command == "ports" && args.empty()) {
        UnblockStopSignals();
        return RunPortsCommand(meter.ports);
    }
    if (command == "probe" && args.empty()) {
        UnblockStopSignals();
        return RunProbeCommand(meter.ports, trace);
    }
    if (command == "upload-power") {
        return RunUploadPowerCommand(args, meter.ports, trace);
    }
    if (command == "upload-thresholds") {
        return RunUploadThresholdsCommand(args, meter.ports, trace);
    }
    if (command == "set-threshold") {
        return RunSetThresholdCommand(args, meter.ports, trace);
    }
    if (command == "write-thresholds") {
        return RunWriteThresholdsCommand(args, meter.ports, trace);
    }
    PrintCliLine("unknown command or argument: " + command);
    PrintUsage(stderr);
    return 2;
}
