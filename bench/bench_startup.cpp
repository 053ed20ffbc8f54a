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
// The child of known size: it touches 64 MiB more than an empty one, and must read as much
// more (within a MiB below and a quarter above, for a memory checker's shadow), while the empty
// one reads far less than this process.
constexpr int BENCH_KNOWN_MIB = 64;
constexpr double BENCH_KNOWN_SLACK = 1.25;
constexpr int BENCH_GROWN_MIB = 4 * BENCH_KNOWN_MIB;

bool CheckKnownSize() {
    const size_t grownSize = static_cast<size_t>(BENCH_GROWN_MIB) << 20;
    auto grown = std::make_unique<char[]>(grownSize);
    for (size_t at = 0; at < grownSize; at += 4096) {
        static_cast<volatile char*>(grown.get())[at] = 1;
    }
    const std::string spawner = BenchBinDir() + "/lumaro-bench-spawner";
    const ChildCost empty = RunChild({spawner, "--ballast", "0"});
    const ChildCost known = RunChild({spawner, "--ballast", std::to_string(BENCH_KNOWN_MIB)});
    const double read = known.peakMib - empty.peakMib;
    const bool ok = empty.ok && known.ok && empty.peakMib < BENCH_KNOWN_MIB &&
                    read >= BENCH_KNOWN_MIB - 1 && read <= BENCH_KNOWN_MIB * BENCH_KNOWN_SLACK;
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf(
        "startup  a child of %d MiB more reads %.1f MiB more (%.1f against %.1f MiB; this "
        "process: %.0f MiB)%s\n",
        BENCH_KNOWN_MIB, read, known.peakMib, empty.peakMib, self.ru_maxrss / 1024.0,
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
