// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where an upload command puts what it read: a CSV file as the page's Save writes it (or standard
// output, for "--csv -"), the page's report as an A4 PDF, or both. Both targets are checked before
// the meter is asked for anything; when the upload read nothing, neither is written and older
// files stay as they were; when it stopped part way, both get what was read so far.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "report/report_header.h"
#include "report/report_source.h"

struct UploadTargets {
    std::string csvPath;  // "" when no CSV file was asked for, "-" for standard output
    std::string pdfPath;  // "" when no report was asked for
    ReportHeader header;
};

// The options of an upload command: --csv, --pdf and the report header.
std::vector<OptionRule> UploadOptionRules();

// The targets of `command` from its options, checked; nullopt when the command cannot run, with
// the reason printed and *exitStatus set (2 for a usage error, 1 for a target that cannot be
// written). A judged upload (judged) needs neither target: its summary is an output of its own.
std::optional<UploadTargets> ReadUploadTargets(const char* command, const CommandOptions& options,
                                               int* exitStatus, bool judged = false);

// "" unless the --trace file is also the file of a --csv or --pdf in a command's arguments
// (the trace would be lost, or would empty the table a command reads); else the line to tell.
// Checked before the trace is opened.
std::string TraceTargetClash(const std::string& tracePath, const CommandOptions& options);

// How an upload ended, for the targets.
struct UploadEnd {
    bool readSomething = false;  // anything to write at all
    bool complete = false;       // the upload ended normally
    int stoppedBy = 0;           // the stop signal, 0 when none came
    std::string readSoFar;       // "the 12 records read so far", for an upload that ended early
    std::string nothingRead;     // "any record", for an upload stopped before it read anything
};

// Writes the targets from what the upload read and returns the command's exit status.
int FinishUpload(const UploadTargets& targets, const UploadEnd& end,
                 const std::function<std::string()>& csvBytes, const ReportSource& report,
                 CliVerbosity verbosity);
