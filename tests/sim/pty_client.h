// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's side of a simulated meter's line for the tests: a raw serial descriptor opened on
// the port path, with timed reads.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "link/meter_frame.h"

using TestClock = std::chrono::steady_clock;

struct TimedBytes {
    std::vector<uint8_t> bytes;
    std::vector<TestClock::time_point> arrivals;  // one per byte (a read's bytes share one)
    bool hungUp = false;                          // the line reported a hang-up or an error
};

class PtyClient {
  public:
    PtyClient() = default;
    ~PtyClient();
    PtyClient(const PtyClient&) = delete;
    PtyClient& operator=(const PtyClient&) = delete;

    // Opens the path as the program's serial layer does (O_RDWR | O_NOCTTY, raw); false on failure.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    bool Write(const uint8_t* bytes, size_t count);
    bool Write(const MeterFrame& frame) { return Write(frame.data(), frame.size()); }
    // Reads until `count` bytes came, the line hung up, or `timeoutMs` passed.
    TimedBytes Read(size_t count, int timeoutMs);
    // Whatever arrives within `timeoutMs` (for replies that should not come).
    TimedBytes ReadFor(int timeoutMs) { return Read(SIZE_MAX, timeoutMs); }

  private:
    int m_fd = -1;
};

// Requests built by hand, independently of the program's own frame builders.
MeterFrame MakeRequest(uint8_t command, uint16_t field, uint8_t length = 0, uint8_t flag = 0);
MeterFrame MakeProbe();
