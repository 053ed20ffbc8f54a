// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli draws its reports through the PDF writer module it finds from its own folder: a copy
// of the program with no module there, or with a file there that is not the module, refuses every
// command that draws in one line before any work, and runs every other command as before; the
// module copied beside it in the installed layout draws.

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

enum class Module { None, Garbage, Foreign, OlderWriter };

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
    }
    void TearDown() override { ::setenv("LUMARO_BIN_DIR", m_oldBinDir.c_str(), 1); }

    QString Bin() const { return m_dir.filePath(QStringLiteral("bin")); }
    // Where the copy looks for its module.
    std::string ModulePath() const {
        return QDir::cleanPath(Bin() + "/" + LUMARO_MODULE_DIR + "/report-pdf.so").toStdString();
    }
    std::string PathOf(const char* name) const { return m_dir.filePath(name).toStdString(); }
    bool PutModule(const char* from) const {
        return QFile::copy(QString::fromUtf8(from), QString::fromStdString(ModulePath()));
    }

    QTemporaryDir m_dir;
    std::string m_oldBinDir;
};

class CliMissingModuleTest : public CliReportModuleTest,
                             public testing::WithParamInterface<ModuleCase> {};

TEST_P(CliMissingModuleTest, CommandsThatDrawAreRefusedInOneLineAndTheOthersRun) {
    const ModuleCase& c = GetParam();
    if (c.module == Module::Garbage) {
        WriteFile(ModulePath(), std::string(4096, 'x'));
    } else if (c.module == Module::Foreign) {
        ASSERT_TRUE(PutModule(FOREIGN_MODULE));
    } else if (c.module == Module::OlderWriter) {
        ASSERT_TRUE(PutModule(OLDER_WRITER_MODULE));
    }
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
        ModuleCase{"OlderWriter", Module::OlderWriter, "made for another build of lumaro-cli"}),
    [](const testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.name); });

// The module in the layout the package installs: the copy draws as the built program does.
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
}

}  // namespace
