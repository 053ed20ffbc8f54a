// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Another program holding a serial port, as a terminal program or ModemManager does: a child
// process under a name of the test's choosing (its /proc/PID/comm) that opens the device and
// takes it the way the link does (TIOCEXCL and an exclusive flock), or only holds it open as
// `cat` would, until the holder goes.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

class PortHolder {
  public:
    enum class Hold { Locked, OpenOnly };

    // name: at most 15 characters, as the kernel keeps a process name.
    PortHolder(const std::string& path, const std::string& name, Hold hold = Hold::Locked) {
        const bool lock = hold == Hold::Locked;
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only calls that are safe after fork in a process with threads.
            ::close(ready[0]);
            ::prctl(PR_SET_NAME, name.c_str(), 0, 0, 0);
            const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            const char held = fd >= 0 && (!lock || (::ioctl(fd, TIOCEXCL) == 0 &&
                                                    ::flock(fd, LOCK_EX | LOCK_NB) == 0))
                                  ? 1
                                  : 0;
            [[maybe_unused]] ssize_t n = ::write(ready[1], &held, 1);
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char held = 0;
        m_ok = m_pid > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
    }
    ~PortHolder() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;

    bool Ok() const { return m_ok; }
    int Pid() const { return static_cast<int>(m_pid); }

  private:
    pid_t m_pid = -1;
    bool m_ok = false;
};
