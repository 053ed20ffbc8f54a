// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/stop_signal_lines.h"

#include <csignal>

#include "link/serial_port.h"

namespace {

// Runs once (SA_RESETHAND): the signal raised again ends the program as it would have.
void RestoreAndEnd(int signal) {
    RestoreOpenSerialLines();
    std::raise(signal);
}

}  // namespace

void RestoreSerialLinesOnStopSignals() {
    struct sigaction action {};
    action.sa_handler = RestoreAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}
