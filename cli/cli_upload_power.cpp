#include "cli/cli_commands.h"
int RunUploadPowerCommand(const std::vector<std::string>&) {
    return 1;
}
