// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the window program: `lumaro --demo --screenshot FILE` on the offscreen platform,
// its processor time (user and system) and its peak memory (the largest resident set), each as a
// ratio to a window of the same kinds of widgets that shows and grabs itself the same way
// (lumaro-fair-window). The two run in pairs, one right after the other, and each pair gives a
// ratio: their median and range.
//
// The children are started by lumaro-bench-spawner, so that their peaks are their own: first a
// child of known size is measured, after this process has grown well past it.

#include <sys/resource.h>

#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_child.h"

namespace {

constexpr int BENCH_STARTUP_RUNS = 7;
constexpr double BENCH_STARTUP_CPU_TARGET = 1.05;
constexpr double BENCH_STARTUP_MEMORY_TARGET = 1.05;
// The child of known size, and how far above it its reading may lie: the spawner's own small
// image (libc and its loader).
constexpr int BENCH_KNOWN_MIB = 64;
constexpr double BENCH_KNOWN_SLACK_MIB = 4.0;
constexpr int BENCH_GROWN_MIB = 4 * BENCH_KNOWN_MIB;

// A child that touches 64 MiB reads 64 MiB and a little, although this process is far larger.
bool CheckKnownSize() {
    const size_t grownSize = static_cast<size_t>(BENCH_GROWN_MIB) << 20;
    auto grown = std::make_unique<char[]>(grownSize);
    for (size_t at = 0; at < grownSize; at += 4096) {
        static_cast<volatile char*>(grown.get())[at] = 1;
    }
    const ChildCost known = RunChild(
        {BenchBinDir() + "/lumaro-bench-spawner", "--ballast", std::to_string(BENCH_KNOWN_MIB)});
    const bool ok = known.ok && known.peakMib >= BENCH_KNOWN_MIB &&
                    known.peakMib <= BENCH_KNOWN_MIB + BENCH_KNOWN_SLACK_MIB;
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf("startup  a child of %d MiB reads %.1f MiB (this process: %.0f MiB)%s\n",
                BENCH_KNOWN_MIB, known.peakMib, self.ru_maxrss / 1024.0,
                ok ? "" : "  WRONG: peak memory cannot be measured");
    return ok;
}

bool ReportRatio(const char* what, const char* unit, const std::vector<double>& app,
                 const std::vector<double>& floor, const std::vector<double>& ratios,
                 double target) {
    const Spread ratio = SpreadOf(ratios);
    const bool met = ratio.median <= target;
    std::printf(
        "startup  %-11s %7.1f %s against the fair floor's %7.1f %s: ratio %.3f (%.3f-%.3f)"
        " to %.2f target%s\n",
        what, SpreadOf(app).median, unit, SpreadOf(floor).median, unit, ratio.median, ratio.low,
        ratio.high, target, met ? "" : "  MISSED");
    return met;
}

}  // namespace

bool RunStartupBench() {
    if (!CheckKnownSize()) {
        return false;
    }
    const std::string bin = BenchBinDir();
    QTemporaryDir dir;
    const std::string shot = dir.filePath(QStringLiteral("shot.png")).toStdString();
    const std::vector<std::string> fair = {bin + "/lumaro-fair-window", shot};
    const std::vector<std::string> lumaro = {bin + "/lumaro", "--demo", "--screenshot", shot};

    std::vector<double> appCpu, floorCpu, cpuRatio;
    std::vector<double> appMem, floorMem, memRatio;
    // A first run of each warms the file cache and is not counted.
    RunChild(fair);
    RunChild(lumaro);
    for (int run = 0; run < BENCH_STARTUP_RUNS; ++run) {
        const ChildCost f = RunChild(fair);
        const ChildCost a = RunChild(lumaro, true);
        if (!f.ok || !a.ok || f.cpuMs <= 0 || f.peakMib <= 0) {
            std::printf("startup  %s did not run to its end\n",
                        !f.ok ? "the fair floor" : "lumaro");
            return false;
        }
        appCpu.push_back(a.cpuMs);
        floorCpu.push_back(f.cpuMs);
        cpuRatio.push_back(a.cpuMs / f.cpuMs);
        appMem.push_back(a.peakMib);
        floorMem.push_back(f.peakMib);
        memRatio.push_back(a.peakMib / f.peakMib);
    }
    std::printf("startup  --demo --screenshot, %d pairs of runs:\n", BENCH_STARTUP_RUNS);
    const bool cpuMet =
        ReportRatio("cpu", "ms ", appCpu, floorCpu, cpuRatio, BENCH_STARTUP_CPU_TARGET);
    const bool memMet =
        ReportRatio("peak memory", "MiB", appMem, floorMem, memRatio, BENCH_STARTUP_MEMORY_TARGET);
    return cpuMet && memMet;
}
