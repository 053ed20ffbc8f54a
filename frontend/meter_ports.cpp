// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/meter_ports.h"

// Provides the port lister for the meter search. The demo wins over given ports, and it must have
// started before its path is listed; a failed start leaves the ports untouched.
bool ChooseMeterPorts(const ProgramOptions& options, MeterPorts* chosen) {
    if (options.demo) {
        chosen->demo = std::make_unique<PtyMeter>(MeterImage::Demo());
        if (!chosen->demo->Start()) {
            chosen->demo.reset();
            return false;
        }
        chosen->ports = FixedSerialPorts({chosen->demo->PortPath()});
        return true;
    }
    chosen->ports = options.ports.empty() ? SystemSerialPorts() : FixedSerialPorts(options.ports);
    return true;
}
