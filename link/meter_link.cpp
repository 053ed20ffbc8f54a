// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/meter_link.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

constexpr int LINK_WRITE_RETRIES = 5;
constexpr int LINK_DRAIN_CHUNK = 100;
constexpr int LINK_LINE_BYTES_PER_SECOND = 1920;  // 19200 baud, ten bits a byte
constexpr int LINK_DRAIN_MAX_BYTES = LINK_LINE_BYTES_PER_SECOND * LINK_DRAIN_WAIT_MS / 1000;
constexpr int LINK_CLEARED_HEAD = 4;  // ReadQueued zeroes this many bytes before it reads

// How long the bytes of a frame still missing take on the line.
std::chrono::microseconds LineTime(int bytes) {
    return std::chrono::microseconds(static_cast<int64_t>(bytes) * 1000000 /
                                     LINK_LINE_BYTES_PER_SECOND);
}

std::string DevicePath(const std::string& name) {
    return name.find('/') != std::string::npos ? name : "/dev/" + name;
}

}  // namespace

MeterLink::MeterLink() : m_portFactory(OpenSerialDevice) {}

MeterLink::~MeterLink() {
    ClosePort();
}

bool MeterLink::OpenPort(const std::string& name) {
    ClosePort();
    SerialOpenError error = SerialOpenError::None;
    m_portPath = DevicePath(name);
    m_hangUpTraced = 0;
    m_lineFailed = 0;
    m_port = m_portFactory(m_portPath, &error);
    if (!m_port && error == SerialOpenError::None) {
        error = SerialOpenError::Other;
    }
    m_lastOpenError = error;
    if (m_trace) {
        if (error == SerialOpenError::None) {
            m_trace->Event(m_portPath, LinkTraceKind::Open);
        } else {
            m_trace->OpenFailed(m_portPath, error);
        }
    }
    return m_port && error == SerialOpenError::None;
}

bool MeterLink::IsOpen() const {
    return m_port != nullptr;
}

SerialOpenError MeterLink::LastOpenError() const {
    return m_lastOpenError;
}

void MeterLink::ClosePort() {
    m_keepWatching = 0;
    m_dataArrived = 0;
    m_watcherRunning = 0;
    // The watcher may be blocked on the descriptor, or resting while a frame arrives: end its
    // wait and let it go before the port does.
    if (m_port) {
        m_port->Wake();
    }
    { std::lock_guard<std::mutex> lock(m_statusMutex); }
    m_statusChanged.notify_all();
    if (m_watcher.joinable()) {
        m_watcher.join();
    }
    if (m_port) {
        m_port->Purge();
        m_port.reset();
        TraceEvent(LinkTraceKind::Close);
    }
}

bool MeterLink::LineFailed() {
    if (!m_port) {
        return false;
    }
    // A hang-up the watcher or a read saw, or one pending now that nobody has looked at yet.
    if (m_lineFailed == 0 && m_port->QueuedInput() <= 0 && m_port->ClearError()) {
        m_lineFailed = 1;
    }
    return m_lineFailed != 0;
}

void MeterLink::SetPortFactory(PortFactory factory) {
    m_portFactory = std::move(factory);
}

void MeterLink::SetTiming(const LinkTiming& timing) {
    m_timing = timing;
}

void MeterLink::SetTrace(std::shared_ptr<LinkTrace> trace) {
    m_trace = std::move(trace);
}

void MeterLink::TraceEvent(LinkTraceKind kind) {
    if (m_trace) {
        m_trace->Event(m_portPath, kind);
    }
}

void MeterLink::TraceHangUp() {
    m_lineFailed = 1;
    if (m_trace && m_hangUpTraced.exchange(1) == 0) {
        m_trace->Event(m_portPath, LinkTraceKind::HangUp);
    }
}

void MeterLink::DrainInput() {
    if (!m_port) {
        return;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(m_timing.drainWaitMs);
    uint8_t scratch[LINK_DRAIN_CHUNK];
    int drained = 0;
    while (drained < LINK_DRAIN_MAX_BYTES && std::chrono::steady_clock::now() < deadline &&
           m_port->QueuedInput() > 0) {
        const int got = ReadQueued(scratch, LINK_DRAIN_CHUNK);
        if (got == 0) {
            break;
        }
        drained += got;
    }
}

int MeterLink::WriteBytes(const uint8_t* bytes, int count) {
    if (!m_port) {
        return 0;
    }
    m_port->ClearError();
    m_port->Purge();
    TraceEvent(LinkTraceKind::Purge);
    const int written = m_port->Write(bytes, count, m_timing.writeTimeoutMs);
    if (m_trace) {
        m_trace->Written(m_portPath, bytes, written);
    }
    return written > 0 ? written : 0;
}

int MeterLink::ReadQueued(uint8_t* buffer, int maxCount) {
    if (!m_port || maxCount <= 0) {
        return 0;
    }
    // A reply that came just before a hang-up is handed out; the error counts once it is read.
    const bool lineError = m_port->ClearError();
    const int queued = m_port->QueuedInput();
    if (queued <= 0) {
        if (lineError) {
            m_port->PurgeInput();
            TraceHangUp();
        }
        return 0;
    }
    std::memset(buffer, 0, static_cast<size_t>(std::min(LINK_CLEARED_HEAD, maxCount)));
    const int got = m_port->Read(buffer, std::min(maxCount, queued));
    if (m_trace) {
        m_trace->Read(m_portPath, buffer, got);
    }
    return got > 0 ? got : 0;
}

SendResult MeterLink::SendFrame(const uint8_t* frame) {
    if (m_interrupted) {
        return SendResult::NoAnswer;
    }
    DrainInput();
    SetStatus(LinkStatus::Idle);

    int written = WriteBytes(frame, METER_FRAME_SIZE);
    for (int retry = 0; written < METER_FRAME_SIZE && retry < LINK_WRITE_RETRIES; ++retry) {
        std::this_thread::sleep_for(m_timing.retryPause);
        written += WriteBytes(frame + written, METER_FRAME_SIZE - written);
    }
    if (written < METER_FRAME_SIZE) {
        std::this_thread::sleep_for(m_timing.lastWritePause);
        WriteBytes(frame + written, METER_FRAME_SIZE - written);
        return SendResult::NotWritten;
    }

    m_dataArrived = 0;
    SetStatus(LinkStatus::Idle);
    if (m_watcherRunning == 0) {
        // The watcher that ran before has ended (or never started): reap it before the next.
        if (m_watcher.joinable()) {
            m_watcher.join();
        }
        m_watcherRunning = 1;
        m_keepWatching = 1;
        m_watcher = std::thread(&MeterLink::WatchEvents, this);
    } else {
        m_dataArrived = 0;
    }
    // The input was purged by the write, so whatever is queued now is the reply. If it came before
    // the status was cleared above, the watcher's report of it was overwritten and no further
    // event will come for it.
    if (m_port->QueuedInput() > 0) {
        SetStatus(LinkStatus::Data);
    }

    // Woken by the watcher's status change rather than by a 5 ms tick, so the reply is seen at
    // once. The status is judged as the wait saw it: a watcher that starts just now sets
    // LinkStatus::Idle once more before it looks at the queue, and must not undo a LinkStatus::Data
    // seen here.
    LinkStatus seen = LinkStatus::Idle;
    {
        std::unique_lock<std::mutex> lock(m_statusMutex);
        m_statusChanged.wait_until(lock, std::chrono::steady_clock::now() + m_timing.replyWait,
                                   [this, &seen] {
                                       seen = m_status;
                                       return seen != LinkStatus::Idle || m_interrupted;
                                   });
    }
    if (m_interrupted) {
        return SendResult::NoAnswer;
    }
    // The watcher may report the hang-up that followed the reply before this thread saw the
    // reply: data that arrived for this frame and is still queued is the meter's answer.
    const bool replyBeforeHangUp =
        seen == LinkStatus::Error && m_dataArrived != 0 && m_port->QueuedInput() > 0;
    if (seen == LinkStatus::Data || replyBeforeHangUp) {
        std::this_thread::sleep_for(m_timing.afterFirstByte);
        return SendResult::Answered;
    }
    if (seen == LinkStatus::Idle || seen == LinkStatus::Timeout) {
        TraceEvent(LinkTraceKind::Timeout);
    }
    return SendResult::NoAnswer;
}

int MeterLink::ReadReply(uint8_t* reply, int waitMs) {
    const auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(waitMs * m_timing.readReplyWaitScale));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int collected = 0;
    for (;;) {
        // ReadQueued zeroes the head of the buffer it is given: read into scratch, then copy.
        uint8_t scratch[METER_FRAME_SIZE];
        const int got = ReadQueued(scratch, METER_FRAME_SIZE - collected);
        std::memcpy(reply + collected, scratch, static_cast<size_t>(got));
        collected += got;
        const auto now = std::chrono::steady_clock::now();
        if (collected >= METER_FRAME_SIZE || !m_port || m_interrupted || now >= deadline) {
            return collected;
        }
        // The rest of the frame takes its line time to arrive: sleep through it rather than look
        // for every byte.
        const auto rest = std::chrono::duration_cast<std::chrono::microseconds>(
            LineTime(METER_FRAME_SIZE - collected) * m_timing.readReplyWaitScale);
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::max(rest, m_timing.replyPollStep), deadline - now));
    }
}

void MeterLink::Interrupt() {
    m_interrupted = 1;
    { std::lock_guard<std::mutex> lock(m_statusMutex); }
    m_statusChanged.notify_all();
}

void MeterLink::ClearInterrupt() {
    m_interrupted = 0;
}

bool MeterLink::Pause(std::chrono::microseconds pause) {
    std::unique_lock<std::mutex> lock(m_statusMutex);
    return !m_statusChanged.wait_for(lock, pause, [this] { return m_interrupted != 0; });
}

void MeterLink::SetStatus(LinkStatus status) {
    m_status = status;
    { std::lock_guard<std::mutex> lock(m_statusMutex); }
    m_statusChanged.notify_all();
}

void MeterLink::ParkWhileDataArrived() {
    while (m_dataArrived != 0) {
        std::this_thread::sleep_for(m_timing.parkStep);
    }
}

void MeterLink::RestWhileFrameArrives(SerialPort& port) {
    // A reply has begun: its other bytes need their line time, and waking for each of them would
    // cost a wait per byte. The next SendFrame (which leaves LinkStatus::Data), an interrupt and
    // ClosePort end the rest early; a line error shows on the wait after it.
    const int missing = METER_FRAME_SIZE - std::max(port.QueuedInput(), 0);
    if (missing <= 0) {
        return;
    }
    std::unique_lock<std::mutex> lock(m_statusMutex);
    m_statusChanged.wait_for(lock, LineTime(missing) * m_timing.readReplyWaitScale, [this] {
        return m_status != LinkStatus::Data || m_keepWatching == 0 || m_interrupted != 0;
    });
}

void MeterLink::WatchEvents() {
    ::pthread_setname_np(::pthread_self(), LINK_WATCHER_THREAD_NAME);
    // The owner does not replace or drop m_port while a watcher runs: ClosePort joins it first.
    SerialPort* port = m_port.get();
    if (!port) {
        SetStatus(LinkStatus::NotOpen);
        m_watcherRunning = 0;
        return;
    }
    // m_keepWatching was set by SendFrame before this thread started; setting it here could undo
    // a ClosePort that came first.
    SetStatus(LinkStatus::Idle);
    while (m_keepWatching != 0) {
        port->ClearError();
        if (port->QueuedInput() > 0) {
            SetStatus(LinkStatus::Data);
        }
        switch (port->WaitEvent(m_timing.watchTimeoutMs)) {
            case SerialPort::Event::Data:
                SetStatus(LinkStatus::Data);
                m_dataArrived = 1;
                RestWhileFrameArrives(*port);
                break;
            case SerialPort::Event::LineError:
                TraceHangUp();
                m_keepWatching = 0;
                SetStatus(LinkStatus::Error);
                ParkWhileDataArrived();
                break;
            case SerialPort::Event::Timeout:
                TraceEvent(LinkTraceKind::WatcherTimeout);
                SetStatus(LinkStatus::Timeout);
                m_keepWatching = 0;
                break;
            case SerialPort::Event::Woken:
                ParkWhileDataArrived();
                break;
        }
    }
    m_watcherRunning = 0;
}
