// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/link_trace.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

// Read and write for everyone, less what the user's umask keeps back: a trace holds no secret.
constexpr mode_t LINK_TRACE_FILE_MODE = 0666;

std::string ErrnoText(int err) {
    char buffer[256];
    return strerror_r(err, buffer, sizeof buffer);
}

std::string PortAndWord(const std::string& port, LinkTraceKind kind) {
    std::string line = EscapeTracePort(port);
    line += ' ';
    line += LinkTraceWord(kind);
    return line;
}

std::string PortWordAndArgument(const std::string& port, LinkTraceKind kind, const char* argument) {
    std::string line = PortAndWord(port, kind);
    line += ' ';
    line += argument;
    return line;
}

}  // namespace

std::shared_ptr<LinkTrace> LinkTrace::Open(const std::string& path, ErrorReporter onWriteError,
                                           std::string* error,
                                           std::chrono::milliseconds writeBound) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
               LINK_TRACE_FILE_MODE);
    if (fd < 0) {
        *error = ErrnoText(errno);
        return nullptr;
    }
    std::shared_ptr<LinkTrace> trace(new LinkTrace(path, fd, std::move(onWriteError), writeBound));
    // The format line goes out at once, so that a file that takes nothing (a full disk) is known
    // before the first exchange.
    trace->Flush();
    if (trace->Failed()) {
        std::lock_guard<std::mutex> lock(trace->m_mutex);
        *error = trace->m_failure;
        return nullptr;
    }
    return trace;
}

LinkTrace::LinkTrace(std::string path, int fd, ErrorReporter onWriteError,
                     std::chrono::milliseconds writeBound)
    : m_path(std::move(path)),
      m_fd(fd),
      m_writeBound(writeBound),
      m_onWriteError(std::move(onWriteError)) {
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_wake[0] = m_wake[1] = -1;  // the bound alone then ends a wait
    }
    m_pending = std::string(LINK_TRACE_HEADER) + '\n';
    m_queued = 1;
    m_writer = std::thread(&LinkTrace::RunWriter, this);
}

LinkTrace::~LinkTrace() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_wake[1] >= 0) {
        const char stop = 's';
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &stop, 1);
    }
    m_writer.join();
    ::close(m_fd);
    for (const int fd : m_wake) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void LinkTrace::Written(const std::string& port, const uint8_t* bytes, int count) {
    if (count <= 0) {
        return;
    }
    std::string line = PortAndWord(port, LinkTraceKind::Written);
    AppendTraceBytes(line, bytes, count);
    Record(line);
}

void LinkTrace::Read(const std::string& port, const uint8_t* bytes, int count) {
    if (count <= 0) {
        return;
    }
    std::string line = PortAndWord(port, LinkTraceKind::Read);
    AppendTraceBytes(line, bytes, count);
    Record(line);
}

void LinkTrace::Event(const std::string& port, LinkTraceKind kind) {
    Record(PortAndWord(port, kind));
}

void LinkTrace::OpenFailed(const std::string& port, SerialOpenError error) {
    Record(PortWordAndArgument(port, LinkTraceKind::OpenFailed, OpenFailureWord(error)));
}

void LinkTrace::Probe(const std::string& port, ProbeVerdict verdict) {
    Record(PortWordAndArgument(port, LinkTraceKind::Probe, ProbeVerdictWord(verdict)));
}

void LinkTrace::Flush() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_flushWanted = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_failed || m_written == m_queued; });
}

bool LinkTrace::Failed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failed;
}

void LinkTrace::Record(const std::string& line) {
    bool writerAsleep = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_failed) {
            return;
        }
        // The writer sleeps only while nothing is pending; behind other lines it comes anyway.
        writerAsleep = m_pending.empty();
        if (m_pending.size() + line.size() > LINK_TRACE_PENDING_LIMIT) {
            ++m_lost;
            return;
        }
        if (m_lost > 0) {
            m_pending += LINK_TRACE_COMMENT;
            m_pending += " " + std::to_string(m_lost) + " lines lost: the file fell behind\n";
            m_lost = 0;
        }
        // Stamped under the lock, so that the lines of all threads stand in the order of time.
        AppendTraceTime(m_pending, std::chrono::duration_cast<std::chrono::microseconds>(
                                       std::chrono::steady_clock::now() - m_start));
        m_pending += line;
        m_pending += '\n';
        ++m_queued;
    }
    if (writerAsleep) {
        m_changed.notify_all();
    }
}

void LinkTrace::RunWriter() {
    // A pipe whose reader has gone fails the write instead of ending the program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_pending.empty(); });
        m_changed.wait_for(lock, LINK_TRACE_BATCH_WAIT, [this] { return m_stop || m_flushWanted; });
        m_flushWanted = false;
        if (m_pending.empty()) {
            break;  // stopping, and everything is out
        }
        std::string batch;
        batch.swap(m_pending);
        const uint64_t taken = m_queued;
        const bool formatLine = m_written == 0;
        lock.unlock();
        const std::string failure = WriteAll(batch);
        lock.lock();
        m_written = taken;
        if (!failure.empty()) {
            m_failed = true;
            m_failure = failure;
            m_pending.clear();
            // The format line's failure is Open's to tell.
            if (!formatLine && m_onWriteError) {
                const std::string failure = m_failure;
                lock.unlock();
                m_changed.notify_all();
                m_onWriteError(failure);
                lock.lock();
            }
        }
        m_changed.notify_all();
    }
}

std::string LinkTrace::WriteAll(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + m_writeBound;
    bool closing = false;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(m_fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A pipe or a device that is full: wait for room, but only so long. Once the trace is
            // being closed, a file that still takes data gets the rest, one that has stopped
            // taking it holds the program's end no longer than LINK_TRACE_CLOSE_GRACE.
            if (closing) {
                pollfd room{m_fd, POLLOUT, 0};
                const int ready =
                    ::poll(&room, 1, static_cast<int>(LINK_TRACE_CLOSE_GRACE.count()));
                if (ready > 0 || (ready < 0 && errno == EINTR)) {
                    continue;
                }
                return QCoreApplication::translate(
                           "LinkTrace", "the program ended before the file took the rest")
                    .toStdString();
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd waits[2] = {{m_fd, POLLOUT, 0}, {m_wake[0], POLLIN, 0}};
            const int ready =
                left.count() > 0 ? ::poll(waits, 2, static_cast<int>(left.count())) : 0;
            if (ready > 0 && (waits[1].revents & POLLIN) != 0) {
                closing = true;
                continue;
            }
            if (ready > 0 || (ready < 0 && errno == EINTR)) {
                continue;  // room, or the error the next write tells
            }
            return QCoreApplication::translate("LinkTrace", "writing blocked for more than %1 ms")
                .arg(QString::number(m_writeBound.count()))
                .toStdString();
        }
        return ErrnoText(n == 0 ? EIO : errno);
    }
    return "";
}
