// Exchange benchmark: a record read (SendFrame + ReadReply) against the simulated meter, the mean
// shown as a ratio to the floor the link's pacing allows. Instant delivery: the 10 ms pause after
// the first reply byte. Paced delivery: 80 bytes on a 19200-baud 8N1 line (request and reply).

#include <chrono>
#include <cstdio>

#include "bench/bench.h"
#include "link/meter_link.h"
#include "sim/meter_sim.h"

namespace {

struct ExchangeRun {
    const char* name;
    SimDelivery delivery;
    int exchanges;
    double floorMs;
    double targetRatio;
};

// The mean time of one exchange in ms, or a negative value when an exchange failed.
double MeasureExchanges(const ExchangeRun& run) {
    SimOptions options;
    options.delivery = run.delivery;
    MeterImage image;
    image.recordCount = 1;
    image.PutRecord(5, 0, MakePowerRecord(0, 0, {0.5f, 0.25f, 0.125f}, {0, 0, 0}));
    CPtyMeter meter(image, options);
    if (!meter.Start()) {
        return -1;
    }
    CMeterLink link;
    if (!link.OpenPort(meter.PortPath())) {
        return -1;
    }
    const MeterFrame request = BuildReadMemory(
        static_cast<uint16_t>(RECORD_SLOT_BASE + 5 * RECORD_SLOT_SIZE), READ_LENGTH_RECORD);
    MeterFrame reply{};
    // The first exchange starts the watcher; leave it out of the mean.
    if (link.SendFrame(request.data()) != SendResult::Answered ||
        link.ReadReply(reply.data(), 200) != METER_FRAME_SIZE) {
        return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < run.exchanges; ++i) {
        const auto sent = std::chrono::steady_clock::now();
        const SendResult result = link.SendFrame(request.data());
        const bool answered = result == SendResult::Answered;
        const int got = answered ? link.ReadReply(reply.data(), 200) : 0;
        if (got != METER_FRAME_SIZE) {
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - sent;
            std::printf("exchange %s %d: %s, ReadReply %d bytes, after %.1f ms\n", run.name, i,
                        answered ? "answered" : "not answered", got, took.count());
            return -1;
        }
    }
    const std::chrono::duration<double, std::milli> total =
        std::chrono::steady_clock::now() - start;
    return total.count() / run.exchanges;
}

}  // namespace

bool RunExchangeBench() {
    const ExchangeRun runs[] = {
        {"instant", SimDelivery::Instant, 400, BENCH_INSTANT_EXCHANGE_MS, 1.35},
        {"paced", SimDelivery::Paced, 200, BENCH_PACED_EXCHANGE_MS, 1.10},
    };
    bool met = true;
    for (const ExchangeRun& run : runs) {
        const double meanMs = MeasureExchanges(run);
        if (meanMs < 0) {
            std::printf("exchange %-8s failed\n", run.name);
            met = false;
            continue;
        }
        const double ratio = meanMs / run.floorMs;
        const bool ok = ratio <= run.targetRatio;
        std::printf(
            "exchange %-8s %4d x  mean %6.2f ms  floor %6.2f ms  ratio %.3f (target <= %.2f) %s\n",
            run.name, run.exchanges, meanMs, run.floorMs, ratio, run.targetRatio,
            ok ? "met" : "MISSED");
        met = met && ok;
    }
    return met;
}
