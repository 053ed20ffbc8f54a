// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A bare pseudo-terminal pair the test drives itself: the link opens the slave by its path, the
// test reads and writes the master. A reader thread collects everything the link writes.

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RawPty {
  public:
    // onReceived runs on the reader thread with everything received so far.
    using Responder = std::function<void(RawPty& pty, const std::vector<uint8_t>& received)>;

    explicit RawPty(Responder responder = {}) : m_responder(std::move(responder)) {
        char name[256] = {};
        m_ok = openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0;
        m_path = name;
        if (m_ok) {
            m_reader = std::thread([this] { ReadLoop(); });
        }
    }
    ~RawPty() {
        m_stop = 1;
        if (m_reader.joinable()) {
            m_reader.join();
        }
        if (m_ok) {
            close(m_master);
            close(m_slave);
        }
    }
    RawPty(const RawPty&) = delete;
    RawPty& operator=(const RawPty&) = delete;

    bool Ok() const { return m_ok; }
    const std::string& Path() const { return m_path; }

    void Send(const std::vector<uint8_t>& bytes) {
        [[maybe_unused]] ssize_t n = write(m_master, bytes.data(), bytes.size());
    }

    std::vector<uint8_t> Received() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

    // Waits until at least count bytes came from the link; false at the time limit.
    bool WaitReceived(size_t count, int timeoutMs) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (Received().size() >= count) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Received().size() >= count;
    }

  private:
    void ReadLoop() {
        while (m_stop == 0) {
            pollfd p{m_master, POLLIN, 0};
            if (poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN)) {
                continue;
            }
            uint8_t chunk[256];
            const ssize_t n = read(m_master, chunk, sizeof chunk);
            if (n <= 0) {
                continue;
            }
            std::vector<uint8_t> copy;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.insert(m_received.end(), chunk, chunk + n);
                copy = m_received;
            }
            if (m_responder) {
                m_responder(*this, copy);
            }
        }
    }

    Responder m_responder;
    bool m_ok = false;
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
    std::atomic<int> m_stop{0};
    mutable std::mutex m_mutex;
    std::vector<uint8_t> m_received;
    std::thread m_reader;
};

// Threads of this process, to see watchers start and end.
inline int CountThreads() {
    int count = 0;
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) {
        return -1;
    }
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "Threads: %d", &count) == 1) {
            break;
        }
    }
    std::fclose(f);
    return count;
}
