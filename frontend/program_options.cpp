// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/program_options.h"

#include <QCoreApplication>

#include "frontend/console_text.h"

#include "frontend/library_choice.h"

namespace {

// These names, dashes included, are also the keys the parsed values are looked up by, so rules and
// lookups share them.
constexpr const char* OPTION_PORT = "--port";
constexpr const char* OPTION_DEMO = "--demo";
constexpr const char* OPTION_TRACE = "--trace";

}  // namespace

std::vector<OptionRule> MeterOptionRules() {
    // The 0 means no one-letter form; only --port is repeatable, so a second --demo or --trace is
    // a usage error.
    return {{OPTION_PORT, 0, true, true}, {OPTION_DEMO, 0, false}, {OPTION_TRACE, 0, true}};
}

// Fills *options before checking it, so after a non-empty return it holds the refused values and
// must not be used. The first check that fails is the one told.
std::string ReadProgramOptions(const CommandOptions& parsed, ProgramOptions* options) {
    options->ports = parsed.Values(OPTION_PORT);
    options->demo = parsed.Has(OPTION_DEMO);
    options->trace = parsed.Value(OPTION_TRACE);
    for (const std::string& port : options->ports) {
        // An empty value can be given outright, as in --port "", and one among several good ports
        // refuses the whole command line.
        if (port.empty()) {
            return ConsoleText(
                QCoreApplication::translate("ProgramOptions", "--port needs a device path"));
        }
    }
    // Value() gives "" both for an absent option and for an empty value; Has() tells them apart,
    // so leaving --trace out is no error.
    if (parsed.Has(OPTION_TRACE) && options->trace.empty()) {
        return ConsoleText(
            QCoreApplication::translate("ProgramOptions", "--trace needs a file name"));
    }
    // Standard output carries a command's table; the trace is a file of its own.
    if (options->trace == "-") {
        return ConsoleText(QCoreApplication::translate(
            "ProgramOptions",
            "--trace -: the trace cannot go to standard output; give a file name"));
    }
    if (options->demo && !options->ports.empty()) {
        return ConsoleText(QCoreApplication::translate(
            "ProgramOptions", "--demo and --port cannot be used together"));
    }
    return "";
}

// The first text ends with a newline so that the library's lines, put between the two texts, start
// on their own line; a translation must keep it.
std::string CommonOptionsHelp() {
    //: lumaro --help, its options: descriptions at column 17, lines within 80 columns.
    return ConsoleText(QCoreApplication::translate(
               "ProgramOptions",
               "  --port PATH   look for the meter on this serial device (repeatable; these\n"
               "                ports, in this order, replace the system's list)\n"
               "  --demo        use the built-in simulated meter as the only port\n"
               "  --trace FILE  write every frame to and from the meter, with times, to FILE\n"
               "                (for support; lumaro-metersim --replay FILE answers from it)\n")) +
           LibraryOptionsHelp() +
           ConsoleText(QCoreApplication::translate("ProgramOptions",
                                                   "  -h, --help    show this help\n"
                                                   "  -V, --version show the version\n"));
}
