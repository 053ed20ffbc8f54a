#pragma once
// The commands of lumaro-cli. Each returns the process exit code; ports are where it looks for
// the meter.

#include <string>
#include <vector>

#include "link/meter_discovery.h"

int RunPortsCommand(const SerialPortLister& ports);
int RunProbeCommand(const SerialPortLister& ports);
int RunUploadPowerCommand(const std::vector<std::string>& args, const SerialPortLister& ports);
int RunUploadThresholdsCommand(const std::vector<std::string>& args, const SerialPortLister& ports);
int RunSetThresholdCommand(const std::vector<std::string>& args, const SerialPortLister& ports);
int RunWriteThresholdsCommand(const std::vector<std::string>& args, const SerialPortLister& ports);
int RunReportCommand(const std::vector<std::string>& args);
