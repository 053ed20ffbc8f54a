// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/program_trace.h"

#include <QCoreApplication>

#include "frontend/console_text.h"

#include <cstdio>

#include "files/safe_save.h"

bool OpenProgramTrace(const ProgramOptions& options, const std::string& program,
                      std::shared_ptr<LinkTrace>* trace, std::string* error) {
    trace->reset();
    if (options.trace.empty()) {
        return true;
    }
    const std::string path = options.trace;
    // A pipe or a device could hold the program up or take what is not theirs: a trace is a file,
    // and in a shared folder another user's link or file is not written through, as a save is not.
    std::string file;
    if (const std::string problem = InPlaceTargetProblem(path, &file); !problem.empty()) {
        *error = ConsoleText(
            QCoreApplication::translate("ProgramTrace", "cannot write the trace to %1: %2"),
            {path, problem});
        return false;
    }
    std::string reason;
    *trace = LinkTrace::Open(
        file,
        [program, path](const std::string& failure) {
            const std::string line =
                ConsoleText(QCoreApplication::translate(
                                "ProgramTrace",
                                "the trace %1 could not be written (%2); tracing stopped, the "
                                "trace is incomplete"),
                            {path, failure});
            std::fprintf(stderr, "%s: %s\n", program.c_str(), line.c_str());
            std::fflush(stderr);
        },
        &reason);
    if (!*trace) {
        *error = ConsoleText(
            QCoreApplication::translate("ProgramTrace", "cannot write the trace to %1: %2"),
            {path, reason});
        return false;
    }
    return true;
}
