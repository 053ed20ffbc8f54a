// lumaro-cli upload-power run as a real process against a simulated meter in this test.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "sim/meter_sim.h"
#include "tests/power/power_test_files.h"
#include "tests/power/power_test_records.h"

namespace {

// The same records as the upload test's golden files: 1310 nm reading -30.00dBm + slot dB.
MeterImage ImageWithSlots(uint16_t count, const std::vector<std::pair<int, uint16_t>>& placement) {
    MeterImage image;
    image.recordCount = count;
    for (const auto& [slot, sequence] : placement) {
        const float mw = 0.001f * std::pow(10.0f, static_cast<float>(slot) / 10.0f);
        image.PutRecord(slot, sequence, BuildTestRecord(0, 0, {mw, 0.01f, 0.1f}, {1, 1, 1}));
    }
    return image;
}

struct CliRun {
    int exitCode = -1;
    std::string err;
};

CliRun RunCli(const QStringList& args) {
    const char* bin = std::getenv("LUMARO_BIN_DIR");
    QProcess process;
    process.start(QString(bin ? bin : "bin") + "/lumaro-cli", args);
    CliRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = process.readAllStandardError().toStdString();
    return run;
}

class CliUploadPowerTest : public ::testing::Test {
  protected:
    void StartMeter(const MeterImage& image, const SimOptions& options = {}) {
        m_meter = std::make_unique<CPtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
    }
    QString Port() const { return QString::fromStdString(m_meter->PortPath()); }
    QString Csv() const { return m_dir.filePath("out.csv"); }

    QTemporaryDir m_dir;
    std::unique_ptr<CPtyMeter> m_meter;
};

TEST_F(CliUploadPowerTest, FullUploadWritesTheFileAndExitsZero) {
    StartMeter(ImageWithSlots(3, {{5, 2}, {0, 0}, {9, 1}}));
    const CliRun run = RunCli({"--port", Port(), "upload-power", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(Csv().toStdString()), ReadFile(TestData("power_full.csv")));
    EXPECT_NE(run.err.find("lumaro-cli: Upload all the data successfully!\n"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("record 3 of 3\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\r'), std::string::npos) << "stderr is not a terminal here";
}

TEST_F(CliUploadPowerTest, InterruptedUploadSavesTheRowsReadAndExitsOne) {
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    options.faultAfter = 1 + 1 + 60 + 2;
    StartMeter(ImageWithSlots(4, {{5, 2}, {0, 0}, {9, 1}, {2, 3}}), options);
    const CliRun run = RunCli({"--port", Port(), "upload-power", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(ReadFile(Csv().toStdString()), ReadFile(TestData("power_interrupted.csv")));
    EXPECT_NE(run.err.find("lumaro-cli: Please check the USB connection or the meter!\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("lumaro-cli: Data is interrupted,please upload again!\n"),
              std::string::npos)
        << run.err;
}

TEST_F(CliUploadPowerTest, MeterNotFoundWritesNothing) {
    const QString missing = m_dir.filePath("no-such-port");
    const CliRun run = RunCli({"--port", missing, "upload-power", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Please check USB connection or state of meter!\n"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(QFile::exists(Csv()));
}

TEST_F(CliUploadPowerTest, UnwritableFileExitsOneWithAMessage) {
    StartMeter(ImageWithSlots(1, {{0, 0}}));
    const QString path = m_dir.filePath("no such folder/out.csv");
    const CliRun run = RunCli({"--port", Port(), "upload-power", "--csv", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Upload all the data successfully!\n"), std::string::npos);
    EXPECT_NE(run.err.find("lumaro-cli: The file could not be saved."), std::string::npos)
        << run.err;
}

TEST_F(CliUploadPowerTest, MissingFileArgumentIsAUsageError) {
    const CliRun run = RunCli({"--port", m_dir.filePath("p"), "upload-power"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--csv FILE"), std::string::npos);
}

}  // namespace
