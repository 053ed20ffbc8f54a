// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Judging a power table on the console, for check and upload-power: the limits from a threshold
// file's set or a preset, read and checked before any work, then the summary printed, the
// verdicts and the acceptance report written, and the exit status that says whether a reading
// failed.

#include <optional>
#include <string>
#include <vector>

#include "acceptance/acceptance_check.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "report/report_header.h"

inline constexpr const char* CLI_THRESHOLDS_OPTION = "--thresholds";
inline constexpr const char* CLI_SET_OPTION = "--set";
inline constexpr const char* CLI_PRESET_OPTION = "--preset";
inline constexpr const char* CLI_VERDICTS_OPTION = "--verdicts";
inline constexpr const char* CLI_STRICT_OPTION = "--strict";

// The exit status of a check that found a reading Fail or High (or, --strict, Warn).
inline constexpr int CLI_CHECK_FAILED_STATUS = 3;

// --thresholds, --set, --preset, --verdicts and --strict.
std::vector<OptionRule> CheckOptionRules();

// What a table is judged against and what becomes of the verdicts.
struct CheckPlan {
    AcceptanceLimits limits;
    std::string verdictsPath;  // "" for none, "-" for standard output
    std::string pdfPath;       // the acceptance report; "" for none
    ReportHeader header;
    bool strict = false;
};

// Whether the options ask for a judgement at all.
bool AsksForCheck(const CommandOptions& options);

// The plan from the options of `command`, its limits read and its files checked; nullopt with
// the reason printed and *exitStatus set (2 usage, 1 a file that does not read or cannot be
// written). pdfPath is the acceptance report's, "" when the command's --pdf is another report.
std::optional<CheckPlan> ReadCheckPlan(const std::string& command, const CommandOptions& options,
                                       const std::string& pdfPath, int* exitStatus);

// Judges rows 0..rows-1 of the power table, prints the summary (to standard output unless the
// verdicts go there) and writes what the plan asks for; 0, 3 when a reading failed, 1 when the
// limits are not in order where there are readings (nothing written then) or a file could not be
// written.
int RunCheck(const CheckPlan& plan, const CellTextFn& powerCells, int rows, CliVerbosity verbosity);
