// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli --trace and lumaro-metersim --replay as a support engineer uses them: a customer's
// upload traced, replayed without the meter, and the same file coming out of it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "sim/pty_meter.h"
#include "tests/cli/small_disk.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

constexpr int STARTUP_MS = 10000;
constexpr int RUN_MS = 120000;

std::string BinPath(const std::string& program) {
    const char* dir = std::getenv("LUMARO_BIN_DIR");
    return std::string(dir ? dir : ".") + "/" + program;
}

// A program of the project running beside the test, its output read through pipes.
class ChildProgram {
  public:
    ChildProgram(const std::string& program, const std::vector<std::string>& args) {
        int out[2];
        int err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
            return;
        }
        const std::string path = BinPath(program);
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err[1], STDERR_FILENO);
            const int none = ::open("/dev/null", O_RDONLY);
            ::dup2(none, STDIN_FILENO);
            ::execv(path.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        m_out = out[0];
        m_err = err[0];
    }
    ~ChildProgram() {
        if (m_pid > 0 && m_status < 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        for (const int fd : {m_out, m_err}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return m_pid > 0; }
    // The first line of its output, "" if none came in time.
    std::string FirstLine(int timeoutMs) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char c = 0;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) {
                continue;
            }
            if (::read(m_out, &c, 1) != 1 || c == '\n') {
                break;
            }
            line += c;
        }
        return line;
    }
    // Waits for the end (killing it at the time limit); its exit status, -1 if it did not exit.
    int Wait(int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (m_status < 0 && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return m_status;
    }
    void Terminate() { ::kill(m_pid, SIGTERM); }
    // Ends a program that did not end in time, so that its output can be read to its end.
    void Kill() {
        if (m_status < 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_status = 128 + SIGKILL;
        }
    }
    // Everything it wrote on stderr (once it has ended).
    std::string Errors() {
        std::string text;
        char buffer[512];
        ssize_t n = 0;
        while ((n = ::read(m_err, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }

  private:
    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    int m_status = -1;
};

struct CliRun {
    int status = -1;
    std::string errors;
};

CliRun RunCli(const std::vector<std::string>& args) {
    ChildProgram cli("lumaro-cli", args);
    CliRun run;
    run.status = cli.Wait(RUN_MS);
    run.errors = cli.Errors();
    return run;
}

bool QFileExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

class CliTraceTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_dir.Ok()); }
    std::string File(const std::string& name) const { return m_dir.File(name); }

    TempFolder m_dir;
};

// The upload of the demo meter, traced; the trace replayed by the simulator; the upload again
// against the replay: the same file, byte for byte.
TEST_F(CliTraceTest, AReplayedTraceGivesTheSameFile) {
    for (const char* command : {"upload-power", "upload-thresholds"}) {
        SCOPED_TRACE(command);
        const std::string trace = File(std::string(command) + ".trace");
        const std::string fromMeter = File(std::string(command) + "-meter.csv");
        const std::string replayed = File(std::string(command) + "-replay.csv");

        const CliRun traced = RunCli({"--demo", "--trace", trace, command, "--csv", fromMeter});
        ASSERT_EQ(traced.status, 0) << traced.errors;

        ChildProgram replay("lumaro-metersim", {"--replay", trace});
        ASSERT_TRUE(replay.Started());
        const std::string port = replay.FirstLine(STARTUP_MS);
        ASSERT_FALSE(port.empty()) << replay.Errors();
        const CliRun again = RunCli({"--port", port, command, "--csv", replayed});
        EXPECT_EQ(again.status, 0) << again.errors;
        replay.Terminate();
        EXPECT_EQ(replay.Wait(STARTUP_MS), 0);

        const std::string bytes = ReadFile(fromMeter);
        EXPECT_GT(bytes.size(), 100u);
        EXPECT_EQ(ReadFile(replayed), bytes);
    }
}

// A trace that cannot be written stops the program before it talks to any meter. What is not a
// file is refused at once: a pipe, with a reader or without one, would hold the program (and its
// stop signals) on its first write or on opening it.
TEST_F(CliTraceTest, AnUnwritableTraceIsAStartUpError) {
    PtyMeter meter;
    ASSERT_TRUE(meter.Start());
    const std::string fifo = File("trace.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string readFifo = File("read.fifo");
    ASSERT_EQ(::mkfifo(readFifo.c_str(), 0600), 0);
    const int reader = ::open(readFifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // never reads
    ASSERT_GE(reader, 0);
    const std::string device = File("trace.device");
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) == 0;
    struct Case {
        std::string path;
        const char* reason;
    };
    std::vector<Case> cases = {
        {File("no such folder/upload.trace"), "No such file or directory"},
        {File(""), "it is a folder, not a file"},
        {fifo, "it is a pipe, not a file"},
        {readFifo, "it is a pipe, not a file"},
    };
    if (haveDevice) {
        cases.push_back({device, "it is a device, not a file"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ChildProgram cli("lumaro-cli", {"--port", meter.PortPath(), "--trace", c.path,
                                        "upload-power", "--csv", File("power.csv")});
        EXPECT_EQ(cli.Wait(STARTUP_MS), 1) << "it waits on the trace";
        cli.Kill();
        EXPECT_EQ(cli.Errors(),
                  "lumaro-cli: cannot write the trace to " + c.path + ": " + c.reason + "\n");
    }
    ::close(reader);
    EXPECT_TRUE(meter.RequestLog().empty()) << "the meter was asked";
    EXPECT_FALSE(QFileExists(File("power.csv")));
}

TEST_F(CliTraceTest, ATraceOnAFullDiskIsAStartUpError) {
    SmallDisk disk(File("disk"));
    SKIP_UNLESS_MOUNTED(disk);
    ASSERT_TRUE(disk.Fill());
    PtyMeter meter;
    ASSERT_TRUE(meter.Start());
    const CliRun run = RunCli({"--port", meter.PortPath(), "--trace", disk.File("upload.trace"),
                               "upload-power", "--csv", File("power.csv")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "lumaro-cli: cannot write the trace to " + disk.File("upload.trace") +
                              ": No space left on device\n");
    EXPECT_TRUE(meter.RequestLog().empty()) << "the meter was asked";
}

// A trace whose disk fills up part way: told once, and the upload goes on to its end. The trace
// then ends in a torn line, and the simulator replays it up to that line and says so.
TEST_F(CliTraceTest, ATraceCutByAFullDiskIsToldOnceAndReplayedUpToItsTornLine) {
    SmallDisk disk(File("disk"));
    SKIP_UNLESS_MOUNTED(disk);
    ASSERT_TRUE(disk.Fill(1));  // room for the first lines of the trace only
    const std::string trace = disk.File("upload.trace");
    const std::string csv = File("thresholds.csv");
    const CliRun run = RunCli({"--demo", "--trace", trace, "upload-thresholds", "--csv", csv});
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string told = "lumaro-cli: the trace " + trace +
                             " could not be written (No space left on device); tracing stopped, "
                             "the trace is incomplete\n";
    const size_t at = run.errors.find(told);
    EXPECT_NE(at, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(told, at + 1), std::string::npos) << "told once";
    EXPECT_EQ(ReadFile(csv), ReadFile(TestData("threshold_demo.csv")));

    const std::string text = ReadFile(trace);
    ASSERT_FALSE(text.empty());
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    ChildProgram replay("lumaro-metersim", {"--replay", trace});
    ASSERT_TRUE(replay.Started());
    EXPECT_FALSE(replay.FirstLine(STARTUP_MS).empty()) << "the replay did not start";
    replay.Terminate();
    EXPECT_EQ(replay.Wait(STARTUP_MS), 0);
    // The disk may, rarely, have filled up right at the end of a line.
    const std::string note =
        text.back() == '\n' ? ""
                            : "lumaro-metersim: " + trace + ": line " + std::to_string(lines + 1) +
                                  " is torn (the trace was cut off while it was written): "
                                  "replayed up to line " +
                                  std::to_string(lines) + "\n";
    EXPECT_EQ(replay.Errors(), note);
}

TEST_F(CliTraceTest, TheReplayRefusesAMalformedTraceWithItsLine) {
    const std::string trace = File("broken.trace");
    WriteFile(trace,
              "# Lumaro link trace, format 1\n"
              "1.000 /dev/ttyUSB0 probe meter\n"
              "2.000 /dev/ttyUSB0 > AA 20 0\n");
    ChildProgram replay("lumaro-metersim", {"--replay", trace});
    ASSERT_TRUE(replay.Started());
    EXPECT_EQ(replay.Wait(STARTUP_MS), 1);
    EXPECT_EQ(replay.Errors(), "lumaro-metersim: " + trace +
                                   ": line 3: the bytes are not two hex digits each, one space "
                                   "apart: 2.000 /dev/ttyUSB0 > AA 20 0\n");
}

}  // namespace
