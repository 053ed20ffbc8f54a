// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Running one of the project's programs (lumaro, lumaro-cli, lumaro-metersim) from a test, as a
// user runs it: its exit status and what it wrote.

#include <QStringList>
#include <string>

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not end by itself, or ended on a signal
    std::string out;
    std::string err;
};

// The path of a program built beside the tests (LUMARO_BIN_DIR).
QString ProgramPath(const QString& name);

// Runs the program to its end (killing it after timeoutMs); stdin is closed.
ProgramRun RunProgram(const QString& name, const QStringList& args, int timeoutMs = 120000);
// The same for any program: a path, or a name looked up on PATH.
ProgramRun RunCommand(const QString& program, const QStringList& args, int timeoutMs = 120000);
