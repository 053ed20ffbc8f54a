// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli and the terminals around it: the user's own terminal is no meter's port, a port that
// another program holds is left alone (also by root, whom TIOCEXCL does not stop), and a port gets
// back the line settings it had, however the program ends.

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "link/meter_frame.h"
#include "tests/cli/cli_run.h"
#include "tests/link/port_holder.h"
#include "tests/link/raw_pty.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

// lumaro-cli as a child process, its output in files; ctty: a terminal the child makes its
// controlling terminal in a session of its own first ("" for none).
class CliChild {
  public:
    CliChild(const std::vector<std::string>& args, const std::string& ctty = "")
        : m_out(m_folder.Path() + "/out"), m_err(m_folder.Path() + "/err") {
        std::vector<std::string> argv = {CliBinary()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (std::string& arg : argv) {
            pointers.push_back(arg.data());
        }
        pointers.push_back(nullptr);
        const int out = ::open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int err = ::open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        m_pid = ::fork();
        if (m_pid == 0) {
            if (!ctty.empty()) {
                ::setsid();
                const int terminal = ::open(ctty.c_str(), O_RDWR);
                if (terminal < 0 || ::ioctl(terminal, TIOCSCTTY, 0) != 0) {
                    ::_exit(126);
                }
                ::close(terminal);
            }
            const int null = ::open("/dev/null", O_RDONLY);
            ::dup2(null, STDIN_FILENO);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            ::execv(pointers[0], pointers.data());
            ::_exit(127);
        }
        ::close(out);
        ::close(err);
    }
    ~CliChild() {
        if (m_pid > 0 && m_status == -1) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    CliChild(const CliChild&) = delete;
    CliChild& operator=(const CliChild&) = delete;

    pid_t Pid() const { return m_pid; }
    // The exit status; -1 when it ended on a signal or ran past 60 seconds (then killed).
    int Wait() {
        for (int waited = 0; waited < 60000 && m_status == -1; waited += 10) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 256;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return m_status == 256 ? -1 : m_status;
    }
    std::string Err() const { return ReadFile(m_err); }

  private:
    TempFolder m_folder;
    std::string m_out;
    std::string m_err;
    pid_t m_pid = -1;
    int m_status = -1;
};

// The line settings that matter to a user's terminal, as one comparable text.
std::string LineSettings(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios tio{};
    const bool read = fd >= 0 && ::tcgetattr(fd, &tio) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!read) {
        return "unreadable";
    }
    return "iflag " + std::to_string(tio.c_iflag) + " oflag " + std::to_string(tio.c_oflag) +
           " lflag " + std::to_string(tio.c_lflag) + " cflag " + std::to_string(tio.c_cflag) +
           " speed " + std::to_string(cfgetospeed(&tio));
}

// A terminal as a shell leaves it: cooked, echoing, 9600 baud.
void MakeCooked(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios tio{};
    ASSERT_EQ(::tcgetattr(fd, &tio), 0);
    tio.c_iflag |= ICRNL | IXON;
    tio.c_oflag |= OPOST;
    tio.c_lflag |= ECHO | ICANON | ISIG | IEXTEN;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    ASSERT_EQ(::tcsetattr(fd, TCSANOW, &tio), 0);
    ::close(fd);
}

// The probe's answer, to whatever the line sent first; nothing after it.
void AnswerTheProbeOnly(RawPty& pty, const std::vector<uint8_t>& received) {
    if (received.size() == static_cast<size_t>(METER_FRAME_SIZE)) {
        std::vector<uint8_t> reply(METER_FRAME_SIZE, 0);
        reply[0] = FRAME_START;
        reply[FRAME_COMMAND] = CMD_READ_MEMORY;
        pty.Send(reply);
    }
}

// The program's own controlling terminal, by its name or as /dev/tty, is refused before a byte is
// written to it.
TEST(CliTerminal, TheProgramsOwnTerminalIsRefused) {
    for (const bool byAlias : {true, false}) {
        RawPty terminal;
        ASSERT_TRUE(terminal.Ok());
        const std::string port = byAlias ? "/dev/tty" : terminal.Path();
        SCOPED_TRACE(port);
        MakeCooked(terminal.Path());
        const std::string before = LineSettings(terminal.Path());
        CliChild cli({"--port", port, "probe"}, terminal.Path());
        EXPECT_EQ(cli.Wait(), 1) << cli.Err();
        EXPECT_NE(cli.Err().find(port + " is the terminal this program runs in, not the meter's "
                                        "port."),
                  std::string::npos)
            << cli.Err();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(terminal.Received().empty()) << terminal.Received().size() << " bytes";
        EXPECT_EQ(LineSettings(terminal.Path()), before);
    }
}

// A port another program holds, locked or only open, is refused naming the holder, before anything
// is written to it: as root too (the tests run as root), whom TIOCEXCL would let in.
TEST(CliTerminal, APortAnotherProgramHoldsIsLeftAlone) {
    for (const PortHolder::Hold hold : {PortHolder::Hold::Locked, PortHolder::Hold::OpenOnly}) {
        RawPty port;
        ASSERT_TRUE(port.Ok());
        port.LetGo();
        PortHolder holder(port.Path(), "minicom", hold);
        ASSERT_TRUE(holder.Ok());
        SCOPED_TRACE(hold == PortHolder::Hold::Locked ? "locked" : "open only");
        const CliRunResult result = RunCliProcess({"--port", port.Path(), "probe"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(port.Path() + " is in use by minicom (pid " +
                                  std::to_string(holder.Pid()) + ")"),
                  std::string::npos)
            << result.err;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(port.Received().empty()) << port.Received().size() << " bytes";
    }
}

// The line settings a port had come back when the program lets it go: after a probe that found no
// meter, after an upload stopped by a signal, and after a second signal that ends it at once.
TEST(CliTerminal, APortGetsItsLineSettingsBack) {
    const struct {
        const char* name;
        std::vector<std::string> command;
        int signals;  // SIGTERMs sent once the upload waits for its first answer
        int status;
    } cases[] = {
        {"probe", {"probe"}, 0, 1},
        {"stopped", {"upload-power", "--csv", ::testing::TempDir() + "settings.csv"}, 1, 143},
        {"ended at once", {"upload-power", "--csv", ::testing::TempDir() + "settings.csv"}, 2, 143},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        RawPty port(test.signals > 0 ? RawPty::Responder(AnswerTheProbeOnly) : RawPty::Responder());
        ASSERT_TRUE(port.Ok());
        port.LetGo();
        MakeCooked(port.Path());
        const std::string before = LineSettings(port.Path());
        std::vector<std::string> args = {"--port", port.Path()};
        args.insert(args.end(), test.command.begin(), test.command.end());
        CliChild cli(args);
        if (test.signals > 0) {
            // The probe, then the record count's request: the upload waits for its answer.
            ASSERT_TRUE(port.WaitReceived(2 * METER_FRAME_SIZE, 30000));
            for (int i = 0; i < test.signals; ++i) {
                ::kill(cli.Pid(), SIGTERM);
            }
        }
        EXPECT_EQ(cli.Wait(), test.status) << cli.Err();
        EXPECT_EQ(LineSettings(port.Path()), before);
    }
}

}  // namespace
