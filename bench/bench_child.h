// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The programs the bench measures run as children of lumaro-bench-spawner, a small process the
// bench starts before it grows, so that each child's peak memory is its own.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int BENCH_SPAWNER_FD = 3;
inline constexpr uint32_t BENCH_SPAWNER_MAX_BYTES = 1 << 20;

// A request: this header, then stringBytes of NUL-terminated arguments (the program's path
// first). A slowed run spends burnMs of processor time in the child before it becomes the
// program, and its peak reads ballastMib more than the program's own: a peak is a maximum, so
// memory touched before the program starts would hide under a program that is larger still.
struct ChildRequest {
    uint32_t stringBytes = 0;
    uint32_t burnMs = 0;
    uint32_t ballastMib = 0;
    uint32_t quiet = 1;  // the child's standard output and error go to /dev/null
};

struct ChildReply {
    int32_t ran = 0;
    int32_t exitCode = -1;  // -1: killed by a signal
    int64_t cpuUs = 0;      // user and system
    int64_t peakKib = 0;    // the largest resident set
    int64_t wallUs = 0;     // from its start to its end
};

struct ChildCost {
    bool ok = false;    // ran, and ended with exit status 0
    int exitCode = -1;  // -1: did not run, or killed by a signal
    double cpuMs = 0.0;
    double peakMib = 0.0;
    double wallMs = 0.0;
};

// Starts the spawner beside this program's binary; call it first thing in main. False when it
// could not be started: the suites that run children then fail.
bool StartChildSpawner();
// Runs argv to its end through the spawner. A slowed run (the bench's --slow-down MS) costs MS
// more of processor time and MS / 10 MiB more memory.
ChildCost RunChild(const std::vector<std::string>& argv, bool slowed = false);

// One upload by the program argv names, from a simulated meter of its own on a pseudo-terminal
// that holds records records and delivers them paced at 19200 baud; "PORT" and "FILE" in argv
// stand for the meter's terminal and csv. A run without a meter did not run.
ChildCost RunPacedUpload(std::vector<std::string> argv, int records, const std::string& csv,
                         bool slowed);

// The median and range of a set of figures.
struct Spread {
    double median = 0.0;
    double low = 0.0;
    double high = 0.0;
};
Spread SpreadOf(std::vector<double> values);

// Prints the processor time and peak memory of runs measured against the runs of a floor, paired
// by index, as ratios (median and range) to target; false when either median is above it.
bool ReportCostPairs(const char* suite, const char* what, const std::vector<ChildCost>& measured,
                     const std::vector<ChildCost>& floor, double target);
