// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_interrupt.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "link/serial_port.h"

namespace {

// How often the waiting thread looks for a stop signal when it has no descriptors to sleep on.
constexpr long STOP_POLL_NS = 20'000'000;

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

// Runs job on a worker thread and hands each stop signal that comes meanwhile to onSignal. This
// thread sleeps in poll() until a stop signal is pending or the worker says, last thing, that the
// job has ended: it never wakes while the job runs undisturbed, and a signal reaches it whatever
// the worker is blocked in (a write into a stalled pipe).
void RunWatched(const std::function<void()>& job, const std::function<void(int)>& onSignal) {
    const sigset_t set = StopSignals();
    const int signals = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    const int ended = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<int> done{0};
    std::thread worker([&] {
        job();
        done = 1;
        if (ended >= 0) {
            eventfd_write(ended, 1);
        }
    });
    if (signals >= 0 && ended >= 0) {
        pollfd waits[] = {{signals, POLLIN, 0}, {ended, POLLIN, 0}};
        while (done == 0) {
            if (::poll(waits, 2, -1) <= 0) {
                continue;  // EINTR: a signal of no concern here
            }
            signalfd_siginfo info{};
            if ((waits[0].revents & POLLIN) != 0 &&
                ::read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
                onSignal(static_cast<int>(info.ssi_signo));
            }
        }
    } else {
        // Out of descriptors: the signals are looked for every STOP_POLL_NS instead.
        const timespec step{0, STOP_POLL_NS};
        while (done == 0) {
            const int signal = sigtimedwait(&set, nullptr, &step);
            if (signal > 0) {
                onSignal(signal);
            }
        }
    }
    worker.join();
    for (const int fd : {signals, ended}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

}  // namespace

void BlockStopSignals() {
    const sigset_t set = StopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void UnblockStopSignals() {
    const sigset_t set = StopSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

int RunStoppable(const std::function<void()>& job, const std::function<void()>& stop) {
    int stoppedBy = 0;
    RunWatched(job, [&](int signal) {
        if (stoppedBy != 0) {
            EndOnStopSignal(signal);
        }
        stoppedBy = signal;
        stop();
    });
    return stoppedBy;
}

void RunUnlessStopped(const std::function<void()>& job, const std::function<void()>& told) {
    RunWatched(job, [&](int signal) {
        told();
        EndOnStopSignal(signal);
    });
}

int TakeStopSignal() {
    const sigset_t set = StopSignals();
    const timespec now{0, 0};
    const int signal = sigtimedwait(&set, nullptr, &now);
    return signal > 0 ? signal : 0;
}

void EndOnStopSignal(int signal) {
    RestoreOpenSerialLines();
    std::_Exit(ExitStatusForSignal(signal));
}
