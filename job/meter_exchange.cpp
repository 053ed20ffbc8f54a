// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "job/meter_exchange.h"

#include <thread>

SendResult MeterExchange::Send(const MeterFrame& request) {
    return m_link.SendFrame(request.data());
}

bool MeterExchange::Pause(std::chrono::microseconds pause) {
    return m_link.Pause(pause);
}

// Sleeps on the calling thread without going through the link, so an interrupt that ends Pause
// does not reach it.
void MeterExchange::PauseWhole(std::chrono::microseconds pause) {
    std::this_thread::sleep_for(pause);
}

int MeterExchange::ReadReply(int waitMs) {
    // The count is kept for the checks, which judge the latest read; Send does not reset it.
    m_received = m_link.ReadReply(m_reply.data(), waitMs);
    return m_received;
}

ReplyVerdict MeterExchange::CheckData(uint8_t command) const {
    return CheckDataReply(m_reply, m_received, command);
}

ReplyVerdict MeterExchange::CheckWrite() const {
    return CheckWriteReply(m_reply, m_received);
}

// Looks at the count alone, not the header: for bytes = 4, 4 received is Accepted and 3 is Short.
ReplyVerdict MeterExchange::CheckLength(int bytes) const {
    return m_received >= bytes ? ReplyVerdict::Accepted : ReplyVerdict::Short;
}
