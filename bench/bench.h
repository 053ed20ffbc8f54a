// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each benchmark prints its lines and returns false when a target is missed.

#include <functional>
#include <string>

#include "job/job_port.h"
#include "link/meter_frame.h"
#include "power/power_entry.h"

// The floor of one exchange (request, reply) that the link's pacing allows. Instant delivery:
// the 10 ms pause after the first reply byte. Paced delivery: 80 bytes of 10 bits (8N1) on a
// 19200-baud line.
inline constexpr double BENCH_INSTANT_EXCHANGE_MS = 10.0;
inline constexpr double BENCH_PACED_EXCHANGE_MS = 2.0 * METER_FRAME_SIZE * 10.0 * 1000.0 / 19200.0;
// The longest the window's event loop may stall during a job: one frame at 60 Hz.
inline constexpr double BENCH_GUI_STALL_TARGET_MS = 16.0;

// A worker's port that shows nothing: the calls every page port has, ignored. A benchmark's port
// derives from it and keeps only what it measures.
template <typename Interface>
class SilentJobPort : public Interface {
  public:
    void ShowStatusLine(bool) override {}
    void SetStatusText(const std::string&, MessageKind) override {}
    void ShowProgress(bool) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void ShowMessage(const std::string&, MessageKind) override {}
};

// The folder this program's binary is in, where the programs it measures are too.
std::string BenchBinDir();

// A full memory's records, row r's levels dbm(r) at 1310 nm, twice and half that power at 1490 and
// 1550 nm; references on every other record, both modes. Each is decoded into its row of table
// as an upload decodes it, and its bytes kept in *raw where raw is given.
void FillBenchFullMemory(const std::function<float(int row)>& dbm, PowerTable& table,
                         PowerRawRecords* raw);
// A full memory saved as the power page saves it: levels from -45 to +5 dBm, and the odd reading
// past the display limits.
std::string BenchFullMemoryPowerCsv();

// --slow-down MS, for the bench's own test: every suite adds it to what it measures (a pause
// inside a timed stretch, processor time and memory in a measured child), so that its target is
// missed. 0 in every real run.
void SetBenchSlowDown(int ms);
int BenchSlowDownMs();
// Sleeps for the slow-down, if any: called inside what a suite times.
void BenchInjectDelay();

bool RunExchangeBench();
bool RunUploadBench();
bool RunGuiStallBench();
bool RunReportBench();
bool RunThresholdBench();
bool RunPreviewBench();
bool RunStartupBench();
bool RunOpenStopBench();
bool RunCliBench();
bool RunAcceptanceStallBench();
bool RunCheckBench();
bool RunLibraryWindowBench();
bool RunLibraryBench();
