// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What lumaro-cli says goes to stderr, one line at a time, "lumaro-cli: " first. Errors always;
// notes (progress, what was written) unless --quiet asked for errors only.

#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <string>

#include "frontend/option_parser.h"

// The exit status of a command line that could not be read.
inline constexpr int CLI_USAGE_STATUS = USAGE_ERROR_STATUS;

// How much lumaro-cli says: notes and errors, or (--quiet) the errors only. Told to each command
// and each job's console port once the command line was read.
enum class CliVerbosity {
    Notes,
    ErrorsOnly,
};

// Set once a failed write to standard output was told, so that it is told only once.
inline std::atomic<bool>& CliStdoutFailureTold() {
    static std::atomic<bool> told{false};
    return told;
}

inline void PrintCliLine(const std::string& text) {
    std::fprintf(stderr, "lumaro-cli: %s\n", text.c_str());
    std::fflush(stderr);
}

// bytes on standard output, flushed; false, said why (once), when they did not arrive. Told
// here, where errno still holds the reason: a text longer than the stream's buffer fails in the
// write, not in the last flush.
inline bool WriteCliStdout(const std::string& bytes, const std::string& what = "") {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
                         std::fflush(stdout) == 0;
    if (!written && !CliStdoutFailureTold().exchange(true)) {
        PrintCliLine("cannot write " + what + (what.empty() ? "" : " ") +
                     "to standard output: " + (errno != 0 ? std::strerror(errno) : "write error"));
    }
    return written;
}

// A line that tells how the work goes, not what went wrong.
inline void PrintCliNote(CliVerbosity verbosity, const std::string& text) {
    if (verbosity == CliVerbosity::Notes) {
        PrintCliLine(text);
    }
}

// A command line that could not be read: the reason, then where to look; the usage status.
inline int CliUsageError(const std::string& text) {
    return TellUsageError("lumaro-cli", text);
}
