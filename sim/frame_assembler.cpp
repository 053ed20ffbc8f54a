// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/frame_assembler.h"

void FrameAssembler::Feed(const uint8_t* data, size_t count, SimClock::time_point now,
                           std::vector<SimRequest>& out) {
    // Must run before m_lastByte is updated below, or an old partial frame would look fresh and
    // swallow the new bytes.
    DropStale(now);
    for (size_t i = 0; i < count; ++i) {
        // The start mark is looked for only between frames; inside one, the same value is plain
        // data.
        if (m_fill == 0) {
            if (data[i] != FRAME_START) {
                continue;
            }
            m_current.firstByte = now;
        }
        m_current.frame[m_fill++] = data[i];
        if (m_fill == METER_FRAME_SIZE) {
            out.push_back(m_current);
            m_fill = 0;
        }
    }
    // A partial frame's age counts from its latest chunk, not from its first byte.
    if (m_fill > 0) {
        m_lastByte = now;
    }
}

void FrameAssembler::DropStale(SimClock::time_point now) {
    if (m_fill > 0 && now - m_lastByte > SIM_STALE_FRAME) {
        m_fill = 0;
    }
}

std::optional<SimClock::time_point> FrameAssembler::StaleAt() const {
    if (m_fill == 0) {
        return std::nullopt;
    }
    return m_lastByte + SIM_STALE_FRAME;
}
