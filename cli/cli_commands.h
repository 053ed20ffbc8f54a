#pragma once
// The commands of lumaro-cli. Each returns the process exit code; ports are where it looks for
// the meter, trace where its links record what they do (none: nowhere).

#include <memory>
#include <string>
#include <vector>

#include "link/link_trace.h"
#include "link/meter_discovery.h"

using LinkTracePtr = std::shared_ptr<LinkTrace>;

int RunPortsCommand(const SerialPortLister& ports);
int RunProbeCommand(const SerialPortLister& ports, const LinkTracePtr& trace);
int RunUploadPowerCommand(const std::vector<std::string>& args, const SerialPortLister& ports,
                          const LinkTracePtr& trace);
int RunUploadThresholdsCommand(const std::vector<std::string>& args, const SerialPortLister& ports,
                               const LinkTracePtr& trace);
int RunSetThresholdCommand(const std::vector<std::string>& args, const SerialPortLister& ports,
                           const LinkTracePtr& trace);
int RunWriteThresholdsCommand(const std::vector<std::string>& args, const SerialPortLister& ports,
                              const LinkTracePtr& trace);
int RunReportCommand(const std::vector<std::string>& args);
