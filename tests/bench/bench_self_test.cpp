// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-bench run as a user runs it: help and usage errors measure nothing, and a suite whose
// measured work is slowed down (--slow-down), or that cannot measure, fails.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "tests/support/program_run.h"

namespace {

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(BenchCommandLine, HelpAndUsageErrorsRunNoSuite) {
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"--help"}, 0},      {{"-h"}, 0},
        {{"nosuch"}, 2},      {{"startup", "nosuch"}, 2},
        {{"--slow-down"}, 2}, {{"--slow-down", "x", "startup"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun run = RunProgram("lumaro-bench", c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out.find("targets met"), std::string::npos);
        EXPECT_EQ(run.out.find("ratio"), std::string::npos);
        const std::string& help = c.exitCode == 0 ? run.out : run.err;
        EXPECT_NE(help.find("usage: lumaro-bench"), std::string::npos);
        EXPECT_NE(help.find("thresholds"), std::string::npos);
    }
}

// Each suite run here misses its target once a second is added to what it measures, and says
// which figure missed.
TEST(BenchSuites, FailWhenWhatTheyMeasureIsSlowedDown) {
    const ProgramRun run = RunProgram(
        "lumaro-bench", {"--slow-down", "1000", "thresholds", "report", "startup"}, 240000);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_EQ(CountOf(run.out, "MISSED"), 5) << run.out;  // two uploads, the PDF, cpu and memory
    EXPECT_EQ(CountOf(run.out, "thresholds instant") + CountOf(run.out, "thresholds paced"), 2);
    EXPECT_NE(run.out.find("a target was missed"), std::string::npos);
    EXPECT_EQ(run.out.find("all targets met"), std::string::npos);
}

// The Acceptance page's stall during its paced upload, and check against report: the slowed run
// stalls the page's window past a frame, and costs check a second and 100 MiB more.
TEST(BenchSuites, AcceptanceSuitesFailWhenWhatTheyMeasureIsSlowedDown) {
    const ProgramRun run =
        RunProgram("lumaro-bench", {"--slow-down", "1000", "acceptance", "check"}, 240000);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_EQ(CountOf(run.out, "MISSED"), 3) << run.out;  // the stall, check's cpu and memory
    EXPECT_EQ(CountOf(run.out, "gui stall: acceptance page"), 1) << run.out;
    EXPECT_EQ(CountOf(run.out, "check    900 records, PDF"), 2) << run.out;
    EXPECT_NE(run.out.find("a target was missed"), std::string::npos);
    EXPECT_EQ(run.out.find("all targets met"), std::string::npos);
}

// The Library window's suite, on SQLite alone (its library takes a while to generate): both its
// figures miss once a second is added to each.
TEST(BenchSuites, TheLibraryWindowSuiteFailsWhenSlowedDown) {
    qputenv("LUMARO_BENCH_LIBRARY_STORE", "sqlite");
    const ProgramRun run = RunProgram("lumaro-bench", {"--slow-down", "1000", "libwindow"}, 280000);
    qunsetenv("LUMARO_BENCH_LIBRARY_STORE");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_EQ(CountOf(run.out, "MISSED"), 2) << run.out;
    EXPECT_NE(run.out.find("libwindow sqlite     first screen"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("libwindow sqlite     search keystroke"), std::string::npos);
    EXPECT_EQ(run.out.find("postgresql"), std::string::npos);
    EXPECT_NE(run.out.find("a target was missed"), std::string::npos);
}

// The library's suite, on SQLite alone and with a short upload: storing, the compare, the list
// and the upload with the library on each miss once a second is added to them.
TEST(BenchSuites, TheLibrarySuiteFailsWhenSlowedDown) {
    qputenv("LUMARO_BENCH_LIBRARY_STORE", "sqlite");
    qputenv("LUMARO_BENCH_LIBRARY_RECORDS", "15");
    const ProgramRun run = RunProgram("lumaro-bench", {"--slow-down", "1000", "library"}, 280000);
    qunsetenv("LUMARO_BENCH_LIBRARY_STORE");
    qunsetenv("LUMARO_BENCH_LIBRARY_RECORDS");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_EQ(CountOf(run.out, "MISSED"), 4) << run.out;
    for (const char* figure :
         {"storing a 900-record entry", "comparing two 900-record entries",
          "library list of 10 000 entries", "paced 15-record upload, library on"}) {
        EXPECT_EQ(CountOf(run.out, std::string("library   sqlite     ") + figure), 1)
            << figure << "\n"
            << run.out;
    }
    EXPECT_EQ(run.out.find("postgresql"), std::string::npos);
    EXPECT_NE(run.out.find("a target was missed"), std::string::npos);
}

// Without the spawner beside it the bench cannot measure its children, and fails rather than
// report a target met.
TEST(BenchSuites, FailWhenTheyCannotMeasure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath("lumaro-bench");
    ASSERT_TRUE(QFile::copy(ProgramPath("lumaro-bench"), copy));
    for (const char* suite : {"startup", "cli", "check"}) {
        SCOPED_TRACE(suite);
        const ProgramRun run = RunCommand(copy, {suite});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_NE(run.out.find("a target was missed"), std::string::npos);
    }
}

}  // namespace
