// lumaro-cli ports | probe: the serial ports the meter is looked for on, and the one it is on.

#include <cstdio>

#include "cli/cli_commands.h"
#include "link/meter_discovery.h"

int RunPortsCommand() {
    for (const std::string& port : ListSerialPorts()) {
        std::printf("%s\n", port.c_str());
    }
    return 0;
}

int RunProbeCommand() {
    ProbeReport report;
    const std::string port = ProbeMeterPort(&report);
    if (!port.empty()) {
        std::printf("%s\n", port.c_str());
        return 0;
    }
    std::fprintf(stderr, "Please check USB connection or state of meter!\n");
    if (report.diagnosis == ProbeDiagnosis::PermissionDenied) {
        std::fprintf(stderr, "%s\n", ProbeHint(report).c_str());
    }
    return 1;
}
