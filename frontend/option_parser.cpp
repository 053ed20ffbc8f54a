// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/option_parser.h"

#include <getopt.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

#include "frontend/console_text.h"

namespace {

// getopt_long reports a long option by its index here, a letter by itself.
constexpr int LONG_OPTION_BASE = 256;

// Matches a whole long name, or a dash and one letter; a rule with letter 0 has no short form. The
// result points into rules and is valid only while that vector is unchanged.
const OptionRule* FindRule(const std::vector<OptionRule>& rules, const std::string& name) {
    for (const OptionRule& rule : rules) {
        if (name == rule.name ||
            (name.size() == 2 && rule.letter != 0 && name[0] == '-' && name[1] == rule.letter)) {
            return &rule;
        }
    }
    return nullptr;
}

// The long options that begin with what was typed ("--co" for "--company").
int CountPrefixed(const std::vector<OptionRule>& rules, const std::string& typed) {
    return static_cast<int>(std::count_if(rules.begin(), rules.end(), [&](const OptionRule& s) {
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        return std::string(s.name).rfind(typed, 0) == 0;
    }));
}

// The option as the user typed it, without a value given with "=".
std::string TypedName(const std::string& arg) {
    // Without "=" find gives npos, and substr then keeps the whole argument.
    return arg.substr(0, arg.find('='));
}

// The line for an option that is not one of rules.
std::string UnknownOptionError(const std::string& typed, const std::vector<OptionRule>& rules,
                               const OptionReading& reading) {
    // getopt_long reports an ambiguous prefix and an unknown long option alike, so counting the
    // matches tells them apart: with --library and --list as rules, "--li" counts 2.
    if (typed.rfind("--", 0) == 0 && CountPrefixed(rules, typed) > 1) {
        return ConsoleText(QCoreApplication::translate("OptionParser", "option '%1' is ambiguous"),
                           {typed});
    }
    if (const OptionRule* other = FindRule(reading.otherLevel, typed)) {
        return ConsoleText(QString::fromStdString(reading.otherLevelHint), {other->name});
    }
    return ConsoleText(QCoreApplication::translate("OptionParser", "unknown option '%1'"), {typed});
}

}  // namespace

std::string CommandOptions::Value(const std::string& name) const {
    // The last value given wins. An absent option and one stored with an empty value both give "".
    const auto found = values.find(name);
    return found == values.end() || found->second.empty() ? std::string() : found->second.back();
}

std::vector<std::string> CommandOptions::Values(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::vector<std::string>() : found->second;
}

CommandOptions ParseOptions(const std::vector<std::string>& args,
                            const std::vector<OptionRule>& rules, const OptionReading& reading) {
    CommandOptions options;
    const std::string prefix = reading.where.empty() ? "" : reading.where + ": ";
    // '+': stop at the first operand; ':': report a missing value apart from an unknown option.
    std::string letters = reading.stopAtOperand ? "+:" : ":";
    std::vector<option> longOptions;
    for (size_t i = 0; i < rules.size(); ++i) {
        const OptionRule& rule = rules[i];
        // getopt_long wants the name without its dashes, so each rule's name must begin with "--".
        // The index is added to 256 to keep it clear of the letters: the second rule comes back as
        // 257.
        longOptions.push_back({rule.name + 2, rule.takesValue ? required_argument : no_argument,
                               nullptr, LONG_OPTION_BASE + static_cast<int>(i)});
        if (rule.letter != 0) {
            letters += rule.letter;
            letters += rule.takesValue ? ":" : "";
        }
    }
    // getopt_long finds the end of the table by this zero entry.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long may reorder the pointers (options first); the strings stay as they are.
    std::vector<std::string> copies = args;
    // These pointers lead into the strings of copies, which must not be changed in number while
    // argv is in use.
    std::vector<char*> argv;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copies.size());

    // Silences getopt's own messages, as the errors are worded here. Both variables are global to
    // the process, so two parses must not run at once.
    opterr = 0;
    // Scanning begins at index 1, so args[0] has to be the program's name and is not read as an
    // option.
    optind = 0;  // glibc: start afresh, also after an earlier parse
    for (;;) {
        const int found =
            getopt_long(argc, argv.data(), letters.c_str(), longOptions.data(), nullptr);
        if (found == -1) {
            break;
        }
        // The argument getopt_long just read, for the messages.
        const std::string last = optind - 1 < argc ? argv[static_cast<size_t>(optind - 1)] : "";
        if (found == '?' || found == ':') {
            const OptionRule* rule = nullptr;
            std::string typed;
            // optopt holds the table value of a known long option, the character of a short one,
            // or 0 for a long option that is unknown or ambiguous; only the last needs the
            // argument's text.
            if (optopt >= LONG_OPTION_BASE) {
                rule = &rules[static_cast<size_t>(optopt - LONG_OPTION_BASE)];
                typed = rule->name;
            } else if (optopt != 0) {
                typed = std::string("-") + static_cast<char>(optopt);
                rule = FindRule(rules, typed);
            } else {
                typed = TypedName(last);
            }
            if (found == ':') {
                options.error = prefix + ConsoleText(QCoreApplication::translate(
                                                         "OptionParser", "%1 needs a value"),
                                                     {typed});
            } else if (rule != nullptr && !rule->takesValue) {
                options.error = prefix + ConsoleText(QCoreApplication::translate(
                                                         "OptionParser", "%1 takes no value"),
                                                     {rule->name});
            } else {
                options.error = prefix + UnknownOptionError(typed, rules, reading);
            }
            // What was read before the error stays in options while the operands are still empty,
            // so callers have to look at error first.
            return options;
        }
        // The letters passed to getopt_long come from these same rules, so FindRule has a match
        // for whatever letter arrives and the dereference holds.
        const OptionRule& rule =
            found >= LONG_OPTION_BASE
                ? rules[static_cast<size_t>(found - LONG_OPTION_BASE)]
                : *FindRule(rules, std::string("-") + static_cast<char>(found));
        // Values are kept under the long name however the option was typed, so a letter and its
        // long form count as the same option given twice.
        const std::string name = rule.name;
        if (options.Has(name) && !rule.repeatable) {
            options.error = prefix + ConsoleText(QCoreApplication::translate("OptionParser",
                                                                             "%1 is given twice"),
                                                 {name});
            return options;
        }
        // An option without a value stores "", which leaves one entry for each time it was given.
        options.values[name].push_back(rule.takesValue && optarg ? optarg : "");
    }
    // What getopt_long left over starts at optind. With stopAtOperand that includes any options
    // after the first operand, unread, for a later parse to take.
    for (int i = optind; i < argc; ++i) {
        options.operands.push_back(argv[static_cast<size_t>(i)]);
    }
    return options;
}

// Prints the error and the hint to stderr and hands back the exit status; ending the program is
// left to the caller.
int TellUsageError(const std::string& program, const std::string& line) {
    //: %1 is the program's name, as in "Try 'lumaro-cli --help'."
    const std::string tryHelp =
        ConsoleText(QCoreApplication::translate("OptionParser", "Try '%1 --help'."), {program});
    std::fprintf(stderr, "%s: %s\n%s\n", program.c_str(), line.c_str(), tryHelp.c_str());
    std::fflush(stderr);
    return USAGE_ERROR_STATUS;
}
