// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli's commands that draw nothing, against a program of Qt Core alone doing the same
// (lumaro-core-floor): `--version`, and a paced upload of 300 and of 900 records saved as CSV
// from the simulated meter on a pseudo-terminal. Processor time and peak memory of each child,
// as ratios to the floor's, in pairs of runs; the upload's own processor time against what the
// link should cost at most. The floor keeps no library, so the upload is measured without one
// (--no-library): what storing costs is the library's own figure.

#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_child.h"

namespace {

constexpr int BENCH_VERSION_RUNS = 7;
constexpr double BENCH_CLI_TARGET = 1.2;

struct UploadRun {
    int records;
    double cpuTargetMs;  // the paced upload's processor time, the link's waits asleep
};
constexpr UploadRun BENCH_CLI_UPLOADS[] = {{300, 150.0}, {900, 400.0}};

}  // namespace

bool RunCliBench() {
    const std::string bin = BenchBinDir();
    const std::vector<std::string> cliVersion = {bin + "/lumaro-cli", "--version"};
    const std::vector<std::string> floorVersion = {bin + "/lumaro-core-floor", "--version"};
    RunChild(cliVersion);
    RunChild(floorVersion);
    std::vector<ChildCost> cli, floor;
    for (int run = 0; run < BENCH_VERSION_RUNS; ++run) {
        floor.push_back(RunChild(floorVersion));
        cli.push_back(RunChild(cliVersion, true));
        if (!floor.back().ok || !cli.back().ok) {
            std::printf("cli      --version did not run to its end\n");
            return false;
        }
    }
    bool met = ReportCostPairs("cli", "--version", cli, floor, BENCH_CLI_TARGET);

    QTemporaryDir dir;
    const std::string csv = dir.filePath(QStringLiteral("power.csv")).toStdString();
    for (const UploadRun& run : BENCH_CLI_UPLOADS) {
        const ChildCost f = RunPacedUpload({bin + "/lumaro-core-floor", "upload", "PORT", "FILE"},
                                           run.records, csv, false);
        const ChildCost c = RunPacedUpload({bin + "/lumaro-cli", "--quiet", "--no-library",
                                            "--port", "PORT", "upload-power", "--csv", "FILE"},
                                           run.records, csv, true);
        const std::string what = "paced " + std::to_string(run.records) + "-record upload";
        if (!f.ok || !c.ok) {
            std::printf("cli      %s did not run to its end (%s)\n", what.c_str(),
                        !f.ok ? "the floor" : "lumaro-cli");
            met = false;
            continue;
        }
        met = ReportCostPairs("cli", what.c_str(), {c}, {f}, BENCH_CLI_TARGET) && met;
        const bool cpuMet = c.cpuMs <= run.cpuTargetMs;
        std::printf("cli      %-20s cpu %7.1f ms (floor program %.1f ms) to %.0f ms target%s\n",
                    what.c_str(), c.cpuMs, f.cpuMs, run.cpuTargetMs, cpuMet ? "" : "  MISSED");
        met = met && cpuMet;
    }
    return met;
}
