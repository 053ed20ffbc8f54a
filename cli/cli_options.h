// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// lumaro-cli's command line, read with getopt_long as Linux programs read theirs: the program's
// options come before the command, the command's after it; a value is taken whole, whatever it
// starts with ("--note -h" is the note "-h"); "--" ends the options; each option at most once.

#include <map>
#include <string>
#include <vector>

// The option naming a command's CSV file.
inline constexpr const char* CLI_CSV_OPTION = "--csv";
// The file name that stands for standard output.
inline constexpr const char* CLI_STDOUT_NAME = "-";

// An option as the parser knows it: its long name ("--csv"), its one-letter name (0 for none), and
// whether it takes a value.
struct CliOptionRule {
    const char* name;
    char letter;
    bool takesValue;
};

struct CommandOptions {
    std::map<std::string, std::string> values;  // by long name ("--csv"); "" for a flag
    std::vector<std::string> operands;          // the arguments that are not options, in order
    std::vector<std::string> ports;             // every --port, in order (the one repeatable)
    std::string error;                          // the usage error, one line, when not readable

    bool Has(const std::string& name) const { return values.count(name) != 0; }
    // "" when the option was not given.
    std::string Value(const std::string& name) const;
};

// Reads args against rules, args[0] being the program's or the command's name as in argv. Reading
// stops at the first operand: the rest are operands.
// wrongPlace names options of the other level (those of the commands for the program, the
// program's for a command), so that one given on the wrong side of the command says so; where
// names the level for the messages ("" for the program, else the command).
CommandOptions ParseCliOptions(const std::vector<std::string>& args,
                               const std::vector<CliOptionRule>& rules,
                               const std::vector<CliOptionRule>& wrongPlace,
                               const std::string& where);

