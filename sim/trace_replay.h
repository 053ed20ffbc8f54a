// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A meter that answers as a traced one did (lumaro-metersim --replay): the requests the program
// wrote on the meter's port and what it read back after each, taken from a link trace.
//
// The meter's port is every port a probe of the trace found the meter on. On it, the bytes written
// since the port was opened make 40-byte requests, as the meter cuts them; the chunks read after
// a request, up to the next request, are its reply. A request whose wait timed out got none, and
// what a later drain read of it came too late to count. The n-th time a request comes, the reply
// that followed its n-th occurrence in the trace is sent; a request the trace has no (further)
// answer for stays unanswered. A trace cut off while a line was written (a full disk, a kill) is
// replayed up to that last, torn line.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/meter_frame.h"

// The largest trace a session can leave that probes the meter and uploads all 900 records and the
// ten threshold sets, and writes the sets back: a larger file is no such trace and is not read
// (/dev/zero, a log that kept growing). Each exchange has its purge and timeout lines and, at the
// worst, every byte written and every byte read on a line of its own, and the port's open, close,
// hang-up and probe lines once more; no line is longer than TIME (24 characters for 64 bits of
// microseconds), a port of up to 273 bytes (/dev/serial/by-id/ and a file name) escaped to three
// characters a byte, "> " and a frame of 40 bytes in hex, and the line feed: 1 KiB. That makes
// 982 exchanges of 86 lines: 86,478,848 bytes, about 82 MiB.
inline constexpr int TRACE_REPLAY_EXCHANGES = 2 + INDEX_BLOCKS + RECORD_SLOTS + 2 * THRESHOLD_SETS;
inline constexpr int TRACE_REPLAY_LINES_PER_EXCHANGE = 2 + 2 * METER_FRAME_SIZE + 4;
inline constexpr long TRACE_REPLAY_LINE_BYTES = 1024;
inline constexpr long TRACE_REPLAY_MAX_BYTES =
    long{TRACE_REPLAY_EXCHANGES} * TRACE_REPLAY_LINES_PER_EXCHANGE * TRACE_REPLAY_LINE_BYTES;

class TraceReplay {
  public:
    // nullopt with *error when the text is no well-formed trace or no probe in it found the meter.
    static std::optional<TraceReplay> FromText(std::string_view text, std::string* error);
    // The same for a trace file; what is no regular file (a folder, a device, a pipe) and a file
    // larger than TRACE_REPLAY_MAX_BYTES are refused unread.
    static std::optional<TraceReplay> FromFile(const std::string& path, std::string* error);

    // The reply to this request (empty: no answer), counting it as asked once more.
    std::vector<uint8_t> Answer(const MeterFrame& request);
    // Requests of the trace, repeats included.
    int TracedRequests() const { return m_tracedRequests; }
    // What the user should know of a trace that was replayed all the same ("" when nothing):
    // that it ends in a torn line, left out.
    const std::string& Note() const { return m_note; }

  private:
    TraceReplay() = default;

    std::map<MeterFrame, std::vector<std::vector<uint8_t>>> m_replies;  // by occurrence
    std::map<MeterFrame, size_t> m_asked;
    int m_tracedRequests = 0;
    std::string m_note;
};
