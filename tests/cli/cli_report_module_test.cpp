// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli draws its reports through the PDF writer module it finds from its own folder, and
// keeps its library through the library module beside it: a copy of the program with no writer
// there, or with a file there that is not the writer, refuses every command that draws in one
// line before any work, and runs every other command as before; without a fit library module,
// every library command fails in one line naming it, an upload is done and said not stored, and
// a run without the library goes as before. The modules copied beside it in the installed layout
// draw and keep.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_files.h"

namespace {

enum class Module { None, Garbage, Foreign, Older };

constexpr const char* WRITER_FILE = "report-pdf.so";
constexpr const char* LIBRARY_FILE = "library-sql.so";

struct ModuleCase {
    const char* name;
    Module module;
    const char* reason;  // what the loader says after the module's path
};

class CliReportModuleTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("bin/%1").arg(LUMARO_MODULE_DIR)));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(CliBinary()), Bin() + "/lumaro-cli"));
        const char* const old = std::getenv("LUMARO_BIN_DIR");
        m_oldBinDir = old != nullptr ? old : "";
        ::setenv("LUMARO_BIN_DIR", Bin().toLocal8Bit().constData(), 1);
        // A library of the test's own.
        ::setenv("LUMARO_LIBRARY", ("sqlite:" + PathOf("library.sqlite")).c_str(), 1);
        // As installed, beside the writer the tests below take away.
        ASSERT_TRUE(PutModule(LIBRARY_MODULE, LIBRARY_FILE));
    }
    void TearDown() override {
        ::setenv("LUMARO_BIN_DIR", m_oldBinDir.c_str(), 1);
        ::unsetenv("LUMARO_LIBRARY");
    }

    QString Bin() const { return m_dir.filePath(QStringLiteral("bin")); }
    // Where the copy looks for its module.
    std::string ModulePath(const char* file = WRITER_FILE) const {
        return QDir::cleanPath(Bin() + "/" + LUMARO_MODULE_DIR + "/" + file).toStdString();
    }
    std::string PathOf(const char* name) const { return m_dir.filePath(name).toStdString(); }
    bool PutModule(const char* from, const char* file = WRITER_FILE) const {
        QFile::remove(QString::fromStdString(ModulePath(file)));
        return QFile::copy(QString::fromUtf8(from), QString::fromStdString(ModulePath(file)));
    }
    // The module at file as the case has it: none, garbage, another module, or older.
    void PutCase(Module module, const char* file, const char* older) const {
        QFile::remove(QString::fromStdString(ModulePath(file)));
        if (module == Module::Garbage) {
            WriteFile(ModulePath(file), std::string(4096, 'x'));
        } else if (module == Module::Foreign) {
            ASSERT_TRUE(PutModule(FOREIGN_MODULE, file));
        } else if (module == Module::Older) {
            ASSERT_TRUE(PutModule(older, file));
        }
    }

    QTemporaryDir m_dir;
    std::string m_oldBinDir;
};

class CliMissingModuleTest : public CliReportModuleTest,
                             public testing::WithParamInterface<ModuleCase> {};

TEST_P(CliMissingModuleTest, CommandsThatDrawAreRefusedInOneLineAndTheOthersRun) {
    const ModuleCase& c = GetParam();
    PutCase(c.module, WRITER_FILE, OLDER_WRITER_MODULE);
    const std::string refusal =
        "lumaro-cli: cannot draw the report: " + ModulePath() + ": " + c.reason + "\n";
    const std::string pdf = PathOf("report.pdf");
    const std::string csv = PathOf("power.csv");

    const CliRunResult report =
        RunCliProcess({"report", "--csv", TestData("power_full.csv"), "--pdf", pdf});
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_EQ(report.err, refusal);
    EXPECT_EQ(report.out, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));

    // Refused before the upload: neither target is written.
    const CliRunResult upload =
        RunCliProcess({"--demo", "upload-power", "--csv", csv, "--pdf", pdf});
    EXPECT_EQ(upload.exitCode, 1);
    EXPECT_EQ(upload.err, refusal);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(csv)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));

    const CliRunResult version = RunCliProcess({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out.rfind("lumaro-cli ", 0), 0u) << version.out;
    const CliRunResult plain = RunCliProcess({"--quiet", "--demo", "upload-power", "--csv", csv});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.err, "");
    EXPECT_GT(ReadFile(csv).size(), 100u);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, CliMissingModuleTest,
    testing::Values(
        ModuleCase{"None", Module::None,
                   "cannot open shared object file: No such file or directory"},
        ModuleCase{"Garbage", Module::Garbage, "invalid ELF header"},
        ModuleCase{"Foreign", Module::Foreign, "undefined symbol: lumaro_report_pdf_module"},
        ModuleCase{"OlderWriter", Module::Older, "made for another build of lumaro-cli"}),
    [](const testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.name); });

class CliLibraryModuleTest : public CliReportModuleTest,
                             public testing::WithParamInterface<ModuleCase> {};

TEST_P(CliLibraryModuleTest, LibraryCommandsFailInOneLineAndRunsWithoutTheLibraryGoOn) {
    const ModuleCase& c = GetParam();
    PutCase(c.module, LIBRARY_FILE, OLDER_LIBRARY_MODULE);
    const std::string why = ModulePath(LIBRARY_FILE) + ": " + c.reason;
    const std::string csv = PathOf("power.csv");

    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"library", "list"}, {"library", "check"}}) {
        const CliRunResult run = RunCliProcess(command);
        EXPECT_EQ(run.exitCode, 1) << command[1];
        EXPECT_EQ(run.err, "lumaro-cli: library: " + why + "\n") << command[1];
        EXPECT_EQ(run.out, "") << command[1];
    }

    // The upload is done and saved; only its entry is missing, and said so.
    const CliRunResult upload = RunCliProcess({"--quiet", "--demo", "upload-power", "--csv", csv});
    EXPECT_EQ(upload.exitCode, 0) << upload.err;
    EXPECT_EQ(upload.err, "lumaro-cli: the entry was not stored in the library: " + why + "\n");
    EXPECT_GT(ReadFile(csv).size(), 100u);

    const CliRunResult plain =
        RunCliProcess({"--quiet", "--no-library", "--demo", "upload-power", "--csv", csv});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.err, "");
    const CliRunResult version = RunCliProcess({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out.rfind("lumaro-cli ", 0), 0u) << version.out;

    // Nothing was made meanwhile: the module put back finds no entry.
    ASSERT_TRUE(PutModule(LIBRARY_MODULE, LIBRARY_FILE));
    const CliRunResult list = RunCliProcess({"library", "list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out.find("power"), std::string::npos) << list.out;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, CliLibraryModuleTest,
    testing::Values(
        ModuleCase{"None", Module::None,
                   "cannot open shared object file: No such file or directory"},
        ModuleCase{"Garbage", Module::Garbage, "invalid ELF header"},
        ModuleCase{"Foreign", Module::Foreign, "undefined symbol: lumaro_library_sql_module"},
        ModuleCase{"OlderLibrary", Module::Older, "made for another build of lumaro-cli"}),
    [](const testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.name); });

// The modules in the layout the package installs: the copy draws and keeps its uploads as the
// built program does.
TEST_F(CliReportModuleTest, ModuleBesideTheCopyDraws) {
    ASSERT_TRUE(PutModule(WRITER_MODULE));
    const std::string pdf = PathOf("report.pdf");
    const CliRunResult run = RunCliProcess(
        {"report", "--csv", TestData("power_full.csv"), "--pdf", pdf, "--company", "ACME Fibre"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "lumaro-cli: report of 1 page written to " + pdf + "\n");
    const std::string text = PdfText(pdf, 1);
    for (const char* expected :
         {"Optical Power Data Report", "Company Name:ACME Fibre", "-30.00dBm"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }

    const CliRunResult upload =
        RunCliProcess({"--quiet", "--demo", "upload-power", "--csv", PathOf("power.csv")});
    ASSERT_EQ(upload.exitCode, 0) << upload.err;
    EXPECT_EQ(upload.err, "");
    const CliRunResult list = RunCliProcess({"library", "list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("\tpower\t"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("\t40\tcomplete\t"), std::string::npos) << list.out;
}

}  // namespace
