// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A SerialPort in memory for the fuzzers: whatever the link writes goes to a meter object frame
// by frame, and the meter's answer is queued as input at once. Safe for the link's two threads.
// Nothing waits on the clock: a reply is reported as soon as it is queued, a hang-up as it happens,
// and a meter that answers a frame with nothing as a watch that has run out, once the writer has
// turned to wait for the reply (so that the report cannot be overwritten by the writer's own
// reset of the link's status).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "link/meter_frame.h"
#include "link/serial_port.h"

struct MemoryReply {
    enum class Then {
        Stay,
        HangUp,            // the line fails now, with nothing sent
        HangUpOnNextRead,  // the line fails as the writer turns to read the reply
    };
    std::vector<uint8_t> bytes;
    Then then = Then::Stay;
};

class MemoryMeter {
  public:
    virtual ~MemoryMeter() = default;
    // A new frame begins: the most bytes each write of it may take.
    virtual int FrameStarts() = 0;
    virtual MemoryReply Answer(const MeterFrame& request) = 0;
};

class MemoryPort final : public SerialPort {
  public:
    explicit MemoryPort(MemoryMeter& meter) : m_meter(meter) {}

    bool ClearError() override;
    int QueuedInput() override;
    void Purge() override;
    void PurgeInput() override;
    int Write(const uint8_t* bytes, int count, int timeoutMs) override;
    int Read(uint8_t* buffer, int count) override;
    Event WaitEvent(int timeoutMs) override;
    void Wake() override;

  private:
    MemoryMeter& m_meter;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<uint8_t> m_input;
    std::vector<uint8_t> m_frame;  // the request being written
    int m_take = METER_FRAME_SIZE;
    int m_unreported = 0;           // input bytes no WaitEvent has reported yet
    bool m_silencePending = false;  // the last frame got no answer; the writer has not looked yet
    bool m_silent = false;          // ... and the writer has looked: watches run out at once
    bool m_hungUp = false;
    bool m_hangUpArmed = false;
    std::thread::id m_writer;
    bool m_woken = false;
};
