// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli ports and probe, run as a separate program against simulated meters and bare
// pseudo-terminals.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "link/meter_link.h"
#include "sim/pty_meter.h"
#include "tests/cli/cli_run.h"
#include "tests/link/port_holder.h"
#include "tests/link/raw_pty.h"

namespace {

// The probe and ports commands run as child processes and are judged by exit code, by the exact
// text of both output streams, and by what reached the far end of each pseudo-terminal. That last
// check tells a port that was asked and gave no fit answer from one that was never written to. The
// simulated meter lives in the test's own process, so its request log adds up over several runs of
// the program. A failing probe prints two lines: the general one in NOT_FOUND, then the cause.
CliRunResult RunCli(const std::vector<std::string>& args, const std::string& prefix = "") {
    return RunCliProcess(args, prefix);
}

// Compared as part of the whole error output, so the line end counts too.
const char* const NOT_FOUND = "lumaro-cli: Please check USB connection or state of meter!\n";

TEST(CliLink, ProbeFindsTheMeterAlsoAsTheThirdPort) {
    PtyMeter meter;
    RawPty first;
    RawPty second;
    ASSERT_TRUE(meter.Start() && first.Ok() && second.Ok());
    first.LetGo();
    second.LetGo();

    const CliRunResult alone = RunCli({"--port", meter.PortPath(), "probe"});
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(alone.out, meter.PortPath() + "\n");

    // The meter comes last, so the program has to get past two silent ports before it finds it.
    const CliRunResult third = RunCli(
        {"--port", first.Path(), "--port", second.Path(), "--port", meter.PortPath(), "probe"});
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_EQ(third.out, meter.PortPath() + "\n");
    // Ports that gave no answer are not mentioned once a later one turns out to be the meter.
    EXPECT_EQ(third.err, "");
    // The silent port got the bytes of one probe request and nothing more, so it was neither asked
    // twice nor sent another command.
    const MeterFrame probe = BuildProbeRequest();
    EXPECT_EQ(first.Received(), std::vector<uint8_t>(probe.begin(), probe.end()));
    // One request from each of the two runs; the third place in the list costs the meter no extra
    // one.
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
    EXPECT_EQ(result.err,
              std::string(NOT_FOUND) + "lumaro-cli: No serial port answered like the meter.\n");
    // The one logged request shows that the port was refused for its answer and not skipped, and
    // that it was not asked again.
    EXPECT_EQ(loopBack.RequestLog().size(), 1u) << "the port was not probed";
}

// The holder named as the system shows it: this test's own process, and a child under the name
// of the program that most often takes a new USB serial device for a while.
TEST(CliLink, ProbeNamesTheProgramThatHoldsThePort) {
    PtyMeter meter;
    ASSERT_TRUE(meter.Start());
    {
        // The holder lives only in this block, so the port has a single holder again when the
        // second one takes it.
        MeterLink holder;
        ASSERT_TRUE(holder.OpenPort(meter.PortPath()));
        const CliRunResult result = RunCli({"--port", meter.PortPath(), "probe"});
        EXPECT_EQ(result.exitCode, 1);
        // The holder is this very process, hence getpid(). The name is that of the test's
        // executable, so renaming the target changes the expected text.
        EXPECT_EQ(result.err, std::string(NOT_FOUND) + "lumaro-cli: " + meter.PortPath() +
                                  " is in use by cli_link_test (pid " + std::to_string(::getpid()) +
                                  "): close that program and try again.\n");
    }
    PortHolder modemManager(meter.PortPath(), "ModemManager");
    ASSERT_TRUE(modemManager.Ok());
    // The same refusal with other advice: this holder is one to wait for, not one to close.
    const CliRunResult result = RunCli({"--port", meter.PortPath(), "probe"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string(NOT_FOUND) + "lumaro-cli: " + meter.PortPath() +
                              " is in use by ModemManager (pid " +
                              std::to_string(modemManager.Pid()) +
                              "): wait a few seconds and try again, or tell ModemManager to "
                              "leave the device alone (see the manual, IF THE METER IS NOT "
                              "FOUND).\n");
    // Checked after both runs, so it covers both holders: a port in use gets no request.
    EXPECT_TRUE(meter.RequestLog().empty());
}

// A --port that is not there, or is no serial port, is named for it, by every command that
// looks for the meter; nothing is written to it.
TEST(CliLink, AMissingOrNonSerialPortIsNamedForIt) {
    const std::string missing = ::testing::TempDir() + "lumaro-no-ttyUSB7";
    // The field says holds the whole cause, from the port's path to the full stop, since the
    // output is compared for equality.
    const struct {
        std::string port;
        std::string says;
    } cases[] = {
        {missing, missing + " does not exist."},
        {"/etc/passwd", "/etc/passwd is not a serial port."},
    };
    for (const auto& c : cases) {
        // Two ports times two commands make four runs. The upload is asked to write its table to
        // standard output, so the empty output below also shows that no table came out.
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"probe"},
              std::vector<std::string>{"upload-thresholds", "--csv", "-"}}) {
            SCOPED_TRACE(c.port + " " + command[0]);
            // The port is a global option and goes before the command.
            std::vector<std::string> args = {"--port", c.port};
            args.insert(args.end(), command.begin(), command.end());
            const CliRunResult result = RunCli(args);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, std::string(NOT_FOUND) + "lumaro-cli: " + c.says + "\n");
        }
    }
}

TEST(CliLink, ProbeWithoutPermissionSaysHowToGetIt) {
    // Only root can switch to another user, so without it the case is skipped and not failed.
    if (!CanRunAsNobody()) {
        GTEST_SKIP() << "needs root and setpriv to run the program as another user";
    }
    RawPty pty;  // a pseudo-terminal's slave belongs to root and may not be opened by nobody
    ASSERT_TRUE(pty.Ok());
    const CliRunResult result = RunCli({"--port", pty.Path(), "probe"}, AS_NOBODY);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string(NOT_FOUND) + "lumaro-cli: Permission denied on " +
                              pty.Path() +
                              ": add your user to the dialout group and log in again.\n");
    // The open itself was refused, so no byte can have reached the other end.
    EXPECT_TRUE(pty.Received().empty());
}

// The order given is not alphabetical, which would put ttyACM1 first, so a sorted list would fail.
// The exact comparison also rules out further ports found on the machine.
TEST(CliLink, PortsListsTheGivenPortsInOrder) {
    const CliRunResult result = RunCli(
        {"--port", "/dev/ttyUSB3", "--port", "/dev/ttyS0", "--port", "/dev/ttyACM1", "ports"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "/dev/ttyUSB3\n/dev/ttyS0\n/dev/ttyACM1\n");
}

}  // namespace
