// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finding the meter: list the serial ports, send each the probe frame, take the first that answers
// like the meter.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/serial_port.h"

class LinkTrace;
class MeterLink;

// The ports to look for the meter on. The caller hands them to the probe; they are asked anew at
// every probe, so that a meter plugged in after the start is found.
using SerialPortLister = std::function<std::vector<std::string>()>;

// The system's serial ports as device paths: USB serial devices first, then the rest, each in
// natural name order.
std::vector<std::string> ListSystemSerialPorts();
SerialPortLister SystemSerialPorts();
// The USB serial number of the device behind the port (a link to it too), as the system lists
// it; "" for a port without one.
std::string UsbSerialNumberOfPort(const std::string& path);
// These ports, in this order, every time (--port, --demo, tests).
SerialPortLister FixedSerialPorts(std::vector<std::string> ports);

struct SerialPortEntry {
    std::string path;
    bool usb = false;  // a USB serial device (vendor id known, or ttyUSB*/ttyACM*)
};
// The order ListSystemSerialPorts gives: USB serial devices first, then the rest, each in natural
// name order (ttyS2 before ttyS10).
std::vector<std::string> OrderSerialPorts(std::vector<SerialPortEntry> entries);

// Why the probe found no meter, for the status-line hint that follows the program's message.
// When ports were both busy and denied, PortBusy wins: a busy port is one this user may open and
// another program is talking to, most likely the meter itself, and closing that program is the
// quicker remedy; a denied port is as often a built-in port the meter never was on.
enum class ProbeDiagnosis {
    Found,
    NoPorts,           // no serial port at all
    PortBusy,          // at least one port is held by another program
    PermissionDenied,  // at least one port could not be opened for lack of permission
    NoSuchPort,        // a port given does not exist, or is no serial device
    NoAnswer,          // ports were tried, none answered like the meter
};

// A busy port and the other programs seen holding it (none when the system does not show them:
// another user's programs, for a user who is not root).
struct BusyPort {
    std::string path;
    std::vector<SerialDeviceHolder> holders;
};

struct ProbeReport {
    ProbeDiagnosis diagnosis = ProbeDiagnosis::NoPorts;
    std::vector<std::string> deniedPorts;
    std::vector<std::string> busyPorts;
    // Of the busy ports, those this program itself holds (the other page's link has the meter).
    std::vector<std::string> busyHerePorts;
    // Each busy port with the programs that hold it.
    std::vector<BusyPort> busyHolders;
    std::vector<std::string> missingPorts;      // no such file
    std::vector<std::string> notSerialPorts;    // a file, a folder or a device that is no tty
    std::vector<std::string> ownTerminalPorts;  // the program's own controlling terminal
};

// Tries the ports in order; returns the one where the meter answered, or "". The probe's own link
// records in trace, with each port's verdict.
std::string ProbeMeterPort(const std::vector<std::string>& ports, ProbeReport* report = nullptr,
                           const std::shared_ptr<LinkTrace>& trace = nullptr);

// Opens the page's link on the meter unless it is open already: the ports are probed only while
// the link is closed, into the trace of the link. False when no meter could be reached.
bool OpenMeter(MeterLink& link, const SerialPortLister& ports, ProbeReport* report = nullptr);

// One-line status-line hint for a failed probe ("" when the meter was found).
std::string ProbeHint(const ProbeReport& report);
