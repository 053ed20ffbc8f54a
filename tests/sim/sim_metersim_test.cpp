// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-metersim as a user starts it: a child process whose first output line is the port.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "sim/trace_replay.h"
#include "tests/sim/pty_client.h"

namespace {

// Runs the real lumaro-metersim binary, taken from LUMARO_BIN_DIR or else the working directory,
// and judges it from outside by its output, its exit status and the pseudo-terminal it serves.
// Spawn starts it with stdout and stderr on pipes. A serving test reads the port path from the
// first stdout line, talks to that port through PtyClient, then ends the child with a signal and
// collects its status with WaitExit. The command-line tests send no signal, because there the
// program has to exit by itself. Whoever calls Spawn closes both descriptors and reaps the child.
std::string MetersimPath() {
    const char* dir = std::getenv("LUMARO_BIN_DIR");
    return std::string(dir ? dir : ".") + "/lumaro-metersim";
}

// pid stays -1 when no child was started, whether pipe or fork failed, so callers check pid > 0
// before they use the rest.
struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's stdout
    int err = -1;  // the child's stderr
};

Child Spawn(const std::vector<std::string>& args) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(errPipe[0]);
        std::vector<char*> argv;
        // argv holds pointers into path and args, not copies, so both must live until execv has
        // replaced the process.
        const std::string path = MetersimPath();
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and unflushed stdio
        // buffers that fork copied from the test process.
        _exit(127);
    }
    // A pipe reports end of file only once no writer is left, so the parent drops its write ends;
    // otherwise ReadAll would hang even after the child had gone.
    close(outPipe[1]);
    close(errPipe[1]);
    return {pid, outPipe[0], errPipe[0]};
}

// Reads one byte at a time so that nothing past the line feed is taken from the pipe. End of file
// also ends the line, so a child that dies before printing gives an empty path.
std::string ReadLine(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}

std::string ReadAll(int fd) {
    std::string text;
    char buf[512];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) {
        text.append(buf, static_cast<size_t>(n));
    }
    return text;
}

// Waits up to timeoutMs for the child; its exit status, or -1 if it is still running.
int WaitExit(pid_t pid, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs; waited += 10) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // Death by a signal is reported as 128 plus its number, so a child that SIGTERM (15)
            // simply killed gives 143, not the 0 of an orderly exit.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        usleep(10000);
    }
    // Out of time: the child is killed and reaped here, so no stuck process outlives the test.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

struct ServeCase {
    std::vector<std::string> args;
    MeterFrame request;
    std::function<void(const std::vector<uint8_t>&)> check;
};

TEST(Metersim, ServesOnThePrintedPathUntilTerminated) {
    const MeterFrame probe = MakeProbe();
    const MeterFrame count = MakeRequest(0x20, 0x07FE, 0x02);
    const ServeCase cases[] = {
        {{},
         probe,
         [](const std::vector<uint8_t>& r) {
             ASSERT_EQ(r.size(), 40u);
             EXPECT_EQ(r[0], 0xAA);
             EXPECT_EQ(r[1], 0x20);
             // The probe itself carries 0x01 in byte 5, so this tells a real answer from the
             // request sent back.
             EXPECT_NE(r[5], 0x01);
         }},
        {{"--image", "records:123", "--delivery", "paced"},
         count,
         [](const std::vector<uint8_t>& r) {
             ASSERT_EQ(r.size(), 40u);
             // The count is read low byte first: 123 arrives as 123 in byte 8 and 0 in byte 9.
             EXPECT_EQ(r[8] + 256 * r[9], 123);
         }},
        {{"--image=empty", "--delivery=chunked"},
         count,
         [](const std::vector<uint8_t>& r) {
             ASSERT_EQ(r.size(), 40u);
             EXPECT_EQ(r[8] + 256 * r[9], 0);
         }},
        {{"--fault", "echo"},
         probe,
         [&probe](const std::vector<uint8_t>& r) {
             EXPECT_EQ(r, std::vector<uint8_t>(probe.begin(), probe.end()));
         }},
        {{"--fault", "short", "--short-bytes", "7", "--fault-after", "0"},
         probe,
         [](const std::vector<uint8_t>& r) { EXPECT_EQ(r.size(), 7u); }},
        {{"--fault", "flood"},
         probe,
         [](const std::vector<uint8_t>& r) {
             EXPECT_GT(r.size(), 10u * 40u);
             EXPECT_EQ(std::count(r.begin(), r.end(), 0xAA), 0);
         }},
    };
    for (const ServeCase& c : cases) {
        // The label reads two arguments, so a case has to have either none or at least two.
        SCOPED_TRACE(c.args.empty() ? std::string("defaults") : c.args[0] + " " + c.args[1]);
        Child child = Spawn(c.args);
        ASSERT_GT(child.pid, 0);
        const std::string path = ReadLine(child.out);
        ASSERT_FALSE(path.empty());
        PtyClient client;
        ASSERT_TRUE(client.Open(path)) << path;
        ASSERT_TRUE(client.Write(c.request));
        // Reads for a time, not up to a byte count, since the cases expect 40 bytes, 7 bytes or an
        // open-ended stream.
        c.check(client.ReadFor(400).bytes);
        ASSERT_EQ(kill(child.pid, SIGTERM), 0);
        EXPECT_EQ(WaitExit(child.pid, 3000), 0);
        // The path itself may be handed to another pseudo-terminal at once, so the line that
        // stays open is what shows the port went with the program.
        EXPECT_TRUE(client.ReadFor(500).hungUp) << "the port goes with the program";
        close(child.out);
        close(child.err);
    }
}

TEST(Metersim, LogPrintsEachRequestInHex) {
    Child child = Spawn({"--log"});
    ASSERT_GT(child.pid, 0);
    const std::string path = ReadLine(child.out);
    PtyClient client;
    ASSERT_TRUE(client.Open(path));
    ASSERT_TRUE(client.Write(MakeProbe()));
    // Waiting for the whole reply makes sure the request was handled before SIGINT ends the
    // program.
    ASSERT_EQ(client.Read(40, 2000).bytes.size(), 40u);
    client.Close();
    kill(child.pid, SIGINT);
    EXPECT_EQ(WaitExit(child.pid, 3000), 0);
    const std::string log = ReadAll(child.err);
    std::string expected = "AA 20 00 08 02 01";
    // Six bytes are spelled out above and 34 zeros follow, which makes the 40 of a frame. The
    // comparison is exact, so any other output on stderr fails it.
    for (int i = 6; i < 40; ++i) {
        expected += " 00";
    }
    EXPECT_EQ(log, expected + "\n");
    close(child.out);
    close(child.err);
}

TEST(Metersim, CommandLineMistakesAndInformation) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* out;  // expected in stdout
        const char* err;  // expected in stderr
    };
    const Case cases[] = {
        {{"--help"}, 0, "--delivery instant|paced|chunked", ""},
        {{"--version"}, 0, "lumaro-metersim 1.", ""},
        {{"--fault", "nonsense"}, 2, "", "unknown fault: nonsense"},
        {{"--image", "records:901"}, 2, "", "unknown image: records:901"},
        {{"--fault-after", "-3"}, 2, "", "whole number"},
        {{"--delivery"}, 2, "", "needs a value"},
        {{"--bogus"}, 2, "", "unknown option '--bogus'"},
        {{"--help"}, 0, "--replay TRACE", ""},
        {{"--replay"}, 2, "", "--replay needs a value"},
        {{"--replay", "a.trace", "--fault", "echo"}, 2, "", "no --image or --fault with it"},
        {{"--replay", "/no/such/trace"}, 1, "", "/no/such/trace: cannot be read: No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Child child = Spawn(c.args);
        ASSERT_GT(child.pid, 0);
        // ReadAll returns only when the child closes its output, so each case must be one that
        // makes the program exit by itself.
        const std::string out = ReadAll(child.out);
        const std::string err = ReadAll(child.err);
        EXPECT_EQ(WaitExit(child.pid, 3000), c.status);
        EXPECT_NE(out.find(c.out), std::string::npos) << out;
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
        close(child.out);
        close(child.err);
    }
}

// What is no trace file is refused at once with what it is, never read: a folder, a device that
// never ends, a pipe that nobody writes into, a file larger than any upload's trace could be.
TEST(Metersim, ReplayRefusesWhatIsNoTraceFile) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::string folder = ::testing::TempDir() + "metersim_replay_" + std::to_string(getpid());
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string fifo = folder + "/trace.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder + "/huge.trace";
    { std::ofstream(huge) << "# Lumaro link trace, format 1\n"; }
    // One byte over the limit is the smallest size that must be refused. The valid first line
    // leaves the size as the only thing wrong.
    ASSERT_EQ(truncate(huge.c_str(), TRACE_REPLAY_MAX_BYTES + 1), 0);  // sparse: no disk used
    const struct {
        std::string path;
        const char* err;
    } cases[] = {
        {folder, "is a folder, not a trace file"},
        {"/dev/zero", "is a device, not a trace file"},
        {fifo, "is a pipe, not a trace file"},
        {huge, "larger than any trace of a meter's upload could be (86478848 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Child child = Spawn({"--replay", c.path});
        ASSERT_GT(child.pid, 0);
        // The wait comes before the read here: a child stuck on the endless device or the pipe
        // would keep stderr open, and ReadAll would block with it. WaitExit kills such a child
        // after ten seconds.
        EXPECT_EQ(WaitExit(child.pid, 10000), 1);
        const std::string err = ReadAll(child.err);
        EXPECT_NE(err.find("lumaro-metersim: " + c.path + ": " + c.err), std::string::npos) << err;
        close(child.out);
        close(child.err);
    }
    // rmdir takes only an empty folder, so the files go first.
    unlink(huge.c_str());
    unlink(fifo.c_str());
    rmdir(folder.c_str());
}

}  // namespace
