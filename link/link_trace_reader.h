// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a link trace back (the format: link/link_trace_format.h), strictly: a line that does not
// follow the format is refused with its number and text. One exception: a trace cut off by a full
// disk or a killed program ends in a line without its line feed. Such a torn last line is left
// out, whatever it holds, and the lines before it are read; a torn line can only be the last.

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
    int tornLine = 0;  // the number of a torn last line that was left out, 0 when none
};

LinkTraceParse ParseLinkTrace(std::string_view text);
