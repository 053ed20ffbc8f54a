// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A line that delivers faster than it is read (a USB CDC device ignores the baud rate, an adapter
// babbles): every exchange keeps its time limits, the watcher does not spin, memory stays flat.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>

#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "power/power_upload.h"
#include "sim/pty_meter.h"
#include "tests/support/recording_upload_port.h"

namespace {

using Clock = std::chrono::steady_clock;

// Far above the kernel's queue of a line plus the port's read-ahead, far below what an unbounded
// buffer reaches under a flood within a second.
constexpr int MAX_QUEUED_BYTES = 1 << 20;
constexpr long MAX_RSS_GROWTH_KB = 64 * 1024;
constexpr int UPLOAD_LIMIT_MS = 15000;  // the stall it replaces took 28 s
constexpr int SLACK_MS = 1000;
// Far more than replies carry: the flood is in the queue.
constexpr int FLOODED_BYTES = 1024;

int ElapsedMs(Clock::time_point since) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

long ResidentKb() {
    long kb = -1;
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) {
        return kb;
    }
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) {
            break;
        }
    }
    std::fclose(f);
    return kb;
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The real port, with the largest queue it ever reported kept aside.
class QueueWatchPort : public SerialPort {
  public:
    QueueWatchPort(std::unique_ptr<SerialPort> real, std::atomic<int>* maxQueued)
        : m_real(std::move(real)), m_maxQueued(maxQueued) {}
    bool ClearError() override { return m_real->ClearError(); }
    int QueuedInput() override {
        const int queued = m_real->QueuedInput();
        int seen = m_maxQueued->load();
        while (queued > seen && !m_maxQueued->compare_exchange_weak(seen, queued)) {
        }
        return queued;
    }
    void Purge() override { m_real->Purge(); }
    void PurgeInput() override { m_real->PurgeInput(); }
    int Write(const uint8_t* bytes, int count, int timeoutMs) override {
        return m_real->Write(bytes, count, timeoutMs);
    }
    int Read(uint8_t* buffer, int count) override { return m_real->Read(buffer, count); }
    Event WaitEvent(int timeoutMs) override { return m_real->WaitEvent(timeoutMs); }
    void Wake() override { m_real->Wake(); }

  private:
    std::unique_ptr<SerialPort> m_real;
    std::atomic<int>* m_maxQueued;
};

MeterImage TwoRecords() {
    MeterImage image;
    image.recordCount = 2;
    image.PutRecord(0, 0, MakePowerRecord(0, 0, {0.5f, 0.25f, 0.125f}, {0, 0, 0}));
    image.PutRecord(1, 1, MakePowerRecord(0, 1, {0.1f, 0.2f, 0.3f}, {0, 0, 0}));
    return image;
}

class LinkFlood : public ::testing::Test {
  protected:
    void StartFlood(int faultAfter) {
        SimOptions options;
        options.fault = SimFault::Flood;
        options.faultAfter = faultAfter;
        m_meter = std::make_unique<PtyMeter>(TwoRecords(), options);
        ASSERT_TRUE(m_meter->Start());
        m_link.SetPortFactory([this](const std::string& path, SerialOpenError* error) {
            std::unique_ptr<SerialPort> real = OpenSerialDevice(path, error);
            auto port =
                real ? std::make_unique<QueueWatchPort>(std::move(real), &m_maxQueued) : nullptr;
            m_port = port.get();
            return port;
        });
    }
    // The owner's thread, between exchanges: waits until the flood has filled the read-ahead and
    // the kernel's queue, that is until the queue stops growing.
    bool WaitUntilQueueFull() {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        int last = -1;
        while (Clock::now() < deadline) {
            const int queued = m_port->QueuedInput();
            if (queued >= FLOODED_BYTES && queued == last) {
                return true;
            }
            last = queued;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    void TearDown() override {
        m_link.ClosePort();
        if (m_meter) {
            m_meter->Stop();
        }
    }

    std::unique_ptr<PtyMeter> m_meter;
    MeterLink m_link;
    QueueWatchPort* m_port = nullptr;  // the link's port, once open
    std::atomic<int> m_maxQueued{0};
};

TEST_F(LinkFlood, EveryExchangeKeepsItsLimitsAndTheWatcherSleepsWhenTheQueueIsFull) {
    StartFlood(0);
    const long rssBefore = ResidentKb();
    ASSERT_TRUE(m_link.OpenPort(m_meter->PortPath()));
    ASSERT_TRUE(WaitUntilQueueFull());

    auto start = Clock::now();
    m_link.DrainInput();
    EXPECT_LT(ElapsedMs(start), LINK_DRAIN_WAIT_MS + SLACK_MS);

    const MeterFrame request = BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        start = Clock::now();
        // The flood is input: the watcher reports it as the start of a reply.
        EXPECT_EQ(m_link.SendFrame(request.data()), SendResult::Answered);
        EXPECT_LT(ElapsedMs(start), LINK_REPLY_WAIT.count() + SLACK_MS);
        MeterFrame reply{};
        start = Clock::now();
        EXPECT_EQ(m_link.ReadReply(reply.data(), DATA_REPLY_WAIT_MS), METER_FRAME_SIZE);
        EXPECT_LT(ElapsedMs(start), DATA_REPLY_WAIT_MS + SLACK_MS);
        EXPECT_EQ(std::count(reply.begin(), reply.end(), FRAME_START), 0) << "not the flood";
    }

    // Nobody reads now: the read-ahead and the kernel's queue fill, and then both sides sleep.
    ASSERT_TRUE(WaitUntilQueueFull());
    const double cpuBefore = ProcessCpuMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_LT(ProcessCpuMs() - cpuBefore, 150.0) << "the watcher spins on a full queue";

    EXPECT_LT(m_maxQueued.load(), MAX_QUEUED_BYTES);
    EXPECT_LT(ResidentKb() - rssBefore, MAX_RSS_GROWTH_KB);
}

struct FloodUploadCase {
    const char* name;
    int faultAfter;  // requests served before the flood: the probe, the count, index blocks
    PowerUploadResult result;
};

class LinkFloodUpload : public LinkFlood, public ::testing::WithParamInterface<FloodUploadCase> {};

TEST_P(LinkFloodUpload, EndsOnItsFailurePathInTimeWithFlatMemory) {
    const FloodUploadCase c = GetParam();
    StartFlood(c.faultAfter);
    RecordingUploadPort port;
    const long rssBefore = ResidentKb();
    const auto start = Clock::now();
    EXPECT_EQ(UploadPowerRecords(m_link, FixedSerialPorts({m_meter->PortPath()}), port), c.result);
    EXPECT_LT(ElapsedMs(start), UPLOAD_LIMIT_MS);
    EXPECT_EQ(port.EventsNamed("message"), std::vector<std::string>{MSG_UPLOAD_FAILED});
    EXPECT_EQ(port.StatusText(), STATUS_INTERRUPTED);
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_LT(m_maxQueued.load(), MAX_QUEUED_BYTES);
    EXPECT_LT(ResidentKb() - rssBefore, MAX_RSS_GROWTH_KB);
}

INSTANTIATE_TEST_SUITE_P(Floods, LinkFloodUpload,
                         ::testing::Values(FloodUploadCase{"InTheIndex", 2,
                                                           PowerUploadResult::IndexFailed},
                                           FloodUploadCase{"InTheRecords", 2 + INDEX_BLOCKS,
                                                           PowerUploadResult::RecordFailed}),
                         [](const ::testing::TestParamInfo<FloodUploadCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
