// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cuts the byte stream the program writes into 40-byte request frames, the way the meter's
// firmware does: bytes before a start mark are dropped, and a partial frame that is left alone
// for longer than SIM_STALE_FRAME is thrown away.

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "link/meter_frame.h"

using SimClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds SIM_STALE_FRAME{100};

struct SimRequest {
    MeterFrame frame{};
    SimClock::time_point firstByte;  // when the frame's start mark arrived
};

class FrameAssembler {
  public:
    // Takes bytes that arrived at `now`; whole frames are appended to `out`.
    void Feed(const uint8_t* data, size_t count, SimClock::time_point now,
              std::vector<SimRequest>& out);
    // Discards a partial frame that has gone stale by `now`.
    void DropStale(SimClock::time_point now);
    // When the partial frame goes stale, if there is one.
    std::optional<SimClock::time_point> StaleAt() const;
    int PartialBytes() const { return m_fill; }

  private:
    SimRequest m_current;
    int m_fill = 0;
    SimClock::time_point m_lastByte;
};
