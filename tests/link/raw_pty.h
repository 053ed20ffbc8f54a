// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A bare pseudo-terminal pair the test drives itself: the link opens the slave by its path, the
// test reads and writes the master. A reader thread collects everything the link writes.

#include <dirent.h>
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

#include "link/meter_link.h"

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
            LetGo();
        }
    }
    RawPty(const RawPty&) = delete;
    RawPty& operator=(const RawPty&) = delete;

    bool Ok() const { return m_ok; }
    const std::string& Path() const { return m_path; }

    // Closes the test's own descriptor of the line, so that no other process holds it open (a
    // port that another process holds is refused), as nobody holds an idle serial device.
    void LetGo() {
        if (m_slave >= 0) {
            close(m_slave);
            m_slave = -1;
        }
    }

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
                if (p.revents & POLLHUP) {
                    // Nobody has the line open: the hang-up would be reported at once, again.
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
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

// How many of this process's threads are link watchers, by their name.
inline int CountWatchers() {
    int count = 0;
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks) {
        return -1;
    }
    while (const dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const std::string commPath = std::string("/proc/self/task/") + entry->d_name + "/comm";
        if (FILE* comm = std::fopen(commPath.c_str(), "r")) {
            char name[32] = {};
            if (std::fgets(name, sizeof name, comm) &&
                std::string(name) == std::string(LINK_WATCHER_THREAD_NAME) + "\n") {
                ++count;
            }
            std::fclose(comm);
        }
    }
    ::closedir(tasks);
    return count;
}

// The number of link watchers once it has come to expected, or the last count read after five
// seconds: a watcher that was joined may still be listed for a moment while the kernel ends it.
inline int WatchersSettleAt(int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int count = CountWatchers();
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        count = CountWatchers();
    }
    return count;
}
