// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_child.h"
#include "bench/bench_wire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <thread>

#include "bench/bench.h"
#include "sim/pty_meter.h"

namespace {

// The bench's end of the socket to the spawner, -1 until StartChildSpawner succeeds. Requests and
// replies follow each other on this one stream without any number to match them, so runs must not
// overlap.
int g_spawner = -1;
int g_slowDownMs = 0;

}  // namespace

std::string BenchBinDir() {
    char path[PATH_MAX];
    // readlink writes no terminating NUL, so the string below is built from the length it returns.
    const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0) {
        return ".";
    }
    const std::string self(path, static_cast<size_t>(size));
    return self.substr(0, self.rfind('/'));
}

bool StartChildSpawner() {
    int pair[2];
    // Close-on-exec keeps the bench's end from staying open in the spawner's program.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        return false;
    }
    const std::string spawner = BenchBinDir() + "/lumaro-bench-spawner";
    const pid_t pid = fork();
    if (pid < 0) {
        close(pair[0]);
        close(pair[1]);
        return false;
    }
    if (pid == 0) {
        // dup2 clears close-on-exec on the copy.
        if (dup2(pair[1], BENCH_SPAWNER_FD) < 0) {
            // _exit rather than exit: the forked copy must not flush the bench's buffered output a
            // second time or run its exit handlers.
            _exit(127);
        }
        char* args[] = {const_cast<char*>(spawner.c_str()), nullptr};
        execv(args[0], args);
        _exit(127);
    }
    // With the parent's copy of the child's end closed, a read here can see end of file once the
    // spawner is gone, instead of waiting on.
    close(pair[1]);
    g_spawner = pair[0];
    return true;
}

ChildCost RunChild(const std::vector<std::string>& argv, bool slowed) {
    if (g_spawner < 0 || argv.empty()) {
        return {};
    }
    // Each argument keeps its own NUL, so {"a", "bc"} makes 5 bytes and an empty argument still
    // counts as one.
    std::string strings;
    for (const std::string& arg : argv) {
        strings += arg;
        strings += '\0';
    }
    ChildRequest request;
    request.stringBytes = static_cast<uint32_t>(strings.size());
    // A slow-down of 50 asks for 50 ms and 5 MiB; the division drops the remainder, so below 10 no
    // memory is added.
    if (slowed) {
        request.burnMs = static_cast<uint32_t>(g_slowDownMs);
        request.ballastMib = static_cast<uint32_t>(g_slowDownMs / 10);
    }
    ChildReply reply;
    if (!SendWhole(g_spawner, &request, sizeof request) ||
        !SendWhole(g_spawner, strings.data(), strings.size()) ||
        !ReceiveWhole(g_spawner, &reply, sizeof reply)) {
        return {};
    }
    ChildCost cost;
    // A program ending with status 3 gives ok false but exitCode 3, which lets a caller expect a
    // status other than 0.
    cost.ok = reply.ran != 0 && reply.exitCode == 0;
    cost.exitCode = reply.ran != 0 ? reply.exitCode : -1;
    cost.cpuMs = static_cast<double>(reply.cpuUs) / 1000.0;
    cost.peakMib = static_cast<double>(reply.peakKib) / 1024.0;
    cost.wallMs = static_cast<double>(reply.wallUs) / 1000.0;
    return cost;
}

ChildCost RunPacedUpload(std::vector<std::string> argv, int records, const std::string& csv,
                         bool slowed) {
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    // The meter is a local, so its terminal lasts until RunChild has returned.
    PtyMeter meter(MeterImage::WithRecords(records), paced);
    if (!meter.Start()) {
        return {};
    }
    for (std::string& arg : argv) {
        arg = arg == "PORT" ? meter.PortPath() : arg == "FILE" ? csv : arg;
    }
    return RunChild(argv, slowed);
}

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An even count takes the mean of the middle two: 1, 2, 3, 4 give 2.5.
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    return {median, values.front(), values.back()};
}

// Each ratio is taken within a pair before the median, so the printed ratio need not equal the
// quotient of the two printed medians. Runs without a partner are left out.
bool ReportCostPairs(const char* suite, const char* what, const std::vector<ChildCost>& measured,
                     const std::vector<ChildCost>& floor, double target) {
    std::vector<double> cpu, mem, measuredCpu, floorCpu, measuredMem, floorMem;
    for (size_t i = 0; i < measured.size() && i < floor.size(); ++i) {
        cpu.push_back(measured[i].cpuMs / floor[i].cpuMs);
        mem.push_back(measured[i].peakMib / floor[i].peakMib);
        measuredCpu.push_back(measured[i].cpuMs);
        floorCpu.push_back(floor[i].cpuMs);
        measuredMem.push_back(measured[i].peakMib);
        floorMem.push_back(floor[i].peakMib);
    }
    const Spread c = SpreadOf(cpu);
    const Spread m = SpreadOf(mem);
    // Without the check for empty, no pairs at all would give a median of 0 and meet the target.
    const bool cpuMet = !cpu.empty() && c.median <= target;
    const bool memMet = !mem.empty() && m.median <= target;
    std::printf(
        "%-8s %-20s cpu %7.1f ms against %7.1f ms: ratio %.2f (%.2f-%.2f) to %.1f target%s\n",
        suite, what, SpreadOf(measuredCpu).median, SpreadOf(floorCpu).median, c.median, c.low,
        c.high, target, cpuMet ? "" : "  MISSED");
    std::printf(
        "%-8s %-20s peak %6.1f MiB against %6.1f MiB: ratio %.2f (%.2f-%.2f) to %.1f "
        "target%s\n",
        suite, what, SpreadOf(measuredMem).median, SpreadOf(floorMem).median, m.median, m.low,
        m.high, target, memMet ? "" : "  MISSED");
    return cpuMet && memMet;
}

void SetBenchSlowDown(int ms) {
    g_slowDownMs = ms;
}

int BenchSlowDownMs() {
    return g_slowDownMs;
}

void BenchInjectDelay() {
    if (g_slowDownMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(g_slowDownMs));
    }
}
