// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three programs' console texts by locale, run as real processes: under LC_ALL=C the help and
// the messages are byte for byte what they were before any text was translated (golden files in
// tests/data/console), whatever LANGUAGE says; under a German or Chinese or Arabic locale they are
// that language's translation, in UTF-8, while what scripts read (the CSV on standard output)
// stays as it is.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTranslator>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/test_files.h"

namespace {

// A command line and the golden files of its output, tests/data/console/NAME.out and NAME.err.
struct ConsoleCase {
    const char* name;
    const char* program;
    QStringList args;
    int exitCode;
    bool stdoutIsData;  // standard output is for scripts: the same in every language
};

const std::vector<ConsoleCase>& Cases() {
    static const std::vector<ConsoleCase> cases = {
        {"cli_help", "lumaro-cli", {"--help"}, 0, false},
        {"cli_check_help", "lumaro-cli", {"check", "--help"}, 0, false},
        {"metersim_help", "lumaro-metersim", {"--help"}, 0, false},
        {"lumaro_help", "lumaro", {"--help"}, 0, false},
        {"cli_unknown_command", "lumaro-cli", {"frobnicate"}, 2, false},
        {"cli_unknown_option", "lumaro-cli", {"--frob"}, 2, false},
        {"cli_check_unread",
         "lumaro-cli",
         {"check", "--csv", "/nonexistent/lumaro/table.csv", "--preset", "gpon-b+"},
         1,
         false},
        {"cli_no_targets", "lumaro-cli", {"--demo", "upload-power"}, 2, false},
        {"metersim_unknown_fault", "lumaro-metersim", {"--fault", "nope"}, 2, false},
        {"lumaro_needs_value", "lumaro", {"--tab"}, 2, false},
        {"cli_demo_upload", "lumaro-cli", {"--demo", "--no-library", "upload-power", "--csv", "-"},
         0, true},
        {"cli_demo_thresholds",
         "lumaro-cli",
         {"--demo", "--no-library", "upload-thresholds", "--csv", "-"},
         0,
         true},
        {"cli_presets", "lumaro-cli", {"presets"}, 0, true},
    };
    return cases;
}

// The process's environment without any locale variable, its settings and data in a folder of
// the test's, and then the locale variables given.
QProcessEnvironment LocaleEnvironment(const QString& home,
                                      const std::vector<std::pair<QString, QString>>& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_")) {
            environment.remove(name);
        }
    }
    environment.remove("LUMARO_LIBRARY");
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    environment.insert("XDG_DATA_HOME", home + "/data");
    for (const auto& [name, value] : locale) {
        environment.insert(name, value);
    }
    return environment;
}

ProgramRun RunIn(const QProcessEnvironment& environment, const ConsoleCase& c) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ProgramPath(c.program), c.args);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

std::string Golden(const ConsoleCase& c, const char* stream) {
    return ReadFile(TestData(std::string("console/") + c.name + "." + stream));
}

bool IsUtf8(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(QByteArray::fromStdString(bytes));
    return !decoder.hasError() && !text.contains(QChar::ReplacementCharacter);
}

// The translation the programs load, from the build tree beside them.
std::unique_ptr<QTranslator> BuiltTranslation(const QString& code) {
    auto translator = std::make_unique<QTranslator>();
    const QString path =
        QDir::cleanPath(ProgramPath("../share/lumaro/translations/lumaro_" + code + ".qm"));
    if (!translator->load(path)) {
        ADD_FAILURE() << "cannot load " << path.toStdString();
    }
    return translator;
}

class ConsoleLanguageTest : public ::testing::Test {
  protected:
    QTemporaryDir m_home;
};

// LC_ALL=C (with or without a LANGUAGE that names a translation), C.UTF-8 and a locale of no
// language of ours: the English of before, every byte of it.
TEST_F(ConsoleLanguageTest, PlainLocaleGivesTheTextsAsBefore) {
    ASSERT_TRUE(m_home.isValid());
    const std::vector<std::vector<std::pair<QString, QString>>> locales = {
        {{"LC_ALL", "C"}},
        {{"LC_ALL", "C"}, {"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}},
        {{"LANG", "C.UTF-8"}},
        {{"LANG", "it_IT.UTF-8"}},
    };
    for (const auto& locale : locales) {
        const QProcessEnvironment environment = LocaleEnvironment(m_home.path(), locale);
        for (const ConsoleCase& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + " under " + locale.front().first.toStdString() +
                         "=" + locale.front().second.toStdString());
            const ProgramRun run = RunIn(environment, c);
            EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
            EXPECT_EQ(run.out, Golden(c, "out"));
            EXPECT_EQ(run.err, Golden(c, "err"));
        }
    }
}

// Under a German, Chinese or Arabic locale every help and message differs from the English, is
// UTF-8, and keeps the program's name at the head of each message line; what scripts read on
// standard output is the same bytes as in English; the pointer to --help is the translation's.
TEST_F(ConsoleLanguageTest, LocaleLanguageTranslatesTheTextsButNotTheData) {
    ASSERT_TRUE(m_home.isValid());
    const std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> languages = {
        {"de", {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}}},
        {"zh_CN", {{"LANG", "zh_CN.UTF-8"}}},
        {"ar", {{"LC_MESSAGES", "ar_EG.UTF-8"}, {"LANG", "en_US.UTF-8"}}},
    };
    for (const auto& [code, locale] : languages) {
        const std::unique_ptr<QTranslator> translation = BuiltTranslation(code);
        const QProcessEnvironment environment = LocaleEnvironment(m_home.path(), locale);
        for (const ConsoleCase& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + " in " + code.toStdString());
            const ProgramRun run = RunIn(environment, c);
            const std::string out = Golden(c, "out");
            const std::string err = Golden(c, "err");
            EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
            EXPECT_TRUE(IsUtf8(run.out) && IsUtf8(run.err)) << run.out << run.err;
            if (c.stdoutIsData) {
                EXPECT_EQ(run.out, out);
            } else if (!out.empty()) {
                EXPECT_NE(run.out, out);
            }
            if (!err.empty()) {
                EXPECT_NE(run.err, err);
            }
            // Each line the program says starts with its name, as in English.
            const QStringList lines = QString::fromStdString(run.err).split('\n', Qt::SkipEmptyParts);
            const QString tryHelp =
                translation->translate("OptionParser", "Try '%1 --help'.").arg(c.program);
            EXPECT_FALSE(tryHelp.isEmpty());
            for (const QString& line : lines) {
                EXPECT_TRUE(line.startsWith(QString(c.program) + ": ") || line == tryHelp)
                    << line.toStdString();
            }
            if (c.exitCode == 2) {
                EXPECT_TRUE(lines.contains(tryHelp)) << run.err;
            }
        }
    }
}

// The options of every help stay the options: each "--name" of the English help is in the
// translated one too, and no line of it is wider than a terminal of 80 columns (a Chinese
// character takes two).
TEST_F(ConsoleLanguageTest, TranslatedHelpKeepsTheOptionsWithinEightyColumns) {
    ASSERT_TRUE(m_home.isValid());
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (const QString& code : {QString("de"), QString("zh_CN"), QString("ar"), QString("fr"),
                                QString("es"), QString("pt_BR")}) {
        const QString lang = code.contains('_') ? code : code + "_XX";
        const QProcessEnvironment environment =
            LocaleEnvironment(m_home.path(), {{"LANG", lang + ".UTF-8"}});
        for (const ConsoleCase& c : Cases()) {
            if (c.args.last() != "--help") {
                continue;
            }
            SCOPED_TRACE(std::string(c.name) + " in " + code.toStdString());
            const ProgramRun run = RunIn(environment, c);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const QString english = QString::fromStdString(Golden(c, "out"));
            const QString translated = QString::fromStdString(run.out);
            EXPECT_NE(translated, english);
            for (auto match = option.globalMatch(english); match.hasNext();) {
                const QString name = match.next().captured();
                EXPECT_TRUE(translated.contains(QRegularExpression(
                    QRegularExpression::escape(name) + QStringLiteral("(?![a-z-])"))))
                    << name.toStdString();
            }
            for (const QString& line : translated.split('\n')) {
                int columns = 0;
                for (const QChar ch : line) {
                    columns += ch.unicode() >= 0x2E80 && ch.unicode() <= 0xFFEF ? 2 : 1;
                }
                EXPECT_LE(columns, 80) << line.toStdString();
            }
        }
    }
}

}  // namespace
