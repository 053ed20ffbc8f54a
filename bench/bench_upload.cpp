// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A full-memory power upload (900 records) through the real worker and link against the
// simulated meter, instant and paced at 19200 baud, each as a ratio to the floor its exchanges
// set: 961 exchanges (count, 60 index blocks, 900 records).

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/bench.h"
#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "power/power_upload.h"
#include "sim/pty_meter.h"

namespace {

constexpr int BENCH_EXCHANGES = 1 + INDEX_BLOCKS + RECORD_SLOTS;
constexpr double BENCH_INSTANT_TARGET = 1.35;
constexpr double BENCH_PACED_TARGET = 1.10;

// Every slot full, sequence numbers in reverse slot order so that the scan works for each row.
MeterImage FullMemoryImage() {
    MeterImage image;
    image.recordCount = RECORD_SLOTS;
    for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
        const float dbm = -45.0f + static_cast<float>(slot % 60);
        const float mw = std::pow(10.0f, dbm / 10.0f);
        const uint8_t kind = static_cast<uint8_t>(slot % 2);
        image.PutRecord(slot, static_cast<uint16_t>(RECORD_SLOTS - 1 - slot),
                        MakePowerRecord(kind, static_cast<uint8_t>(slot % 3 == 0), {mw, mw, mw},
                                        {0.5f, 0.5f, 0.5f}));
    }
    return image;
}

// Takes the rows and nothing else, so that only the worker and the link are measured.
class BenchUploadPort : public SilentJobPort<PowerUploadPort> {
  public:
    void ClearTable() override {}
    void SetRecordCount(int) override {}
    void StoreRow(int, const PowerRow& texts) override {
        if (!texts.powerText[1].empty()) {
            ++m_rows;
        }
    }
    void RefreshGrid() override {}
    void SetGridScrollPos(int) override {}

    int m_rows = 0;
};

bool RunOne(const char* name, SimDelivery delivery, double exchangeFloorMs, double target) {
    SimOptions options;
    options.delivery = delivery;
    PtyMeter meter(FullMemoryImage(), options);
    if (!meter.Start()) {
        std::printf("upload %-8s could not start the simulated meter\n", name);
        return false;
    }
    const SerialPortLister ports = FixedSerialPorts({meter.PortPath()});
    MeterLink link;
    // Found beforehand, so that the upload is timed without the probe.
    if (!OpenMeter(link, ports)) {
        std::printf("upload %-8s meter not found\n", name);
        return false;
    }
    BenchUploadPort port;
    const auto start = std::chrono::steady_clock::now();
    const PowerUploadResult result = UploadPowerRecords(link, ports, port);
    BenchInjectDelay();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    const double floorMs = BENCH_EXCHANGES * exchangeFloorMs;
    const double ratio = ms / floorMs;
    const bool complete = result == PowerUploadResult::Success && port.m_rows == RECORD_SLOTS;
    const bool met = complete && ratio <= target;
    std::printf("upload %-8s %4d records %8.0f ms  floor %8.0f ms  ratio %.3f (target <= %.2f)%s\n",
                name, port.m_rows, ms, floorMs, ratio, target,
                complete ? (met ? "" : "  MISSED") : "  INCOMPLETE");
    if (!complete) {
        std::printf("upload %-8s ended with result %d\n", name, static_cast<int>(result));
    }
    return met;
}

}  // namespace

bool RunUploadBench() {
    bool met =
        RunOne("instant", SimDelivery::Instant, BENCH_INSTANT_EXCHANGE_MS, BENCH_INSTANT_TARGET);
    met = RunOne("paced", SimDelivery::Paced, BENCH_PACED_EXCHANGE_MS, BENCH_PACED_TARGET) && met;
    return met;
}
