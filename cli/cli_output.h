// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What lumaro-cli says goes to stderr, one line at a time, "lumaro-cli: " first. Errors always;
// notes (progress, what was written) unless --quiet asked for errors only.

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include "frontend/console_text.h"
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

// Why a write failed, from errno.
inline std::string CliWriteFailure() {
    return errno != 0 ? std::string(std::strerror(errno))
                      : ConsoleText(QCoreApplication::translate("CliOutput", "write error"));
}

// What goes to standard output, for the line that tells it did not arrive.
enum class CliStdoutContent {
    Text,
    Table,
};

// bytes on standard output, flushed; false, said why (once), when they did not arrive. Told
// here, where errno still holds the reason: a text longer than the stream's buffer fails in the
// write, not in the last flush.
inline bool WriteCliStdout(const std::string& bytes,
                           CliStdoutContent content = CliStdoutContent::Text) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
                         std::fflush(stdout) == 0;
    if (!written && !CliStdoutFailureTold().exchange(true)) {
        const std::string why = CliWriteFailure();
        PrintCliLine(
            content == CliStdoutContent::Table
                ? ConsoleText(QCoreApplication::translate("CliOutput",
                                                          "cannot write the table to standard "
                                                          "output: %1"),
                              {why})
                : ConsoleText(QCoreApplication::translate("CliOutput",
                                                          "cannot write to standard output: %1"),
                              {why}));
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

// A command given an argument it does not take: the usage error.
inline int CliTakesNoArgument(const std::string& command, const std::string& argument) {
    //: %1 is a command (check, ports), %2 the argument given after it
    return CliUsageError(ConsoleText(
        QCoreApplication::translate("CliOutput", "%1 takes no argument: %2"), {command, argument}));
}
