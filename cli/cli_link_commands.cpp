#include "cli/cli_commands.h"
int RunPortsCommand() {
    return 1;
}
int RunProbeCommand() {
    return 1;
}
