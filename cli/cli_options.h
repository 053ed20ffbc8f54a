// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// lumaro-cli's command line, read with the one option parser: the program's options come before
// the command, the command's after it; each option at most once but --port.

#include "frontend/option_parser.h"

// The option naming a command's CSV file.
inline constexpr const char* CLI_CSV_OPTION = "--csv";
// The file name that stands for standard output.
inline constexpr const char* CLI_STDOUT_NAME = "-";
