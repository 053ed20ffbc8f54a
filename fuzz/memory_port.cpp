// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/memory_port.h"

#include <algorithm>
#include <chrono>

// Plays a serial line in memory, with a meter object answering in place of hardware. Write gathers
// bytes into a frame, hands a whole frame to the meter and queues the reply, which WaitEvent
// reports and Read takes out. One mutex guards the shared state, and a condition variable wakes
// the waiter when it changes. A hang-up due after a reply, or a meter's silence, takes effect only
// when the thread that wrote the frame calls ClearError or QueuedInput. Once hung up, the line
// stays so.
bool MemoryPort::ClearError() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The reply is queued by now, so a reader that honours it gets it despite the hang-up.
    if (m_hangUpArmed && std::this_thread::get_id() == m_writer) {
        m_hangUpArmed = false;
        m_hungUp = true;
        m_changed.notify_all();
    }
    return m_hungUp;
}

int MemoryPort::QueuedInput() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The writer looks at the queue once it has written a frame and reset the link's status.
    if (m_silencePending && std::this_thread::get_id() == m_writer) {
        m_silencePending = false;
        m_silent = true;
        m_changed.notify_all();
    }
    // Bytes queued before a hang-up still count; -1 comes only once they are gone.
    if (m_input.empty() && m_hungUp) {
        return -1;
    }
    return static_cast<int>(m_input.size());
}

void MemoryPort::Purge() {
    PurgeInput();
}

void MemoryPort::PurgeInput() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_input.clear();
    // Otherwise WaitEvent would report Data for bytes just thrown away.
    m_unreported = 0;
}

int MemoryPort::Write(const uint8_t* bytes, int count, int /*timeoutMs*/) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_hungUp) {
        return -1;
    }
    if (m_frame.empty()) {
        // Asked once per frame, while no partial frame is held. With a take of 3, a write of 10
        // bytes returns 3 and the caller must offer the other 7 again.
        m_take = std::max(m_meter.FrameStarts(), 1);
        m_silencePending = false;
        m_silent = false;
    }
    const int taken = std::clamp(count, 0, m_take);
    m_frame.insert(m_frame.end(), bytes, bytes + taken);
    if (static_cast<int>(m_frame.size()) >= METER_FRAME_SIZE) {
        MeterFrame request;
        std::copy_n(m_frame.begin(), METER_FRAME_SIZE, request.begin());
        m_frame.erase(m_frame.begin(), m_frame.begin() + METER_FRAME_SIZE);
        // Runs with the mutex held, so the meter must not call back into this port.
        const MemoryReply reply = m_meter.Answer(request);
        m_input.insert(m_input.end(), reply.bytes.begin(), reply.bytes.end());
        m_unreported += static_cast<int>(reply.bytes.size());
        m_hungUp = reply.then == MemoryReply::Then::HangUp;
        m_hangUpArmed = reply.then == MemoryReply::Then::HangUpOnNextRead;
        m_silencePending = reply.bytes.empty() && reply.then == MemoryReply::Then::Stay;
        m_writer = std::this_thread::get_id();
        m_changed.notify_all();
    }
    return taken;
}

int MemoryPort::Read(uint8_t* buffer, int count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_input.empty() && m_hungUp) {
        return -1;
    }
    const int got = std::min(std::max(count, 0), static_cast<int>(m_input.size()));
    std::copy_n(m_input.begin(), got, buffer);
    m_input.erase(m_input.begin(), m_input.begin() + got);
    return got;
}

SerialPort::Event MemoryPort::WaitEvent(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Silence ends the wait early and gives Timeout before the time has run out.
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                       [this] { return m_woken || m_unreported > 0 || m_hungUp || m_silent; });
    if (m_woken) {
        m_woken = false;
        return Event::Woken;
    }
    if (m_unreported > 0) {
        // One Data event covers all bytes queued since the last, even those already read.
        m_unreported = 0;
        return Event::Data;
    }
    return m_hungUp ? Event::LineError : Event::Timeout;
}

void MemoryPort::Wake() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stays set until a WaitEvent consumes it, so a wake sent before the wait is not lost.
    m_woken = true;
    m_changed.notify_all();
}
