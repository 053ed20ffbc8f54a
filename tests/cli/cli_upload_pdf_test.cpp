// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli upload-power --pdf: the upload from a simulated meter in this test, then the report
// as the window would print it, read back with poppler; both targets checked before the meter is
// asked, nothing written when nothing was read, Ctrl+C keeping what was read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/pty_meter.h"
#include "tests/cli/cli_run.h"
#include "tests/power/slot_records.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_files.h"

namespace {

class CliUploadPdfTest : public testing::Test {
  protected:
    void StartMeter(const MeterImage& image, const SimOptions& options = {}) {
        m_meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
    }
    std::string PathOf(const char* name) const { return m_dir.filePath(name).toStdString(); }
    std::string Csv() const { return PathOf("out.csv"); }
    std::string Pdf() const { return PathOf("out.pdf"); }
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    CliRunResult Upload(std::vector<std::string> args, const std::string& prefix = "") {
        args.insert(args.begin(), {"--port", m_meter->PortPath(), "upload-power"});
        return RunCliProcess(args, prefix);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<PtyMeter> m_meter;
};

TEST_F(CliUploadPdfTest, FullUploadPrintsTheReportBesideTheCsv) {
    StartMeter(ImageWithSlots(3, {{5, 2}, {0, 0}, {9, 1}}));
    const CliRunResult run = Upload({"--csv", Csv(), "--pdf", Pdf(), "--company", "ACME Fibre",
                                     "--user", "J. Smith", "--note", "Route 7"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(Csv()), ReadFile(TestData("power_full.csv")));
    EXPECT_NE(run.err.find("lumaro-cli: report of 1 page written to " + Pdf()), std::string::npos)
        << run.err;

    EXPECT_EQ(PdfInfo(Pdf(), "Pages"), "1");
    const std::string text = PdfText(Pdf(), 1);
    for (const char* expected :
         {"Optical Power Data Report", "Company Name:ACME Fibre", "User Name:J. Smith",
          "Note:Route 7", "-30.00dBm", "-21.00dBm", "-25.00dBm", "-10.00dBm", "Page Num:1/1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(RowNumbers(text), (std::vector<std::string>{"1", "2", "3"}));
}

// Sixty records over two pages; and the same report again from the CSV saved beside it, as a
// technician prints it later: page for page the same text.
TEST_F(CliUploadPdfTest, ReportOfSeveralPagesMatchesThePrintOfTheSavedTable) {
    StartMeter(MeterImage::WithRecords(60));
    const CliRunResult run = Upload({"--pdf", Pdf(), "--csv", Csv(), "--note", "Feeder 3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(PdfInfo(Pdf(), "Pages"), "2");
    const std::vector<std::string> first = RowNumbers(PdfText(Pdf(), 1));
    ASSERT_EQ(first.size(), 49u);
    EXPECT_EQ(first.back(), "49");
    const std::string second = PdfText(Pdf(), 2);
    const std::vector<std::string> rows = RowNumbers(second);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front(), "50");
    EXPECT_EQ(rows.back(), "60");
    EXPECT_NE(second.find("Page Num:2/2"), std::string::npos) << second;
    EXPECT_EQ(second.find("Note:Feeder 3"), std::string::npos) << "the header is page 1's";

    const std::string later = PathOf("later.pdf");
    const CliRunResult report =
        RunCliProcess({"report", "--csv", Csv(), "--pdf", later, "--note", "Feeder 3"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    for (int page = 1; page <= 2; ++page) {
        EXPECT_EQ(PdfText(later, page), PdfText(Pdf(), page)) << page;
    }
}

// An upload cut off part way prints what the window would: every announced record numbered, the
// ones not read with their number alone.
TEST_F(CliUploadPdfTest, InterruptedUploadPrintsTheRowsRead) {
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    options.faultAfter = 1 + 1 + 60 + 2;
    StartMeter(ImageWithSlots(4, {{5, 2}, {0, 0}, {9, 1}, {2, 3}}), options);
    const CliRunResult run = Upload({"--pdf", Pdf()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string text = PdfText(Pdf(), 1);
    EXPECT_EQ(RowNumbers(text), (std::vector<std::string>{"1", "2"})) << text;
    EXPECT_NE(text.find("-21.00dBm"), std::string::npos) << text;
    EXPECT_EQ(NumberOnlyRows(text), (std::vector<std::string>{"3", "4"})) << text;
}

// Nothing read: the meter not found, or no records in it. A report from last week stays.
TEST_F(CliUploadPdfTest, NothingReadWritesNothing) {
    WriteFile(Pdf(), "%PDF-1.4 last week's report");
    const CliRunResult missing = RunCliProcess(
        {"--port", PathOf("no-such-port"), "upload-power", "--pdf", Pdf(), "--csv", Csv()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("Please check USB connection or state of meter!"), std::string::npos)
        << missing.err;

    StartMeter(ImageWithSlots(0, {}));
    const CliRunResult empty = Upload({"--pdf", Pdf()});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.err.find("No Data"), std::string::npos) << empty.err;

    EXPECT_EQ(ReadFile(Pdf()), "%PDF-1.4 last week's report");
    EXPECT_EQ(Entries(), QStringList{"out.pdf"});
}

// Both targets are checked before the meter is asked anything; neither file is made.
TEST_F(CliUploadPdfTest, TargetsThatCannotBeWrittenAreRefusedBeforeTheUpload) {
    StartMeter(ImageWithSlots(1, {{0, 0}}));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--csv", Csv(), "--pdf", PathOf("missing/out.pdf")}, "does not exist"},
        {{"--pdf", PathOf("folder")}, "There is a folder of that name"},
        {{"--pdf", PathOf((std::string(252, 'n') + ".pdf").c_str())},
         "is longer than its folder takes"},
        {{"--csv", PathOf("missing/out.csv"), "--pdf", Pdf()}, "does not exist"},
    };
    for (const auto& c : cases) {
        const CliRunResult run = Upload(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
    EXPECT_EQ(Entries(), QStringList{"folder"});
}

TEST_F(CliUploadPdfTest, FolderThatIsNotWritableIsRefusedBeforeTheUpload) {
    if (!CanRunAsNobody()) {
        GTEST_SKIP() << "needs root and setpriv to run the program as another user";
    }
    StartMeter(ImageWithSlots(1, {{0, 0}}));
    // The meter's line must be open to nobody, the output folder not.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(m_meter->PortPath()),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther));
    const CliRunResult run = Upload({"--pdf", Pdf()}, AS_NOBODY);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("it is not writable"), std::string::npos) << run.err;
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(CliUploadPdfTest, UsageErrorsExitTwo) {
    StartMeter(ImageWithSlots(1, {{0, 0}}));
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "upload-power needs --csv FILE or --pdf FILE, or both"},
        {{"--company", "ACME"}, "upload-power needs --csv FILE or --pdf FILE, or both"},
        {{"--pdf", ""}, "upload-power needs --csv FILE or --pdf FILE, or both"},
        {{"--pdf", Pdf(), "--pdf", Pdf()}, "--pdf is given twice"},
        {{"--pdf", Pdf(), "extra"}, "upload-power takes no argument: extra"},
        {{"--csv", Pdf(), "--pdf", Pdf()}, "--csv and --pdf name the same file"},
    };
    for (const auto& c : cases) {
        const CliRunResult run = Upload(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_TRUE(m_meter->RequestLog().empty());
    EXPECT_TRUE(Entries().isEmpty());
}

// Ctrl+C part way: the records read so far are printed, and the shell learns of the signal.
TEST_F(CliUploadPdfTest, StoppedUploadPrintsTheRowsReadSoFar) {
    constexpr int RECORDS = 100;
    SimOptions options;
    options.delivery = SimDelivery::Paced;  // about 42 ms an exchange
    StartMeter(MeterImage::WithRecords(RECORDS), options);
    QProcess process;
    process.start(QString::fromStdString(CliBinary()),
                  {"--port", QString::fromStdString(m_meter->PortPath()), "upload-power", "--pdf",
                   QString::fromStdString(Pdf())});
    ASSERT_TRUE(process.waitForStarted());
    std::string err;
    while (err.find("record 20 of 100") == std::string::npos &&
           process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(1000);
        err += process.readAllStandardError().toStdString();
    }
    ASSERT_EQ(process.state(), QProcess::Running) << err;
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    err += process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 128 + SIGINT) << err;
    EXPECT_NE(err.find("records read so far are saved in " + Pdf()), std::string::npos) << err;

    // Both pages of the announced count; the first records read are filled in.
    ASSERT_EQ(PdfInfo(Pdf(), "Pages"), "2");
    const std::vector<std::string> filled = RowNumbers(PdfText(Pdf(), 1));
    ASSERT_GE(filled.size(), 20u);
    EXPECT_EQ(filled.front(), "1");
    EXPECT_NE(PdfText(Pdf(), 2).find("Page Num:2/2"), std::string::npos);
}

}  // namespace
