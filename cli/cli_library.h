// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// lumaro-cli and the results library: the entry every upload stores, and `library COMMAND`.

#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "library/library_entry.h"

// The options that choose the library, before the command.
inline constexpr const char* CLI_LIBRARY_OPTION = "--library";
inline constexpr const char* CLI_NO_LIBRARY_OPTION = "--no-library";

// The store the commands use: --library, else LUMARO_LIBRARY, else the default file; none with
// --no-library.
struct CliLibraryChoice {
    bool enabled = true;
    std::string url;
};
CliLibraryChoice& CliLibrary();

// How an upload ended, for its entry: stoppedBy the stop signal (0 for none).
EntryEnd UploadEntryEnd(bool complete, int stoppedBy);

// Stores the entry of an upload in the chosen library. A store that fails loses nothing of the
// upload (its files are written before): one line says the entry was not stored and why.
void StoreUploadEntry(LibraryEntry entry);

// `library list|show|delete|restore|check ...`; args[0] is "library".
int RunLibraryCommand(const std::vector<std::string>& args);
