// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/program_options.h"

#include "frontend/library_choice.h"

namespace {

constexpr const char* OPTION_PORT = "--port";
constexpr const char* OPTION_DEMO = "--demo";
constexpr const char* OPTION_TRACE = "--trace";

}  // namespace

std::vector<OptionRule> MeterOptionRules() {
    return {{OPTION_PORT, 0, true, true}, {OPTION_DEMO, 0, false}, {OPTION_TRACE, 0, true}};
}

std::string ReadProgramOptions(const CommandOptions& parsed, ProgramOptions* options) {
    options->ports = parsed.Values(OPTION_PORT);
    options->demo = parsed.Has(OPTION_DEMO);
    options->trace = parsed.Value(OPTION_TRACE);
    for (const std::string& port : options->ports) {
        if (port.empty()) {
            return "--port needs a device path";
        }
    }
    if (parsed.Has(OPTION_TRACE) && options->trace.empty()) {
        return "--trace needs a file name";
    }
    // Standard output carries a command's table; the trace is a file of its own.
    if (options->trace == "-") {
        return "--trace -: the trace cannot go to standard output; give a file name";
    }
    if (options->demo && !options->ports.empty()) {
        return "--demo and --port cannot be used together";
    }
    return "";
}

std::string CommonOptionsHelp() {
    return "  --port PATH   look for the meter on this serial device (repeatable; these\n"
           "                ports, in this order, replace the system's list)\n"
           "  --demo        use the built-in simulated meter as the only port\n"
           "  --trace FILE  write every frame to and from the meter, with times, to FILE\n"
           "                (for support; lumaro-metersim --replay FILE answers from it)\n" +
           LibraryOptionsHelp() +
           "  -h, --help    show this help\n"
           "  -V, --version show the version\n";
}
