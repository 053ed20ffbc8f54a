// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way every program here reads its command line: getopt_long's, as Linux programs read
// theirs. A value is taken whole, whatever it starts with ("--note -h" is the note "-h"); "--"
// ends the options; a long option may be shortened to a unique beginning; each option at most
// once unless it is repeatable. A command line that cannot be read is told in one line, then
// "Try 'PROGRAM --help'.", and the program ends with USAGE_ERROR_STATUS.

#include <map>
#include <string>
#include <vector>

// The exit status of a command line that could not be read.
inline constexpr int USAGE_ERROR_STATUS = 2;

// An option as the parser knows it: its long name ("--csv"), its one-letter name (0 for none),
// whether it takes a value, and whether it may be given more than once.
struct OptionRule {
    const char* name;
    char letter;
    bool takesValue;
    bool repeatable = false;
};

// -h/--help and -V/--version, which every program takes.
inline constexpr OptionRule HELP_OPTION = {"--help", 'h', false};
inline constexpr OptionRule VERSION_OPTION = {"--version", 'V', false};

// How a command line is read beyond its rules.
struct OptionReading {
    // The first operand ends the options (it names a command whose options follow); otherwise
    // options and operands may come in any order.
    bool stopAtOperand = false;
    // The level's name for the messages ("" for the program, else the command).
    std::string where;
    // Options of the other level (the commands' for the program, the program's for a command),
    // so that one given on the wrong side says so: otherLevelHint, a line whose %1 is the option.
    std::vector<OptionRule> otherLevel;
    std::string otherLevelHint;
};

struct CommandOptions {
    // By long name ("--csv"): "" for a flag; every value, in order, of a repeatable option.
    std::map<std::string, std::vector<std::string>> values;
    std::vector<std::string> operands;  // the arguments that are not options, in order
    std::string error;                  // the usage error, one line, when not readable

    bool Has(const std::string& name) const { return values.count(name) != 0; }
    // "" when the option was not given.
    std::string Value(const std::string& name) const;
    // Every value of a repeatable option, in order; none when it was not given.
    std::vector<std::string> Values(const std::string& name) const;
};

// Reads args against rules, args[0] being the program's or the command's name as in argv.
CommandOptions ParseOptions(const std::vector<std::string>& args,
                            const std::vector<OptionRule>& rules,
                            const OptionReading& reading = {});

// A command line that could not be read: "program: line", then where to look, on stderr; returns
// USAGE_ERROR_STATUS.
int TellUsageError(const std::string& program, const std::string& line);
