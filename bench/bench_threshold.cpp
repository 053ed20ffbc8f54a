// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A threshold upload (ten sets read twice) through the real worker and link against the
// simulated meter, instant and paced at 19200 baud, as a ratio to its floor: what the protocol
// serialises. Each of the twenty set reads is the request, the start of the reply, the link's
// 10 ms after the reply's first byte and the 200 ms pause; the rest of the reply arrives during
// the pause (39 bytes, 20 ms paced), so the read after it waits for nothing. Instant: 10 + 200
// ms. Paced (8N1 at 19200 baud, 1920 bytes/s): 40 request bytes (20.8 ms) + the first reply
// byte (0.5 ms) + 10 + 200 ms = 231.4 ms. Then the 600 ms and 300 ms waits around the validity
// check: 20 x 210 + 900 = 5100 ms instant, 20 x 231.4 + 900 = 5527 ms paced.

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/bench.h"
#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "sim/pty_meter.h"
#include "threshold/threshold_job_port.h"
#include "threshold/threshold_upload.h"

namespace {

constexpr int BENCH_SET_READS = 2 * THRESHOLD_SETS;
constexpr double BENCH_THRESHOLD_TARGET = 1.05;

constexpr double BENCH_LINE_BYTE_MS = 10.0 * 1000.0 / 19200.0;
constexpr double BENCH_AFTER_FIRST_BYTE_MS =
    std::chrono::duration<double, std::milli>(LINK_AFTER_FIRST_BYTE).count();
// Before the pause: the request and the reply's first byte on the line, then the link's wait.
constexpr double BENCH_INSTANT_READ_MS = BENCH_AFTER_FIRST_BYTE_MS;
constexpr double BENCH_PACED_READ_MS =
    (METER_FRAME_SIZE + 1) * BENCH_LINE_BYTE_MS + BENCH_AFTER_FIRST_BYTE_MS;

double FloorMs(double exchangeMs) {
    const LinkTiming timing;
    const double pauseMs = std::chrono::duration<double, std::milli>(timing.setReadPause).count();
    const double waitsMs =
        std::chrono::duration<double, std::milli>(timing.beforeValidity + timing.afterValidity)
            .count();
    return BENCH_SET_READS * (exchangeMs + pauseMs) + waitsMs;
}

// Takes the rows and nothing else, so that only the worker and the link are measured.
class BenchThresholdPort : public SilentJobPort<ThresholdJobPort> {
  public:
    void ReplaceRows(const ThresholdRows&) override { m_rows = true; }
    void RecomputeValidity() override {}
    void RepaintGrid() override {}
    bool AskConfirmation(const std::string&, const std::string&) override { return true; }
    int FocusedRow() override { return 0; }
    ThresholdRows ShownRows() override { return {}; }

    bool m_rows = false;
};

bool RunOne(const char* name, SimDelivery delivery, double exchangeFloorMs) {
    SimOptions options;
    options.delivery = delivery;
    PtyMeter meter(MeterImage::Demo(), options);
    if (!meter.Start()) {
        std::printf("thresholds %-8s could not start the simulated meter\n", name);
        return false;
    }
    MeterLink link;
    // Opened beforehand, so that the upload is timed without the probe.
    if (!link.OpenPort(meter.PortPath())) {
        std::printf("thresholds %-8s could not open the simulated meter\n", name);
        return false;
    }
    BenchThresholdPort port;
    const auto start = std::chrono::steady_clock::now();
    const ThresholdUploadResult result =
        UploadThresholds(link, FixedSerialPorts({meter.PortPath()}), port);
    BenchInjectDelay();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double floorMs = FloorMs(exchangeFloorMs);
    const double ratio = ms / floorMs;
    const bool complete = result == ThresholdUploadResult::Success && port.m_rows;
    const bool met = complete && ratio <= BENCH_THRESHOLD_TARGET;
    std::printf("thresholds %-8s %6.0f ms  floor %6.0f ms  ratio %.3f (target <= %.2f)%s\n", name,
                ms, floorMs, ratio, BENCH_THRESHOLD_TARGET,
                complete ? (met ? "" : "  MISSED") : "  INCOMPLETE");
    return met;
}

}  // namespace

bool RunThresholdBench() {
    bool met = RunOne("instant", SimDelivery::Instant, BENCH_INSTANT_READ_MS);
    met = RunOne("paced", SimDelivery::Paced, BENCH_PACED_READ_MS) && met;
    return met;
}
