// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the window program: `lumaro --demo --screenshot FILE` on the offscreen platform,
// its processor time (user and system) and its peak memory (the largest resident set), each as a
// ratio to a bare Qt window that shows and grabs itself the same way (lumaro-bare-window), both
// run by turns in this same run. The median of several runs of each.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench.h"

extern char** environ;

namespace {

constexpr int BENCH_STARTUP_RUNS = 7;
constexpr double BENCH_STARTUP_CPU_TARGET = 1.3;
constexpr double BENCH_STARTUP_MEMORY_TARGET = 1.3;

struct StartupCost {
    bool ok = false;
    double cpuMs = 0.0;
    double peakMb = 0.0;
};

// Runs the program to its end and reads what it cost from the kernel's accounting of the child.
StartupCost RunOnce(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        return {};
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return {};
    }
    StartupCost cost;
    cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    cost.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    cost.peakMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    return cost;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

bool RunStartupBench() {
    // The children draw offscreen whatever this run was given.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string bin = QCoreApplication::applicationDirPath().toStdString();
    QTemporaryDir dir;
    const std::string shot = dir.filePath(QStringLiteral("shot.png")).toStdString();
    const std::vector<std::string> bare = {bin + "/lumaro-bare-window", shot};
    const std::vector<std::string> lumaro = {bin + "/lumaro", "--demo", "--screenshot", shot};

    std::vector<double> bareCpu;
    std::vector<double> bareMem;
    std::vector<double> appCpu;
    std::vector<double> appMem;
    // A first run of each warms the file cache and is not counted.
    RunOnce(bare);
    RunOnce(lumaro);
    for (int run = 0; run < BENCH_STARTUP_RUNS; ++run) {
        const StartupCost b = RunOnce(bare);
        const StartupCost a = RunOnce(lumaro);
        if (!b.ok || !a.ok) {
            std::printf("startup  %s did not run to its end\n",
                        !b.ok ? "the bare window" : "lumaro");
            return false;
        }
        bareCpu.push_back(b.cpuMs);
        bareMem.push_back(b.peakMb);
        appCpu.push_back(a.cpuMs);
        appMem.push_back(a.peakMb);
    }
    const double cpuRatio = Median(appCpu) / Median(bareCpu);
    const double memRatio = Median(appMem) / Median(bareMem);
    const bool cpuMet = cpuRatio <= BENCH_STARTUP_CPU_TARGET;
    const bool memMet = memRatio <= BENCH_STARTUP_MEMORY_TARGET;
    std::printf(
        "startup  --demo --screenshot: cpu %6.1f ms against a bare window's %6.1f ms"
        "  ratio %.2f to %.1f target%s\n",
        Median(appCpu), Median(bareCpu), cpuRatio, BENCH_STARTUP_CPU_TARGET,
        cpuMet ? "" : "  MISSED");
    std::printf(
        "startup  --demo --screenshot: peak memory %6.1f MB against %6.1f MB"
        "  ratio %.2f to %.1f target%s\n",
        Median(appMem), Median(bareMem), memRatio, BENCH_STARTUP_MEMORY_TARGET,
        memMet ? "" : "  MISSED");
    return cpuMet && memMet;
}
