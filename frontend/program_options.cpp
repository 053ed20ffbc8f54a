// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/program_options.h"

#include <string_view>

namespace {

constexpr std::string_view TRACE_OPTION_PREFIX = "--trace=";

}  // namespace

ProgramOptions ParseProgramOptions(int argc, char** argv) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port") {
            if (i + 1 >= argc) {
                options.error = "--port needs a device path";
                return options;
            }
            options.ports.push_back(argv[++i]);
        } else if (arg.rfind("--port=", 0) == 0) {
            options.ports.push_back(arg.substr(7));
        } else if (arg == "--trace" || arg.rfind(TRACE_OPTION_PREFIX, 0) == 0) {
            const bool separate = arg == "--trace";
            options.trace = !separate      ? arg.substr(TRACE_OPTION_PREFIX.size())
                            : i + 1 < argc ? argv[++i]
                                           : "";
            if (options.trace.empty()) {
                options.error = "--trace needs a file name";
                return options;
            }
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            options.rest.push_back(arg);
        }
    }
    if (options.demo && !options.ports.empty()) {
        options.error = "--demo and --port cannot be used together";
    }
    return options;
}

std::string CommonOptionsHelp() {
    return "  --port PATH   look for the meter on this serial device (repeatable; these\n"
           "                ports, in this order, replace the system's list)\n"
           "  --demo        use the built-in simulated meter as the only port\n"
           "  --trace FILE  write every frame to and from the meter, with times, to FILE\n"
           "                (for support; lumaro-metersim --replay FILE answers from it)\n"
           "  --help        show this help\n"
           "  --version     show the version\n";
}
