// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli check of a 900-record power table against a set, its acceptance report written to
// PDF, against lumaro-cli report of the same table to its PDF: the processor time and peak memory
// of each child, in pairs of runs after one unmeasured run of each; the ratios' median and range.

#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_child.h"
#include "threshold/threshold_csv.h"

namespace {

constexpr int BENCH_CHECK_RUNS = 11;
constexpr double BENCH_CHECK_TARGET = 1.2;
// check's status when a reading fails, as readings of the full memory do against the set.
constexpr int CHECK_FAILED = 3;

// Ten sets, each the receive window of a class B+ ONU and its launch window: the table's levels
// from -45 to +5 dBm fall on every side of them.
std::string ThresholdSetsCsv() {
    static const char* const LIMITS[] = {"5.00",   "1.00", "0.50",  "-8.00", "-24.00",
                                         "-27.00", "2.00", "-6.00", "-8.00"};
    return FormatThresholdCsv([](int column, int row) {
        return column == 0 ? std::to_string(row) : std::string(LIMITS[column - 1]);
    });
}

}  // namespace

bool RunCheckBench() {
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };
    std::ofstream(path("power.csv"), std::ios::binary) << BenchFullMemoryPowerCsv();
    std::ofstream(path("sets.csv"), std::ios::binary) << ThresholdSetsCsv();
    const std::string cli = BenchBinDir() + "/lumaro-cli";
    const std::vector<std::string> check = {cli,
                                            "--quiet",
                                            "check",
                                            "--csv",
                                            path("power.csv"),
                                            "--thresholds",
                                            path("sets.csv"),
                                            "--set",
                                            "0",
                                            "--pdf",
                                            path("acceptance.pdf")};
    const std::vector<std::string> report = {
        cli, "--quiet", "report", "--csv", path("power.csv"), "--pdf", path("power.pdf")};
    RunChild(report);
    RunChild(check);
    std::vector<ChildCost> checks, reports;
    for (int run = 0; run < BENCH_CHECK_RUNS; ++run) {
        reports.push_back(RunChild(report));
        checks.push_back(RunChild(check, true));
        if (!reports.back().ok || checks.back().exitCode != CHECK_FAILED) {
            std::printf("check    %s did not run to its end\n",
                        !reports.back().ok ? "report" : "check");
            return false;
        }
    }
    return ReportCostPairs("check", "900 records, PDF", checks, reports, BENCH_CHECK_TARGET);
}
