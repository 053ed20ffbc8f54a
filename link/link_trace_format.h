// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The link trace's file format: what --trace writes and lumaro-metersim --replay reads. It is a
// stable interface for support: a line never changes its meaning, and a new kind of line comes
// with a new format number.
//
// A text file, one event a line, '\n' at the end of every line. The first line names the format:
//
//   # Lumaro link trace, format 1
//
// Any line that starts with '#' is a comment. Every other line is
//
//   TIME PORT EVENT [ARGUMENT]
//
//   TIME      milliseconds since the trace began, monotonic, with three decimals ("5034.612");
//             never less than the line before
//   PORT      the device path the link opened or tried; a space, '%' and every byte outside
//             printable ASCII are written as %XX (two upper-case hex digits)
//   EVENT     one of
//     > HEX...            bytes written, as the port took them: one line per write
//     < HEX...            bytes read, one chunk as it came out of the input queue
//     open                the link opened the port
//     open-failed REASON  it could not: busy, denied, missing, settings (opened, but the line
//                         settings were refused; the port stays open) or other
//     close               the link closed the port
//     purge               both queues were discarded (before every write)
//     timeout             a frame written whole got no reply within the link's reply wait
//     watcher-timeout     the watcher saw no event within its own wait and stopped
//     hangup              the line hung up or failed (once for each time the port was opened)
//     probe VERDICT       the probe's verdict on the port: meter, no answer, loop-back, not the
//                         meter, busy, denied, missing or cannot open
//   HEX       two upper-case hex digits a byte, one space between bytes
//
// For example:
//
//   12.345 /dev/ttyUSB0 purge
//   12.371 /dev/ttyUSB0 > AA 20 FE 07 02 00 00 00 ...
//   34.567 /dev/ttyUSB0 < AA 20 FE 07 02 00 00 00 28 00 ...
//   5034.612 /dev/ttyUSB1 timeout
//   5090.002 /dev/ttyUSB2 probe busy
//
// A trace holds frames and port names only. If the file cannot keep up, lines are dropped and a
// comment says how many.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/serial_port.h"

inline constexpr const char* LINK_TRACE_HEADER = "# Lumaro link trace, format 1";
inline constexpr char LINK_TRACE_COMMENT = '#';

enum class LinkTraceKind {
    Written,
    Read,
    Open,
    OpenFailed,
    Close,
    Purge,
    Timeout,
    WatcherTimeout,
    HangUp,
    Probe,
};

// What the probe made of one port.
enum class ProbeVerdict {
    Meter,
    NoAnswer,
    LoopBack,
    NotTheMeter,
    Busy,
    Denied,
    Missing,
    CannotOpen,
};

// The EVENT word of a kind, and back.
const char* LinkTraceWord(LinkTraceKind kind);
std::optional<LinkTraceKind> LinkTraceKindOf(std::string_view word);

const char* ProbeVerdictWord(ProbeVerdict verdict);
std::optional<ProbeVerdict> ProbeVerdictOf(std::string_view word);

// The REASON of an open-failed line (SerialOpenError::None has none).
const char* OpenFailureWord(SerialOpenError error);
std::optional<SerialOpenError> OpenFailureOf(std::string_view word);

// PORT as the file holds it, and back; nullopt for a broken %XX.
std::string EscapeTracePort(std::string_view port);
std::optional<std::string> UnescapeTracePort(std::string_view field);

// TIME and a space.
void AppendTraceTime(std::string& line, std::chrono::microseconds sinceStart);
// TIME in milliseconds; nullopt unless it is digits, a point and three digits.
std::optional<double> ParseTraceTime(std::string_view field);

// A space and HEX for each byte.
void AppendTraceBytes(std::string& line, const uint8_t* bytes, int count);
// HEX back into bytes; nullopt unless it is at least one byte, each as written.
std::optional<std::vector<uint8_t>> ParseTraceBytes(std::string_view hex);
