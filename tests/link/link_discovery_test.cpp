// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the meter among serial ports: real pseudo-terminals, some driven by the test, some by
// the simulated meter.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "sim/pty_meter.h"
#include "tests/link/port_holder.h"
#include "tests/link/raw_pty.h"
#include "tests/support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The cast drops the fraction, so 19.9 ms counts as 19 and still passes a check for less than 20.
// The steady clock keeps the count right if the system's time is set during a test.
int ElapsedMs(Clock::time_point since) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// The probe frame as a vector, so that it compares directly with what a RawPty received. Such a
// comparison covers length as well as content: a second probe, or one stray byte, makes it fail.
std::vector<uint8_t> ProbeBytes() {
    const MeterFrame probe = BuildProbeRequest();
    return std::vector<uint8_t>(probe.begin(), probe.end());
}

// Each test hands the probe the ports it wants.
class MeterDiscovery : public ::testing::Test {
  protected:
    // Tries the port with a link of its own that goes out of scope on return, so a test can ask
    // this of several ports in turn after a probe.
    static bool CanOpen(const std::string& path) {
        MeterLink link;
        return link.OpenPort(path);
    }
};

TEST_F(MeterDiscovery, EmptyPortListGivesNothingAtOnce) {
    ProbeReport report;
    // Set to the opposite of what is expected, so that NoPorts below can only come from the probe
    // having filled in the report.
    report.diagnosis = ProbeDiagnosis::Found;
    const auto start = Clock::now();
    EXPECT_EQ(ProbeMeterPort({}, &report), "");
    EXPECT_LT(ElapsedMs(start), 20);
    EXPECT_EQ(report.diagnosis, ProbeDiagnosis::NoPorts);
    EXPECT_EQ(ProbeHint(report), "No serial port found: is the meter plugged in?");
}

TEST_F(MeterDiscovery, MeterOnTheThirdPortAfterTwoProbedAndClosed) {
    // These two are given no handler, so they only collect what is written to them. The probe has
    // to give up on each before it reaches the meter, which is listed last.
    RawPty first;
    RawPty second;
    PtyMeter meter;
    ASSERT_TRUE(first.Ok() && second.Ok() && meter.Start());
    ProbeReport report;
    EXPECT_EQ(ProbeMeterPort({first.Path(), second.Path(), meter.PortPath()}, &report),
              meter.PortPath());
    EXPECT_EQ(report.diagnosis, ProbeDiagnosis::Found);
    EXPECT_EQ(ProbeHint(report), "");
    // Exactly one probe frame went to each silent port: neither a retry nor any other request
    // followed it.
    for (RawPty* pty : {&first, &second}) {
        EXPECT_EQ(pty->Received(), ProbeBytes()) << pty->Path();
    }
    const std::vector<MeterFrame> log = meter.RequestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], BuildProbeRequest());
    // The found port is checked too: the probe returns a path and not an open link, so the caller
    // must still be able to open that port itself.
    for (const std::string& path : {first.Path(), second.Path(), meter.PortPath()}) {
        EXPECT_TRUE(CanOpen(path)) << path << " was left open";
    }
}

TEST_F(MeterDiscovery, ReplyDecidesByStartMarkCommandAndProbeFlag) {
    // The bytes at offsets 0, 1 and 5 of the reply; filler goes into all the others.
    struct Case {
        uint8_t b0, b1, b5, filler;
        bool found;
    };
    // The rows that fail each differ from the first in a single byte: 0x01 at offset 5, 0xAB at
    // offset 0, 0x23 at offset 1. The rows that pass vary offset 5 over 0x00, 0x02 and 0xFF and
    // change the filler as well, so only the value 0x01 is refused there and the filler does not
    // count.
    const Case cases[] = {
        {0xAA, 0x20, 0x00, 0x00, true},  {0xAA, 0x20, 0x02, 0x77, true},
        {0xAA, 0x20, 0xFF, 0xFF, true},  {0xAA, 0x20, 0x01, 0x00, false},
        {0xAB, 0x20, 0x00, 0x00, false}, {0xAA, 0x23, 0x00, 0x00, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.b0) << " " << int(c.b1) << " " << int(c.b5));
        std::vector<uint8_t> reply(METER_FRAME_SIZE, c.filler);
        reply[0] = c.b0;
        reply[1] = c.b1;
        reply[5] = c.b5;
        // Answers only when exactly one whole frame is in, so a probe that arrives in pieces is
        // not answered early. The reply is captured by value, which gives the handler its own copy
        // of the bytes.
        RawPty pty([reply](RawPty& p, const std::vector<uint8_t>& received) {
            if (received.size() == METER_FRAME_SIZE) {
                p.Send(reply);
            }
        });
        ASSERT_TRUE(pty.Ok());
        ProbeReport report;
        EXPECT_EQ(ProbeMeterPort({pty.Path()}, &report), c.found ? pty.Path() : "");
        // A whole frame with the wrong bytes is reported just like silence: there is no separate
        // diagnosis for a device that answers as something else.
        EXPECT_EQ(report.diagnosis, c.found ? ProbeDiagnosis::Found : ProbeDiagnosis::NoAnswer);
    }
}

TEST_F(MeterDiscovery, LoopBackAndBusyPortsAreNotTaken) {
    SimOptions echo;
    echo.fault = SimFault::Echo;
    PtyMeter loopBack(MeterImage{}, echo);
    PtyMeter held;
    PtyMeter meter;
    ASSERT_TRUE(loopBack.Start() && held.Start() && meter.Start());
    // This link belongs to the test's own process and has to stay open through the next two
    // probes, since it is what makes the port busy.
    MeterLink holder;
    ASSERT_TRUE(holder.OpenPort(held.PortPath()));

    // The meter comes last, so the probe has to get past both other ports to find it. The report
    // may be left out, as here.
    EXPECT_EQ(ProbeMeterPort({loopBack.PortPath(), held.PortPath(), meter.PortPath()}),
              meter.PortPath());
    // The loop-back port did get its probe, so it was turned down for what came back and not
    // skipped.
    EXPECT_EQ(loopBack.RequestLog().size(), 1u);
    EXPECT_TRUE(held.RequestLog().empty()) << "the busy port was written to";
    EXPECT_TRUE(holder.IsOpen());

    // Without the meter, the hint names the busy port (held here by this test, so it says so; a
    // port another program holds is the command line's test).
    const std::vector<std::string> withoutMeter = {loopBack.PortPath(), held.PortPath()};
    ProbeReport report;
    EXPECT_EQ(ProbeMeterPort(withoutMeter, &report), "");
    // One port gave no valid answer and the other was busy; the busy one decides the diagnosis,
    // because that is what the user can act on.
    EXPECT_EQ(report.diagnosis, ProbeDiagnosis::PortBusy);
    EXPECT_EQ(report.busyPorts, std::vector<std::string>{held.PortPath()});
    EXPECT_TRUE(report.deniedPorts.empty());
    EXPECT_EQ(ProbeHint(report), held.PortPath() +
                                     " is in use by the other page of this window: try again "
                                     "once it is done.");

    // Once the other program lets go, nothing is busy and the port is probed like the rest.
    holder.ClosePort();
    EXPECT_EQ(ProbeMeterPort(withoutMeter, &report), held.PortPath());
    // Held again, but left out of the list probed next: a busy port that was not asked about must
    // not turn up in the report.
    holder.OpenPort(held.PortPath());
    EXPECT_EQ(ProbeMeterPort({loopBack.PortPath()}, &report), "");
    EXPECT_EQ(report.diagnosis, ProbeDiagnosis::NoAnswer);
    // The report is the one that named the busy port earlier, so this also shows that old findings
    // do not carry over into a later probe.
    EXPECT_TRUE(report.busyPorts.empty());
    EXPECT_EQ(ProbeHint(report), "No serial port answered like the meter.");
}

// Another program holds the port: it is named as /proc shows it, with what to do about it, and
// for ModemManager, which takes every new USB serial device for a while, what that is.
TEST_F(MeterDiscovery, BusyPortNamesTheProgramThatHoldsIt) {
    // The advice is the end of the hint, from the colon after the pid. For minicom with pid 4242
    // the whole reads: the port, " is in use by minicom (pid 4242)", then ": close that program
    // and try again."
    const struct {
        const char* name;
        const char* advice;
    } cases[] = {
        {"minicom", ": close that program and try again."},
        {"ModemManager",
         ": wait a few seconds and try again, or tell ModemManager to leave the device alone "
         "(see the manual, IF THE METER IS NOT FOUND)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyMeter meter;
        ASSERT_TRUE(meter.Start());
        // Declared after the meter and so destroyed before it: the holder goes while the port it
        // holds still exists.
        PortHolder holder(meter.PortPath(), c.name);
        ASSERT_TRUE(holder.Ok());
        ProbeReport report;
        EXPECT_EQ(ProbeMeterPort({meter.PortPath()}, &report), "");
        EXPECT_EQ(report.diagnosis, ProbeDiagnosis::PortBusy);
        // The sizes are asserted, not just expected, because the lines below index into both
        // lists.
        ASSERT_EQ(report.busyHolders.size(), 1u);
        ASSERT_EQ(report.busyHolders[0].holders.size(), 1u);
        EXPECT_EQ(report.busyHolders[0].holders[0].program, c.name);
        EXPECT_EQ(report.busyHolders[0].holders[0].pid, holder.Pid());
        EXPECT_EQ(ProbeHint(report), meter.PortPath() + " is in use by " + c.name + " (pid " +
                                         std::to_string(holder.Pid()) + ")" + c.advice);
        EXPECT_TRUE(meter.RequestLog().empty()) << "the held port was written to";
    }
}

// A given port that is not there, or is no serial device, is named for that: a plain file, a
// folder, and (for root, who may make one) a character device that is no terminal. Nothing is
// written to any of them.
TEST_F(MeterDiscovery, MissingAndNonSerialPortsAreNamedForIt) {
    TempFolder folder;
    const std::string missing = folder.Path() + "/ttyUSB7";
    const std::string file = folder.Path() + "/passwd";
    { std::ofstream(file) << "root:x:0:0"; }
    // Serves both as input and as the expected result, so the order of the report is checked
    // against the order given.
    std::vector<std::string> notSerial = {file, folder.Path()};
    const std::string zero = folder.Path() + "/zero";
    // Without the right to make a device node the call fails, and the case drops out of the input
    // and the expectation together; the test still runs with the file and the folder.
    if (::mknod(zero.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) == 0) {
        notSerial.push_back(zero);
    }
    std::vector<std::string> ports = {missing};
    ports.insert(ports.end(), notSerial.begin(), notSerial.end());

    ProbeReport report;
    EXPECT_EQ(ProbeMeterPort(ports, &report), "");
    // One diagnosis covers both kinds of bad path; the two lists in the report tell them apart.
    EXPECT_EQ(report.diagnosis, ProbeDiagnosis::NoSuchPort);
    EXPECT_EQ(report.missingPorts, std::vector<std::string>{missing});
    EXPECT_EQ(report.notSerialPorts, notSerial);
    // At least two paths are joined here, as in "a, b", hence the plural "are not serial ports" in
    // the hint. The last check of this test, with a single file, gets "is not a serial port".
    std::string joined;
    for (const std::string& path : notSerial) {
        joined += (joined.empty() ? "" : ", ") + path;
    }
    EXPECT_EQ(ProbeHint(report), missing + " does not exist; " + joined + " are not serial ports.");
    // Reading the text back whole shows that the probe neither wrote to the file nor emptied it.
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "root:x:0:0");

    // Beside a port that answered nothing, the missing one is still what the user is told of.
    RawPty silent;
    ASSERT_TRUE(silent.Ok());
    EXPECT_EQ(ProbeMeterPort({silent.Path(), missing}, &report), "");
    EXPECT_EQ(ProbeHint(report), missing + " does not exist.");
    EXPECT_EQ(ProbeMeterPort({file}, &report), "");
    EXPECT_EQ(ProbeHint(report), file + " is not a serial port.");
}

TEST_F(MeterDiscovery, OpenMeterProbesOnlyWhileTheLinkIsClosed) {
    PtyMeter meter;
    ASSERT_TRUE(meter.Start());
    // Asked anew at every probe, and only then.
    int asked = 0;
    // Captures the counter and the meter by reference, so both must outlive every call of the
    // lister.
    const SerialPortLister ports = [&] {
        ++asked;
        return std::vector<std::string>{meter.PortPath()};
    };

    MeterLink link;
    ASSERT_TRUE(OpenMeter(link, ports));
    EXPECT_TRUE(link.IsOpen());
    // Only the probe itself is in the log: opening the link after it sends the meter nothing more.
    EXPECT_EQ(meter.RequestLog().size(), 1u);

    // Emptied so that anything logged from here on comes from the second OpenMeter, which should
    // return at once, without asking for ports or sending a frame.
    meter.ClearLog();
    const auto start = Clock::now();
    EXPECT_TRUE(OpenMeter(link, ports));
    EXPECT_LT(ElapsedMs(start), 20);
    EXPECT_TRUE(meter.RequestLog().empty());
    EXPECT_EQ(asked, 1);

    // The page's link holds the port, so a second page finds no meter.
    MeterLink otherPage;
    ProbeReport report;
    EXPECT_FALSE(OpenMeter(otherPage, ports, &report));
    EXPECT_FALSE(otherPage.IsOpen());
    // This link is closed, so the ports were asked for again, unlike in the call on the open link.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(report.diagnosis, ProbeDiagnosis::PortBusy);
    EXPECT_EQ(report.busyPorts, std::vector<std::string>{meter.PortPath()});
    // It is this program that holds the port, and the hint says so.
    EXPECT_EQ(report.busyHerePorts, std::vector<std::string>{meter.PortPath()});
    EXPECT_EQ(ProbeHint(report), meter.PortPath() +
                                     " is in use by the other page of this window: try again "
                                     "once it is done.");

    // The link really talks to the meter it found.
    const MeterFrame request = BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT);
    ASSERT_EQ(link.SendFrame(request.data()), SendResult::Answered);
    // Zeroed first, so that the start mark and command checked below can only have come from the
    // meter.
    MeterFrame reply{};
    ASSERT_EQ(link.ReadReply(reply.data(), 200), METER_FRAME_SIZE);
    EXPECT_EQ(reply[0], FRAME_START);
    EXPECT_EQ(reply[FRAME_COMMAND], CMD_READ_MEMORY);
}

// A link whose device has gone is closed by the next OpenMeter, which probes again and finds the
// meter where it was plugged back in; a link that merely got no answer is kept, unprobed.
TEST_F(MeterDiscovery, OpenMeterLooksAgainOnlyWhenTheLineHasFailed) {
    // In both cases the third request goes unanswered; they differ in whether the link counts that
    // as a failed line, and so in what the next OpenMeter does.
    const struct {
        const char* name;
        SimFault fault;
        bool lineFailed;
        bool probedAgain;
    } cases[] = {
        {"silent", SimFault::Silent, false, false},
        {"unplugged", SimFault::UnplugAfter, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimOptions options;
        options.fault = c.fault;
        options.faultAfter = 2;  // the probe and one request are answered, nothing after them
        PtyMeter first(MeterImage{}, options);
        ASSERT_TRUE(first.Start());
        PtyMeter second;
        ASSERT_TRUE(second.Start());
        std::vector<std::string> ports = {first.PortPath()};
        // Holds the list by reference, so the port added further down is seen by the next
        // OpenMeter without a new lister.
        const SerialPortLister lister = [&ports] { return ports; };

        MeterLink link;
        LinkTiming timing;
        timing.replyWait = std::chrono::milliseconds(300);
        link.SetTiming(timing);
        ASSERT_TRUE(OpenMeter(link, lister));
        const MeterFrame request = BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT);
        // The second and last answer before the fault sets in; the probe inside OpenMeter used up
        // the first.
        ASSERT_EQ(link.SendFrame(request.data()), SendResult::Answered);
        MeterFrame reply{};
        link.ReadReply(reply.data(), 200);
        EXPECT_FALSE(link.LineFailed());
        EXPECT_NE(link.SendFrame(request.data()), SendResult::Answered);
        EXPECT_EQ(link.LineFailed(), c.lineFailed);
        // A failed line does not close the link by itself. It still counts as open, so IsOpen
        // alone cannot tell a caller that the device has gone.
        EXPECT_TRUE(link.IsOpen());

        ports.push_back(second.PortPath());
        ASSERT_TRUE(OpenMeter(link, lister));
        // The second meter's log is the witness: it stays empty when the silent link is kept, and
        // holds a probe when the unplugged one is replaced.
        EXPECT_EQ(!second.RequestLog().empty(), c.probedAgain);
        EXPECT_EQ(link.PortPath(), c.probedAgain ? second.PortPath() : first.PortPath());
        EXPECT_FALSE(link.LineFailed());
        link.ClosePort();
        first.Stop();
        second.Stop();
    }
}

TEST_F(MeterDiscovery, PortsComeInTheGivenOrOrderedWay) {
    // FixedSerialPorts returns a lister, which the second pair of parentheses calls. The order
    // given is kept even where sorting would change it.
    EXPECT_EQ(FixedSerialPorts({"/dev/ttyS9", "/dev/ttyUSB1", "/dev/ttyS10"})(),
              (std::vector<std::string>{"/dev/ttyS9", "/dev/ttyUSB1", "/dev/ttyS10"}));

    // Ports flagged true come before the rest. Within each group names are in order with their
    // numbers compared as numbers: ttyUSB2 comes before ttyUSB10, where a plain text comparison
    // would put it after.
    const std::vector<std::string> ordered = OrderSerialPorts({
        {"/dev/ttyS10", false},
        {"/dev/ttyUSB10", true},
        {"/dev/ttyS2", false},
        {"/dev/ttyACM0", true},
        {"/dev/ttyUSB2", true},
        {"/dev/ttyS0", false},
        {"/dev/ttyAMA0", true},
    });
    EXPECT_EQ(ordered, (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyAMA0", "/dev/ttyUSB2",
                                                 "/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyS2",
                                                 "/dev/ttyS10"}));
}

// The reports here are filled in by hand and no port is opened. The second case also has a denied
// port, which the hint leaves out because the diagnosis is PortBusy. With no holders listed, the
// text falls back to "another program", in the singular even for two ports.
TEST(ProbeHint, NamesTheBusyPortsEvenWhenOthersWereDenied) {
    struct Case {
        ProbeDiagnosis diagnosis;
        std::vector<std::string> busy;
        std::vector<std::string> denied;
        const char* hint;
    };
    const Case cases[] = {
        {ProbeDiagnosis::PortBusy,
         {"/dev/ttyUSB0"},
         {},
         "/dev/ttyUSB0 is in use by another program: close that program and try again."},
        {ProbeDiagnosis::PortBusy,
         {"/dev/ttyUSB0", "/dev/ttyACM1"},
         {"/dev/ttyS0"},
         "/dev/ttyUSB0, /dev/ttyACM1 are in use by another program: close that program and try "
         "again."},
        {ProbeDiagnosis::PermissionDenied,
         {},
         {"/dev/ttyS0"},
         "Permission denied on /dev/ttyS0: add your user to the dialout group and log in again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        ProbeReport report;
        report.diagnosis = c.diagnosis;
        report.busyPorts = c.busy;
        report.deniedPorts = c.denied;
        EXPECT_EQ(ProbeHint(report), c.hint);
    }
}

// Several busy ports: those with the same holders named together, each group with its holders.
TEST(ProbeHint, NamesTheHoldersOfEachBusyPort) {
    const SerialDeviceHolder minicom{"minicom", 4242};
    const SerialDeviceHolder screen{"screen", 77};
    const SerialDeviceHolder modemManager{"ModemManager", 812};
    // The advice counts programs, not ports: two holders of one port give "those programs", one
    // holder of two ports gives "that program", and a port with no known holder counts as one more
    // program. ModemManager among the holders replaces the advice for the whole hint, even though
    // minicom holds the other port.
    const struct {
        std::vector<BusyPort> busy;
        const char* hint;
    } cases[] = {
        {{{"/dev/ttyUSB0", {minicom, screen}}},
         "/dev/ttyUSB0 is in use by minicom (pid 4242), screen (pid 77): close those programs "
         "and try again."},
        {{{"/dev/ttyUSB0", {minicom}}, {"/dev/ttyUSB1", {minicom}}},
         "/dev/ttyUSB0, /dev/ttyUSB1 are in use by minicom (pid 4242): close that program and "
         "try again."},
        {{{"/dev/ttyUSB0", {minicom}}, {"/dev/ttyACM0", {}}},
         "/dev/ttyUSB0 is in use by minicom (pid 4242); /dev/ttyACM0 is in use by another "
         "program: close those programs and try again."},
        {{{"/dev/ttyACM0", {modemManager}}, {"/dev/ttyUSB0", {minicom}}},
         "/dev/ttyACM0 is in use by ModemManager (pid 812); /dev/ttyUSB0 is in use by minicom "
         "(pid 4242): wait a few seconds and try again, or tell ModemManager to leave the "
         "device alone (see the manual, IF THE METER IS NOT FOUND)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        ProbeReport report;
        report.diagnosis = ProbeDiagnosis::PortBusy;
        report.busyHolders = c.busy;
        // The plain list of paths is filled to match the holders, port for port and in the same
        // order.
        for (const BusyPort& port : c.busy) {
            report.busyPorts.push_back(port.path);
        }
        EXPECT_EQ(ProbeHint(report), c.hint);
    }
}

TEST(ProbeHint, SaysWhatToDoAboutDeniedPorts) {
    ProbeReport report;
    report.diagnosis = ProbeDiagnosis::PermissionDenied;
    report.deniedPorts = {"/dev/ttyUSB0"};
    EXPECT_EQ(ProbeHint(report),
              "Permission denied on /dev/ttyUSB0: add your user to the dialout group and log in "
              "again.");
    // A second port only lengthens the list of names, in the order added; the rest of the sentence
    // stays the same.
    report.deniedPorts.push_back("/dev/ttyACM1");
    EXPECT_EQ(ProbeHint(report),
              "Permission denied on /dev/ttyUSB0, /dev/ttyACM1: add your user to the dialout "
              "group and log in again.");
}

}  // namespace
