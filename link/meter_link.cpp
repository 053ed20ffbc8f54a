#include "link/meter_link.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

constexpr int LINK_WRITE_RETRIES = 5;
constexpr int LINK_DRAIN_CHUNK = 100;
constexpr int LINK_LINE_BYTES_PER_SECOND = 1920;  // 19200 baud, ten bits a byte
constexpr int LINK_DRAIN_MAX_BYTES = LINK_LINE_BYTES_PER_SECOND * LINK_DRAIN_WAIT_MS / 1000;
constexpr int LINK_CLEARED_HEAD = 4;  // ReadQueued zeroes this many bytes before it reads

std::string DevicePath(const std::string& name) {
    return name.find('/') != std::string::npos ? name : "/dev/" + name;
}

}  // namespace

CMeterLink::CMeterLink() : m_portFactory(OpenSerialDevice) {}

CMeterLink::~CMeterLink() {
    ClosePort();
}

bool CMeterLink::OpenPort(const std::string& name) {
    ClosePort();
    SerialOpenError error = SerialOpenError::None;
    m_portPath = DevicePath(name);
    m_bHangUpTraced = 0;
    m_hPort = m_portFactory(m_portPath, &error);
    if (!m_hPort && error == SerialOpenError::None) {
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
    return m_hPort && error == SerialOpenError::None;
}

bool CMeterLink::IsOpen() const {
    return m_hPort != nullptr;
}

SerialOpenError CMeterLink::LastOpenError() const {
    return m_lastOpenError;
}

void CMeterLink::ClosePort() {
    m_bKeepWatching = 0;
    m_bDataArrived = 0;
    m_bWatcherRunning = 0;
    // The watcher may be blocked on the descriptor: end its wait and let it go before the port
    // does.
    if (m_hPort) {
        m_hPort->Wake();
    }
    if (m_pWatcher.joinable()) {
        m_pWatcher.join();
    }
    if (m_hPort) {
        m_hPort->Purge();
        m_hPort.reset();
        TraceEvent(LinkTraceKind::Close);
    }
}

void CMeterLink::SetPortFactory(PortFactory factory) {
    m_portFactory = std::move(factory);
}

void CMeterLink::SetTiming(const LinkTiming& timing) {
    m_timing = timing;
}

void CMeterLink::SetTrace(std::shared_ptr<CLinkTrace> trace) {
    m_trace = std::move(trace);
}

void CMeterLink::TraceEvent(LinkTraceKind kind) {
    if (m_trace) {
        m_trace->Event(m_portPath, kind);
    }
}

void CMeterLink::TraceHangUp() {
    if (m_trace && m_bHangUpTraced.exchange(1) == 0) {
        m_trace->Event(m_portPath, LinkTraceKind::HangUp);
    }
}

void CMeterLink::DrainInput() {
    if (!m_hPort) {
        return;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(m_timing.drainWaitMs);
    uint8_t scratch[LINK_DRAIN_CHUNK];
    int drained = 0;
    while (drained < LINK_DRAIN_MAX_BYTES && std::chrono::steady_clock::now() < deadline &&
           m_hPort->QueuedInput() > 0) {
        const int got = ReadQueued(scratch, LINK_DRAIN_CHUNK, m_timing.drainWaitMs);
        if (got == 0) {
            break;
        }
        drained += got;
    }
}

int CMeterLink::WriteBytes(const uint8_t* bytes, int count) {
    if (!m_hPort) {
        return 0;
    }
    m_hPort->ClearError();
    m_hPort->Purge();
    TraceEvent(LinkTraceKind::Purge);
    const int written = m_hPort->Write(bytes, count, m_timing.writeTimeoutMs);
    if (m_trace) {
        m_trace->Written(m_portPath, bytes, written);
    }
    return written > 0 ? written : 0;
}

int CMeterLink::ReadQueued(uint8_t* buffer, int maxCount, int /*waitMs*/) {
    // Queued bytes are read at once on POSIX, so the wait limit never comes into play.
    if (!m_hPort || maxCount <= 0) {
        return 0;
    }
    // A reply that came just before a hang-up is handed out; the error counts once it is read.
    const bool lineError = m_hPort->ClearError();
    const int queued = m_hPort->QueuedInput();
    if (queued <= 0) {
        if (lineError) {
            m_hPort->PurgeInput();
            TraceHangUp();
        }
        return 0;
    }
    std::memset(buffer, 0, static_cast<size_t>(std::min(LINK_CLEARED_HEAD, maxCount)));
    const int got = m_hPort->Read(buffer, std::min(maxCount, queued));
    if (m_trace) {
        m_trace->Read(m_portPath, buffer, got);
    }
    return got > 0 ? got : 0;
}

SendResult CMeterLink::SendFrame(const uint8_t* frame) {
    if (m_bInterrupted) {
        return SendResult::NoAnswer;
    }
    DrainInput();
    SetStatus(LINK_IDLE);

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

    m_bDataArrived = 0;
    SetStatus(LINK_IDLE);
    if (m_bWatcherRunning == 0) {
        // The watcher that ran before has ended (or never started): reap it before the next.
        if (m_pWatcher.joinable()) {
            m_pWatcher.join();
        }
        m_bWatcherRunning = 1;
        m_bKeepWatching = 1;
        m_pWatcher = std::thread(&CMeterLink::WatchEvents, this);
    } else {
        m_bDataArrived = 0;
    }
    // The input was purged by the write, so whatever is queued now is the reply. If it came before
    // the status was cleared above, the watcher's report of it was overwritten and no further
    // event will come for it.
    if (m_hPort->QueuedInput() > 0) {
        SetStatus(LINK_DATA);
    }

    // Woken by the watcher's status change rather than by a 5 ms tick, so the reply is seen at
    // once. The status is judged as the wait saw it: a watcher that starts just now sets
    // LINK_IDLE once more before it looks at the queue, and must not undo a LINK_DATA seen here.
    int seen = LINK_IDLE;
    {
        std::unique_lock<std::mutex> lock(m_statusMutex);
        m_statusChanged.wait_until(lock, std::chrono::steady_clock::now() + m_timing.replyWait,
                                   [this, &seen] {
                                       seen = m_nStatus;
                                       return seen != LINK_IDLE || m_bInterrupted;
                                   });
    }
    if (m_bInterrupted) {
        return SendResult::NoAnswer;
    }
    // The watcher may report the hang-up that followed the reply before this thread saw the
    // reply: data that arrived for this frame and is still queued is the meter's answer.
    const bool replyBeforeHangUp =
        seen == LINK_ERROR && m_bDataArrived != 0 && m_hPort->QueuedInput() > 0;
    if (seen == LINK_DATA || replyBeforeHangUp) {
        std::this_thread::sleep_for(m_timing.afterFirstByte);
        return SendResult::Answered;
    }
    if (seen == LINK_IDLE || seen == LINK_TIMEOUT) {
        TraceEvent(LinkTraceKind::Timeout);
    }
    return SendResult::NoAnswer;
}

int CMeterLink::ReadReply(uint8_t* reply, int waitMs) {
    const auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(waitMs * m_timing.readReplyWaitScale));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int collected = 0;
    for (;;) {
        // ReadQueued zeroes the head of the buffer it is given: read into scratch, then copy.
        uint8_t scratch[METER_FRAME_SIZE];
        const int got = ReadQueued(scratch, METER_FRAME_SIZE - collected, waitMs);
        std::memcpy(reply + collected, scratch, static_cast<size_t>(got));
        collected += got;
        if (collected >= METER_FRAME_SIZE || !m_hPort || m_bInterrupted ||
            std::chrono::steady_clock::now() >= deadline) {
            return collected;
        }
        std::this_thread::sleep_for(m_timing.replyPollStep);
    }
}

void CMeterLink::Interrupt() {
    m_bInterrupted = 1;
    { std::lock_guard<std::mutex> lock(m_statusMutex); }
    m_statusChanged.notify_all();
}

void CMeterLink::SetStatus(int status) {
    m_nStatus = status;
    { std::lock_guard<std::mutex> lock(m_statusMutex); }
    m_statusChanged.notify_all();
}

void CMeterLink::ParkWhileDataArrived() {
    while (m_bDataArrived != 0) {
        std::this_thread::sleep_for(m_timing.parkStep);
    }
}

void CMeterLink::WatchEvents() {
    // The owner does not replace or drop m_hPort while a watcher runs: ClosePort joins it first.
    CSerialPort* port = m_hPort.get();
    if (!port) {
        SetStatus(LINK_NOT_OPEN);
        m_bWatcherRunning = 0;
        return;
    }
    // m_bKeepWatching was set by SendFrame before this thread started; setting it here could undo
    // a ClosePort that came first.
    SetStatus(LINK_IDLE);
    while (m_bKeepWatching != 0) {
        port->ClearError();
        if (port->QueuedInput() > 0) {
            SetStatus(LINK_DATA);
        }
        switch (port->WaitEvent(m_timing.watchTimeoutMs)) {
            case CSerialPort::Event::Data:
                SetStatus(LINK_DATA);
                m_bDataArrived = 1;
                break;
            case CSerialPort::Event::LineError:
                TraceHangUp();
                m_bKeepWatching = 0;
                SetStatus(LINK_ERROR);
                ParkWhileDataArrived();
                break;
            case CSerialPort::Event::Timeout:
                TraceEvent(LinkTraceKind::WatcherTimeout);
                SetStatus(LINK_TIMEOUT);
                m_bKeepWatching = 0;
                break;
            case CSerialPort::Event::Woken:
                ParkWhileDataArrived();
                break;
        }
    }
    m_bWatcherRunning = 0;
}
