// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/link_trace_format.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// Each table serves both directions, value to word and word to value. The row count is part of the
// type, so it changes with the rows: a count larger than the rows would leave null words, which
// ValueOf would then compare.
const std::array<std::pair<LinkTraceKind, const char*>, 10> KIND_WORDS = {{
    {LinkTraceKind::Written, ">"},
    {LinkTraceKind::Read, "<"},
    {LinkTraceKind::Open, "open"},
    {LinkTraceKind::OpenFailed, "open-failed"},
    {LinkTraceKind::Close, "close"},
    {LinkTraceKind::Purge, "purge"},
    {LinkTraceKind::Timeout, "timeout"},
    {LinkTraceKind::WatcherTimeout, "watcher-timeout"},
    {LinkTraceKind::HangUp, "hangup"},
    {LinkTraceKind::Probe, "probe"},
}};

// Some of these words hold a space, so a reader must take the whole rest of the line as the
// verdict and not split it at the next space.
const std::array<std::pair<ProbeVerdict, const char*>, 8> VERDICT_WORDS = {{
    {ProbeVerdict::Meter, "meter"},
    {ProbeVerdict::NoAnswer, "no answer"},
    {ProbeVerdict::LoopBack, "loop-back"},
    {ProbeVerdict::NotTheMeter, "not the meter"},
    {ProbeVerdict::Busy, "busy"},
    {ProbeVerdict::Denied, "denied"},
    {ProbeVerdict::Missing, "missing"},
    {ProbeVerdict::CannotOpen, "cannot open"},
}};

// Read back, a word names the first error it stands for.
const std::array<std::pair<SerialOpenError, const char*>, 7> OPEN_FAILURE_WORDS = {{
    {SerialOpenError::Busy, "busy"},
    {SerialOpenError::PermissionDenied, "denied"},
    {SerialOpenError::Missing, "missing"},
    {SerialOpenError::Settings, "settings"},
    {SerialOpenError::Other, "other"},
    {SerialOpenError::NotSerial, "other"},
    {SerialOpenError::OwnTerminal, "other"},
}};

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
constexpr int64_t MICROS_PER_MS = 1000;
constexpr int TIME_DECIMALS = 3;
constexpr size_t TIME_MAX_WIDTH = 16;  // decades of milliseconds, all of them exact in a double
constexpr size_t HEX_BYTE_WIDTH = 3;   // a space and two digits
constexpr char ESCAPE_MARK = '%';
constexpr unsigned char FIRST_PLAIN = 0x21;  // printable ASCII without the space
constexpr unsigned char LAST_PLAIN = 0x7E;

template <typename T, size_t N>
const char* WordOf(const std::array<std::pair<T, const char*>, N>& words, T value) {
    for (const auto& [v, word] : words) {
        if (v == value) {
            return word;
        }
    }
    // A value without a row gives an empty word, not null, so callers can append the result
    // unchecked.
    return "";
}

template <typename T, size_t N>
std::optional<T> ValueOf(const std::array<std::pair<T, const char*>, N>& words,
                         std::string_view word) {
    for (const auto& [v, text] : words) {
        if (word == text) {
            return v;
        }
    }
    return std::nullopt;
}

// Takes capitals only, the form HEX_DIGITS writes; a lower-case digit gives -1 and makes the field
// invalid.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

const char* LinkTraceWord(LinkTraceKind kind) {
    return WordOf(KIND_WORDS, kind);
}

std::optional<LinkTraceKind> LinkTraceKindOf(std::string_view word) {
    return ValueOf(KIND_WORDS, word);
}

const char* ProbeVerdictWord(ProbeVerdict verdict) {
    return WordOf(VERDICT_WORDS, verdict);
}

std::optional<ProbeVerdict> ProbeVerdictOf(std::string_view word) {
    return ValueOf(VERDICT_WORDS, word);
}

const char* OpenFailureWord(SerialOpenError error) {
    return WordOf(OPEN_FAILURE_WORDS, error);
}

std::optional<SerialOpenError> OpenFailureOf(std::string_view word) {
    return ValueOf(OPEN_FAILURE_WORDS, word);
}

std::string EscapeTracePort(std::string_view port) {
    std::string field;
    field.reserve(port.size());
    for (const char c : port) {
        // Where char is signed, a byte from 0x80 up would be negative, and the shift below would
        // index outside HEX_DIGITS.
        const auto b = static_cast<unsigned char>(c);
        // The mark itself is escaped too, or a port name holding "%20" would read back as a space.
        // "a b%" becomes "a%20b%25", which has no space to end the field early.
        if (b >= FIRST_PLAIN && b <= LAST_PLAIN && c != ESCAPE_MARK) {
            field += c;
        } else {
            field += ESCAPE_MARK;
            field += HEX_DIGITS[b >> 4];
            field += HEX_DIGITS[b & 0x0F];
        }
    }
    return field;
}

std::optional<std::string> UnescapeTracePort(std::string_view field) {
    std::string port;
    port.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != ESCAPE_MARK) {
            port += field[i];
            continue;
        }
        // Both digits must lie inside the field: "a%2" has size 3 and the mark at 1, so 1 + 2 >= 3
        // refuses it, while "%41" passes with 0 + 2 < 3.
        if (i + 2 >= field.size()) {
            return std::nullopt;
        }
        const int high = HexValue(field[i + 1]);
        const int low = HexValue(field[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        port += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the mark.
        i += 2;
    }
    return port;
}

void AppendTraceTime(std::string& line, std::chrono::microseconds sinceStart) {
    // A negative time counts as 0, since its remainder would be negative as well and put a minus
    // sign among the decimals.
    const int64_t micros = std::max<int64_t>(sinceStart.count(), 0);
    char text[32];
    // The remainder is padded with zeros to three places: 12345 microseconds give "12.345 " and 7
    // give "0.007 ". The closing space parts the time from the port. The largest int64_t needs 21
    // characters, well within the buffer.
    std::snprintf(text, sizeof text, "%lld.%0*lld ", static_cast<long long>(micros / MICROS_PER_MS),
                  TIME_DECIMALS, static_cast<long long>(micros % MICROS_PER_MS));
    line += text;
}

std::optional<double> ParseTraceTime(std::string_view field) {
    const size_t point = field.find('.');
    // Wants at least one digit before the point and exactly three after it. The test for npos
    // comes before the subtraction that uses point. A second point passes here but fails the digit
    // test below.
    if (point == 0 || point == std::string_view::npos || field.size() > TIME_MAX_WIDTH ||
        field.size() - point - 1 != static_cast<size_t>(TIME_DECIMALS)) {
        return std::nullopt;
    }
    double whole = 0;
    for (size_t i = 0; i < field.size(); ++i) {
        if (i == point) {
            continue;
        }
        if (field[i] < '0' || field[i] > '9') {
            return std::nullopt;
        }
        // The digits gather as one whole number of microseconds, at most 15 of them beside the
        // point, which a double holds exactly. Only the final division can round: "12.345" gathers
        // 12345 and returns 12.345 milliseconds.
        whole = whole * 10 + (field[i] - '0');
    }
    return whole / MICROS_PER_MS;
}

void AppendTraceBytes(std::string& line, const uint8_t* bytes, int count) {
    // Without the max, a negative count would turn into a huge size_t and the reserve would throw;
    // with it, nothing is appended.
    line.reserve(line.size() + HEX_BYTE_WIDTH * static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // The space goes before each byte, so the text can follow the event word directly: 0A and
        // FF append " 0A FF".
        line += ' ';
        line += HEX_DIGITS[bytes[i] >> 4];
        line += HEX_DIGITS[bytes[i] & 0x0F];
    }
}

std::optional<std::vector<uint8_t>> ParseTraceBytes(std::string_view hex) {
    // Written as " XX" per byte, so the text after the event word is that many bytes' worth.
    if (hex.empty() || hex.size() % HEX_BYTE_WIDTH != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / HEX_BYTE_WIDTH);
    for (size_t i = 0; i < hex.size(); i += HEX_BYTE_WIDTH) {
        const int high = HexValue(hex[i + 1]);
        const int low = HexValue(hex[i + 2]);
        // One bad group refuses the whole text, so a caller never gets part of the bytes.
        if (hex[i] != ' ' || high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}
