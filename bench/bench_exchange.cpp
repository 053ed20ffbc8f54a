// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exchange benchmark: a record read (SendFrame + ReadReply) against the simulated meter, the mean
// shown as a ratio to the floor the link's pacing allows. Instant delivery: the 10 ms pause after
// the first reply byte. Paced delivery: 80 bytes on a 19200-baud 8N1 line (request and reply).
// Then the same instant exchanges with a link trace on, as a ratio to those without.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "link/link_trace.h"
#include "link/meter_link.h"
#include "sim/pty_meter.h"

namespace {

struct ExchangeRun {
    const char* name;
    SimDelivery delivery;
    int exchanges;
    double floorMs;
    double targetRatio;
};

// Traced and untraced rounds take turns, so that a change in the machine's pace falls on both.
constexpr int TRACE_ROUNDS = 8;
constexpr int TRACE_ROUND_EXCHANGES = 100;
constexpr double TRACE_TARGET_RATIO = 1.02;

// The mean time of one exchange in ms, or a negative value when an exchange failed.
double MeasureExchanges(const ExchangeRun& run, const std::shared_ptr<LinkTrace>& trace = nullptr) {
    SimOptions options;
    options.delivery = run.delivery;
    MeterImage image;
    image.recordCount = 1;
    image.PutRecord(5, 0, MakePowerRecord(0, 0, {0.5f, 0.25f, 0.125f}, {0, 0, 0}));
    PtyMeter meter(image, options);
    if (!meter.Start()) {
        return -1;
    }
    MeterLink link;
    link.SetTrace(trace);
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
    BenchInjectDelay();
    const std::chrono::duration<double, std::milli> total =
        std::chrono::steady_clock::now() - start;
    return total.count() / run.exchanges;
}

// Tracing on against tracing off, over instant exchanges, where it weighs the most.
bool RunTraceOverhead() {
    char path[] = "/tmp/lumaro-bench-trace-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) {
        std::printf("exchange traced   no file for the trace\n");
        return false;
    }
    ::close(fd);
    std::string error;
    const std::shared_ptr<LinkTrace> trace = LinkTrace::Open(path, nullptr, &error);
    if (!trace) {
        std::printf("exchange traced   %s\n", error.c_str());
        ::unlink(path);
        return false;
    }
    const ExchangeRun run{"traced", SimDelivery::Instant, TRACE_ROUND_EXCHANGES,
                          BENCH_INSTANT_EXCHANGE_MS, TRACE_TARGET_RATIO};
    double untracedMs = 0;
    double tracedMs = 0;
    bool failed = false;
    for (int round = 0; round < TRACE_ROUNDS && !failed; ++round) {
        const double off = MeasureExchanges(run);
        const double on = MeasureExchanges(run, trace);
        failed = off < 0 || on < 0;
        untracedMs += off;
        tracedMs += on;
    }
    trace->Flush();
    ::unlink(path);
    if (failed || trace->Failed()) {
        std::printf("exchange traced   failed\n");
        return false;
    }
    const double ratio = tracedMs / untracedMs;
    const bool ok = ratio <= run.targetRatio;
    std::printf(
        "exchange %-8s %4d x  mean %6.2f ms  untraced %6.2f ms  ratio %.3f (target <= %.2f) %s\n",
        run.name, TRACE_ROUNDS * TRACE_ROUND_EXCHANGES, tracedMs / TRACE_ROUNDS,
        untracedMs / TRACE_ROUNDS, ratio, run.targetRatio, ok ? "met" : "MISSED");
    return ok;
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
    return RunTraceOverhead() && met;
}
