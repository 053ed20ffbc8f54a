// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_interrupt.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "link/serial_port.h"

namespace {

// How often the waiting thread looks whether the job has ended.
constexpr long STOP_POLL_NS = 20'000'000;

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

// Runs job on a worker thread and hands each stop signal that comes meanwhile to onSignal.
void RunWatched(const std::function<void()>& job, const std::function<void(int)>& onSignal) {
    std::atomic<int> done{0};
    std::thread worker([&] {
        job();
        done = 1;
    });
    const sigset_t set = StopSignals();
    const timespec step{0, STOP_POLL_NS};
    while (done == 0) {
        const int signal = sigtimedwait(&set, nullptr, &step);
        if (signal > 0) {
            onSignal(signal);
        }
    }
    worker.join();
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
