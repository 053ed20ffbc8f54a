// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each program's --help and its manual page agree: every option and command one lists, the other
// documents. The programs are run as built, the pages read as the package installs them.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/test_files.h"

namespace {

struct ProgramManual {
    const char* program;
    const char* page;
};

const ProgramManual PROGRAMS[] = {
    {"lumaro", "lumaro.1"},
    {"lumaro-cli", "lumaro-cli.1"},
    {"lumaro-metersim", "lumaro-metersim.1"},
};

// What a help text or a manual page names.
struct Listed {
    std::set<std::string> options;
    std::set<std::string> commands;
};

// An option, but not one of another program that a text refers to ("lumaro-metersim --replay").
const QRegularExpression OPTION_TOKEN(QStringLiteral(
    "(?<![\\w-])(?<!lumaro )(?<!lumaro-cli )(?<!lumaro-metersim )--[a-z][a-z0-9-]*"));

void AddOptions(const QString& text, std::set<std::string>* options) {
    for (const QRegularExpressionMatch& match : OPTION_TOKEN.globalMatch(text)) {
        options->insert(match.captured().toStdString());
    }
}

// The options anywhere in the help; the commands are the words that open a line of its
// "Commands:" block.
Listed ParseHelp(const std::string& help) {
    Listed listed;
    AddOptions(QString::fromStdString(help), &listed.options);
    const QRegularExpression commandLine(QStringLiteral("^  ([a-z][a-z0-9-]*)(\\s|$)"));
    std::istringstream lines(help);
    std::string line;
    bool inCommands = false;
    while (std::getline(lines, line)) {
        if (line == "Commands:") {
            inCommands = true;
        } else if (line.empty()) {
            inCommands = false;
        } else if (inCommands) {
            const QRegularExpressionMatch match = commandLine.match(QString::fromStdString(line));
            if (match.hasMatch()) {
                listed.commands.insert(match.captured(1).toStdString());
            }
        }
    }
    return listed;
}

// A roff line as the reader sees it: the macro name, quotes and font changes gone, escaped
// dashes plain.
QString PlainRoffText(const std::string& line) {
    QString text = QString::fromStdString(line);
    if (text.startsWith(QLatin1Char('.'))) {
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        text = space < 0 ? QString() : text.mid(space + 1);
        text.remove(QLatin1Char('"'));
    }
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    text.remove(QStringLiteral("\\&"));
    return text;
}

// What a manual page documents: the tags of its .TP/.TQ paragraphs. Options are the tags' --
// words wherever they stand; commands the first words of the tags in COMMANDS.
Listed ParseManual(const std::string& roff) {
    Listed listed;
    std::istringstream lines(roff);
    std::string line;
    std::string section;
    bool nextIsTag = false;
    while (std::getline(lines, line)) {
        if (line.rfind(".SH ", 0) == 0) {
            section = PlainRoffText(line).toStdString();
            nextIsTag = false;
            continue;
        }
        if (line.rfind(".TP", 0) == 0 || line.rfind(".TQ", 0) == 0) {
            nextIsTag = true;
            continue;
        }
        if (!nextIsTag) {
            continue;
        }
        nextIsTag = false;
        const QString tag = PlainRoffText(line).trimmed();
        AddOptions(tag, &listed.options);
        const QString first = tag.section(QLatin1Char(' '), 0, 0);
        if (section == "COMMANDS" && !first.isEmpty() && !first.startsWith(QLatin1Char('-'))) {
            listed.commands.insert(first.toStdString());
        }
    }
    return listed;
}

std::string ManualPath(const ProgramManual& manual) {
    const char* dir = std::getenv("LUMARO_MAN_DIR");
    return std::string(dir ? dir : "man") + "/" + manual.page;
}

struct HelpAndManual {
    Listed help;
    Listed manual;
};

HelpAndManual ReadBoth(const ProgramManual& manual) {
    const ProgramRun run = RunProgram(QString::fromLatin1(manual.program), {"--help"});
    EXPECT_EQ(run.exitCode, 0) << manual.program << ": " << run.err;
    const std::string page = ReadFile(ManualPath(manual));
    EXPECT_FALSE(page.empty()) << ManualPath(manual) << " is missing";
    return {ParseHelp(run.out), ParseManual(page)};
}

// One line per item that the first list names and the second does not.
void ListMissing(const std::set<std::string>& named, const std::set<std::string>& documented,
                 const std::string& where, std::vector<std::string>* missing) {
    for (const std::string& item : named) {
        if (documented.count(item) == 0) {
            missing->push_back(item + where);
        }
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

TEST(ManualHelpTest, BothSidesAreReadAtAll) {
    for (const ProgramManual& manual : PROGRAMS) {
        SCOPED_TRACE(manual.program);
        const HelpAndManual both = ReadBoth(manual);
        for (const Listed* listed : {&both.help, &both.manual}) {
            EXPECT_EQ(listed->options.count("--help"), 1u);
            EXPECT_EQ(listed->options.count("--version"), 1u);
        }
    }
    const HelpAndManual cli = ReadBoth(PROGRAMS[1]);
    for (const char* command : {"ports", "probe", "upload-power", "write-thresholds"}) {
        EXPECT_EQ(cli.help.commands.count(command), 1u) << command;
        EXPECT_EQ(cli.manual.commands.count(command), 1u) << command;
    }
}

TEST(ManualHelpTest, EveryOptionAndCommandOfHelpIsInTheManual) {
    std::vector<std::string> missing;
    for (const ProgramManual& manual : PROGRAMS) {
        const HelpAndManual both = ReadBoth(manual);
        const std::string where =
            std::string(" (") + manual.program + " --help) is not in " + manual.page;
        ListMissing(both.help.options, both.manual.options, where, &missing);
        ListMissing(both.help.commands, both.manual.commands, where, &missing);
    }
    EXPECT_TRUE(missing.empty()) << "Missing from the manual pages:" << Lines(missing);
}

TEST(ManualHelpTest, EveryOptionAndCommandOfTheManualIsInHelp) {
    std::vector<std::string> missing;
    for (const ProgramManual& manual : PROGRAMS) {
        const HelpAndManual both = ReadBoth(manual);
        const std::string where =
            std::string(" (") + manual.page + ") is not in " + manual.program + " --help";
        ListMissing(both.manual.options, both.help.options, where, &missing);
        ListMissing(both.manual.commands, both.help.commands, where, &missing);
    }
    EXPECT_TRUE(missing.empty()) << "Missing from --help:" << Lines(missing);
}

TEST(ManualHelpTest, PagesFormatWithoutWarnings) {
    for (const ProgramManual& manual : PROGRAMS) {
        SCOPED_TRACE(manual.page);
        const ProgramRun run =
            RunCommand(QStringLiteral("groff"),
                       {"-man", "-Tutf8", "-ww", "-z", QString::fromStdString(ManualPath(manual))});
        EXPECT_EQ(run.exitCode, 0) << "groff did not run: " << run.err;
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
