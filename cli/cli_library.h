// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// lumaro-cli and the results library: the entry every upload stores, and `library COMMAND`.

#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "frontend/library_choice.h"
#include "library/library_entry.h"
#include "report/report_header.h"

// The store the commands use, as the options before the command chose it.
LibraryChoice& CliLibrary();
// The meter is the built-in simulated one (--demo): the entries' meter key is DEMO_METER_KEY.
bool& CliMeterIsDemo();

// How an upload ended, for its entry: stoppedBy the stop signal (0 for none).
EntryEnd UploadEntryEnd(bool complete, int stoppedBy);

// Stores the entry of a job on the meter at portPath in the chosen library, with the meter's key
// (its USB serial where the port has one) and, when given, the header texts; a note says which
// entry it is. A store that fails loses nothing of the job (its files are written before): one
// line says the entry was not stored and why.
void StoreUploadEntry(LibraryEntry entry, const std::string& portPath, CliVerbosity verbosity,
                      const ReportHeader* header = nullptr);

// `library list|show|delete|restore|check ...`; args[0] is "library".
int RunLibraryCommand(const std::vector<std::string>& args);
