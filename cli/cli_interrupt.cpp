// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_interrupt.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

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
    std::atomic<int> done{0};
    std::thread worker([&] {
        job();
        done = 1;
    });
    const sigset_t set = StopSignals();
    const timespec step{0, STOP_POLL_NS};
    int stoppedBy = 0;
    while (done == 0) {
        const int signal = sigtimedwait(&set, nullptr, &step);
        if (signal <= 0) {
            continue;
        }
        if (stoppedBy != 0) {
            std::_Exit(ExitStatusForSignal(signal));
        }
        stoppedBy = signal;
        stop();
    }
    worker.join();
    return stoppedBy;
}
