// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SerialPort over termios. The link's watcher waits on the device while the owner thread reads
// and writes it, so every wait is a poll() beside an eventfd that Wake() signals.
//
// poll() is level-triggered: input that sits unread would wake the watcher over and over. The
// watcher therefore moves what arrives into a read-ahead buffer of the port, so that the next
// poll sleeps until new bytes come; the owner's reads take that buffer first.
//
// The read-ahead is bounded like a driver's input queue: what does not fit stays in the kernel,
// whose own buffer is bounded too, so a line that babbles faster than it is read cannot grow the
// program. While it is full the watcher sleeps until the owner takes bytes out (a second eventfd)
// instead of polling input it cannot take. The mutex is held only for bounded copies, never
// across a wait.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include "link/serial_port.h"

namespace {

constexpr speed_t SERIAL_BAUD = B19200;
// A few driver input queues' worth: far more than a 40-byte reply, small enough to stay flat.
constexpr size_t SERIAL_READ_AHEAD_LIMIT = 4096;

SerialOpenError MapOpenErrno(int err) {
    switch (err) {
        case EACCES:
        case EPERM:
            return SerialOpenError::PermissionDenied;
        case ENOENT:
        case ENXIO:
        case ENODEV:
            return SerialOpenError::Missing;
        case EBUSY:
            return SerialOpenError::Busy;
        default:
            return SerialOpenError::Other;
    }
}

// Raw line discipline for a binary protocol; character size, parity, stop bits and hardware flow
// control stay as the driver has them. Software flow control goes: it would swallow 0x11/0x13.
bool ApplyLineSettings(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        return false;
    }
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag |= CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, SERIAL_BAUD) != 0 || cfsetospeed(&tio, SERIAL_BAUD) != 0) {
        return false;
    }
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

// The line settings of the open ports from before they were opened, for RestoreOpenSerialLines: a
// slot is taken by its descriptor once its settings are in it, so that a signal handler may read
// the slots without a lock. A port that finds no free slot is still restored when it closes.
constexpr int SAVED_LINE_SLOTS = 64;
constexpr int SAVED_LINE_FREE = -1;
constexpr int SAVED_LINE_FILLING = -2;

struct SavedLine {
    std::atomic<int> fd{SAVED_LINE_FREE};
    termios settings{};
};

SavedLine g_savedLines[SAVED_LINE_SLOTS];

// The slot now holding fd's settings, -1 when none was free.
int KeepLineSettings(int fd, const termios& settings) {
    for (int slot = 0; slot < SAVED_LINE_SLOTS; ++slot) {
        int expected = SAVED_LINE_FREE;
        if (g_savedLines[slot].fd.compare_exchange_strong(expected, SAVED_LINE_FILLING)) {
            g_savedLines[slot].settings = settings;
            g_savedLines[slot].fd.store(fd);
            return slot;
        }
    }
    return -1;
}

// /dev/tty, which every process opens as its own controlling terminal, is device 5,0; /dev/ptmx,
// which makes a new pseudo-terminal at each open, is 5,2.
constexpr unsigned TTY_ALIAS_MAJOR = 5;
constexpr unsigned PTMX_MINOR = 2;

// The device of this program's controlling terminal, as /proc/self/stat tells it (its field
// tty_nr, after the name in parentheses); 0 when it has none.
dev_t ControllingTerminal() {
    const int fd = ::open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    char text[1024] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    const char* nameEnd = n > 0 ? std::strrchr(text, ')') : nullptr;
    char state = 0;
    long parent = 0, group = 0, session = 0;
    unsigned long tty = 0;
    if (!nameEnd ||
        std::sscanf(nameEnd + 1, " %c %ld %ld %ld %lu", &state, &parent, &group, &session, &tty) !=
            5 ||
        tty == 0) {
        return 0;
    }
    return makedev((tty >> 8) & 0xfff, (tty & 0xff) | ((tty >> 12) & 0xfff00));
}

// Whether the device is this program's controlling terminal, under its own name or as /dev/tty.
bool IsControllingTerminal(dev_t device) {
    const dev_t own = ControllingTerminal();
    return own != 0 && (device == own || device == makedev(TTY_ALIAS_MAJOR, 0));
}

class PosixSerialPort final : public SerialPort {
  public:
    PosixSerialPort(int fd, int wakeFd, int roomFd, const termios* original)
        : m_fd(fd), m_wakeFd(wakeFd), m_roomFd(roomFd), m_hasOriginal(original != nullptr) {
        if (original) {
            m_original = *original;
            m_savedSlot = KeepLineSettings(fd, *original);
        }
    }
    ~PosixSerialPort() override {
        if (m_hasOriginal) {
            tcsetattr(m_fd, TCSANOW, &m_original);
        }
        if (m_savedSlot >= 0) {
            g_savedLines[m_savedSlot].fd.store(SAVED_LINE_FREE);
        }
        ioctl(m_fd, TIOCNXCL);
        close(m_fd);
        close(m_wakeFd);
        close(m_roomFd);
    }

    bool ClearError() override {
        pollfd p{m_fd, 0, 0};
        if (poll(&p, 1, 0) < 0) {
            return false;
        }
        return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    int QueuedInput() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        int queued = 0;
        if (ioctl(m_fd, FIONREAD, &queued) != 0) {
            // A hung-up line has no kernel queue any more, but what was read ahead is still due.
            return m_readAhead.empty() ? -1 : static_cast<int>(m_readAhead.size());
        }
        return queued + static_cast<int>(m_readAhead.size());
    }

    void Purge() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        DiscardReadAhead(m_readAhead.size());
        tcflush(m_fd, TCIOFLUSH);
    }

    void PurgeInput() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        DiscardReadAhead(m_readAhead.size());
        tcflush(m_fd, TCIFLUSH);
    }

    int Write(const uint8_t* bytes, int count, int timeoutMs) override {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        int written = 0;
        while (written < count) {
            const ssize_t n = write(m_fd, bytes + written, static_cast<size_t>(count - written));
            if (n > 0) {
                written += static_cast<int>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 && errno != EAGAIN) {
                return written > 0 ? written : -1;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                break;
            }
            pollfd p{m_fd, POLLOUT, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
                break;
            }
            if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
                return written > 0 ? written : -1;
            }
        }
        return written;
    }

    int Read(uint8_t* buffer, int count) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int got =
            static_cast<int>(std::min(m_readAhead.size(), static_cast<size_t>(std::max(count, 0))));
        std::copy_n(m_readAhead.begin(), got, buffer);
        DiscardReadAhead(static_cast<size_t>(got));
        const int n = ReadDevice(buffer + got, count - got);
        if (n < 0) {
            return got > 0 ? got : -1;
        }
        return got + n;
    }

    Event WaitEvent(int timeoutMs) override {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return Event::Timeout;
            }
            // With the read-ahead full only a hang-up or an error of the device ends the wait.
            const short input = ReadAheadFull() ? 0 : POLLIN;
            pollfd p[3] = {{m_fd, input, 0}, {m_wakeFd, POLLIN, 0}, {m_roomFd, POLLIN, 0}};
            const int ready = poll(p, 3, static_cast<int>(left.count()));
            if (ready < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return Event::LineError;
            }
            if (ready == 0) {
                return Event::Timeout;
            }
            if (p[1].revents & POLLIN) {
                uint64_t count = 0;
                [[maybe_unused]] ssize_t n = read(m_wakeFd, &count, sizeof count);
                return Event::Woken;
            }
            if (p[2].revents & POLLIN) {
                uint64_t count = 0;
                [[maybe_unused]] ssize_t n = read(m_roomFd, &count, sizeof count);
                continue;  // the owner made room: look at the device again
            }
            if (p[0].revents & POLLIN) {
                const int got = TakeIntoReadAhead();
                if (got > 0) {
                    return Event::Data;
                }
                if (got < 0) {
                    return Event::LineError;
                }
            }
            if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
                return Event::LineError;
            }
            // The input was purged between poll and read, or the read-ahead filled up: wait on.
        }
    }

    void Wake() override {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t n = write(m_wakeFd, &one, sizeof one);
    }

  private:
    bool ReadAheadFull() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_readAhead.size() >= SERIAL_READ_AHEAD_LIMIT;
    }

    // Moves what the device holds into the read-ahead buffer, as much as fits: the count moved,
    // -1 on a failure.
    int TakeIntoReadAhead() {
        std::lock_guard<std::mutex> lock(m_mutex);
        uint8_t chunk[SERIAL_READ_AHEAD_LIMIT];
        const size_t room =
            SERIAL_READ_AHEAD_LIMIT - std::min(m_readAhead.size(), SERIAL_READ_AHEAD_LIMIT);
        const int n = ReadDevice(chunk, static_cast<int>(room));
        if (n > 0) {
            m_readAhead.insert(m_readAhead.end(), chunk, chunk + n);
        }
        return n;
    }

    // Drops the first count bytes of the read-ahead; wakes a watcher that waits for room. The
    // caller holds m_mutex.
    void DiscardReadAhead(size_t count) {
        if (count == 0) {
            return;
        }
        const bool wasFull = m_readAhead.size() >= SERIAL_READ_AHEAD_LIMIT;
        m_readAhead.erase(m_readAhead.begin(), m_readAhead.begin() + static_cast<long>(count));
        if (wasFull) {
            const uint64_t one = 1;
            [[maybe_unused]] ssize_t n = write(m_roomFd, &one, sizeof one);
        }
    }

    // Reads what the device holds, up to count bytes, without waiting: the count read, -1 when
    // the line failed before any byte came. The caller holds m_mutex.
    int ReadDevice(uint8_t* buffer, int count) {
        int got = 0;
        while (got < count) {
            const ssize_t n = read(m_fd, buffer + got, static_cast<size_t>(count - got));
            if (n > 0) {
                got += static_cast<int>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && errno != EAGAIN) {
                return got > 0 ? got : -1;
            } else {
                break;
            }
        }
        return got;
    }

    const int m_fd;
    const int m_wakeFd;
    const int m_roomFd;  // signalled when bytes leave a full read-ahead
    const bool m_hasOriginal;
    termios m_original{};  // the line settings from before the port was opened
    int m_savedSlot = -1;  // of g_savedLines, -1 for none
    std::mutex m_mutex;    // guards m_readAhead and keeps reads of the two threads in order
    std::deque<uint8_t> m_readAhead;
};

}  // namespace

std::unique_ptr<SerialPort> OpenSerialDevice(const std::string& path, SerialOpenError* error) {
    SerialOpenError ignored;
    SerialOpenError& result = error ? *error : ignored;
    result = SerialOpenError::None;

    // A plain file or a folder is no serial port, whoever may open it: say so before the
    // permissions are asked (/etc/passwd would otherwise be "permission denied").
    struct stat node {};
    if (::stat(path.c_str(), &node) != 0) {
        result = MapOpenErrno(errno);
        return nullptr;
    }
    if (!S_ISCHR(node.st_mode)) {
        result = SerialOpenError::NotSerial;
        return nullptr;
    }
    // The user's own terminal is no meter's line: a probe frame would land on the screen and the
    // shell would be left raw.
    if (IsControllingTerminal(node.st_rdev)) {
        result = SerialOpenError::OwnTerminal;
        return nullptr;
    }
    // Another program's line is not probed: its bytes would go to the meter's reader and ours to
    // its. As root TIOCEXCL would not say so. /dev/ptmx gives each open a line of its own.
    if (node.st_rdev != makedev(TTY_ALIAS_MAJOR, PTMX_MINOR) &&
        !OtherProgramsHolding(path).empty()) {
        result = SerialOpenError::Busy;
        return nullptr;
    }
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result = MapOpenErrno(errno);
        return nullptr;
    }
    // Only a terminal device is a serial port; writing probe frames into another device would
    // feed it bytes meant for the meter.
    if (!isatty(fd)) {
        close(fd);
        result = SerialOpenError::NotSerial;
        return nullptr;
    }
    // TIOCEXCL keeps out later opens by other users; the lock also holds against root.
    if (ioctl(fd, TIOCEXCL) != 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        close(fd);
        result = (err == EWOULDBLOCK || err == EBUSY) ? SerialOpenError::Busy : MapOpenErrno(err);
        return nullptr;
    }
    const int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    const int roomFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0 || roomFd < 0) {
        ioctl(fd, TIOCNXCL);
        close(fd);
        if (wakeFd >= 0) {
            close(wakeFd);
        }
        if (roomFd >= 0) {
            close(roomFd);
        }
        result = SerialOpenError::Other;
        return nullptr;
    }
    termios original{};
    const bool known = tcgetattr(fd, &original) == 0;
    auto port = std::make_unique<PosixSerialPort>(fd, wakeFd, roomFd, known ? &original : nullptr);
    if (!ApplyLineSettings(fd)) {
        result = SerialOpenError::Settings;
    }
    tcflush(fd, TCIOFLUSH);
    return port;
}

namespace {

// The device number of a character device, false when path is none.
bool CharDeviceNumber(const std::string& path, dev_t* number) {
    struct stat device {};
    if (::stat(path.c_str(), &device) != 0 || !S_ISCHR(device.st_mode)) {
        return false;
    }
    *number = device.st_rdev;
    return true;
}

// A whole decimal number, as /proc names processes and their open files.
bool ParseProcNumber(const char* text, long* number) {
    char* end = nullptr;
    errno = 0;
    *number = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && errno == 0 && *number >= 0;
}

// Whether one of the open files listed in the folder fdDir (/proc/PID/fd) is the device.
bool FolderHoldsDevice(const std::string& fdDir, dev_t device) {
    DIR* fds = ::opendir(fdDir.c_str());
    if (!fds) {
        return false;  // another user's process, or one that just ended
    }
    bool open = false;
    while (const dirent* entry = ::readdir(fds)) {
        long fd = 0;
        struct stat held {};
        if (!ParseProcNumber(entry->d_name, &fd) ||
            ::fstatat(::dirfd(fds), entry->d_name, &held, 0) != 0) {
            continue;
        }
        if (S_ISCHR(held.st_mode) && held.st_rdev == device) {
            open = true;
            break;
        }
    }
    ::closedir(fds);
    return open;
}

std::string ProcessName(long pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/comm";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    char name[64] = {};
    const ssize_t n = ::read(fd, name, sizeof name - 1);
    ::close(fd);
    std::string text(name, n > 0 ? static_cast<size_t>(n) : 0);
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void RestoreOpenSerialLines() {
    for (SavedLine& saved : g_savedLines) {
        const int fd = saved.fd.load();
        if (fd >= 0) {
            tcsetattr(fd, TCSANOW, &saved.settings);
        }
    }
}

std::vector<SerialDeviceHolder> OtherProgramsHolding(const std::string& path) {
    std::vector<SerialDeviceHolder> holders;
    dev_t device = 0;
    if (!CharDeviceNumber(path, &device)) {
        return holders;
    }
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        return holders;
    }
    const long self = ::getpid();
    while (const dirent* entry = ::readdir(proc)) {
        long pid = 0;
        if (!ParseProcNumber(entry->d_name, &pid) || pid == self) {
            continue;
        }
        if (FolderHoldsDevice("/proc/" + std::string(entry->d_name) + "/fd", device)) {
            const std::string name = ProcessName(pid);
            holders.push_back({name.empty() ? "a program" : name, static_cast<int>(pid)});
        }
    }
    ::closedir(proc);
    std::sort(
        holders.begin(), holders.end(),
        [](const SerialDeviceHolder& a, const SerialDeviceHolder& b) { return a.pid < b.pid; });
    return holders;
}

bool IsSerialDeviceOpenHere(const std::string& path) {
    dev_t device = 0;
    return CharDeviceNumber(path, &device) && FolderHoldsDevice("/proc/self/fd", device);
}
