#pragma once
// Reading a link trace back (the format: link/link_trace_format.h), strictly: a line that does not
// follow the format is refused with its number and text.

#include <string>
#include <string_view>
#include <vector>

#include "link/link_trace_format.h"

// One event of the trace, with what the replay needs of it. An open-failed line's reason is
// checked but not kept.
struct LinkTraceLine {
    double timeMs = 0;
    std::string port;
    LinkTraceKind kind = LinkTraceKind::Open;
    std::vector<uint8_t> bytes;                     // written or read
    ProbeVerdict verdict = ProbeVerdict::NoAnswer;  // probe
};

struct LinkTraceParse {
    std::vector<LinkTraceLine> lines;  // comments left out
    // Empty when the whole text followed the format; else "line N: what is wrong: the line".
    std::string error;
};

LinkTraceParse ParseLinkTrace(std::string_view text);
