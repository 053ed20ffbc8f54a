// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/program_trace.h"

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
        *error = "cannot write the trace to " + path + ": " + problem;
        return false;
    }
    std::string reason;
    *trace = LinkTrace::Open(
        file,
        [program, path](const std::string& failure) {
            std::fprintf(stderr,
                         "%s: the trace %s could not be written (%s); tracing stopped, the "
                         "trace is incomplete\n",
                         program.c_str(), path.c_str(), failure.c_str());
            std::fflush(stderr);
        },
        &reason);
    if (!*trace) {
        *error = "cannot write the trace to " + path + ": " + reason;
        return false;
    }
    return true;
}
