// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the files of lumaro-cli's `library` commands share: the chosen store opened, an entry's id
// read, texts put in one field of a tab-separated line; and the commands of
// cli_library_commands.cpp (label, name-meter, compare, export), each given its own options.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "library/library_store.h"

inline constexpr int LIBRARY_FAILED = 1;

// The chosen store opened, or nullptr with the reason told in one line.
std::unique_ptr<LibraryStore> OpenChosenLibrary();

// "library: WHY", one line.
void PrintLibraryFailure(const QString& why);

// A whole entry, or nullopt with "no entry ID" (or the store's failure) told.
std::optional<LibraryEntry> GetEntryOrTell(LibraryStore& store, qint64 id);

// The chosen store opened and one whole entry read from it, or nullopt with the reason told.
struct ChosenEntry {
    std::unique_ptr<LibraryStore> store;
    LibraryEntry entry;
};
std::optional<ChosenEntry> OpenChosenEntry(qint64 id);

// A text in one field of a tab-separated line: tab, line breaks, NUL and backslash escaped.
std::string LibraryField(const QString& text);

// When, in local time with its offset, so that it reads the same anywhere.
std::string LibraryWhenText(const QDateTime& when);

// An entry's id: a whole number above 0.
bool ReadLibraryId(const std::string& text, qint64* id);

// "12 of 40" for a power entry; "" for the others, whose readings are not told apart.
std::string NewReadingsText(const LibraryEntry& entry);

// Their options, for the parser; an empty list for a command that is none of them.
std::vector<OptionRule> LibraryEditRules(const std::string& command);
bool IsLibraryEditCommand(const std::string& command);
int RunLibraryEditCommand(const std::string& command, const CommandOptions& options);
