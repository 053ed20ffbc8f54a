// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the program looks for the meter, as its command line chose: the built-in simulated meter
// (--demo), the given devices (--port), or the system's serial ports.

#include <memory>

#include "frontend/program_options.h"
#include "link/meter_discovery.h"
#include "sim/pty_meter.h"

struct MeterPorts {
    SerialPortLister ports;
    // The simulated meter behind --demo, on a pseudo-terminal of this process; it serves while
    // this object lives.
    std::unique_ptr<PtyMeter> demo;
};

// False when the demo meter could not be started (no pseudo-terminal to be had).
bool ChooseMeterPorts(const ProgramOptions& options, MeterPorts* chosen);
