// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

// What a file of this mode is, for a message: "" for a regular file, else "a folder", "a device",
// "a pipe", "a socket" or "no regular file".
std::string KindOfNonFile(mode_t mode);
