// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Presets: limits that come with the program or that a company adds, one file each in the
// threshold CSV format holding a single set (its NO. is not read). A wavelength whose three
// fields are empty has no limit. The preset is named after its file, without ".csv". The
// program's own live in <prefix>/share/lumaro/presets/; a user's in
// $XDG_DATA_HOME/lumaro/presets/ (~/.local/share/lumaro/presets/), and those come first: a user's
// preset of the same name as one of the program's stands in its place. Plain C++ (QtCore for the
// folders).

#include <string>
#include <vector>

#include "acceptance/acceptance_check.h"
#include "csv/table_csv_format.h"

// A preset file's format: the threshold CSV's header lines and one data line.
extern const TableCsvFormat PRESET_CSV_FORMAT;

struct PresetLoad {
    std::vector<AcceptanceLimits> presets;  // by name, each name once
    // One line for each file that does not read: its path and the reader's line and field, in
    // the program's language.
    std::vector<std::string> problems;
};

// The presets in these folders, the first folder's first. A folder that does not exist holds
// none.
PresetLoad LoadPresets(const std::vector<std::string>& folders);

// The user's folder, then the program's (next to the running program, then where it is
// installed), each once.
std::vector<std::string> PresetFolders();

// The preset of that name, or nullptr.
const AcceptanceLimits* FindPreset(const std::vector<AcceptanceLimits>& presets,
                                   const std::string& name);

// "gpon-b+, gpon-c+": the presets' names, for a message.
std::string PresetNames(const std::vector<AcceptanceLimits>& presets);

// "1310 nm Pass 5.00 / Warn 1.00 / Fail 0.50 dBm" or "1550 nm no limit"; and the same in the
// program's language (context "AcceptancePresets").
std::string LimitsText(const AcceptanceLimits& limits, int wavelength);
std::string TranslatedLimitsText(const AcceptanceLimits& limits, int wavelength);
