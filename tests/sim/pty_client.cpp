// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sim/pty_client.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

// Talks to a serial path without blocking in read or write: Open sets the line raw at 19200 baud,
// Write and Read wait in poll, and the destructor closes the descriptor. Read ends at the wanted
// count, the deadline or a hang-up, and stamps each byte with its arrival time.
PtyClient::~PtyClient() {
    Close();
}

// Closes an earlier line first, so a client can be reopened. A path that opens but is no terminal
// is accepted without line settings.
bool PtyClient::Open(const std::string& path) {
    Close();
    m_fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        return false;
    }
    termios t{};
    if (tcgetattr(m_fd, &t) == 0) {
        cfmakeraw(&t);
        cfsetspeed(&t, B19200);
        tcsetattr(m_fd, TCSANOW, &t);
    }
    return true;
}

void PtyClient::Close() {
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

bool PtyClient::Write(const uint8_t* bytes, size_t count) {
    while (count > 0) {
        // write may take only part of the bytes; the loop goes on from there.
        const ssize_t n = write(m_fd, bytes, count);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                pollfd p{m_fd, POLLOUT, 0};
                poll(&p, 1, 10);
                continue;
            }
            return false;
        }
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

TimedBytes PtyClient::Read(size_t count, int timeoutMs) {
    TimedBytes got;
    const auto deadline = TestClock::now() + std::chrono::milliseconds(timeoutMs);
    while (got.bytes.size() < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TestClock::now());
        if (left.count() < 0) {
            break;
        }
        pollfd p{m_fd, POLLIN, 0};
        // left is cut to whole milliseconds, and the one added keeps poll from spinning with a
        // zero wait near the deadline.
        const int r = poll(&p, 1, static_cast<int>(left.count()) + 1);
        if (r <= 0) {
            continue;
        }
        // Bytes still waiting are read before a hang-up is reported.
        if (p.revents & POLLIN) {
            uint8_t buf[64];
            const size_t want = std::min(sizeof buf, count - got.bytes.size());
            const ssize_t n = read(m_fd, buf, want);
            const auto now = TestClock::now();
            if (n > 0) {
                got.bytes.insert(got.bytes.end(), buf, buf + n);
                got.arrivals.insert(got.arrivals.end(), static_cast<size_t>(n), now);
                continue;
            }
            if (n < 0 && errno == EAGAIN) {
                continue;
            }
        }
        got.hungUp = true;  // end of file, EIO, POLLHUP or POLLERR
        break;
    }
    return got;
}

// The field goes low byte first: 0x07FE becomes FE 07. Bytes from 6 on stay zero.
MeterFrame MakeRequest(uint8_t command, uint16_t field, uint8_t length, uint8_t flag) {
    MeterFrame f{};
    f[0] = 0xAA;
    f[1] = command;
    f[2] = static_cast<uint8_t>(field & 0xFF);
    f[3] = static_cast<uint8_t>(field >> 8);
    f[4] = length;
    f[5] = flag;
    return f;
}

MeterFrame MakeProbe() {
    return MakeRequest(0x20, 0x0800, 0x02, 0x01);
}
