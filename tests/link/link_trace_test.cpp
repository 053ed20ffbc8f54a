// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link trace as a file: what real links on pseudo-terminals write into it while they talk to
// the simulated meter, line by line.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "link/link_trace.h"
#include "link/link_trace_reader.h"
#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "sim/meter_engine.h"
#include "sim/pty_meter.h"
#include "tests/link/raw_pty.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

constexpr int REPLY_WAIT_MS = 200;

// One line of the file as the format defines it, read with a pattern of the test's own.
struct TraceEntry {
    double timeMs;
    std::string port;
    std::string event;  // everything after the port
};

std::string Hex(const uint8_t* bytes, size_t count) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += i == 0 ? "" : " ";
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::string Hex(const MeterFrame& frame) {
    return Hex(frame.data(), frame.size());
}

std::vector<uint8_t> Unhex(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The entries of the file after its format line; a line that breaks the pattern fails the test.
std::vector<TraceEntry> ReadEntries(const std::string& path) {
    static const std::regex pattern(R"(^(\d+\.\d{3}) (\S+) (\S.*)$)");
    std::vector<TraceEntry> entries;
    std::istringstream text(ReadFile(path));
    std::string line;
    std::getline(text, line);
    EXPECT_EQ(line, "# Lumaro link trace, format 1");
    double last = 0;
    while (std::getline(text, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, pattern)) {
            ADD_FAILURE() << "not a trace line: " << line;
            continue;
        }
        const double time = std::stod(match[1]);
        EXPECT_GE(time, last) << line;
        last = time;
        entries.push_back({time, match[2], match[3]});
    }
    return entries;
}

// The events of one port, in order.
std::vector<std::string> EventsOf(const std::vector<TraceEntry>& entries, const std::string& port) {
    std::vector<std::string> events;
    for (const TraceEntry& entry : entries) {
        if (entry.port == port) {
            events.push_back(entry.event);
        }
    }
    return events;
}

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

class LinkTraceTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_dir.Ok()); }

    // A fresh trace file for each case: pseudo-terminal paths come back from one case to the next.
    std::shared_ptr<LinkTrace> NewTrace(
        const std::string& name, std::chrono::milliseconds writeBound = LINK_TRACE_WRITE_BOUND) {
        std::string error;
        auto trace = LinkTrace::Open(
            m_dir.File(name + ".trace"),
            [this](const std::string& failure) {
                std::lock_guard<std::mutex> lock(m_failuresMutex);
                m_failures.push_back(failure);
            },
            &error, writeBound);
        EXPECT_TRUE(trace) << error;
        return trace;
    }
    static std::vector<TraceEntry> Entries(LinkTrace& trace) {
        trace.Flush();
        return ReadEntries(trace.Path());
    }
    std::vector<std::string> Failures() {
        std::lock_guard<std::mutex> lock(m_failuresMutex);
        return m_failures;
    }

    TempFolder m_dir;
    std::mutex m_failuresMutex;
    std::vector<std::string> m_failures;
};

// A reply the program reads in pieces is traced piece by piece, and the pieces are the reply.
TEST_F(LinkTraceTest, AnExchangeIsTracedAsWrittenAndAsRead) {
    for (const SimDelivery delivery : {SimDelivery::Instant, SimDelivery::Chunked}) {
        const char* name = delivery == SimDelivery::Instant ? "instant" : "chunked";
        SCOPED_TRACE(name);
        const std::shared_ptr<LinkTrace> trace = NewTrace(name);
        ASSERT_TRUE(trace);
        SimOptions options;
        options.delivery = delivery;
        PtyMeter meter(MeterImage::Demo(), options);
        ASSERT_TRUE(meter.Start());
        const MeterFrame request = BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT);
        MeterFrame reply{};
        {
            MeterLink link;
            link.SetTrace(trace);
            ASSERT_TRUE(link.OpenPort(meter.PortPath()));
            ASSERT_EQ(link.SendFrame(request.data()), SendResult::Answered);
            ASSERT_EQ(link.ReadReply(reply.data(), REPLY_WAIT_MS), METER_FRAME_SIZE);
        }
        MeterEngine engine(MeterImage::Demo());
        EXPECT_EQ(reply, *engine.Answer(request));

        const std::vector<std::string> events = EventsOf(Entries(*trace), meter.PortPath());
        ASSERT_GE(events.size(), 5u);
        EXPECT_EQ(events[0], "open");
        EXPECT_EQ(events[1], "purge");
        EXPECT_EQ(events[2], "> " + Hex(request));
        std::vector<uint8_t> read;
        size_t i = 3;
        for (; i < events.size() && events[i].rfind("< ", 0) == 0; ++i) {
            const std::vector<uint8_t> chunk = Unhex(events[i].substr(2));
            read.insert(read.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(read, std::vector<uint8_t>(reply.begin(), reply.end()));
        ASSERT_EQ(i + 1, events.size()) << "nothing but the reply after the request";
        EXPECT_EQ(events[i], "close");
    }
}

// Each port the probe tries gets its verdict; the probe's own link writes into the trace of the
// link OpenMeter opens, which then opens the meter's port.
TEST_F(LinkTraceTest, TheProbeTellsWhatItMadeOfEachPort) {
    RawPty silent;
    SimOptions echo;
    echo.fault = SimFault::Echo;
    PtyMeter loopBack(MeterImage{}, echo);
    PtyMeter held;
    PtyMeter meter;
    ASSERT_TRUE(silent.Ok() && loopBack.Start() && held.Start() && meter.Start());
    MeterLink holder;
    ASSERT_TRUE(holder.OpenPort(held.PortPath()));
    const std::string missing = m_dir.File("no such port");

    const std::shared_ptr<LinkTrace> trace = NewTrace("probe");
    ASSERT_TRUE(trace);
    MeterLink link;
    link.SetTrace(trace);
    ASSERT_TRUE(OpenMeter(link, FixedSerialPorts({silent.Path(), missing, held.PortPath(),
                                                  loopBack.PortPath(), meter.PortPath()})));

    const std::vector<TraceEntry> entries = Entries(*trace);
    std::vector<std::pair<std::string, std::string>> verdicts;
    for (const TraceEntry& entry : entries) {
        if (entry.event.rfind("probe ", 0) == 0) {
            verdicts.emplace_back(entry.port, entry.event.substr(6));
        }
    }
    const std::string escapedMissing = m_dir.File("no%20such%20port");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {silent.Path(), "no answer"},       {escapedMissing, "missing"}, {held.PortPath(), "busy"},
        {loopBack.PortPath(), "loop-back"}, {meter.PortPath(), "meter"},
    };
    EXPECT_EQ(verdicts, expected);

    const MeterFrame probe = BuildProbeRequest();
    EXPECT_EQ(
        EventsOf(entries, silent.Path()),
        (std::vector<std::string>{"open", "purge", "> " + Hex(probe), "probe no answer", "close"}));
    EXPECT_EQ(EventsOf(entries, escapedMissing),
              (std::vector<std::string>{"open-failed missing", "probe missing"}));
    EXPECT_EQ(EventsOf(entries, held.PortPath()),
              (std::vector<std::string>{"open-failed busy", "probe busy"}));
    const std::vector<std::string> onMeter = EventsOf(entries, meter.PortPath());
    ASSERT_GE(onMeter.size(), 3u);
    EXPECT_EQ(onMeter[onMeter.size() - 3], "probe meter");
    EXPECT_EQ(onMeter[onMeter.size() - 2], "close") << "the probe's link let the port go";
    EXPECT_EQ(onMeter.back(), "open") << "the page's link took it";
}

// A line that fails, and a meter that never answers, each get a line of their own; a hang-up is
// traced once however often the link runs into it afterwards (ReadReply looks again and again).
TEST_F(LinkTraceTest, HangUpAndTimeOutAreLinesOfTheirOwn) {
    struct Case {
        const char* name;
        SimFault fault;
        const char* expected;
    };
    const Case cases[] = {
        {"unplugged", SimFault::UnplugAfter, "hangup"},
        {"silent", SimFault::Silent, "timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<LinkTrace> trace = NewTrace(c.name);
        ASSERT_TRUE(trace);
        SimOptions options;
        options.fault = c.fault;
        PtyMeter meter(MeterImage::Demo(), options);
        ASSERT_TRUE(meter.Start());
        const MeterFrame request = BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT);
        {
            MeterLink link;
            link.SetTrace(trace);
            ASSERT_TRUE(link.OpenPort(meter.PortPath()));
            EXPECT_EQ(link.SendFrame(request.data()), SendResult::NoAnswer);
            MeterFrame reply{};
            EXPECT_EQ(link.ReadReply(reply.data(), REPLY_WAIT_MS), 0);
        }
        EXPECT_EQ(
            EventsOf(Entries(*trace), meter.PortPath()),
            (std::vector<std::string>{"open", "purge", "> " + Hex(request), c.expected, "close"}));
    }
}

// The watcher's own limit, shortened here so that the test need not sit through ten seconds.
TEST_F(LinkTraceTest, AWatcherThatWaitedInVainIsTraced) {
    const std::shared_ptr<LinkTrace> trace = NewTrace("watcher");
    ASSERT_TRUE(trace);
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    MeterLink link;
    link.SetTrace(trace);
    LinkTiming timing;
    timing.watchTimeoutMs = 100;
    link.SetTiming(timing);
    ASSERT_TRUE(link.OpenPort(meter.PortPath()));
    const MeterFrame request = BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT);
    ASSERT_EQ(link.SendFrame(request.data()), SendResult::Answered);
    auto watcherGaveUp = [&] {
        return Count(EventsOf(Entries(*trace), meter.PortPath()), "watcher-timeout") == 1;
    };
    for (int i = 0; i < 100 && !watcherGaveUp(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(watcherGaveUp());
}

// Two pages' links on two threads, and their watchers, write into one trace at once.
TEST_F(LinkTraceTest, LinksOnSeveralThreadsShareOneTrace) {
    constexpr int EXCHANGES = 40;
    const std::shared_ptr<LinkTrace> trace = NewTrace("threads");
    ASSERT_TRUE(trace);
    PtyMeter first(MeterImage::Demo());
    PtyMeter second(MeterImage::Demo());
    ASSERT_TRUE(first.Start() && second.Start());
    auto talk = [&trace](const std::string& port, uint8_t set) {
        MeterLink link;
        link.SetTrace(trace);
        ASSERT_TRUE(link.OpenPort(port));
        const MeterFrame request = BuildReadThresholdSet(set);
        for (int i = 0; i < EXCHANGES; ++i) {
            MeterFrame reply{};
            ASSERT_EQ(link.SendFrame(request.data()), SendResult::Answered);
            ASSERT_EQ(link.ReadReply(reply.data(), REPLY_WAIT_MS), METER_FRAME_SIZE);
        }
    };
    std::thread a(talk, first.PortPath(), 1);
    std::thread b(talk, second.PortPath(), 2);
    a.join();
    b.join();

    trace->Flush();
    const LinkTraceParse parse = ParseLinkTrace(ReadFile(trace->Path()));
    ASSERT_EQ(parse.error, "");
    for (const auto& [port, set] : {std::pair{first.PortPath(), 1}, {second.PortPath(), 2}}) {
        const MeterFrame request = BuildReadThresholdSet(static_cast<uint8_t>(set));
        int written = 0;
        size_t read = 0;
        for (const LinkTraceLine& line : parse.lines) {
            if (line.port != port) {
                continue;
            }
            if (line.kind == LinkTraceKind::Written) {
                EXPECT_EQ(line.bytes, std::vector<uint8_t>(request.begin(), request.end()));
                ++written;
            } else if (line.kind == LinkTraceKind::Read) {
                read += line.bytes.size();
            }
        }
        EXPECT_EQ(written, EXCHANGES) << port;
        EXPECT_EQ(read, static_cast<size_t>(EXCHANGES * METER_FRAME_SIZE)) << port;
    }
}

// A reader that goes away mid-run: the failure is told once, the links go on, the file stops.
TEST_F(LinkTraceTest, AFileThatFailsLaterIsToldOnceAndTheExchangesGoOn) {
    const std::string fifo = m_dir.File("fifo.trace");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const std::shared_ptr<LinkTrace> trace = NewTrace("fifo");
    ASSERT_TRUE(trace);
    char header[64] = {};
    EXPECT_GT(::read(reader, header, sizeof header - 1), 0);
    EXPECT_EQ(std::string(header), "# Lumaro link trace, format 1\n");
    ::close(reader);

    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    MeterLink link;
    link.SetTrace(trace);
    ASSERT_TRUE(link.OpenPort(meter.PortPath()));
    const MeterFrame request = BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT);
    for (int i = 0; i < 5; ++i) {
        MeterFrame reply{};
        ASSERT_EQ(link.SendFrame(request.data()), SendResult::Answered);
        ASSERT_EQ(link.ReadReply(reply.data(), REPLY_WAIT_MS), METER_FRAME_SIZE);
        trace->Flush();
    }
    EXPECT_TRUE(trace->Failed());
    const std::vector<std::string> failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Broken pipe"), std::string::npos) << failures[0];
}

// A file that takes nothing for a while (a pipe no one reads): what waits for it stays bounded,
// the lines beyond are dropped and counted, and what is written stays a well-formed trace.
TEST_F(LinkTraceTest, AFileThatFallsBehindLosesLinesAndSaysHowMany) {
    const size_t lines = 2 * LINK_TRACE_PENDING_LIMIT / 100;  // each line is longer than that
    const std::string fifo = m_dir.File("stuck.trace");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Longer than filling the queue takes on any build: this is about the lines lost, not the
    // bound on the wait.
    std::shared_ptr<LinkTrace> trace = NewTrace("stuck", std::chrono::minutes(10));
    ASSERT_TRUE(trace);
    const MeterFrame frame = BuildProbeRequest();
    for (size_t i = 0; i < lines; ++i) {
        trace->Written("/dev/ttyUSB0", frame.data(), METER_FRAME_SIZE);
    }

    std::string text;
    std::thread drain([&] {
        ::fcntl(reader, F_SETFL, 0);
        char buffer[65536];
        ssize_t n = 0;
        while ((n = ::read(reader, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(n));
        }
    });
    trace->Flush();
    trace->Event("/dev/ttyUSB0", LinkTraceKind::Close);
    trace.reset();  // closes the file: the drain sees its end
    drain.join();
    ::close(reader);

    const LinkTraceParse parse = ParseLinkTrace(text);
    ASSERT_EQ(parse.error, "");
    // Each time the file catches up, a comment counts the lines lost before.
    size_t lost = 0;
    std::istringstream comments(text);
    std::string line;
    while (std::getline(comments, line)) {
        unsigned long count = 0;
        if (std::sscanf(line.c_str(), "# %lu lines lost: the file fell behind", &count) == 1) {
            lost += count;
        }
    }
    EXPECT_GT(lost, 0u);
    EXPECT_EQ(parse.lines.size() - 1 + lost, lines);
    // One batch in the stuck write, one waiting; the rest was never held.
    EXPECT_LE(text.size(), 2 * LINK_TRACE_PENDING_LIMIT + 1024);
    EXPECT_EQ(parse.lines.back().kind, LinkTraceKind::Close) << "the trace goes on after the loss";
}

// A file that takes nothing (a pipe whose reader never reads) holds no wait of the program: the
// writer gives the trace up after its bound and says so, and closing the trace gives up a write
// that would block at once, however long the bound.
TEST_F(LinkTraceTest, AFileThatTakesNothingHoldsNoWait) {
    struct Case {
        const char* name;
        std::chrono::milliseconds bound;
        bool closeAtOnce;  // close the trace instead of waiting for its lines
        const char* told;
    };
    const Case cases[] = {
        {"flush", std::chrono::milliseconds(300), false, "writing blocked for more than 300 ms"},
        {"close", std::chrono::minutes(10), true,
         "the program ended before the file took the rest"},
    };
    const MeterFrame frame = BuildProbeRequest();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_failures.clear();
        const std::string fifo = m_dir.File(std::string(c.name) + ".trace");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        std::shared_ptr<LinkTrace> trace = NewTrace(c.name, c.bound);
        ASSERT_TRUE(trace);
        // Far more than a pipe holds.
        for (int i = 0; i < 4000; ++i) {
            trace->Written("/dev/ttyUSB0", frame.data(), METER_FRAME_SIZE);
        }
        auto waited = std::async(std::launch::async, [&trace, &c] {
            if (c.closeAtOnce) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the write blocks
                trace.reset();
            } else {
                trace->Flush();
            }
        });
        const bool ended = waited.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        EXPECT_TRUE(ended) << "the wait outlasted the bound";
        ::close(reader);  // a blocked write ends with a broken pipe
        waited.get();
        if (trace) {
            EXPECT_TRUE(trace->Failed());
            trace.reset();
        }
        const std::vector<std::string> failures = Failures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0], c.told);
    }
}

// The trace is the user's file like any other: the umask decides who may read it.
TEST(LinkTraceFile, IsCreatedWithTheUsersUmask) {
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        const mode_t before = ::umask(mask);
        std::string error;
        const std::string path = dir.File("umask" + std::to_string(mask));
        const bool opened = LinkTrace::Open(path, nullptr, &error) != nullptr;
        ::umask(before);
        ASSERT_TRUE(opened) << error;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    }
}

}  // namespace
