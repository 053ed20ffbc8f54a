// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replaying meter: which reply it takes from a trace for each request, how it refuses a trace
// that is not one, and how it answers on its pseudo-terminal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "sim/pty_meter.h"
#include "sim/trace_replay.h"
#include "tests/sim/pty_client.h"

namespace {

// Builds link traces as text, parses them with TraceReplay::FromText and checks which recorded
// reply each request gets back. TraceText writes well-formed traces and MeterSession uses it for
// one session that several tests share, with a different fill byte in almost every reply so that a
// wrong pick shows. A replay has state: every Answer uses up one occurrence of its request, so the
// order of calls within a test matters and each test parses a replay of its own. The last test
// puts the same session behind a PtyMeter and asks over the pseudo-terminal.
constexpr int READ_MS = 1000;
// Silence can only be shown by waiting, so this is kept shorter than the limit for replies that do
// come.
constexpr int SILENCE_MS = 300;

// Puts a space before every byte, so 0xA1 becomes " A1" and a caller can append the result
// straight to ">" or "<". The digits are upper case because the parser refuses lower case.
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t b : bytes) {
        text += ' ';
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

// Takes the half-open range from begin to end without checking it: 0 to 30 and 30 to 40 split a
// frame into two pieces with no byte lost or doubled.
std::vector<uint8_t> Bytes(const MeterFrame& frame, size_t begin = 0, size_t end = 40) {
    return std::vector<uint8_t>(frame.begin() + begin, frame.begin() + end);
}

std::vector<uint8_t> Filled(size_t count, uint8_t value) {
    return std::vector<uint8_t>(count, value);
}

// A trace as the program writes it: the format line, then one event a line with rising times.
class TraceText {
  public:
    TraceText& Line(const std::string& port, const std::string& event) {
        char time[32];
        // The milliseconds are padded to three digits, as the format demands: the fourteenth event
        // comes at 13 * 1234 = 16042 ms and is written as 16.042, not 16.42.
        std::snprintf(time, sizeof time, "%d.%03d ", m_ms / 1000, m_ms % 1000);
        m_text += time + port + " " + event + "\n";
        // Any positive step would do; it keeps the times rising, since a time that goes back is
        // refused.
        m_ms += 1234;
        return *this;
    }
    TraceText& Wrote(const std::string& port, const std::vector<uint8_t>& bytes) {
        return Line(port, ">" + Hex(bytes));
    }
    TraceText& Read(const std::string& port, const std::vector<uint8_t>& bytes) {
        return Line(port, "<" + Hex(bytes));
    }
    std::string Text() const { return "# Lumaro link trace, format 1\n" + m_text; }

  private:
    std::string m_text;
    int m_ms = 0;
};

const std::string OTHER = "/dev/ttyUSB0";
const std::string METER = "/dev/ttyUSB1";

MeterFrame Request(uint8_t command, uint8_t field) {
    MeterFrame frame{};
    frame[0] = 0xAA;
    frame[1] = command;
    frame[2] = field;
    return frame;
}

// A session with the meter on the second port: the probe's miss on the first port, two answers
// to one request, a time-out, a late reply drained afterwards, a request written in two pieces
// and answered in two chunks, a short reply, and a request on the other port later on.
TraceText MeterSession() {
    const MeterFrame probe = MakeProbe();
    MeterFrame probeReply = probe;
    // Byte 5 is 0x01 in the probe, so clearing it makes the reply differ from the request.
    probeReply[5] = 0x00;
    const MeterFrame r1 = Request(0x06, 1);
    const MeterFrame r2 = Request(0x06, 2);
    const MeterFrame r3 = Request(0x06, 3);
    TraceText trace;
    trace.Line(OTHER, "open").Line(OTHER, "purge").Wrote(OTHER, Bytes(probe));
    // This verdict rules the first port out, so neither its 0x11 bytes nor anything else on it may
    // be replayed.
    trace.Read(OTHER, Filled(40, 0x11)).Line(OTHER, "probe not the meter").Line(OTHER, "close");
    trace.Line(METER, "open").Line(METER, "purge").Wrote(METER, Bytes(probe));
    // The verdict "probe meter" is what marks this port as the meter's.
    trace.Read(METER, Bytes(probeReply)).Line(METER, "probe meter").Line(METER, "close");
    trace.Line(METER, "open");
    trace.Line(METER, "purge").Wrote(METER, Bytes(r1));
    trace.Read(METER, Filled(40, 0xA1));
    // The same request again with another answer: the first Answer for r1 must give 0xA1 and the
    // second 0xB1.
    trace.Line(METER, "purge").Wrote(METER, Bytes(r1));
    trace.Read(METER, Filled(40, 0xB1));
    trace.Line(METER, "purge").Wrote(METER, Bytes(r2)).Line(METER, "timeout");
    trace.Read(METER, Filled(40, 0xC2));  // the next request's drain
    trace.Line(METER, "purge").Wrote(METER, Bytes(r3, 0, 30));
    // A purge stands between the two pieces as well, so a purge alone must not be taken as the
    // start of a new request.
    trace.Line(METER, "purge").Wrote(METER, Bytes(r3, 30, 40));
    trace.Read(METER, Filled(16, 0xD3)).Read(METER, Filled(24, 0xE3));
    trace.Line(METER, "purge").Wrote(METER, Bytes(r2)).Read(METER, Filled(20, 0xF2));
    trace.Line(METER, "hangup").Line(METER, "close");
    // Back on the port that is not the meter's: r1 occurs a third time in the trace, but must not
    // count as a third occurrence for the replay.
    trace.Line(OTHER, "open").Line(OTHER, "purge").Wrote(OTHER, Bytes(r1));
    trace.Read(OTHER, Filled(40, 0x99)).Line(OTHER, "close");
    return trace;
}

std::optional<TraceReplay> Replay(const std::string& text) {
    std::string error;
    std::optional<TraceReplay> replay = TraceReplay::FromText(text, &error);
    // A failed EXPECT lets the function go on and return the empty optional, which an ASSERT
    // cannot do in a function with a return value. Callers therefore check the result before using
    // it.
    EXPECT_TRUE(replay) << error;
    return replay;
}

TEST(TraceReplay, TheNthRequestGetsTheReplyToItsNthOccurrence) {
    std::optional<TraceReplay> replay = Replay(MeterSession().Text());
    ASSERT_TRUE(replay);
    // On the meter's port: the probe, r1 twice, r2 twice, and r3 once although it was written in
    // two pieces. The probe and r1 on the other port are left out.
    EXPECT_EQ(replay->TracedRequests(), 6);
    MeterFrame probeReply = MakeProbe();
    probeReply[5] = 0x00;
    struct Step {
        const char* what;
        MeterFrame request;
        std::vector<uint8_t> reply;
    };
    // Occurrences are counted per request, not by place in the trace: r2 is asked for twice before
    // r3, although the trace has r3 between the two.
    const Step steps[] = {
        {"the probe as the meter's port saw it", MakeProbe(), Bytes(probeReply)},
        {"no second probe in the trace", MakeProbe(), {}},
        {"first read of set 1", Request(0x06, 1), Filled(40, 0xA1)},
        {"second read of set 1", Request(0x06, 1), Filled(40, 0xB1)},
        {"the other port's answer is not the meter's", Request(0x06, 1), {}},
        {"timed out: the drained bytes came too late", Request(0x06, 2), {}},
        {"short, after the time-out", Request(0x06, 2), Filled(20, 0xF2)},
        {"written in two pieces, read in two chunks", Request(0x06, 3),
         [] {
             std::vector<uint8_t> joined = Filled(16, 0xD3);
             const std::vector<uint8_t> rest = Filled(24, 0xE3);
             joined.insert(joined.end(), rest.begin(), rest.end());
             return joined;
         }()},
        {"a request the trace never had", Request(0x06, 9), {}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(replay->Answer(step.request), step.reply) << step.what;
    }
}

TEST(TraceReplay, AMalformedTraceIsRefusedWithTheLineThatIsWrong) {
    const std::string header = "# Lumaro link trace, format 1\n";
    // A valid second line that names the meter's port, so the line under test is number 3 and a
    // missing meter cannot be the cause of the error.
    const std::string probe = "1.000 /dev/ttyUSB1 probe meter\n";
    struct Case {
        std::string text;
        std::string error;
    };
    // Every faulty line ends in a line feed. Without it, the last line would count as torn and be
    // left out instead of refused.
    const Case cases[] = {
        {"", "empty: not a link trace"},
        {"1.000 /dev/ttyUSB1 open\n", "line 1: not a link trace"},
        {header + "1.5 /dev/ttyUSB1 open\n",
         "line 2: the time is not milliseconds with three decimals: 1.5 /dev/ttyUSB1 open"},
        {header + probe + "2.000 /dev/ttyUSB1 frobnicate\n",
         "line 3: unknown event: 2.000 /dev/ttyUSB1 frobnicate"},
        {header + probe + "2.000 /dev/ttyUSB1 > AA 2G\n",
         "line 3: the bytes are not two hex digits each, one space apart: "
         "2.000 /dev/ttyUSB1 > AA 2G"},
        {header + probe + "2.000 /dev/ttyUSB1 <\n", "line 3: the bytes are not"},
        {header + probe + "2.000 /dev/ttyUSB1 > aa 20\n", "line 3: the bytes are not"},
        {header + probe + "0.500 /dev/ttyUSB1 close\n",
         "line 3: the time goes back: 0.500 /dev/ttyUSB1 close"},
        {header + probe + "2.000 /dev/ttyUSB1 probe perhaps\n", "line 3: unknown probe verdict"},
        {header + probe + "2.000 /dev/ttyUSB1 open-failed\n",
         "line 3: unknown reason the open failed"},
        {header + probe + "2.000 /dev/ttyUSB1 close now\n",
         "line 3: this event takes nothing after it"},
        {header + probe + "2.000 /dev/tty%4 close\n", "line 3: the port is not a device path"},
        {header + probe + "2.000 /dev/ttyUSB1\n", "line 3: not TIME PORT EVENT"},
        // A torn line anywhere but at the end is a line like any other that breaks the format.
        {header + probe + "2.000 /dev/ttyUSB1 > AA 2\n3.000 /dev/ttyUSB1 close\n",
         "line 3: the bytes are not two hex digits each, one space apart: 2.000 /dev/ttyUSB1 > AA "
         "2"},
        {header + probe + "2.0\n3.000 /dev/ttyUSB1 close\n", "line 3: not TIME PORT EVENT"},
        {header + probe + "2.000 /dev/ttyUSB1 > AA 20 \n", "line 3: the bytes are not"},
        {header + "1.000 /dev/ttyUSB1 probe no answer\n", "no probe in the trace found the meter"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TraceReplay::FromText(c.text, &error)) << c.text;
        // rfind with position 0 matches only at the start of the message, so a case may give just
        // the beginning of the error it expects.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
    }
}

// A trace cut off by a full disk or a kill ends in a torn line: replayed up to the line before,
// with a note that says so; whatever the torn line held is left out.
TEST(TraceReplay, ATornLastLineIsLeftOutAndTold) {
    const MeterFrame r1 = Request(0x06, 1);
    const std::string whole = MeterSession().Text();
    // Every line of the whole trace ends in a line feed, so this count is also the number of its
    // last line.
    const int lines = static_cast<int>(std::count(whole.begin(), whole.end(), '\n'));
    // Up to the first request for set 1; the torn line would have been its reply.
    const std::string session =
        whole.substr(0, whole.find('\n', whole.find(">" + Hex(Bytes(r1)))) + 1);
    const int kept = static_cast<int>(std::count(session.begin(), session.end(), '\n'));
    // At 99 seconds this is later than any time in the session, so the line cannot be refused for
    // going back in time.
    const std::string reply = "99.000 " + METER + " <" + Hex(Filled(40, 0xA1));
    struct Case {
        const char* name;
        std::string text;
        int torn;
        std::vector<uint8_t> replyToR1;
    };
    // Taking 6 characters off the reply removes two whole bytes and leaves 38 well-formed ones, so
    // only the missing line feed shows that it is torn. Taking off one character splits the last
    // pair. The final case loses nothing but the line feed of the closing event, so r1 still has
    // its reply.
    const Case cases[] = {
        {"a whole trace, no note", whole, 0, Filled(40, 0xA1)},
        {"cut in its time", session + "99.0", kept + 1, {}},
        {"cut in its port", session + "99.000 /dev/tty", kept + 1, {}},
        {"cut in its bytes", session + reply.substr(0, reply.size() - 6), kept + 1, {}},
        {"cut in a hex pair", session + reply.substr(0, reply.size() - 1), kept + 1, {}},
        {"only its line feed missing", whole.substr(0, whole.size() - 1), lines, Filled(40, 0xA1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<TraceReplay> replay = Replay(c.text);
        ASSERT_TRUE(replay);
        if (c.torn == 0) {
            EXPECT_EQ(replay->Note(), "");
        } else {
            EXPECT_EQ(replay->Note(), "line " + std::to_string(c.torn) +
                                          " is torn (the trace was cut off while it was written): "
                                          "replayed up to line " +
                                          std::to_string(c.torn - 1));
        }
        MeterFrame probeReply = MakeProbe();
        probeReply[5] = 0x00;
        // What came before the torn line must still be replayed, so the probe is answered in every
        // case.
        EXPECT_EQ(replay->Answer(MakeProbe()), Bytes(probeReply));
        EXPECT_EQ(replay->Answer(r1), c.replyToR1);
    }
}

TEST(TraceReplay, CommentsAndEscapedPortsAreRead) {
    // A space separates the fields of a line, so a port with a space in its path is written with
    // %20. The second line starts with # and has no time or port; it must be skipped, not refused.
    const std::string text =
        "# Lumaro link trace, format 1\n"
        "# 3 lines lost: the file fell behind\n"
        "1.000 /tmp/my%20meter probe meter\n"
        "2.000 /tmp/my%20meter open\n"
        "3.000 /tmp/my%20meter >" +
        Hex(Bytes(MakeProbe())) + "\n4.000 /tmp/my%20meter <" + Hex(Filled(40, 0x42)) + "\n";
    std::optional<TraceReplay> replay = Replay(text);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->Answer(MakeProbe()), Filled(40, 0x42));
}

// The replay behind a real pseudo-terminal, as lumaro-metersim --replay serves it.
TEST(TraceReplay, ThePtyMeterAnswersFromTheTrace) {
    // Each round parses the trace anew, because the replay is moved into the meter and its
    // occurrences are used up there.
    for (const SimDelivery delivery : {SimDelivery::Instant, SimDelivery::Chunked}) {
        SCOPED_TRACE(delivery == SimDelivery::Instant ? "instant" : "chunked");
        SimOptions options;
        options.delivery = delivery;
        // Were this fault applied, the exact comparisons below would fail.
        options.fault = SimFault::Garbage;  // the replay has no faults of its own
        std::optional<TraceReplay> replay = Replay(MeterSession().Text());
        ASSERT_TRUE(replay);
        PtyMeter meter(std::move(*replay), options);
        ASSERT_TRUE(meter.Start());
        PtyClient client;
        ASSERT_TRUE(client.Open(meter.PortPath()));
        MeterFrame probeReply = MakeProbe();
        probeReply[5] = 0x00;

        ASSERT_TRUE(client.Write(MakeProbe()));
        EXPECT_EQ(client.Read(40, READ_MS).bytes, Bytes(probeReply));
        // The first r2 in the trace timed out, so silence is the right answer; it still uses up
        // that occurrence, and the next r2 gets the short reply.
        ASSERT_TRUE(client.Write(Request(0x06, 2)));
        EXPECT_TRUE(client.ReadFor(SILENCE_MS).bytes.empty()) << "the meter did not answer it";
        ASSERT_TRUE(client.Write(Request(0x06, 2)));
        EXPECT_EQ(client.Read(20, READ_MS).bytes, Filled(20, 0xF2));
        // The request that got no answer is logged too.
        EXPECT_EQ(meter.RequestLog().size(), 3u);
    }
}

}  // namespace
