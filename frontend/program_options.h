// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options lumaro and lumaro-cli share: which serial ports to look for the meter on, and where
// to trace what is said on them. Both read them with the one option parser and check them here.

#include <string>
#include <vector>

#include "frontend/option_parser.h"

struct ProgramOptions {
    std::vector<std::string> ports;  // --port PATH, repeatable: these, in this order
    bool demo = false;               // --demo: an in-process simulated meter is the only port
    std::string trace;               // --trace FILE: the link trace for support, "" for none
};

// --port (repeatable), --demo and --trace, for a program's rules.
std::vector<OptionRule> MeterOptionRules();

// The shared options of a command line read against MeterOptionRules(), checked: an empty port
// or trace name, "--trace -" (no trace goes to standard output), --demo with --port. "" when they
// are sound, else the usage error.
std::string ReadProgramOptions(const CommandOptions& parsed, ProgramOptions* options);

// lumaro's help lines for the shared options (the library's too) and -h/-V.
std::string CommonOptionsHelp();
