// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "sim/frame_assembler.h"
#include "sim/meter_engine.h"
#include "sim/pty_meter.h"
#include "sim/reply_plan.h"

// The serving thread owns the master descriptor: only it reads, writes or closes it while it
// runs, and the other threads reach it through the wake-up pipe and atomic requests.

namespace {

// While no one holds the line open the master reports a hang-up continuously; look again this
// often.
constexpr std::chrono::milliseconds SIM_IDLE_RECHECK{10};
constexpr std::chrono::seconds SIM_UNPLUG_WAIT{2};

timespec ToTimespec(std::chrono::nanoseconds d) {
    if (d.count() < 0) {
        d = std::chrono::nanoseconds{0};
    }
    timespec ts;
    ts.tv_sec = static_cast<time_t>(d.count() / 1000000000);
    ts.tv_nsec = static_cast<long>(d.count() % 1000000000);
    return ts;
}

// A binary protocol needs the line raw: no echo, no line editing, no byte mapping either way.
// A program may leave the line cooked when it closes it, so this is checked again on reopen.
void KeepLineRaw(int master) {
    termios t{};
    if (tcgetattr(master, &t) != 0) {
        return;
    }
    const bool raw = (t.c_lflag & (ECHO | ICANON | ISIG | IEXTEN)) == 0 &&
                     (t.c_oflag & OPOST) == 0 &&
                     (t.c_iflag & (ICRNL | INLCR | IGNCR | IXON | ISTRIP)) == 0;
    if (!raw) {
        cfmakeraw(&t);
        tcsetattr(master, TCSANOW, &t);
    }
}

}  // namespace

struct PtyMeter::Impl {
    mutable std::mutex mutex;
    std::condition_variable unplugDone;
    MeterEngine engine;                 // guarded by mutex
    std::optional<TraceReplay> replay;  // guarded by mutex; answers instead of the engine
    SimOptions options;                 // guarded by mutex
    std::vector<MeterFrame> log;        // guarded by mutex
    std::function<void(const MeterFrame&)> observer;

    std::string path;
    int master = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread thread;
    std::atomic<int> running{0};
    std::atomic<int> stopRequested{0};
    std::atomic<int> unplugRequested{0};
    std::atomic<int> unplugged{0};  // guarded by mutex for the condition variable's sake

    // Serving thread only.
    FrameAssembler assembler;
    std::atomic<int> partialBytes{0};  // the assembler's, for other threads to read
    int requestCount = 0;
    uint32_t garbageState = SIM_GARBAGE_SEED;

    Impl(MeterImage image, SimOptions opts) : engine(std::move(image)), options(opts) {}
    Impl(TraceReplay traced, SimOptions opts) : replay(std::move(traced)) { SetOptions(opts); }

    // A replaying meter's faults are the traced meter's, in its replies. The caller holds mutex
    // once the meter serves.
    void SetOptions(const SimOptions& opts) {
        options = opts;
        if (replay) {
            options.fault = SimFault::None;
        }
    }

    void Wake() {
        const uint8_t b = 1;
        [[maybe_unused]] ssize_t n = write(wakeWrite, &b, 1);
    }

    void DrainWake() {
        uint8_t buf[64];
        while (read(wakeRead, buf, sizeof buf) > 0) {
        }
    }

    bool Interrupted() const { return stopRequested.load() != 0 || unplugRequested.load() != 0; }

    // Waits on the wake-up pipe only; false when woken for a stop or an unplug.
    bool WaitFor(std::chrono::nanoseconds d) {
        pollfd fd{wakeRead, POLLIN, 0};
        const timespec ts = ToTimespec(d);
        ppoll(&fd, 1, &ts, nullptr);
        return !Interrupted();
    }

    bool WaitUntil(SimClock::time_point at) { return WaitFor(at - SimClock::now()); }

    void CloseMaster() {
        if (master >= 0) {
            close(master);
            master = -1;
        }
    }

    void DoUnplug() {
        CloseMaster();
        std::lock_guard<std::mutex> lock(mutex);
        unplugged = 1;
        unplugDone.notify_all();
    }

    // Hangs up every open descriptor of the line, as a dropped carrier does; the device stays.
    void DoLineError() {
        const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        const bool hungUp = fd >= 0 && ioctl(fd, TIOCVHANGUP) == 0;
        if (fd >= 0) {
            close(fd);
        }
        if (!hungUp) {
            DoUnplug();
        }
    }

    // Writes all bytes, waiting for room; gives up when the line is gone or the meter stops.
    void WriteAll(const uint8_t* bytes, int count) {
        while (count > 0 && master >= 0 && !Interrupted()) {
            const ssize_t n = write(master, bytes, static_cast<size_t>(count));
            if (n > 0) {
                bytes += n;
                count -= static_cast<int>(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd fds[2] = {{wakeRead, POLLIN, 0}, {master, POLLOUT, 0}};
                poll(fds, 2, static_cast<int>(SIM_IDLE_RECHECK.count()));
            } else {
                return;  // no one holds the line: the bytes are lost, as on a real cable
            }
        }
    }

    // What the meter sends for the request, and whether its first byte is late.
    SimReply Shape(const SimRequest& request, SimOptions* opts, bool* slow) {
        std::optional<MeterFrame> answer;
        std::optional<std::vector<uint8_t>> replayed;
        {
            std::lock_guard<std::mutex> lock(mutex);
            log.push_back(request.frame);
            *opts = options;
            if (replay) {
                replayed = replay->Answer(request.frame);
            } else {
                answer = engine.Answer(request.frame);
            }
        }
        if (observer) {
            observer(request.frame);
        }
        const int number = requestCount++;
        if (replayed) {
            return SimReply{SimAction::Send, std::move(*replayed)};
        }
        *slow = opts->fault == SimFault::SlowFirstByte && number >= opts->faultAfter;
        return ShapeReply(request.frame, answer, number, *opts, garbageState);
    }

    void Serve(const SimRequest& request) {
        SimOptions opts;
        bool slow = false;
        const SimReply reply = Shape(request, &opts, &slow);
        if (reply.action == SimAction::Unplug) {
            DoUnplug();
            return;
        }
        if (reply.action == SimAction::LineError) {
            DoLineError();
            return;
        }
        const auto ready = SimClock::now() - request.firstByte;
        KeepLineRaw(master);
        for (const SimPiece& piece :
             ScheduleReply(static_cast<int>(reply.bytes.size()), opts, slow, ready)) {
            if (!WaitUntil(request.firstByte + piece.at)) {
                return;
            }
            WriteAll(reply.bytes.data() + piece.begin, piece.end - piece.begin);
        }
        if (reply.action == SimAction::SendThenUnplug && WaitFor(SIM_UNPLUG_AFTER_REPLY)) {
            DoUnplug();
        }
    }

    bool FloodActive() const {
        std::lock_guard<std::mutex> lock(mutex);
        return IsFlooding(options, requestCount);
    }

    // One chunk of the flood, as much as the line takes now; the rest of it is dropped.
    void Flood() {
        uint8_t chunk[SIM_FLOOD_CHUNK];
        FillFlood(chunk, SIM_FLOOD_CHUNK, garbageState);
        [[maybe_unused]] ssize_t n = write(master, chunk, sizeof chunk);
    }

    // Reads what the program wrote; false when no one holds the line open.
    bool ReadInput(std::vector<SimRequest>& requests) {
        uint8_t buf[256];
        for (;;) {
            const ssize_t n = read(master, buf, sizeof buf);
            if (n > 0) {
                assembler.Feed(buf, static_cast<size_t>(n), SimClock::now(), requests);
                partialBytes = assembler.PartialBytes();
                continue;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return n < 0 && errno == EAGAIN;
        }
    }

    void Run() {
        bool lineAway = false;
        std::vector<SimRequest> requests;
        while (!stopRequested.load()) {
            if (unplugRequested.load()) {
                DrainWake();
                DoUnplug();
                unplugRequested = 0;
                continue;
            }
            if (master < 0) {
                pollfd fd{wakeRead, POLLIN, 0};
                poll(&fd, 1, -1);
                DrainWake();
                continue;
            }
            if (lineAway) {
                // Polling the master now would return at once, again and again.
                WaitFor(SIM_IDLE_RECHECK);
            }
            int timeoutMs = -1;
            if (const auto stale = assembler.StaleAt()) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(*stale - SimClock::now());
                timeoutMs = static_cast<int>(std::max<int64_t>(left.count(), 0));
            }
            const bool flooding = FloodActive();
            const short events = flooding ? POLLIN | POLLOUT : POLLIN;
            pollfd fds[2] = {{wakeRead, POLLIN, 0}, {master, events, 0}};
            poll(fds, 2, lineAway ? 0 : timeoutMs);
            if (fds[0].revents & POLLIN) {
                DrainWake();
                continue;  // the flags say why
            }
            bool away = false;
            if (fds[1].revents & POLLIN) {
                away = !ReadInput(requests);
            } else if (fds[1].revents & (POLLHUP | POLLERR)) {
                away = true;
            }
            if (lineAway && !away) {
                KeepLineRaw(master);  // someone opened the line again
            }
            if (flooding && !away && (fds[1].revents & POLLOUT)) {
                Flood();
            }
            lineAway = away;
            for (const SimRequest& request : requests) {
                Serve(request);
                if (Interrupted() || master < 0) {
                    break;
                }
            }
            requests.clear();
            assembler.DropStale(SimClock::now());
            partialBytes = assembler.PartialBytes();
        }
    }
};

PtyMeter::PtyMeter(MeterImage image, SimOptions options)
    : m_impl(std::make_unique<Impl>(std::move(image), options)) {}

PtyMeter::PtyMeter(TraceReplay replay, SimOptions options)
    : m_impl(std::make_unique<Impl>(std::move(replay), options)) {}

PtyMeter::~PtyMeter() {
    Stop();
    if (m_impl->wakeRead >= 0) {
        close(m_impl->wakeRead);
        close(m_impl->wakeWrite);
    }
}

bool PtyMeter::Start() {
    Impl& d = *m_impl;
    if (d.master >= 0 || d.running.load() || d.unplugged.load()) {
        return false;
    }
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0) {
        return false;
    }
    char name[PATH_MAX];
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name)) {
        close(master);
        return false;
    }
    int pipeFds[2];
    if (d.wakeRead < 0) {
        if (pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) {
            close(master);
            return false;
        }
        d.wakeRead = pipeFds[0];
        d.wakeWrite = pipeFds[1];
    }
    KeepLineRaw(master);  // before anyone can open the line
    d.master = master;
    d.path = name;
    d.stopRequested = 0;
    d.running = 1;
    d.thread = std::thread([&d] { d.Run(); });
    return true;
}

void PtyMeter::Stop() {
    Impl& d = *m_impl;
    if (d.thread.joinable()) {
        d.stopRequested = 1;
        d.Wake();
        d.thread.join();
    }
    d.running = 0;
    d.CloseMaster();
}

std::string PtyMeter::PortPath() const {
    return m_impl->path;
}

void PtyMeter::SetOptions(const SimOptions& options) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->SetOptions(options);
}

void PtyMeter::Unplug() {
    Impl& d = *m_impl;
    if (!d.running.load()) {
        d.DoUnplug();
        return;
    }
    d.unplugRequested = 1;
    d.Wake();
    std::unique_lock<std::mutex> lock(d.mutex);
    d.unplugDone.wait_for(lock, SIM_UNPLUG_WAIT, [&d] { return d.unplugged.load() != 0; });
}

void PtyMeter::SetRequestObserver(std::function<void(const MeterFrame&)> observer) {
    m_impl->observer = std::move(observer);
}

std::vector<MeterFrame> PtyMeter::RequestLog() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->log;
}

void PtyMeter::ClearLog() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->log.clear();
}

int PtyMeter::PartialRequestBytes() const {
    return m_impl->partialBytes.load();
}

MeterImage PtyMeter::ImageSnapshot() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->engine.Image();
}
