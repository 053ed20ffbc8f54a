// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/meter_discovery.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "link/link_trace.h"
#include "link/meter_frame.h"
#include "link/meter_link.h"

namespace {

// The waits of ProbeMeterPort. A port that stays silent costs 50 + 150 = 200 ms; one that has sent
// something by the first read costs 50 ms. The last pause is spent once, after the meter's port
// has been closed.
constexpr auto PROBE_FIRST_PAUSE = std::chrono::milliseconds(50);
constexpr auto PROBE_RETRY_PAUSE = std::chrono::milliseconds(150);
constexpr auto PROBE_FOUND_PAUSE = std::chrono::milliseconds(100);

// ttyS2 before ttyS10: runs of digits compare by value.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i;
            size_t ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) {
                ++ei;
            }
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) {
                ++ej;
            }
            // The runs are compared as text, not converted to numbers, so a run of any length
            // works without overflow.
            std::string da = a.substr(i, ei - i);
            std::string db = b.substr(j, ej - j);
            // Leading zeros do not count. For a run of zeros alone the search gives npos, min
            // turns that into the full length, and the run becomes empty, so "0" and "000" are
            // equal.
            da.erase(0, std::min(da.find_first_not_of('0'), da.size()));
            db.erase(0, std::min(db.find_first_not_of('0'), db.size()));
            // Without leading zeros the longer run is the larger number: "2" is shorter than "10"
            // and sorts first. Runs of equal length can then be compared as plain text.
            if (da.size() != db.size()) {
                return da.size() < db.size();
            }
            if (da != db) {
                return da < db;
            }
            // Equal values may have runs of different length, as in "02" and "2", so each side
            // goes on from its own end.
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) {
                return a[i] < b[j];
            }
            ++i;
            ++j;
        }
    }
    // At least one name is used up here, and the one with less left sorts first: "ttyS" before
    // "ttyS0". Names such as "ttyS1" and "ttyS01" are equal, neither being less than the other,
    // which keeps this a valid order for sorting.
    return a.size() - i < b.size() - j;
}

// A text of this file in the language installed, its %1 and %2 the arguments.
std::string Say(const char* source) {
    return QCoreApplication::translate("MeterDiscovery", source).toStdString();
}
std::string Say(const char* source, const std::string& first) {
    return QCoreApplication::translate("MeterDiscovery", source)
        .arg(QString::fromStdString(first))
        .toStdString();
}
std::string Say(const char* source, const std::string& first, const std::string& second) {
    // Both arguments go into one arg call. With two chained calls, a "%2" inside the first text
    // would be replaced by the second.
    return QCoreApplication::translate("MeterDiscovery", source)
        .arg(QString::fromStdString(first), QString::fromStdString(second))
        .toStdString();
}

std::string JoinPorts(const std::vector<std::string>& ports) {
    std::string joined;
    for (const std::string& port : ports) {
        joined += (joined.empty() ? "" : ", ") + port;
    }
    return joined;
}

ProbeVerdict UnopenedVerdict(SerialOpenError error) {
    switch (error) {
        case SerialOpenError::Busy:
            return ProbeVerdict::Busy;
        case SerialOpenError::PermissionDenied:
            return ProbeVerdict::Denied;
        case SerialOpenError::Missing:
            return ProbeVerdict::Missing;
        // NotSerial and OwnTerminal end here as well: the trace has no verdict of their own for
        // them, while ProbeReport keeps them in separate lists.
        default:
            return ProbeVerdict::CannotOpen;
    }
}

// The verdict as the program judged the reply buffer; a port that sent nothing at all is named
// for that, whatever an earlier port left in the buffer.
ProbeVerdict AnswerVerdict(ReplyVerdict verdict, int received) {
    // Tested before the count because ProbeMeterPort decides on the reply verdict alone; the trace
    // thus says "meter" exactly for the port the probe returns.
    if (verdict == ReplyVerdict::Accepted) {
        return ProbeVerdict::Meter;
    }
    if (received == 0) {
        return ProbeVerdict::NoAnswer;
    }
    return verdict == ReplyVerdict::LoopBack ? ProbeVerdict::LoopBack : ProbeVerdict::NotTheMeter;
}

bool IsUsbSerial(const QSerialPortInfo& info) {
    const QString name = info.portName();
    // The name prefixes catch USB adapters for which the system reports no vendor id.
    return info.hasVendorIdentifier() || name.startsWith("ttyUSB") || name.startsWith("ttyACM");
}

// The program ModemManager opens every new serial device to see whether it is a modem; it lets go
// after a few seconds, and udev can tell it to leave a device alone.
constexpr const char* MODEM_MANAGER = "ModemManager";

// "minicom (pid 4242)", "ModemManager (pid 812), screen (pid 90)"; "another program" when the
// system shows none.
std::string HoldersText(const std::vector<SerialDeviceHolder>& holders) {
    if (holders.empty()) {
        return Say(QT_TRANSLATE_NOOP("MeterDiscovery", "another program"));
    }
    std::string text;
    for (const SerialDeviceHolder& holder : holders) {
        text += (text.empty() ? "" : ", ") + holder.program + " (pid " +
                std::to_string(holder.pid) + ")";
    }
    return text;
}

// Who holds each busy port, and what to do about it. Ports held by the same programs are named
// together.
std::string BusyHint(const ProbeReport& report) {
    // Equal lists mean that this program holds every busy port. ProbeMeterPort fills both in the
    // order the ports were tried, so comparing them element by element is enough.
    if (report.busyHerePorts == report.busyPorts) {
        return Say(report.busyPorts.size() == 1
                       ? QT_TRANSLATE_NOOP("MeterDiscovery",
                                           "%1 is in use by the other page of this window: try "
                                           "again once it is done.")
                       : QT_TRANSLATE_NOOP("MeterDiscovery",
                                           "%1 are in use by the other page of this window: try "
                                           "again once it is done."),
                   JoinPorts(report.busyPorts));
    }
    // A report made by hand may name the busy ports alone.
    std::vector<BusyPort> busyPorts = report.busyHolders;
    // Each port gets an empty list of holders, which HoldersText later words as "another program".
    if (busyPorts.empty()) {
        for (const std::string& path : report.busyPorts) {
            busyPorts.push_back({path, {}});
        }
    }
    // A vector of pairs instead of a map, so that the hint names the holders in the order their
    // ports were tried.
    std::vector<std::pair<std::string, std::vector<std::string>>> byHolder;
    bool modemManager = false;
    for (const BusyPort& busy : busyPorts) {
        const bool here = std::find(report.busyHerePorts.begin(), report.busyHerePorts.end(),
                                    busy.path) != report.busyHerePorts.end();
        // The other page is named only when the system showed no holder; a program that was seen
        // holding the port is named instead.
        const std::string who =
            here && busy.holders.empty()
                ? Say(QT_TRANSLATE_NOOP("MeterDiscovery", "the other page of this window"))
                : HoldersText(busy.holders);
        for (const SerialDeviceHolder& holder : busy.holders) {
            modemManager = modemManager || holder.program == MODEM_MANAGER;
        }
        // Ports are grouped by the finished text, pid included. Two ports held by "minicom (pid
        // 4242)" share one part of the hint, while two minicoms with different pids get a part
        // each.
        auto same = std::find_if(byHolder.begin(), byHolder.end(),
                                 [&who](const auto& entry) { return entry.first == who; });
        if (same == byHolder.end()) {
            byHolder.push_back({who, {busy.path}});
        } else {
            same->second.push_back(busy.path);
        }
    }
    std::string hint;
    for (const auto& [who, ports] : byHolder) {
        //: %1 the ports, %2 who holds them: "minicom (pid 4242)"
        hint += (hint.empty() ? "" : "; ") +
                Say(ports.size() == 1 ? QT_TRANSLATE_NOOP("MeterDiscovery", "%1 is in use by %2")
                                      : QT_TRANSLATE_NOOP("MeterDiscovery", "%1 are in use by %2"),
                    JoinPorts(ports), who);
    }
    // One port held by ModemManager is enough to choose this advice for the whole hint, whatever
    // holds the other ports.
    if (modemManager) {
        //: %1 says which ports are in use by whom; IF THE METER IS NOT FOUND is the manual's
        //: section and stays as it is
        return Say(QT_TRANSLATE_NOOP("MeterDiscovery",
                                     "%1: wait a few seconds and try again, or tell ModemManager "
                                     "to leave the device alone (see the manual, IF THE METER IS "
                                     "NOT FOUND)."),
                   hint);
    }
    const bool several =
        byHolder.size() > 1 || (busyPorts.size() == 1 && busyPorts[0].holders.size() > 1);
    return Say(several
                   ? QT_TRANSLATE_NOOP("MeterDiscovery", "%1: close those programs and try again.")
                   : QT_TRANSLATE_NOOP("MeterDiscovery", "%1: close that program and try again."),
               hint);
}

}  // namespace

std::vector<std::string> OrderSerialPorts(std::vector<SerialPortEntry> entries) {
    // Stable, so entries that compare equal, such as ttyS1 and ttyS01, keep the order they were
    // listed in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SerialPortEntry& a, const SerialPortEntry& b) {
                         // Only a difference in kind is settled here; two USB ports, or two
                         // others, fall through to the name. ttyUSB0 therefore comes before ttyS0,
                         // although "S" sorts before "U".
                         if (a.usb != b.usb) {
                             return a.usb;
                         }
                         return NaturalLess(a.path, b.path);
                     });
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (SerialPortEntry& entry : entries) {
        paths.push_back(std::move(entry.path));
    }
    return paths;
}

std::vector<std::string> ListSystemSerialPorts() {
    std::vector<SerialPortEntry> entries;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        entries.push_back({info.systemLocation().toStdString(), IsUsbSerial(info)});
    }
    return OrderSerialPorts(std::move(entries));
}

std::string UsbSerialNumberOfPort(const std::string& path) {
    // Resolves links, so a path such as one under /dev/serial/by-id leads to the device itself.
    // The result is empty when the path does not exist.
    const QString device = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
    if (device.isEmpty()) {
        return {};
    }
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // The listed location is resolved in the same way, so both sides compare as final paths.
        if (QFileInfo(info.systemLocation()).canonicalFilePath() == device) {
            return info.serialNumber().toStdString();
        }
    }
    return {};
}

SerialPortLister SystemSerialPorts() {
    // Hands out the function, not a list, so the system is asked again at each call.
    return ListSystemSerialPorts;
}

SerialPortLister FixedSerialPorts(std::vector<std::string> ports) {
    // The closure owns the list and returns a copy of it each time, so a caller may change what it
    // gets without affecting later probes.
    return [ports = std::move(ports)] { return ports; };
}

// Each port is opened, sent the request, given time, read and judged. One that does not open is
// sorted into the report by its error and skipped. The first accepted reply ends the search, so
// the ports after it are never opened.
std::string ProbeMeterPort(const std::vector<std::string>& ports, ProbeReport* report,
                           const std::shared_ptr<LinkTrace>& trace) {
    ProbeReport local;
    // Without a caller's report the results go into a local one, so the code below needs no null
    // checks. The reset matters when a caller passes the same report again: ports from an earlier
    // probe would otherwise stay in its lists.
    ProbeReport& result = report ? *report : local;
    result = ProbeReport{};

    if (ports.empty()) {
        result.diagnosis = ProbeDiagnosis::NoPorts;
        return "";
    }
    const MeterFrame request = BuildProbeRequest();
    // Kept across ports on purpose: a later short answer is judged over what is left in it.
    MeterFrame reply{};
    MeterLink link;
    // Set before the first open, so that the trace has the opening of every port.
    link.SetTrace(trace);
    for (const std::string& port : ports) {
        // Lets go of the previous port, which did not answer like the meter, before the next is
        // tried.
        link.ClosePort();
        link.OpenPort(port);
        if (!link.IsOpen()) {
            // Nothing to write to or read from: the pauses would only slow the search.
            if (link.LastOpenError() == SerialOpenError::PermissionDenied) {
                result.deniedPorts.push_back(port);
            } else if (link.LastOpenError() == SerialOpenError::Busy) {
                result.busyPorts.push_back(port);
                // A port held by this program goes into both lists; BusyHint compares them to tell
                // whether another program is involved at all.
                if (IsSerialDeviceOpenHere(port)) {
                    result.busyHerePorts.push_back(port);
                }
                // Looked up now, while the port has just been found busy, because the holder may
                // be gone by the time the hint is shown.
                result.busyHolders.push_back({port, OtherProgramsHolding(port)});
            } else if (link.LastOpenError() == SerialOpenError::Missing) {
                result.missingPorts.push_back(port);
            } else if (link.LastOpenError() == SerialOpenError::NotSerial) {
                result.notSerialPorts.push_back(port);
            } else if (link.LastOpenError() == SerialOpenError::OwnTerminal) {
                result.ownTerminalPorts.push_back(port);
            }
            if (trace) {
                trace->Probe(link.PortPath(), UnopenedVerdict(link.LastOpenError()));
            }
            continue;
        }
        link.WriteBytes(request.data(), METER_FRAME_SIZE);
        std::this_thread::sleep_for(PROBE_FIRST_PAUSE);
        int received = link.ReadQueued(reply.data(), METER_FRAME_SIZE);
        // The second wait is only for a port that has sent nothing yet. A single byte is enough to
        // go straight to the verdict.
        if (received == 0) {
            std::this_thread::sleep_for(PROBE_RETRY_PAUSE);
            received = link.ReadQueued(reply.data(), METER_FRAME_SIZE);
        }
        const ReplyVerdict verdict = CheckProbeReply(reply);
        if (trace) {
            trace->Probe(link.PortPath(), AnswerVerdict(verdict, received));
        }
        if (verdict == ReplyVerdict::Accepted) {
            // Closed before the pause, so the port has been free for 100 ms when the caller opens
            // it on a link of its own.
            link.ClosePort();
            std::this_thread::sleep_for(PROBE_FOUND_PAUSE);
            result.diagnosis = ProbeDiagnosis::Found;
            return port;
        }
    }
    link.ClosePort();
    // The first list with an entry decides: one busy port among several silent ones gives
    // PortBusy, not NoAnswer. A port whose open failed for a reason without a list does not affect
    // the choice.
    if (!result.busyPorts.empty()) {
        result.diagnosis = ProbeDiagnosis::PortBusy;
    } else if (!result.deniedPorts.empty()) {
        result.diagnosis = ProbeDiagnosis::PermissionDenied;
    } else if (!result.missingPorts.empty() || !result.notSerialPorts.empty() ||
               !result.ownTerminalPorts.empty()) {
        result.diagnosis = ProbeDiagnosis::NoSuchPort;
    } else {
        result.diagnosis = ProbeDiagnosis::NoAnswer;
    }
    return "";
}

bool OpenMeter(MeterLink& link, const SerialPortLister& ports, ProbeReport* report) {
    // A link whose device has gone leads nowhere: the meter is looked for again, wherever it was
    // plugged back in.
    if (link.IsOpen() && link.LineFailed()) {
        link.ClosePort();
    }
    // Comes after the failed line was closed above, so a link that is open here is still usable
    // and no port is probed. The report is filled in all the same, so that ProbeHint gives no
    // hint.
    if (link.IsOpen()) {
        if (report) {
            *report = ProbeReport{};
            report->diagnosis = ProbeDiagnosis::Found;
        }
        return true;
    }
    // Calling an empty std::function throws, so a missing lister counts as an empty list and the
    // probe reports NoPorts.
    const std::string port =
        ProbeMeterPort(ports ? ports() : std::vector<std::string>{}, report, link.Trace());
    if (port.empty()) {
        return false;
    }
    // The probe used a link of its own, closed by now, so this one has to open the port itself.
    // Another program may have taken the port in between, which is why the answer comes from the
    // link and not from the probe.
    link.OpenPort(port);
    return link.IsOpen();
}

std::string ProbeHint(const ProbeReport& report) {
    switch (report.diagnosis) {
        case ProbeDiagnosis::Found:
            return "";
        case ProbeDiagnosis::NoPorts:
            return Say(QT_TRANSLATE_NOOP("MeterDiscovery",
                                         "No serial port found: is the meter plugged in?"));
        case ProbeDiagnosis::PortBusy:
            return BusyHint(report);
        case ProbeDiagnosis::PermissionDenied:
            return Say(QT_TRANSLATE_NOOP("MeterDiscovery",
                                         "Permission denied on %1: add your user to the dialout "
                                         "group and log in again."),
                       JoinPorts(report.deniedPorts));
        // Up to three parts are joined by "; " and closed with one full stop, for example
        // "/dev/ttyUSB7 does not exist; /dev/null is not a serial port."
        case ProbeDiagnosis::NoSuchPort: {
            std::string hint;
            if (!report.missingPorts.empty()) {
                hint = Say(report.missingPorts.size() == 1
                               ? QT_TRANSLATE_NOOP("MeterDiscovery", "%1 does not exist")
                               : QT_TRANSLATE_NOOP("MeterDiscovery", "%1 do not exist"),
                           JoinPorts(report.missingPorts));
            }
            if (!report.notSerialPorts.empty()) {
                hint += (hint.empty() ? "" : "; ") +
                        Say(report.notSerialPorts.size() == 1
                                ? QT_TRANSLATE_NOOP("MeterDiscovery", "%1 is not a serial port")
                                : QT_TRANSLATE_NOOP("MeterDiscovery", "%1 are not serial ports"),
                            JoinPorts(report.notSerialPorts));
            }
            if (!report.ownTerminalPorts.empty()) {
                hint += (hint.empty() ? "" : "; ") +
                        Say(QT_TRANSLATE_NOOP("MeterDiscovery",
                                              "%1 is the terminal this program runs in, not the "
                                              "meter's port"),
                            JoinPorts(report.ownTerminalPorts));
            }
            //: The end of a sentence whose parts %1 holds
            return Say(QT_TRANSLATE_NOOP("MeterDiscovery", "%1."), hint);
        }
        case ProbeDiagnosis::NoAnswer:
            return Say(
                QT_TRANSLATE_NOOP("MeterDiscovery", "No serial port answered like the meter."));
    }
    // Reached only by a value outside the enum. Leaving out a default lets the compiler warn when
    // a new diagnosis has no case.
    return "";
}
