// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulated meter on a real pseudo-terminal, seen through a serial descriptor opened as the
// program opens its port.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>

#include "sim/meter_engine.h"
#include "sim/pty_meter.h"
#include "sim/reply_plan.h"
#include "tests/sim/pty_client.h"

namespace {

using namespace std::chrono_literals;

double MsBetween(TestClock::time_point a, TestClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

std::vector<uint8_t> ExpectedReply(const MeterFrame& request) {
    MeterEngine engine(MeterImage::Demo());
    const auto reply = engine.Answer(request);
    return reply ? std::vector<uint8_t>(reply->begin(), reply->end()) : std::vector<uint8_t>{};
}

// A record read of the demo image's first used slot: a reply with plenty of non-zero bytes.
MeterFrame RecordRequest() {
    return MakeRequest(0x20, 0x0800, 0x20);
}

struct DeliveryCase {
    const char* name;
    SimOptions options;
    double minSpreadMs;  // first to last byte of the reply in the meter's schedule, at least
};

// The pieces of a reply as the meter's schedule has them: the whole reply in order, spread over at
// least this much. The host keeps that schedule; how close it comes under load is no matter here.
void ExpectScheduleSpread(const SimOptions& options, double minSpreadMs) {
    const std::vector<SimPiece> pieces = ScheduleReply(METER_FRAME_SIZE, options, false, 0ns);
    ASSERT_FALSE(pieces.empty());
    int next = 0;
    for (const SimPiece& piece : pieces) {
        EXPECT_EQ(piece.begin, next);
        EXPECT_GT(piece.end, piece.begin);
        next = piece.end;
    }
    EXPECT_EQ(next, METER_FRAME_SIZE);
    const double spreadMs =
        std::chrono::duration<double, std::milli>(pieces.back().at - pieces.front().at).count();
    EXPECT_GE(spreadMs, minSpreadMs);
}

TEST(PtyMeter, EveryDeliveryModeReturnsTheExactReply) {
    SimOptions instant, paced, chunked, chunkedWide;
    paced.delivery = SimDelivery::Paced;
    chunked.delivery = SimDelivery::Chunked;
    chunkedWide.delivery = SimDelivery::Chunked;
    chunkedWide.chunkBytes = 8;
    chunkedWide.chunkGapMs = 15;
    const DeliveryCase cases[] = {
        {"instant", instant, 0.0},
        {"paced", paced, 15.0},
        {"chunked", chunked, 0.0},
        {"chunked with wide gaps", chunkedWide, 45.0},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectScheduleSpread(c.options, c.minSpreadMs);
        PtyMeter meter(MeterImage::Demo(), c.options);
        ASSERT_TRUE(meter.Start());
        PtyClient client;
        ASSERT_TRUE(client.Open(meter.PortPath()));
        for (const MeterFrame& request : {RecordRequest(), MakeProbe(), MakeRequest(0x06, 4)}) {
            ASSERT_TRUE(client.Write(request));
            const TimedBytes got = client.Read(40, 2000);
            ASSERT_EQ(got.bytes, ExpectedReply(request));
            EXPECT_TRUE(client.ReadFor(30).bytes.empty()) << "nothing after the reply";
        }
    }
}

TEST(PtyMeter, PacedReplyKeepsTheLineTimes) {
    SimOptions options;
    options.delivery = SimDelivery::Paced;
    PtyMeter meter(MeterImage::Demo(), options);
    ASSERT_TRUE(meter.Start());
    PtyClient client;
    ASSERT_TRUE(client.Open(meter.PortPath()));
    for (int round = 0; round < 3; ++round) {
        const auto sent = TestClock::now();
        ASSERT_TRUE(client.Write(RecordRequest()));
        const TimedBytes got = client.Read(40, 2000);
        ASSERT_EQ(got.bytes, ExpectedReply(RecordRequest()));
        // First byte one request line time (20.83 ms) after the request, the whole reply one
        // more (41.67 ms in all); a loaded machine only makes them later, and the upper bounds
        // only catch a meter that forgot its reply.
        EXPECT_GE(MsBetween(sent, got.arrivals.front()), 19.5);
        EXPECT_LT(MsBetween(sent, got.arrivals.front()), 1000.0);
        EXPECT_GE(MsBetween(sent, got.arrivals.back()), 40.5);
        EXPECT_LT(MsBetween(sent, got.arrivals.back()), 1000.0);
        // Bytes do not come all at once: the middle byte is already halfway in time.
        EXPECT_GE(MsBetween(sent, got.arrivals[20]), 29.0);
    }
}

struct FaultCase {
    const char* name;
    SimFault fault;
    std::function<void(PtyMeter&, PtyClient&, const MeterFrame& request)> check;
};

void ExpectHeaderFault(PtyClient& client, const MeterFrame& request, bool bad0, bool bad1) {
    const TimedBytes got = client.Read(40, 2000);
    std::vector<uint8_t> expected = ExpectedReply(request);
    ASSERT_EQ(got.bytes.size(), 40u);
    EXPECT_EQ(got.bytes[0] != 0xAA, bad0);
    EXPECT_EQ(got.bytes[1] != request[1], bad1);
    EXPECT_TRUE(std::equal(expected.begin() + 2, expected.end(), got.bytes.begin() + 2));
}

const FaultCase FAULT_CASES[] = {
    {"silent", SimFault::Silent,
     [](PtyMeter&, PtyClient& client, const MeterFrame&) {
         EXPECT_TRUE(client.ReadFor(300).bytes.empty());
     }},
    {"echo", SimFault::Echo,
     [](PtyMeter&, PtyClient& client, const MeterFrame& request) {
         EXPECT_EQ(client.Read(40, 2000).bytes,
                   std::vector<uint8_t>(request.begin(), request.end()));
     }},
    {"bad header byte 0", SimFault::BadHeader0,
     [](PtyMeter&, PtyClient& client, const MeterFrame& request) {
         ExpectHeaderFault(client, request, true, false);
     }},
    {"bad header byte 1", SimFault::BadHeader1,
     [](PtyMeter&, PtyClient& client, const MeterFrame& request) {
         ExpectHeaderFault(client, request, false, true);
     }},
    {"bad header both", SimFault::BadHeaderBoth,
     [](PtyMeter&, PtyClient& client, const MeterFrame& request) {
         ExpectHeaderFault(client, request, true, true);
     }},
    {"short reply", SimFault::ShortReply,
     [](PtyMeter&, PtyClient& client, const MeterFrame& request) {
         const TimedBytes got = client.ReadFor(300);
         std::vector<uint8_t> expected = ExpectedReply(request);
         expected.resize(12);
         EXPECT_EQ(got.bytes, expected);
     }},
    {"garbage", SimFault::Garbage,
     [](PtyMeter&, PtyClient& client, const MeterFrame& request) {
         const TimedBytes first = client.Read(40, 2000);
         ASSERT_EQ(first.bytes.size(), 40u);
         EXPECT_NE(first.bytes[0], 0xAA);
         EXPECT_NE(first.bytes[1], request[1]);
         ASSERT_TRUE(client.Write(request));
         const TimedBytes second = client.Read(40, 2000);
         EXPECT_NE(first.bytes, second.bytes) << "a new garbage for each reply";
         // The same seed on a fresh meter gives the same bytes.
         PtyMeter twin(MeterImage::Demo(), [] {
             SimOptions o;
             o.fault = SimFault::Garbage;
             return o;
         }());
         ASSERT_TRUE(twin.Start());
         PtyClient other;
         ASSERT_TRUE(other.Open(twin.PortPath()));
         ASSERT_TRUE(other.Write(request));
         EXPECT_EQ(other.Read(40, 2000).bytes, first.bytes);
     }},
    {"slow first byte", SimFault::SlowFirstByte,
     [](PtyMeter&, PtyClient& client, const MeterFrame& request) {
         const auto sent = TestClock::now();
         const TimedBytes early = client.ReadFor(150);
         EXPECT_TRUE(early.bytes.empty());
         const TimedBytes got = client.Read(40, 2000);
         EXPECT_EQ(got.bytes, ExpectedReply(request));
         ASSERT_FALSE(got.arrivals.empty());
         EXPECT_GE(MsBetween(sent, got.arrivals.front()), 240.0);
     }},
    {"unplug after", SimFault::UnplugAfter,
     [](PtyMeter&, PtyClient& client, const MeterFrame&) {
         const TimedBytes got = client.ReadFor(2000);
         // The hang-up is what shows the device went: its path may already name another
         // pseudo-terminal of a test running beside this one.
         EXPECT_TRUE(got.hungUp);
         EXPECT_TRUE(got.bytes.empty());
     }},
    {"line error", SimFault::LineError,
     [](PtyMeter& meter, PtyClient& client, const MeterFrame&) {
         const TimedBytes got = client.ReadFor(2000);
         EXPECT_TRUE(got.hungUp);
         EXPECT_TRUE(got.bytes.empty());
         PtyClient again;
         // Hanging up a line needs privilege; without it the meter unplugs instead.
         EXPECT_EQ(again.Open(meter.PortPath()), geteuid() == 0);
     }},
    {"flood", SimFault::Flood,
     [](PtyMeter&, PtyClient& client, const MeterFrame&) {
         // Far more than replies would carry, and still coming after a pause in reading.
         const TimedBytes first = client.ReadFor(200);
         EXPECT_GT(first.bytes.size(), 100u * METER_FRAME_SIZE);
         std::this_thread::sleep_for(100ms);
         const TimedBytes later = client.ReadFor(100);
         EXPECT_GT(later.bytes.size(), 10u * METER_FRAME_SIZE);
         for (const std::vector<uint8_t>* bytes : {&first.bytes, &later.bytes}) {
             for (const uint8_t mark : {0xAA, 0x20, 0x23, 0x06, 0x07}) {
                 EXPECT_EQ(std::count(bytes->begin(), bytes->end(), mark), 0) << int(mark);
             }
         }
     }},
    {"unplug after reply", SimFault::UnplugAfterReply,
     [](PtyMeter&, PtyClient& client, const MeterFrame& request) {
         EXPECT_EQ(client.Read(40, 2000).bytes, ExpectedReply(request));
         const TimedBytes after = client.ReadFor(2000);
         EXPECT_TRUE(after.hungUp);
         EXPECT_TRUE(after.bytes.empty());
     }},
};

TEST(PtyMeter, EachFaultStartsAfterTheNormalRequests) {
    for (const FaultCase& c : FAULT_CASES) {
        SCOPED_TRACE(c.name);
        SimOptions options;
        options.fault = c.fault;
        options.faultAfter = 2;
        options.shortBytes = 12;
        options.slowFirstByteMs = 250;
        PtyMeter meter(MeterImage::Demo(), options);
        ASSERT_TRUE(meter.Start());
        PtyClient client;
        ASSERT_TRUE(client.Open(meter.PortPath()));
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(client.Write(MakeProbe()));
            ASSERT_EQ(client.Read(40, 2000).bytes, ExpectedReply(MakeProbe())) << "request " << i;
        }
        const MeterFrame request = RecordRequest();
        ASSERT_TRUE(client.Write(request));
        c.check(meter, client, request);
        EXPECT_EQ(meter.RequestLog().size(), c.fault == SimFault::Garbage ? 4u : 3u);
    }
}

// Waits until the meter holds this many bytes of a request begun: it has read them, or, for 0,
// dropped them as stale.
bool WaitForPartial(const PtyMeter& meter, int bytes) {
    const auto deadline = TestClock::now() + 10s;
    while (meter.PartialRequestBytes() != bytes) {
        if (TestClock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(PtyMeter, LogsWholeFramesOnlyAndCutsTheStreamAtStartMarks) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    PtyClient client;
    ASSERT_TRUE(client.Open(meter.PortPath()));

    // Noise before a start mark is dropped.
    const uint8_t noise[] = {0x00, 0x13, 0x55};
    ASSERT_TRUE(client.Write(noise, sizeof noise));
    ASSERT_TRUE(client.Write(MakeProbe()));
    EXPECT_EQ(client.Read(40, 2000).bytes, ExpectedReply(MakeProbe()));

    // A partial frame left alone goes stale and does not swallow the next request's bytes.
    const MeterFrame count = MakeRequest(0x20, 0x07FE, 0x02);
    ASSERT_TRUE(client.Write(count.data(), 17));
    ASSERT_TRUE(WaitForPartial(meter, 17));
    ASSERT_TRUE(WaitForPartial(meter, 0)) << "the partial frame was never dropped";
    const MeterFrame index = MakeRequest(0x23, 1770, 0x02);
    ASSERT_TRUE(client.Write(index));
    EXPECT_EQ(client.Read(40, 2000).bytes, ExpectedReply(index));

    // A frame split over two writes in quick succession is one request.
    ASSERT_TRUE(client.Write(count.data(), 23));
    ASSERT_TRUE(WaitForPartial(meter, 23));
    ASSERT_TRUE(client.Write(count.data() + 23, 17));
    EXPECT_EQ(client.Read(40, 2000).bytes, ExpectedReply(count));

    EXPECT_EQ(meter.RequestLog(), (std::vector<MeterFrame>{MakeProbe(), index, count}));
    meter.ClearLog();
    EXPECT_TRUE(meter.RequestLog().empty());
    ASSERT_TRUE(client.Write(index));
    EXPECT_EQ(client.Read(40, 2000).bytes.size(), 40u);
    EXPECT_EQ(meter.RequestLog(), (std::vector<MeterFrame>{index}));
}

TEST(PtyMeter, ThresholdWriteReachesTheImage) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    PtyClient client;
    ASSERT_TRUE(client.Open(meter.PortPath()));
    MeterFrame write = MakeRequest(0x07, 9);
    const float limits[9] = {0.01f, 0.02f, 0.5f, 0.01f, 0.02f, 0.5f, 0.03f, 0.06f, 1.25f};
    std::memcpy(&write[4], limits, sizeof limits);
    ASSERT_TRUE(client.Write(write));
    const TimedBytes ack = client.Read(40, 2000);
    ASSERT_EQ(ack.bytes.size(), 40u);
    EXPECT_NE(ack.bytes[0], 0);
    EXPECT_EQ(meter.ImageSnapshot().thresholds[9][8], 1.25f);
    ASSERT_TRUE(client.Write(MakeRequest(0x06, 9)));
    const TimedBytes read = client.Read(40, 2000);
    ASSERT_EQ(read.bytes.size(), 40u);
    EXPECT_EQ(0, std::memcmp(&read.bytes[4], limits, sizeof limits));
}

termios LineSettings(int fd) {
    termios t{};
    tcgetattr(fd, &t);
    return t;
}

TEST(PtyMeter, LineIsRawAtFirstOpenAndAfterAReopen) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    // A first user that leaves the line cooked when it goes.
    int fd = open(meter.PortPath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios t = LineSettings(fd);
    EXPECT_EQ(t.c_lflag & (ECHO | ICANON), 0u) << "raw before anyone opened the line";
    t.c_lflag |= ECHO | ICANON | ISIG;
    t.c_oflag |= OPOST | ONLCR;
    t.c_iflag |= ICRNL;
    ASSERT_EQ(tcsetattr(fd, TCSANOW, &t), 0);
    close(fd);

    std::this_thread::sleep_for(50ms);
    fd = open(meter.PortPath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    std::this_thread::sleep_for(100ms);
    const termios again = LineSettings(fd);
    close(fd);
    EXPECT_EQ(again.c_lflag & (ECHO | ICANON | ISIG), 0u);
    EXPECT_EQ(again.c_oflag & OPOST, 0u);
    EXPECT_EQ(again.c_iflag & ICRNL, 0u);

    // A request with CR and LF bytes in it comes through untouched, and only the reply returns.
    PtyClient client;
    ASSERT_TRUE(client.Open(meter.PortPath()));
    const MeterFrame request = MakeRequest(0x20, 0x0A0D, 0x20);
    ASSERT_TRUE(client.Write(request));
    EXPECT_EQ(client.Read(40, 2000).bytes, ExpectedReply(request));
    EXPECT_TRUE(client.ReadFor(50).bytes.empty());
}

TEST(PtyMeter, ServesAgainAfterTheLineWasClosedAndIdlesWithoutSpinning) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        PtyClient client;
        ASSERT_TRUE(client.Open(meter.PortPath()));
        ASSERT_TRUE(client.Write(MakeProbe()));
        EXPECT_EQ(client.Read(40, 2000).bytes, ExpectedReply(MakeProbe()));
    }
    // Nobody holds the line now: the master reports a hang-up that must not keep a core busy.
    timespec before{}, after{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    std::this_thread::sleep_for(400ms);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    const double cpuMs =
        (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6;
    EXPECT_LT(cpuMs, 150.0);
    PtyClient client;
    ASSERT_TRUE(client.Open(meter.PortPath()));
    ASSERT_TRUE(client.Write(MakeProbe()));
    EXPECT_EQ(client.Read(40, 2000).bytes, ExpectedReply(MakeProbe()));
}

TEST(PtyMeter, UnplugHangsUpTheReaderAtOnce) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    PtyClient client;
    ASSERT_TRUE(client.Open(meter.PortPath()));
    std::thread unplugger([&meter] {
        std::this_thread::sleep_for(100ms);
        meter.Unplug();
    });
    const auto start = TestClock::now();
    const TimedBytes got = client.ReadFor(3000);
    unplugger.join();
    EXPECT_TRUE(got.hungUp);
    EXPECT_LT(MsBetween(start, TestClock::now()), 1000.0);
    meter.Unplug();  // twice is harmless
}

TEST(PtyMeter, StopIsPromptEvenInTheMiddleOfAReply) {
    SimOptions options;
    options.fault = SimFault::SlowFirstByte;
    options.slowFirstByteMs = 5000;
    auto meter = std::make_unique<PtyMeter>(MeterImage::Demo(), options);
    ASSERT_TRUE(meter->Start());
    const std::string path = meter->PortPath();
    PtyClient client;
    ASSERT_TRUE(client.Open(path));
    ASSERT_TRUE(client.Write(MakeProbe()));
    std::this_thread::sleep_for(100ms);
    const auto start = TestClock::now();
    meter->Stop();
    EXPECT_LT(MsBetween(start, TestClock::now()), 500.0);
    EXPECT_TRUE(client.ReadFor(1000).hungUp);
    const auto destroyStart = TestClock::now();
    meter.reset();
    EXPECT_LT(MsBetween(destroyStart, TestClock::now()), 500.0);

    // A meter nobody ever talked to goes as promptly.
    const auto idleStart = TestClock::now();
    {
        PtyMeter idle;
        ASSERT_TRUE(idle.Start());
    }
    EXPECT_LT(MsBetween(idleStart, TestClock::now()), 500.0);
}

}  // namespace
