// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LinkTrace: the record of what the meter links of one program run wrote, read and went
// through, kept in a file for support (the format: link/link_trace_format.h). The front end makes
// one and hands it to every link; any thread may write to it.
//
// The exchange must not wait for the disk: a line is formatted and queued by the thread the event
// happened on, and a writer thread of the trace puts the lines into the file in batches. Waking
// that thread for every line would cost an exchange more than the line itself does.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "link/link_trace_format.h"

// What may be waiting for the file at most before lines are dropped: an upload's whole trace is a
// fraction of it.
inline constexpr size_t LINK_TRACE_PENDING_LIMIT = 8u << 20;
// How long lines gather before the writer puts them into the file: the lines of a few exchanges
// at a time, and little left unwritten should the program be killed.
inline constexpr std::chrono::milliseconds LINK_TRACE_BATCH_WAIT{50};
// How long the writer waits for a file that takes nothing (a pipe nobody reads) before it gives
// the trace up. No wait for the trace may keep the program from ending when it is told to stop:
// see LINK_TRACE_CLOSE_GRACE for what is left when the trace is closed.
inline constexpr std::chrono::milliseconds LINK_TRACE_WRITE_BOUND{3000};
// Once the trace is being closed, how long the writer still waits for a file that has stopped
// taking lines before it gives up the rest: the program's end waits no longer than that.
inline constexpr std::chrono::milliseconds LINK_TRACE_CLOSE_GRACE{250};

class LinkTrace {
  public:
    // Told once, from the writer thread, why writing stopped.
    using ErrorReporter = std::function<void(const std::string& message)>;

    // Creates or empties the file at path (with the user's umask) and writes the format line.
    // nullptr with *error saying why when the file cannot be written. The file is opened without
    // blocking: a pipe without a reader fails here instead of holding the program.
    static std::shared_ptr<LinkTrace> Open(
        const std::string& path, ErrorReporter onWriteError, std::string* error,
        std::chrono::milliseconds writeBound = LINK_TRACE_WRITE_BOUND);
    // Writes what is still queued and the file takes at once, then closes the file: a write that
    // would block is given up (and told as a failure), never waited for.
    ~LinkTrace();
    LinkTrace(const LinkTrace&) = delete;
    LinkTrace& operator=(const LinkTrace&) = delete;

    void Written(const std::string& port, const uint8_t* bytes, int count);
    void Read(const std::string& port, const uint8_t* bytes, int count);
    // An event without an argument: open, close, purge, timeout, watcher-timeout, hangup.
    void Event(const std::string& port, LinkTraceKind kind);
    void OpenFailed(const std::string& port, SerialOpenError error);
    void Probe(const std::string& port, ProbeVerdict verdict);

    // Returns once every line recorded so far is in the file (or writing has failed).
    void Flush();
    // True once a write failed; nothing is recorded from then on.
    bool Failed() const;
    const std::string& Path() const { return m_path; }

  private:
    LinkTrace(std::string path, int fd, ErrorReporter onWriteError,
              std::chrono::milliseconds writeBound);

    // Stamps the line (PORT EVENT..., without the time) and queues it.
    void Record(const std::string& line);
    void RunWriter();
    // Writes all of text within the write bound; "" when it did, else why not.
    std::string WriteAll(const std::string& text);

    const std::string m_path;
    const int m_fd;
    const std::chrono::milliseconds m_writeBound;
    // The destructor writes into m_wake[1] to end a wait for room in the file at once.
    int m_wake[2] = {-1, -1};
    const ErrorReporter m_onWriteError;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();

    mutable std::mutex m_mutex;  // guards everything below
    std::condition_variable m_changed;
    std::string m_pending;
    uint64_t m_queued = 0;   // lines queued since the start
    uint64_t m_written = 0;  // of those, the ones the writer is done with
    uint64_t m_lost = 0;     // dropped since the last line that was queued
    bool m_failed = false;
    std::string m_failure;  // why writing failed
    bool m_stop = false;
    bool m_flushWanted = false;  // a Flush waits: no gathering
    std::thread m_writer;
};
