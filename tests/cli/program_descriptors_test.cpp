// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each program started with standard input, output and error closed (`<&- >&- 2>&-`): the first
// files it opens must not become those descriptors, or the meter's port would be standard error
// and every message would go onto the meter's line.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sim/pty_meter.h"
#include "tests/support/program_run.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A program started with descriptors 0, 1 and 2 closed; killed when the test is done with it.
class ClosedDescriptorsRun {
  public:
    explicit ClosedDescriptorsRun(std::vector<std::string> args) : m_args(std::move(args)) {
        std::vector<char*> argv;
        for (std::string& arg : m_args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        for (char** variable = environ; *variable; ++variable) {
            m_env.emplace_back(*variable);
        }
        m_env.emplace_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char*> envp;
        for (std::string& variable : m_env) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        // Closed on exec: its end of file tells that the program runs.
        int started[2];
        if (::pipe2(started, O_CLOEXEC) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(STDIN_FILENO);
            ::close(STDOUT_FILENO);
            ::close(STDERR_FILENO);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(started[1]);
        char ignored = 0;
        while (::read(started[0], &ignored, 1) > 0) {
        }
        ::close(started[0]);
    }
    ~ClosedDescriptorsRun() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    ClosedDescriptorsRun(const ClosedDescriptorsRun&) = delete;
    ClosedDescriptorsRun& operator=(const ClosedDescriptorsRun&) = delete;

    // What the running program's descriptors 0, 1 and 2 name ("" for a closed one), once all
    // three are /dev/null or ten seconds have passed; "gone" when the program ended first.
    std::string Descriptors() const {
        const fs::path fds = "/proc/" + std::to_string(m_pid) + "/fd";
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string names;
        const std::string wanted = "/dev/null /dev/null /dev/null";
        while (names != wanted && std::chrono::steady_clock::now() < end) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                return "gone";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            names.clear();
            for (int fd = 0; fd <= 2; ++fd) {
                std::error_code error;
                names += (fd == 0 ? "" : " ") +
                         fs::read_symlink(fds / std::to_string(fd), error).string();
            }
        }
        return names;
    }

  private:
    std::vector<std::string> m_args;
    std::vector<std::string> m_env;
    pid_t m_pid = -1;
};

std::string Program(const char* name) {
    return ProgramPath(name).toStdString();
}

TEST(ProgramDescriptors, ClosedStandardDescriptorsAreOpenedOnDevNull) {
    // A meter that answers the probe and then keeps quiet: lumaro-cli waits on its open port.
    SimOptions silent;
    silent.fault = SimFault::Silent;
    silent.faultAfter = 1;
    PtyMeter meter(MeterImage{}, silent);
    ASSERT_TRUE(meter.Start());
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"lumaro-cli",
         {Program("lumaro-cli"), "--port", meter.PortPath(), "upload-power", "--csv",
          ::testing::TempDir() + "closed_descriptors.csv"}},
        {"lumaro", {Program("lumaro"), "--demo"}},
        {"lumaro-metersim", {Program("lumaro-metersim")}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const ClosedDescriptorsRun run(test.args);
        EXPECT_EQ(run.Descriptors(), "/dev/null /dev/null /dev/null");
    }
}

// lumaro-cli's standard output is what it was asked for (a table, a list, its version): closed,
// nothing of it arrives, and the command says so and fails instead of ending as if it had.
TEST(ProgramDescriptors, LumaroCliFailsWhenItsClosedOutputCannotTakeTheResult) {
    const std::string library = "sqlite:" + ::testing::TempDir() + "closed_output.sqlite";
    const struct {
        const char* name;
        std::string args;
    } cases[] = {
        {"version", "--version"},
        {"table", "--demo --no-library upload-power --csv -"},
        {"list", "--library " + library + " library list"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string line = "exec \"$0\" " + test.args + " >&-";
        const ProgramRun run = RunCommand(QStringLiteral("/bin/sh"),
                                          {QStringLiteral("-c"), QString::fromStdString(line),
                                           ProgramPath(QStringLiteral("lumaro-cli"))});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("to standard output: Bad file descriptor"), std::string::npos)
            << run.err;
    }
}

}  // namespace
