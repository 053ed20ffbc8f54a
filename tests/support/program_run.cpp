// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/program_run.h"

#include <QProcess>
#include <cstdlib>

// Runs a program to its end and collects its exit code and output; RunProgram only resolves the
// name, under LUMARO_BIN_DIR or the relative folder bin when that is unset, and leaves the rest to
// RunCommand.
QString ProgramPath(const QString& name) {
    const char* dir = std::getenv("LUMARO_BIN_DIR");
    return QString(dir ? dir : "bin") + "/" + name;
}

ProgramRun RunProgram(const QString& name, const QStringList& args, int timeoutMs) {
    return RunCommand(ProgramPath(name), args, timeoutMs);
}

ProgramRun RunCommand(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess process;
    process.setInputChannelMode(QProcess::ManagedInputChannel);
    process.start(program, args);
    // Gives the child end of file on stdin, so reading it cannot stall until the timeout.
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        // Only stderr is kept here; exitCode stays at its default of -1.
        run.err = process.readAllStandardError().toStdString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}
