// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The commands of lumaro-cli. Each returns the process exit code; options are what followed the
// command on its line, ports where it looks for the meter, trace where its links record what they
// do (none: nowhere), verbosity whether it tells how the work goes or only what went wrong.

#include <memory>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "link/link_trace.h"
#include "link/meter_discovery.h"

using LinkTracePtr = std::shared_ptr<LinkTrace>;

int RunPortsCommand(const SerialPortLister& ports);
int RunProbeCommand(const SerialPortLister& ports, const LinkTracePtr& trace);
int RunUploadPowerCommand(const CommandOptions& options, const SerialPortLister& ports,
                          const LinkTracePtr& trace, CliVerbosity verbosity);
int RunUploadThresholdsCommand(const CommandOptions& options, const SerialPortLister& ports,
                               const LinkTracePtr& trace, CliVerbosity verbosity);
int RunSetThresholdCommand(const CommandOptions& options, const SerialPortLister& ports,
                           const LinkTracePtr& trace, CliVerbosity verbosity);
int RunWriteThresholdsCommand(const CommandOptions& options, const SerialPortLister& ports,
                              const LinkTracePtr& trace, CliVerbosity verbosity);
int RunReportCommand(const CommandOptions& options, CliVerbosity verbosity);
int RunCheckCommand(const CommandOptions& options, const SerialPortLister& ports,
                    const LinkTracePtr& trace, CliVerbosity verbosity);
int RunPresetsCommand(const CommandOptions& options, const SerialPortLister& ports,
                      const LinkTracePtr& trace, CliVerbosity verbosity);
