// lumaro-cli ports and probe, run as a separate program against simulated meters and bare
// pseudo-terminals.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "link/meter_link.h"
#include "sim/meter_sim.h"
#include "tests/link/raw_pty.h"

namespace {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string CliPath() {
    const char* dir = std::getenv("LUMARO_BIN_DIR");
    return std::string(dir ? dir : ".") + "/lumaro-cli";
}

// prefix runs the program under another one (setpriv, say).
CliResult RunCli(const std::vector<std::string>& args, const std::string& prefix = "") {
    const std::string base = ::testing::TempDir() + "lumaro_cli_" + std::to_string(getpid());
    std::string command = prefix + " '" + CliPath() + "'";
    for (const std::string& arg : args) {
        command += " '" + arg + "'";
    }
    command += " >" + base + ".out 2>" + base + ".err </dev/null";
    CliResult result;
    const int status = std::system(command.c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(base + ".out");
    result.err = ReadFile(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return result;
}

const char* const NOT_FOUND = "Please check USB connection or state of meter!\n";

TEST(CliLink, ProbeFindsTheMeterAlsoAsTheThirdPort) {
    CPtyMeter meter;
    CRawPty first;
    CRawPty second;
    ASSERT_TRUE(meter.Start() && first.Ok() && second.Ok());

    const CliResult alone = RunCli({"--port", meter.PortPath(), "probe"});
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(alone.out, meter.PortPath() + "\n");

    const CliResult third = RunCli(
        {"--port", first.Path(), "--port", second.Path(), "--port", meter.PortPath(), "probe"});
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_EQ(third.out, meter.PortPath() + "\n");
    EXPECT_EQ(third.err, "");
    const MeterFrame probe = BuildProbeRequest();
    EXPECT_EQ(first.Received(), std::vector<uint8_t>(probe.begin(), probe.end()));
    EXPECT_EQ(meter.RequestLog().size(), 2u);
}

TEST(CliLink, ProbeRefusesALoopBackAndSaysSo) {
    SimOptions echo;
    echo.fault = SimFault::Echo;
    CPtyMeter loopBack(MeterImage{}, echo);
    ASSERT_TRUE(loopBack.Start());
    const CliResult result = RunCli({"--port", loopBack.PortPath(), "probe"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string(NOT_FOUND) + "No serial port answered like the meter.\n");
    EXPECT_EQ(loopBack.RequestLog().size(), 1u) << "the port was not probed";
}

TEST(CliLink, ProbeNamesAPortThatAnotherProgramHolds) {
    CPtyMeter meter;
    ASSERT_TRUE(meter.Start());
    CMeterLink holder;
    ASSERT_TRUE(holder.OpenPort(meter.PortPath()));
    const CliResult result = RunCli({"--port", meter.PortPath(), "probe"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, std::string(NOT_FOUND) + meter.PortPath() +
                              " is in use by another program: close that program and try "
                              "again.\n");
    EXPECT_TRUE(meter.RequestLog().empty());
}

TEST(CliLink, ProbeWithoutPermissionSaysHowToGetIt) {
    if (geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs root and setpriv to run the program as another user";
    }
    CRawPty pty;  // a pseudo-terminal's slave belongs to root and may not be opened by nobody
    ASSERT_TRUE(pty.Ok());
    const CliResult result = RunCli({"--port", pty.Path(), "probe"},
                                    "setpriv --reuid=nobody --regid=nogroup --clear-groups");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string(NOT_FOUND) + "Permission denied on " + pty.Path() +
                              ": add your user to the dialout group and log in again.\n");
    EXPECT_TRUE(pty.Received().empty());
}

TEST(CliLink, PortsListsTheGivenPortsInOrder) {
    const CliResult result = RunCli(
        {"--port", "/dev/ttyUSB3", "--port", "/dev/ttyS0", "--port", "/dev/ttyACM1", "ports"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "/dev/ttyUSB3\n/dev/ttyS0\n/dev/ttyACM1\n");
}

}  // namespace
