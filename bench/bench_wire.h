// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole requests and replies over the socket between the bench and its spawner.

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>

// Sends all of data; false when the other side has gone (never a SIGPIPE: a spawner that has
// gone fails the run, it does not end the bench).
inline bool SendWhole(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = send(fd, bytes, size, MSG_NOSIGNAL);
        if (put <= 0) {
            return false;
        }
        bytes += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

// Reads exactly size bytes; false at the end of the stream or on an error.
inline bool ReceiveWhole(int fd, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}
