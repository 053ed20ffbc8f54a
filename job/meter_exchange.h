// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One exchange with the meter in the protocol's named steps: a request sent, the meter's pause,
// its reply read whole, the reply checked. A worker says each of its exchanges as these steps, in
// the order and with the pauses and waits that exchange is paced by.
//
// The reply stays between exchanges: bytes a short reply did not overwrite are the previous
// reply's (a check refuses such a reply). An exchange that must not see an earlier reply's bytes
// starts from a new MeterExchange.

#include <chrono>
#include <cstdint>

#include "link/meter_frame.h"
#include "link/meter_link.h"

class MeterExchange {
  public:
    explicit MeterExchange(MeterLink& link) : m_link(link) {}

    // Writes the request and waits for the reply's first byte.
    SendResult Send(const MeterFrame& request);
    // The meter's pause after an answered request. An interrupt cuts it short: false then.
    bool Pause(std::chrono::microseconds pause);
    // The same pause waited out whole, interrupt or not, for an exchange whose reply must be given
    // its time even when the job is being stopped.
    void PauseWhole(std::chrono::microseconds pause);
    // Collects the whole reply frame within waitMs; the bytes that came (fewer than a frame when it
    // was still short at the limit).
    int ReadReply(int waitMs);

    // The checks of the reply just read. A data reply (index block, record, threshold set): the
    // whole frame came and both its header bytes are the answer to `command`.
    ReplyVerdict CheckData(uint8_t command) const;
    // A threshold write's reply: only a whole frame that starts AA 07 confirms it.
    ReplyVerdict CheckWrite() const;
    // A reply of which only the first `bytes` count (the record count): those came.
    ReplyVerdict CheckLength(int bytes) const;

    const MeterFrame& Reply() const { return m_reply; }
    void ClearReply() {
        m_reply.fill(0);
        m_received = 0;
    }

  private:
    MeterLink& m_link;
    MeterFrame m_reply{};
    int m_received = 0;
};
