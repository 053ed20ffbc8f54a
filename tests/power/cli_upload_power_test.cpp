// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli upload-power run as a real process against a simulated meter in this test.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sim/pty_meter.h"
#include "tests/power/slot_records.h"
#include "tests/support/program_run.h"
#include "tests/support/test_files.h"

namespace {

ProgramRun RunCli(const QStringList& args) {
    return RunProgram("lumaro-cli", args);
}

class CliUploadPowerTest : public ::testing::Test {
  protected:
    void StartMeter(const MeterImage& image, const SimOptions& options = {}) {
        m_meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
    }
    QString Port() const { return QString::fromStdString(m_meter->PortPath()); }
    QString Csv() const { return m_dir.filePath("out.csv"); }

    QTemporaryDir m_dir;
    std::unique_ptr<PtyMeter> m_meter;
};

TEST_F(CliUploadPowerTest, FullUploadWritesTheFileAndExitsZero) {
    StartMeter(ImageWithSlots(3, {{5, 2}, {0, 0}, {9, 1}}));
    const ProgramRun run = RunCli({"--port", Port(), "upload-power", "--csv", Csv()});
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
    const ProgramRun run = RunCli({"--port", Port(), "upload-power", "--csv", Csv()});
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
    const ProgramRun run = RunCli({"--port", missing, "upload-power", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Please check USB connection or state of meter!\n"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(QFile::exists(Csv()));
}

// A target that could not be saved is refused before the meter is asked for anything.
TEST_F(CliUploadPowerTest, UnsavableTargetIsRefusedBeforeTheUpload) {
    StartMeter(ImageWithSlots(1, {{0, 0}}));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    WriteFile(Csv().toStdString(), "old\r\n");
    const int held = ::open(Csv().toLocal8Bit().constData(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {m_dir.filePath("no such folder/out.csv"), "does not exist"},
        {m_dir.filePath("folder"), "it is a folder"},
        {m_dir.filePath(QString(252, QChar('n')) + ".csv"), "the name is longer than"},
        {Csv(), "Document has been locked by another application!"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunCli({"--port", Port(), "upload-power", "--csv", c.path});
        EXPECT_EQ(run.exitCode, 1) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    ::close(held);
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
    EXPECT_EQ(ReadFile(Csv().toStdString()), "old\r\n");
}

// When the upload read no record, an older file at the path stays as it was.
struct NothingReadCase {
    const char* name;
    uint16_t count;
    SimFault fault;
    int faultAfter;
    const char* message;
};

class CliNothingReadTest : public CliUploadPowerTest,
                           public ::testing::WithParamInterface<NothingReadCase> {};

TEST_P(CliNothingReadTest, LeavesTheFileAndSaysWhy) {
    SimOptions options;
    options.fault = GetParam().fault;
    options.faultAfter = GetParam().faultAfter;
    StartMeter(ImageWithSlots(GetParam().count, {{0, 0}, {1, 1}}), options);
    WriteFile(Csv().toStdString(), "yesterday's records\r\n");
    const ProgramRun run = RunCli({"--port", Port(), "upload-power", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(std::string("lumaro-cli: ") + GetParam().message + "\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(Csv().toStdString()), "yesterday's records\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CliNothingReadTest,
    ::testing::Values(NothingReadCase{"CountUnanswered", 2, SimFault::Silent, 1,
                                      "Please check the USB connection or the meter!"},
                      NothingReadCase{"NoData", 0, SimFault::None, 0, "No Data"},
                      NothingReadCase{"IndexFailed", 2, SimFault::BadHeaderBoth, 1 + 1 + 30,
                                      "Please check the USB connection or the meter!"},
                      NothingReadCase{"FirstRecordFailed", 2, SimFault::Silent, 1 + 1 + 60,
                                      "Please check the USB connection or the meter!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl+C or SIGTERM in the middle of an upload: stopped cleanly, the rows read so far saved as
// Save would write them, and the status that tells the shell which signal it was.
class CliStopTest : public CliUploadPowerTest, public ::testing::WithParamInterface<int> {};

TEST_P(CliStopTest, SavesTheRowsReadSoFar) {
    constexpr int RECORDS = 200;
    std::vector<std::pair<int, uint16_t>> placement;
    for (int n = 0; n < RECORDS; ++n) {
        placement.push_back({n, static_cast<uint16_t>(n)});
    }
    SimOptions options;
    options.delivery = SimDelivery::Paced;  // about 42 ms an exchange: a transfer of 10 s
    StartMeter(ImageWithSlots(RECORDS, placement), options);

    QProcess process;
    process.start(ProgramPath("lumaro-cli"), {"--port", Port(), "upload-power", "--csv", Csv()});
    ASSERT_TRUE(process.waitForStarted());
    std::string err;
    while (err.find("record 40 of 200") == std::string::npos &&
           process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(1000);
        err += process.readAllStandardError().toStdString();
    }
    ASSERT_EQ(process.state(), QProcess::Running) << err;
    ::kill(static_cast<pid_t>(process.processId()), GetParam());
    ASSERT_TRUE(process.waitForFinished(10000));
    err += process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + GetParam()) << err;
    EXPECT_EQ(err.find("Please check"), std::string::npos) << "a stop is no meter fault: " << err;
    EXPECT_NE(err.find("records read so far are saved in"), std::string::npos) << err;

    // Every record announced has its line; those read so far are filled, the rest empty.
    const std::string csv = ReadFile(Csv().toStdString());
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2) {
        lines.push_back(csv.substr(at, end - at));
    }
    ASSERT_EQ(lines.size(), 2u + RECORDS);
    EXPECT_NE(lines[2 + 39].find("dBm"), std::string::npos) << lines[2 + 39];
    EXPECT_EQ(lines.back(), std::to_string(RECORDS) + ",,,,,,,");
    // The meter's port was let go: it opens again at once.
    const int fd = ::open(m_meter->PortPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(Signals, CliStopTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) {
                             return std::string(info.param == SIGINT ? "Int" : "Term");
                         });

// A stop once the upload has ended, while the table is written: never exit 0. Into a pipe whose
// reader stalls the program ends at once; while a file is saved (its flush to the disk held up by
// strace) the temporary file goes and the old file stays.
class CliStopWhileWritingTest : public CliUploadPowerTest,
                                public ::testing::WithParamInterface<int> {
  protected:
    // Starts lumaro-cli with stdout on fd, stderr on a file; args after the program's name.
    pid_t Start(const std::vector<std::string>& args, int out) {
        std::vector<std::string> argv = args;
        std::vector<char*> pointers;
        for (std::string& arg : argv) {
            pointers.push_back(arg.data());
        }
        pointers.push_back(nullptr);
        const int err = ::open(Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            ::execvp(pointers[0], pointers.data());
            ::_exit(127);
        }
        ::close(err);
        return pid;
    }
    std::string Err() const { return m_dir.filePath("err").toStdString(); }
    // Waits until the upload said it is done.
    bool WaitUploadDone() const {
        for (int waited = 0; waited < 60000; waited += 10) {
            if (ReadFile(Err()).find("Upload all the data successfully!") != std::string::npos) {
                return true;
            }
            ::usleep(10000);
        }
        return false;
    }
    // The exit status once it ended within timeoutMs, -1 when it did not (or ended on a signal).
    static int WaitExit(pid_t pid, int timeoutMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 10) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            ::usleep(10000);
        }
        return -1;
    }
};

TEST_P(CliStopWhileWritingTest, IntoAStalledPipeEndsAtOnce) {
    // 400 records: a table of some 18 kB, more than the pipe and the output buffer hold.
    StartMeter(MeterImage::WithRecords(400));
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    ASSERT_GT(::fcntl(pipeFds[1], F_SETPIPE_SZ, 4096), 0);  // less than the table
    const pid_t pid = Start({ProgramPath("lumaro-cli").toStdString(), "--port", m_meter->PortPath(),
                             "upload-power", "--csv", "-"},
                            pipeFds[1]);
    ::close(pipeFds[1]);
    ASSERT_GT(pid, 0);
    // The table has begun to come: the upload has ended, the write is stuck in the full pipe.
    pollfd ready{pipeFds[0], POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 60000), 1);
    ::kill(pid, GetParam());
    int status = WaitExit(pid, 10000);
    if (status == -1) {
        // Not ended: let the reader drain the pipe to see how it ends then.
        char sink[4096];
        while (::read(pipeFds[0], sink, sizeof sink) > 0) {
        }
        status = WaitExit(pid, 10000);
    }
    ::close(pipeFds[0]);
    EXPECT_EQ(status, 128 + GetParam()) << ReadFile(Err());
    EXPECT_NE(ReadFile(Err()).find("stopped; the table on standard output is cut short"),
              std::string::npos)
        << ReadFile(Err());
}

TEST_P(CliStopWhileWritingTest, WhileTheFileIsSavedKeepsTheOldFile) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) {
        FAIL() << "needs strace to hold up the save's flush to the disk (./test installs it)";
    }
    StartMeter(ImageWithSlots(3, {{5, 2}, {0, 0}, {9, 1}}));
    WriteFile(Csv().toStdString(), "the old table\r\n");
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // strace -D: the program keeps the process id it was started with.
    const pid_t pid =
        Start({"strace", "-D", "-f", "-E", LeaksUncheckedUnderTrace(), "-o", "/dev/null", "-e",
               "inject=fsync:delay_enter=3s", ProgramPath("lumaro-cli").toStdString(), "--port",
               m_meter->PortPath(), "upload-power", "--csv", Csv().toStdString()},
              null);
    ::close(null);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUploadDone()) << ReadFile(Err());
    // The temporary file beside the old one: the save is under way.
    const auto saving = [&] {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size() > 2;  // csv, err
    };
    for (int waited = 0; waited < 30000 && !saving(); waited += 5) {
        ::usleep(5000);
    }
    ASSERT_TRUE(saving());
    ::kill(pid, GetParam());
    EXPECT_EQ(WaitExit(pid, 30000), 128 + GetParam()) << ReadFile(Err());
    EXPECT_EQ(ReadFile(Csv().toStdString()), "the old table\r\n");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"err", "out.csv"}));
    EXPECT_NE(
        ReadFile(Err()).find("stopped while saving; " + Csv().toStdString() + " left as it was"),
        std::string::npos)
        << ReadFile(Err());
}

INSTANTIATE_TEST_SUITE_P(Signals, CliStopWhileWritingTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) {
                             return std::string(info.param == SIGINT ? "Int" : "Term");
                         });

TEST_F(CliUploadPowerTest, MissingFileArgumentIsAUsageError) {
    const ProgramRun run = RunCli({"--port", m_dir.filePath("p"), "upload-power"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--csv FILE"), std::string::npos);
}

}  // namespace
