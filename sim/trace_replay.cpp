// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/trace_replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "files/file_kind.h"
#include "link/link_trace_reader.h"

namespace {

// The file cannot be opened or looked at: errno's reason.
std::string CannotBeRead() {
    // Rebuilds a traced meter's answers from a link trace and hands them out again request by
    // request. FromFile vets and reads the file, then FromText goes over the parsed lines twice:
    // once to find the meter's ports, once to pair what was written with what was read. The pairs
    // are keyed by the whole frame with one entry per occurrence, and Answer steps through them
    // with a counter per request.
    return QCoreApplication::translate("TraceReplay", "cannot be read: %1")
        .arg(QString::fromLocal8Bit(std::strerror(errno)))
        .toStdString();
}

// One meter port's way through the trace.
struct PortState {
    std::vector<uint8_t> unsent;  // written bytes that do not make a whole request yet
    // The request whose reply is being collected, and which of its occurrences it is.
    std::optional<MeterFrame> request;
    // Index into the request's list in m_replies. An index stays valid when a repeat of the
    // request makes that list grow, which a pointer to the entry might not.
    size_t occurrence = 0;
};

std::string TooLarge() {
    return QCoreApplication::translate("TraceReplay",
                                       "larger than any trace of a meter's upload could be (%1 "
                                       "bytes)")
        .arg(TRACE_REPLAY_MAX_BYTES)
        .toStdString();
}

// Reads the file to its end, or up to one byte past the bound (it may grow while it is read); ""
// when it was read, else why not.
std::string ReadWhole(int fd, std::string* text) {
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) {
            return "";
        }
        if (n < 0) {
            // A signal that interrupts the read is no failure of the file, so the read is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            return QCoreApplication::translate("TraceReplay", "cannot be read to its end: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)))
                .toStdString();
        }
        text->append(chunk, static_cast<size_t>(n));
        // Checked after each append, so the text can pass the bound by at most one chunk before
        // reading stops. This also catches a file that grew after its size was looked at.
        if (text->size() > static_cast<size_t>(TRACE_REPLAY_MAX_BYTES)) {
            return TooLarge();
        }
    }
}

}  // namespace

std::optional<TraceReplay> TraceReplay::FromText(std::string_view text, std::string* error) {
    const LinkTraceParse parse = ParseLinkTrace(text);
    if (!parse.error.empty()) {
        *error = parse.error;
        return std::nullopt;
    }
    // Collected in a pass of its own, because traffic on a port may stand in the trace before the
    // probe line that names it as the meter's.
    std::set<std::string> meterPorts;
    for (const LinkTraceLine& line : parse.lines) {
        if (line.kind == LinkTraceKind::Probe && line.verdict == ProbeVerdict::Meter) {
            meterPorts.insert(line.port);
        }
    }
    if (meterPorts.empty()) {
        *error = QCoreApplication::translate(
                     "TraceReplay",
                     "no probe in the trace found the meter: there is nothing to answer with")
                     .toStdString();
        return std::nullopt;
    }

    TraceReplay replay;
    if (parse.tornLine > 0) {
        replay.m_note = QCoreApplication::translate(
                            "TraceReplay",
                            "line %1 is torn (the trace was cut off while it was written): "
                            "replayed up to line %2")
                            .arg(parse.tornLine)
                            .arg(parse.tornLine - 1)
                            .toStdString();
    }
    std::map<std::string, PortState> ports;
    for (const LinkTraceLine& line : parse.lines) {
        if (meterPorts.count(line.port) == 0) {
            continue;
        }
        PortState& port = ports[line.port];
        switch (line.kind) {
            case LinkTraceKind::Written:
                port.unsent.insert(port.unsent.end(), line.bytes.begin(), line.bytes.end());
                // One line may complete no request or several: 30 bytes and then 50 give nothing
                // at first, then two 40-byte requests at once.
                while (port.unsent.size() >= static_cast<size_t>(METER_FRAME_SIZE)) {
                    MeterFrame request;
                    std::copy_n(port.unsent.begin(), METER_FRAME_SIZE, request.begin());
                    port.unsent.erase(port.unsent.begin(), port.unsent.begin() + METER_FRAME_SIZE);
                    auto& replies = replay.m_replies[request];
                    port.request = request;
                    // Taken before the empty entry is added, so it is that entry's index. Adding
                    // the entry at once lets a request that got no reply still count as an
                    // occurrence, which keeps later repeats matched to their own replies.
                    port.occurrence = replies.size();
                    replies.emplace_back();
                    ++replay.m_tracedRequests;
                }
                break;
            case LinkTraceKind::Read:
                if (port.request) {
                    std::vector<uint8_t>& reply = replay.m_replies[*port.request][port.occurrence];
                    reply.insert(reply.end(), line.bytes.begin(), line.bytes.end());
                }
                break;
            case LinkTraceKind::Timeout:
                // Reads that follow find no request and are dropped. Bytes of a request only
                // partly written stay in unsent.
                port.request.reset();
                break;
            case LinkTraceKind::Open:
            case LinkTraceKind::Close:
                // Drops a half-written request too, so that its bytes cannot join those written
                // after the port is opened again. Replies already collected are kept.
                port = PortState{};
                break;
            default:
                break;
        }
    }
    return replay;
}

std::optional<TraceReplay> TraceReplay::FromFile(const std::string& path, std::string* error) {
    // Without waiting: a pipe nobody writes into would block the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = CannotBeRead();
        return std::nullopt;
    }
    std::string text;
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file that is checked is the one that is
    // read.
    if (::fstat(fd, &info) != 0) {
        *error = CannotBeRead();
    } else if (!S_ISREG(info.st_mode)) {
        //: %1 what the file is: "a folder", "a pipe"
        *error = QCoreApplication::translate("TraceReplay", "is %1, not a trace file")
                     .arg(QString::fromStdString(KindOfNonFile(info.st_mode)))
                     .toStdString();
    } else if (info.st_size > TRACE_REPLAY_MAX_BYTES) {
        *error = TooLarge();
    } else {
        *error = ReadWhole(fd, &text);
    }
    ::close(fd);
    // Each branch above sets *error, and only a complete read sets it to "", so text the caller
    // left in it cannot count as a failure.
    if (!error->empty()) {
        return std::nullopt;
    }
    return FromText(text, error);
}

std::vector<uint8_t> TraceReplay::Answer(const MeterFrame& request) {
    const auto found = m_replies.find(request);
    if (found == m_replies.end()) {
        return {};
    }
    // Counts on past the last traced reply. With two occurrences in the trace, the first two calls
    // return entries 0 and 1 and the third returns nothing. A request the trace lacks has returned
    // above and gets no counter.
    const size_t occurrence = m_asked[request]++;
    return occurrence < found->second.size() ? found->second[occurrence] : std::vector<uint8_t>{};
}
