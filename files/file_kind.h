// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

// What a file of this mode is, for a message: "" for a regular file, else "a folder", "a device",
// "a pipe", "a socket" or "no regular file". The English words, which callers may compare; a
// message shows them through ShownKind.
std::string KindOfNonFile(mode_t mode);

// A kind as KindOfNonFile (or a save's check) names it, in the language in use.
std::string ShownKind(const std::string& kind);
