// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options lumaro and lumaro-cli share: which serial ports to look for the meter on, and where
// to trace what is said on them.

#include <string>
#include <vector>

struct ProgramOptions {
    std::vector<std::string> ports;  // --port PATH, repeatable: these, in this order
    bool demo = false;               // --demo: an in-process simulated meter is the only port
    std::string trace;               // --trace FILE: the link trace for support, "" for none
    bool help = false;
    bool version = false;
    std::vector<std::string> rest;  // everything else, in order
    std::string error;              // set when the options could not be read
};

ProgramOptions ParseProgramOptions(int argc, char** argv);
std::string CommonOptionsHelp();
