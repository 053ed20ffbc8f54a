// lumaro-cli ports and probe, run as a separate program against simulated meters and bare
// pseudo-terminals.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "link/meter_link.h"
#include "sim/pty_meter.h"
#include "tests/cli/cli_run.h"
#include "tests/link/raw_pty.h"

namespace {

CliRunResult RunCli(const std::vector<std::string>& args, const std::string& prefix = "") {
    return RunCliProcess(args, prefix);
}

const char* const NOT_FOUND = "Please check USB connection or state of meter!\n";

TEST(CliLink, ProbeFindsTheMeterAlsoAsTheThirdPort) {
    PtyMeter meter;
    RawPty first;
    RawPty second;
    ASSERT_TRUE(meter.Start() && first.Ok() && second.Ok());

    const CliRunResult alone = RunCli({"--port", meter.PortPath(), "probe"});
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(alone.out, meter.PortPath() + "\n");

    const CliRunResult third = RunCli(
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
    PtyMeter loopBack(MeterImage{}, echo);
    ASSERT_TRUE(loopBack.Start());
    const CliRunResult result = RunCli({"--port", loopBack.PortPath(), "probe"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string(NOT_FOUND) + "No serial port answered like the meter.\n");
    EXPECT_EQ(loopBack.RequestLog().size(), 1u) << "the port was not probed";
}

TEST(CliLink, ProbeNamesAPortThatAnotherProgramHolds) {
    PtyMeter meter;
    ASSERT_TRUE(meter.Start());
    MeterLink holder;
    ASSERT_TRUE(holder.OpenPort(meter.PortPath()));
    const CliRunResult result = RunCli({"--port", meter.PortPath(), "probe"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, std::string(NOT_FOUND) + meter.PortPath() +
                              " is in use by another program: close that program and try "
                              "again.\n");
    EXPECT_TRUE(meter.RequestLog().empty());
}

TEST(CliLink, ProbeWithoutPermissionSaysHowToGetIt) {
    if (!CanRunAsNobody()) {
        GTEST_SKIP() << "needs root and setpriv to run the program as another user";
    }
    RawPty pty;  // a pseudo-terminal's slave belongs to root and may not be opened by nobody
    ASSERT_TRUE(pty.Ok());
    const CliRunResult result = RunCli({"--port", pty.Path(), "probe"}, AS_NOBODY);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string(NOT_FOUND) + "Permission denied on " + pty.Path() +
                              ": add your user to the dialout group and log in again.\n");
    EXPECT_TRUE(pty.Received().empty());
}

TEST(CliLink, PortsListsTheGivenPortsInOrder) {
    const CliRunResult result = RunCli(
        {"--port", "/dev/ttyUSB3", "--port", "/dev/ttyS0", "--port", "/dev/ttyACM1", "ports"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "/dev/ttyUSB3\n/dev/ttyS0\n/dev/ttyACM1\n");
}

}  // namespace
