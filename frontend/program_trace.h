// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The link trace --trace asks for, opened at start-up so that a file that cannot be written is
// known before the program talks to any meter. It must be a file (or nothing yet): a folder, a
// device, a pipe or a socket is refused.

#include <memory>
#include <string>

#include "frontend/program_options.h"
#include "link/link_trace.h"

// True when no trace was asked for (*trace stays empty) or it was opened; false with *error the
// line to show. A write that fails later is told once on stderr, after "program: ", and the trace
// stops there.
bool OpenProgramTrace(const ProgramOptions& options, const std::string& program,
                      std::shared_ptr<LinkTrace>* trace, std::string* error);
