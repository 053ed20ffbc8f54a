// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-bench-spawner: runs the programs the bench measures, so that what the kernel reports of
// each (its processor time, its peak resident set) is the program's own. A child started by the
// bench itself would carry the bench's high-water mark into its peak: the kernel keeps the largest
// resident set a process had, exec included. This process is small and stays small.
//
// Requests on descriptor 3, replies on the same: see bench_child.h. With --ballast MIB it is
// instead a program of known size: it touches that much memory and ends.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_child.h"
#include "bench/bench_wire.h"

namespace {

// Touches every page of a block of size MiB, and returns it: the peak stays once it is freed.
char* TouchMemory(uint32_t mib) {
    const size_t size = static_cast<size_t>(mib) << 20;
    char* block = size > 0 ? static_cast<char*>(std::malloc(size)) : nullptr;
    // Written through volatile, so that the writes stay.
    for (size_t at = 0; block != nullptr && at < size; at += 4096) {
        static_cast<volatile char*>(block)[at] = 1;
    }
    return block;
}

// Spends ms of processor time.
void BurnCpu(uint32_t ms) {
    timespec start{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        const double spent =
            (now.tv_sec - start.tv_sec) * 1000.0 + (now.tv_nsec - start.tv_nsec) / 1e6;
        if (spent >= ms) {
            return;
        }
    }
}

ChildReply Run(const ChildRequest& request, std::vector<char>& strings) {
    std::vector<char*> args;
    for (size_t at = 0; at < strings.size(); at += std::strlen(&strings[at]) + 1) {
        args.push_back(&strings[at]);
    }
    args.push_back(nullptr);
    ChildReply reply{};
    if (args.size() < 2) {
        return reply;
    }
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) {
        return reply;
    }
    if (pid == 0) {
        close(BENCH_SPAWNER_FD);
        // What the programs print is not the bench's output: their exit status tells.
        if (request.quiet != 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        // The measured programs draw offscreen, whatever display the bench was given.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // A slowed run: the processor time lands in this process, which exec keeps.
        BurnCpu(request.burnMs);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return reply;
    }
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    reply.wallUs = (end.tv_sec - start.tv_sec) * 1000000LL + (end.tv_nsec - start.tv_nsec) / 1000;
    reply.ran = 1;
    reply.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    reply.cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                  usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    reply.peakKib = usage.ru_maxrss + (static_cast<long>(request.ballastMib) << 10);  // KiB
    return reply;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--ballast") == 0) {
        std::free(TouchMemory(static_cast<uint32_t>(std::atoi(argv[2]))));
        return 0;
    }
    for (;;) {
        ChildRequest request{};
        if (!ReceiveWhole(BENCH_SPAWNER_FD, &request, sizeof request) ||
            request.stringBytes > BENCH_SPAWNER_MAX_BYTES) {
            return 0;  // the bench has gone
        }
        std::vector<char> strings(request.stringBytes);
        if (!ReceiveWhole(BENCH_SPAWNER_FD, strings.data(), strings.size())) {
            return 0;
        }
        if (strings.empty() || strings.back() != '\0') {
            strings.push_back('\0');
        }
        const ChildReply reply = Run(request, strings);
        if (!SendWhole(BENCH_SPAWNER_FD, &reply, sizeof reply)) {
            return 0;
        }
    }
}
