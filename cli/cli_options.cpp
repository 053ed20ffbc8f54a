// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_options.h"

#include <getopt.h>

#include <algorithm>
#include <system_error>

namespace {

// getopt_long reports a long option by its index here, a letter by itself.
constexpr int CLI_LONG_BASE = 256;

// A one-letter option matches only as exactly two characters, so with letter 'q' the name "-q" is
// found but "-qx" is not. A letter of 0 means the rule has no short form. The pointer goes into
// rules, so it is good only while that vector is unchanged.
const CliOptionRule* FindRule(const std::vector<CliOptionRule>& rules, const std::string& name) {
    for (const CliOptionRule& rule : rules) {
        if (name == rule.name ||
            (name.size() == 2 && rule.letter != 0 && name[0] == '-' && name[1] == rule.letter)) {
            return &rule;
        }
    }
    return nullptr;
}

// The long options that begin with what was typed ("--co" for "--company").
int CountPrefixed(const std::vector<CliOptionRule>& rules, const std::string& typed) {
    return static_cast<int>(std::count_if(rules.begin(), rules.end(), [&](const CliOptionRule& s) {
        return std::string(s.name).rfind(typed, 0) == 0;
    }));
}

// The option as the user typed it, without a value given with "=".
std::string TypedName(const std::string& arg) {
    // Without "=", find gives npos and substr keeps the whole text. Only the first "=" counts:
    // "--csv=a=b" gives "--csv".
    return arg.substr(0, arg.find('='));
}

// The line for an option that is not one of rules.
std::string UnknownOptionError(const std::string& typed, const std::vector<CliOptionRule>& rules,
                               const std::vector<CliOptionRule>& wrongPlace, bool atCommand) {
    // getopt_long accepts an abbreviation that fits a single long option, so a prefix is ambiguous
    // only when two or more rules begin with it.
    if (typed.rfind("--", 0) == 0 && CountPrefixed(rules, typed) > 1) {
        return "option '" + typed + "' is ambiguous";
    }
    // The lookup here needs the full name or the letter; an abbreviation of an option from the
    // other place ends as unknown. The message shows the long name even when the letter was typed.
    if (const CliOptionRule* other = FindRule(wrongPlace, typed)) {
        return std::string("'") + other->name + "' is an option of " +
               (atCommand ? "lumaro-cli: give it before the command"
                          : "the commands: give it after the command");
    }
    return "unknown option '" + typed + "'";
}

}  // namespace

// An option that was not given and one given with an empty value both yield "", so callers that
// test for empty treat "--csv=" like a missing --csv.
std::string CommandOptions::Value(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

// Reads options up to the first operand and leaves the rest in operands for the caller.
// getopt_long takes args[0] as the program name and skips it, so real arguments must start at
// args[1]. On a mistake error is set and parsing ends at once: values may hold what was read
// before it, while operands stay empty.
CommandOptions ParseCliOptions(const std::vector<std::string>& args,
                               const std::vector<CliOptionRule>& rules,
                               const std::vector<CliOptionRule>& wrongPlace,
                               const std::string& where) {
    CommandOptions options;
    const std::string prefix = where.empty() ? "" : where + ": ";
    // '+': stop at the first operand; ':': report a missing value apart from an unknown option.
    std::string letters = "+:";
    std::vector<option> longOptions;
    for (size_t i = 0; i < rules.size(); ++i) {
        const CliOptionRule& rule = rules[i];
        // Each rule name must begin with "--", because getopt_long wants it without the dashes.
        // The index is carried in the returned code: rule 2 comes back as 258, and subtracting
        // CLI_LONG_BASE gives 2 again.
        longOptions.push_back({rule.name + 2, rule.takesValue ? required_argument : no_argument,
                               nullptr, CLI_LONG_BASE + static_cast<int>(i)});
        if (rule.letter != 0) {
            letters += rule.letter;
            letters += rule.takesValue ? ":" : "";
        }
    }
    // getopt_long finds the end of the table by this all-zero entry.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long takes non-const char pointers, so it gets copies. optarg points into them, so
    // copies must neither grow nor go away before the loop ends.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copies.size());

    opterr = 0;
    optind = 0;  // glibc: start afresh, also after an earlier parse
    for (;;) {
        const int found =
            getopt_long(argc, argv.data(), letters.c_str(), longOptions.data(), nullptr);
        if (found == -1) {
            break;
        }
        // The argument getopt_long just read, for the messages.
        const std::string last = optind - 1 < argc ? args[static_cast<size_t>(optind - 1)] : "";
        // optopt tells which option failed: a long option's code from 256 up, a letter below that,
        // or 0 for a long option that is unknown or ambiguous. Only in the last case must the name
        // be cut from the argument itself.
        if (found == '?' || found == ':') {
            const CliOptionRule* rule = nullptr;
            std::string typed;
            if (optopt >= CLI_LONG_BASE) {
                rule = &rules[static_cast<size_t>(optopt - CLI_LONG_BASE)];
                typed = rule->name;
            } else if (optopt != 0) {
                typed = std::string("-") + static_cast<char>(optopt);
                rule = FindRule(rules, typed);
            } else {
                typed = TypedName(last);
            }
            if (found == ':') {
                options.error = prefix + typed + " needs a value";
            } else if (rule != nullptr && !rule->takesValue) {
                options.error = prefix + rule->name + " takes no value";
            } else {
                options.error =
                    prefix + UnknownOptionError(typed, rules, wrongPlace, !where.empty());
            }
            return options;
        }
        const CliOptionRule& rule =
            found >= CLI_LONG_BASE ? rules[static_cast<size_t>(found - CLI_LONG_BASE)]
                                   : *FindRule(rules, std::string("-") + static_cast<char>(found));
        // The long name is the key however the option was typed, so a letter and its long form
        // count as the same option.
        const std::string name = rule.name;
        const std::string value = rule.takesValue && optarg ? optarg : "";
        // Handled before the duplicate check, since it may be repeated: ports keeps each value in
        // order, while values holds the last one.
        if (name == "--port") {
            options.ports.push_back(value);
            options.values[name] = value;
            continue;
        }
        if (options.Has(name)) {
            options.error = prefix + name + " is given twice";
            return options;
        }
        options.values[name] = value;
    }
    for (int i = optind; i < argc; ++i) {
        options.operands.push_back(args[static_cast<size_t>(i)]);
    }
    return options;
}
