// lumaro-cli upload-thresholds, set-threshold and write-thresholds, run as real processes against a
// simulated meter in this test.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>

#include "sim/pty_meter.h"
#include "tests/support/pdf_text.h"
#include "tests/support/program_run.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_values.h"

namespace {

// The meter's limit of a set for grid column c (the meter keeps Fail, Warn, Pass per wavelength).
float MeterLimit(const MeterImage& image, int set, int column) {
    const int group = (column - 1) / 3;
    const int inGroup = (column - 1) % 3;
    return image.thresholds[set][3 * group + (2 - inGroup)];
}

bool HasWrite(const std::vector<MeterFrame>& log) {
    for (const MeterFrame& request : log) {
        if (request[1] == CMD_WRITE_THRESHOLD_SET) {
            return true;
        }
    }
    return false;
}

class CliThresholdsTest : public ::testing::Test {
  protected:
    void StartMeter(const MeterImage& image = MeterImage::Demo(), const SimOptions& options = {}) {
        m_meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
    }
    ProgramRun Cli(QStringList args) {
        args.prepend(QString::fromStdString(m_meter->PortPath()));
        args.prepend("--port");
        return RunProgram("lumaro-cli", args);
    }
    QString Csv(const char* name = "thresholds.csv") const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<PtyMeter> m_meter;
};

TEST_F(CliThresholdsTest, UploadWritesTheFileAsSaveWould) {
    StartMeter();
    const ProgramRun run = Cli({"upload-thresholds", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(Csv().toStdString()), ReadFile(TestData("threshold_demo.csv")));
    EXPECT_NE(run.err.find("lumaro-cli: Upload all the data successfully!\n"), std::string::npos);
    EXPECT_NE(run.err.find("set 10 of 10"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("set 4, 1310nm: the limits are not Pass > Warn > Fail"),
              std::string::npos)
        << run.err;
}

TEST_F(CliThresholdsTest, UploadPrintsTheReportToAPdf) {
    StartMeter();
    const QString pdf = m_dir.filePath("limits.pdf");
    const ProgramRun run =
        Cli({"upload-thresholds", "--pdf", pdf, "--company", "ACME Fibre", "--note", "cabinet 12"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(QFile::exists(Csv())) << "no CSV was asked for";
    EXPECT_EQ(PdfInfo(pdf.toStdString(), "Pages"), "1");
    const std::string text = PdfText(pdf.toStdString(), 1);
    for (const char* expected :
         {"Threshold Data Report", "Company Name:ACME Fibre", "User Name:", "Note:cabinet 12",
          "PASS1310", "FAIL1550", "-24.00dBm", "Page Num:1/1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    // Set 4 as the meter holds it, with its limits out of order: printed as they are.
    EXPECT_NE(text.find("5.00dBm"), std::string::npos);
}

TEST_F(CliThresholdsTest, UploadThatReadNothingKeepsTheFile) {
    SimOptions options;
    options.fault = SimFault::BadHeaderBoth;
    options.faultAfter = 1 + 4;
    StartMeter(MeterImage::Demo(), options);
    WriteFile(Csv().toStdString(), "yesterday\r\n");
    const ProgramRun run = Cli({"upload-thresholds", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Please check the USB connection or the meter!\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(Csv().toStdString()), "yesterday\r\n");
}

TEST_F(CliThresholdsTest, SetWritesTheLimitsAsThePageConvertsThem) {
    StartMeter();
    const ProgramRun run =
        Cli({"set-threshold", "6", "-8", "-24", "-27", "-12.345", "-29", "-32", "2", "-6", "-8"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("lumaro-cli: Set No. 6 threshold successfully\n"), std::string::npos);
    const MeterImage image = m_meter->ImageSnapshot();
    // Each limit goes through the two-decimal text the grid would show: -12.345 is sent as -12.35.
    const char* shown[] = {"-8.00",  "-24.00", "-27.00", "-12.35", "-29.00",
                           "-32.00", "2.00",   "-6.00",  "-8.00"};
    for (int column = 1; column <= 9; ++column) {
        EXPECT_EQ(MeterLimit(image, 6, column), DbmTextToMilliwatts(shown[column - 1])) << column;
    }
    EXPECT_EQ(image.thresholds[5], MeterImage::Demo().thresholds[5]) << "only set 6 is written";
}

TEST_F(CliThresholdsTest, BadArgumentsSendNothing) {
    StartMeter();
    const QStringList nine = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {QStringList{"set-threshold", "10"} + nine, "from 0 to 9"},
        {QStringList{"set-threshold", "-1"} + nine, "from 0 to 9"},
        {QStringList{"set-threshold", "x"} + nine, "from 0 to 9"},
        {{"set-threshold", "3", "1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "limit 9"},
        {{"set-threshold", "3", "1", "2", "3", "4", "5", "6", "7", "8", "1e3"}, "limit 9"},
        {{"set-threshold", "3", "1", "2", "3", "4", "5", "6", "7", "8", "inf"}, "limit 9"},
        {{"set-threshold", "3", "1", "2", "3"}, "nine limits"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Cli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
}

TEST_F(CliThresholdsTest, SetThatTheMeterDidNotConfirmFails) {
    SimOptions options;
    options.fault = SimFault::Silent;
    options.faultAfter = 1;
    StartMeter(MeterImage::Demo(), options);
    const ProgramRun run = Cli({"set-threshold", "2", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Please check the USB connection or the meter!\n"),
              std::string::npos)
        << run.err;
}

// A fleet of meters set up alike: the sets read from one meter, written into another.
TEST_F(CliThresholdsTest, UploadThenWriteLeavesTheSetsAsTheyWere) {
    StartMeter();
    ASSERT_EQ(Cli({"upload-thresholds", "--csv", Csv()}).exitCode, 0);
    MeterImage other = MeterImage::Demo();
    for (auto& set : other.thresholds) {
        set.fill(1.0f);
    }
    const MeterImage saved = m_meter->ImageSnapshot();
    StartMeter(other);
    const ProgramRun run = Cli({"write-thresholds", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Set No. 9 threshold successfully"), std::string::npos) << run.err;
    const MeterImage written = m_meter->ImageSnapshot();
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
            const double was = 10 * std::log10(saved.thresholds[set][i]);
            const double is = 10 * std::log10(written.thresholds[set][i]);
            EXPECT_NEAR(is, was, 0.005 + 1e-4) << set << "," << i;
        }
    }
}

TEST_F(CliThresholdsTest, MalformedFileIsRefusedBeforeAnythingIsSent) {
    StartMeter();
    std::string bytes = ReadFile(TestData("threshold_placeholder.csv"));
    bytes.replace(bytes.find("0.30dBm"), 7, "0.30 dB");  // set 0, 1490 nm Fail: field 7
    WriteFile(Csv().toStdString(), bytes);
    ProgramRun run = Cli({"write-thresholds", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 3, field 7"), std::string::npos) << run.err;
    run = Cli({"write-thresholds", "--csv", QString::fromStdString(TestData("power_full.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("power records, not threshold sets"), std::string::npos) << run.err;
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
}

TEST_F(CliThresholdsTest, WriteStopsAtTheFirstSetTheMeterDidNotConfirm) {
    // Each set costs a probe and a write: the meter goes silent from the fourth set's write on.
    SimOptions options;
    options.fault = SimFault::Silent;
    options.faultAfter = 2 * 3 + 1;
    StartMeter(MeterImage::Demo(), options);
    const ProgramRun run =
        Cli({"write-thresholds", "--csv", QString::fromStdString(TestData("threshold_demo.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("sets 0 to 2 were written; set 3 and those after it were not"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(HasWrite(m_meter->RequestLog()));
}

}  // namespace
