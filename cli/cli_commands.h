#pragma once
// The commands of lumaro-cli. Each returns the process exit code.

#include <string>
#include <vector>

int RunPortsCommand();
int RunProbeCommand();
int RunUploadPowerCommand(const std::vector<std::string>& args);
int RunReportCommand(const std::vector<std::string>& args);
