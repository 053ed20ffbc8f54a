// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli ports | probe: the serial ports the meter is looked for on, and the one it is on.

#include <cstdio>

#include "cli/cli_commands.h"
#include "cli/cli_output.h"
#include "job/job_texts.h"
#include "link/meter_discovery.h"

int RunPortsCommand(const SerialPortLister& ports) {
    for (const std::string& port : ports()) {
        std::printf("%s\n", port.c_str());
    }
    return 0;
}

int RunProbeCommand(const SerialPortLister& ports, const LinkTracePtr& trace) {
    ProbeReport report;
    const std::string port = ProbeMeterPort(ports(), &report, trace);
    if (!port.empty()) {
        std::printf("%s\n", port.c_str());
        return 0;
    }
    // The program's message, then why: what the window's status line says after it.
    PrintCliLine(MSG_METER_NOT_FOUND);
    PrintCliLine(ProbeHint(report));
    return 1;
}
