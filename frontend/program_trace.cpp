#include "frontend/program_trace.h"

#include <cstdio>

bool OpenProgramTrace(const ProgramOptions& options, const std::string& program,
                      std::shared_ptr<LinkTrace>* trace, std::string* error) {
    trace->reset();
    if (options.trace.empty()) {
        return true;
    }
    const std::string path = options.trace;
    std::string reason;
    *trace = LinkTrace::Open(
        path,
        [program, path](const std::string& failure) {
            std::fprintf(stderr, "%s: the trace %s could not be written (%s); tracing stopped\n",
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
