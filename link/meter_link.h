// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MeterLink: the program's one channel to the meter. One serial port, a watcher thread that
// reports input and line errors through shared flags, and the fixed waits, retries and pauses the
// meter's exchanges are paced by.
//
// Threads. The link belongs to the thread that runs the exchange: a page's job worker (one job at
// a time, so one such thread at a time), a lumaro-cli command, the port probe. That thread alone
// calls every method but Interrupt: OpenPort, the writes and reads (SendFrame, ReadReply,
// ReadQueued, WriteBytes, DrainInput), ClosePort, the setters and the accessors; the link is
// destroyed only once no such call runs.
// - The watcher is started by SendFrame, on the owner's thread, when no watcher runs; the first
//   SendFrame after a watcher ended (timeout, line error) joins that one before it starts the
//   next. ClosePort, and the destructor through it, wakes the watcher and joins it, on the owner's
//   thread, before the port goes.
// - Interrupt is the one method any thread may call while the owner is in an exchange: the GUI
//   thread ending a page's job, lumaro-cli's Ctrl+C watcher.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "link/link_trace.h"
#include "link/meter_frame.h"
#include "link/serial_port.h"

// What the watcher last saw on the line.
enum class LinkStatus {
    Idle = 0,
    Data = 1,
    Timeout = 2,
    NotOpen = 3,
    Error = -1,
};

// The meter's pacing of an exchange.
// The watcher thread's name, as `top -H` and /proc/PID/task/*/comm show it.
inline constexpr const char* LINK_WATCHER_THREAD_NAME = "meter-watcher";

inline constexpr auto LINK_RETRY_PAUSE = std::chrono::milliseconds(80);
inline constexpr auto LINK_LAST_WRITE_PAUSE = std::chrono::milliseconds(100);
inline constexpr auto LINK_REPLY_WAIT = std::chrono::milliseconds(5000);
inline constexpr auto LINK_AFTER_FIRST_BYTE = std::chrono::milliseconds(10);
inline constexpr auto LINK_PARK_STEP = std::chrono::milliseconds(1);
inline constexpr auto LINK_REPLY_POLL_STEP = std::chrono::microseconds(500);
inline constexpr int LINK_WRITE_TIMEOUT_MS = 10000;
inline constexpr int LINK_WATCH_TIMEOUT_MS = 10000;
inline constexpr int LINK_DRAIN_WAIT_MS = 5000;
// The pauses the jobs keep inside their exchanges: a set read waits after its request was
// answered, a set write before its confirmation is read, and the threshold upload around the
// page's validity pass once the rows were replaced.
inline constexpr auto LINK_SET_READ_PAUSE = std::chrono::milliseconds(200);
inline constexpr auto LINK_SET_WRITE_PAUSE = std::chrono::milliseconds(200);
inline constexpr auto LINK_BEFORE_VALIDITY = std::chrono::milliseconds(600);
inline constexpr auto LINK_AFTER_VALIDITY = std::chrono::milliseconds(300);

// The link's waits and pauses, and the jobs' pauses, which the jobs read from their link. The
// programs always run on the defaults; a fuzzer, which needs thousands of exchanges a second, and
// tests that are about what an exchange does rather than its pace shorten them.
struct LinkTiming {
    std::chrono::microseconds retryPause = LINK_RETRY_PAUSE;
    std::chrono::microseconds lastWritePause = LINK_LAST_WRITE_PAUSE;
    std::chrono::microseconds replyWait = LINK_REPLY_WAIT;
    std::chrono::microseconds afterFirstByte = LINK_AFTER_FIRST_BYTE;
    std::chrono::microseconds parkStep = LINK_PARK_STEP;
    std::chrono::microseconds replyPollStep = LINK_REPLY_POLL_STEP;
    int writeTimeoutMs = LINK_WRITE_TIMEOUT_MS;
    int watchTimeoutMs = LINK_WATCH_TIMEOUT_MS;
    int drainWaitMs = LINK_DRAIN_WAIT_MS;
    double readReplyWaitScale = 1.0;  // applied to the wait a ReadReply caller gives
    std::chrono::microseconds setReadPause = LINK_SET_READ_PAUSE;
    std::chrono::microseconds setWritePause = LINK_SET_WRITE_PAUSE;
    std::chrono::microseconds beforeValidity = LINK_BEFORE_VALIDITY;
    std::chrono::microseconds afterValidity = LINK_AFTER_VALIDITY;
};

// What became of a frame given to SendFrame.
enum class SendResult {
    Answered,    // written whole, and the meter began to answer
    NotWritten,  // the port took less than the whole frame, retries included (or no port is open)
    NoAnswer,    // written, but no reply began within the wait, or the line failed first
};

class MeterLink {
  public:
    MeterLink();
    ~MeterLink();
    MeterLink(const MeterLink&) = delete;
    MeterLink& operator=(const MeterLink&) = delete;

    // Opens the port (a path such as /dev/ttyUSB0, or a bare name looked up under /dev) at 19200
    // baud. Returns false on failure; a port whose settings could not be applied stays open.
    bool OpenPort(const std::string& name);
    bool IsOpen() const;
    // Why the last OpenPort did not get a port (permission, busy, missing).
    SerialOpenError LastOpenError() const;
    void ClosePort();
    // Whether the line of the open port has failed: the device hung up, gave an I/O error or went
    // away. Such a link leads nowhere and is closed by its owner, so that the next job looks for
    // the meter again; a link that merely got no answer has not failed. The owner's thread.
    bool LineFailed();

    // Discards what is queued, within its 5000 ms wait and at most what a 19200-baud line carries
    // in that time: a line that babbles faster never empties, and the write purges it anyway.
    void DrainInput();
    int WriteBytes(const uint8_t* bytes, int count);
    // Reads what is queued (never waits for bytes to arrive); bytes past those read keep their
    // previous contents. After a hang-up what arrived before it is still handed out; the line's
    // error shows once nothing is left (0, and the next SendFrame fails).
    int ReadQueued(uint8_t* buffer, int maxCount);
    // Writes the frame and waits for the first reply byte: Answered when the meter began to
    // answer, also when the line hung up right after the reply came.
    SendResult SendFrame(const uint8_t* frame);
    // Collects a whole reply frame within waitMs, built on ReadQueued; returns the bytes read.
    // A result below METER_FRAME_SIZE means the reply was still short at the wait limit.
    int ReadReply(uint8_t* reply, int waitMs);

    // Any thread: ends the exchange in progress at once (SendFrame: NoAnswer,
    // ReadReply returns what it has, Pause returns false) and makes every later one fail the
    // same way, so that the owner's worker runs into its failure path and ends. It lasts until
    // ClearInterrupt: a page's link serves the next job after the user stopped one.
    void Interrupt();
    // The owner, between exchanges (a page before it starts its next job): exchanges work again.
    void ClearInterrupt();
    bool IsInterrupted() const { return m_interrupted != 0; }
    // The owner: waits for the meter's pacing pause, or less when interrupted; false then.
    bool Pause(std::chrono::microseconds pause);

    // Lets tests put a port of their own (one that takes part of each write, say) under the link.
    // The factory gets the device path and reports why it gave no port (or a port it could not
    // configure) through *error, as OpenSerialDevice does.
    using PortFactory =
        std::function<std::unique_ptr<SerialPort>(const std::string& path, SerialOpenError* error)>;
    void SetPortFactory(PortFactory factory);
    // Replaces the waits and pauses; call it while no watcher runs (before the first exchange).
    void SetTiming(const LinkTiming& timing);
    const LinkTiming& Timing() const { return m_timing; }
    // Records what the link does in the trace (none: nothing is recorded). Like SetTiming, while
    // no watcher runs.
    void SetTrace(std::shared_ptr<LinkTrace> trace);
    const std::shared_ptr<LinkTrace>& Trace() const { return m_trace; }
    // The device path the last OpenPort tried, as the trace names it.
    const std::string& PortPath() const { return m_portPath; }

  private:
    void WatchEvents();
    // Sets m_status and wakes a SendFrame waiting for it to leave LinkStatus::Idle.
    void SetStatus(LinkStatus status);
    void ParkWhileDataArrived();
    // The watcher, after input came: sleeps for the line time of the reply bytes still missing.
    void RestWhileFrameArrives(SerialPort& port);
    // Either thread: the first line error after an open is traced, the rest are the same one.
    void TraceHangUp();
    void TraceEvent(LinkTraceKind kind);

    std::unique_ptr<SerialPort> m_port;
    PortFactory m_portFactory;
    SerialOpenError m_lastOpenError = SerialOpenError::None;
    LinkTiming m_timing;
    std::shared_ptr<LinkTrace> m_trace;
    std::string m_portPath;
    std::atomic<int> m_hangUpTraced{0};
    std::atomic<int> m_lineFailed{0};  // a line error seen since the port was opened
    std::atomic<int> m_keepWatching{1};
    std::atomic<LinkStatus> m_status{LinkStatus::Idle};
    std::atomic<int> m_dataArrived{0};
    std::atomic<int> m_watcherRunning{0};
    std::atomic<int> m_interrupted{0};
    std::thread m_watcher;
    std::mutex m_statusMutex;  // only for m_statusChanged; the status itself is atomic
    std::condition_variable m_statusChanged;
};
