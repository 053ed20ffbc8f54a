// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which results library lumaro and lumaro-cli store into and read, chosen alike by both: the
// first of --no-library (none), --library URL, $LUMARO_LIBRARY, the setting "library" of lumaro's
// settings file, and the default file ($XDG_DATA_HOME/lumaro/library.sqlite).

#include <QString>
#include <string>
#include <vector>

#include "frontend/option_parser.h"

inline constexpr OptionRule LIBRARY_OPTION = {"--library", 0, true};
inline constexpr OptionRule NO_LIBRARY_OPTION = {"--no-library", 0, false};

// lumaro's settings file, $XDG_CONFIG_HOME/lumaro/Lumaro.conf (~/.config/lumaro/Lumaro.conf): the
// window's QSettings() once the application carries these names, and the file lumaro-cli reads
// the library setting from.
inline constexpr const char* SETTINGS_ORGANIZATION = "lumaro";
inline constexpr const char* SETTINGS_APPLICATION = "Lumaro";
inline constexpr const char* LIBRARY_SETTING = "library";
inline constexpr const char* LIBRARY_VARIABLE = "LUMARO_LIBRARY";

struct LibraryChoice {
    bool enabled = true;  // false with --no-library
    QString url;          // the chosen store as given; ParseLibraryUrl reads it
    QString chosenBy;     // where it was chosen: "--library", "LUMARO_LIBRARY", the settings
                          // file, or "" for the default
};

// --library and --no-library, for a program's rules.
std::vector<OptionRule> LibraryOptionRules();

// The choice a command line read against LibraryOptionRules() makes, looked up in that order.
// "" when it is sound, else the usage error (an empty URL).
std::string ReadLibraryChoice(const CommandOptions& parsed, LibraryChoice* choice);

// The path of lumaro's settings file.
QString SettingsFilePath();

// lumaro's help lines of --library and --no-library.
std::string LibraryOptionsHelp();
