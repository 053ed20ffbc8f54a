// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MeterLink's mechanics on a bare pseudo-terminal the test drives: writes, retries, reads, the
// watcher's life.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>

#include "link/meter_link.h"
#include "tests/link/raw_pty.h"

namespace {

using Clock = std::chrono::steady_clock;

// Plays the device's side of the line through RawPty and checks what MeterLink writes, returns and
// leaves running. A responder passed to RawPty answers whole frames, while tests without one send
// input by hand or none. Port wrappers set with SetPortFactory, which has to happen before
// OpenPort, shorten or delay writes. Time limits tell a wait that was cut short or overran from a
// correct one. WatchersSettleAt takes no link, so a watcher left over from another link would
// disturb its count.
int ElapsedMs(Clock::time_point since) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Steps of 7 modulo 256 give 40 different bytes in a frame, so a lost, doubled or swapped byte
// shows. Seed 3 gives 3, 10, 17 and so on, and ends at 276 - 256 = 20.
MeterFrame TestFrame(uint8_t seed) {
    MeterFrame frame{};
    for (int i = 0; i < METER_FRAME_SIZE; ++i) {
        frame[i] = static_cast<uint8_t>(seed + 7 * i);
    }
    return frame;
}

// Answers every whole 40-byte frame with `reply`, after `delayMs`.
RawPty::Responder ReplyPerFrame(std::vector<uint8_t> reply, int delayMs,
                                std::atomic<int64_t>* sentAtNs = nullptr) {
    // Shared because the lambda captures by value and its copies are const: the count has to
    // outlast each call.
    auto answered = std::make_shared<size_t>(0);
    return [=](RawPty& pty, const std::vector<uint8_t>& received) {
        // The received bytes pile up over the whole test. With one frame answered, 79 bytes still
        // make one whole frame and draw nothing, while 80 make two and draw one more reply.
        while (received.size() / METER_FRAME_SIZE > *answered) {
            ++*answered;
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            // Taken after the delay and just before sending, so the time measured from it leaves
            // out the delay.
            if (sentAtNs) {
                *sentAtNs = Clock::now().time_since_epoch().count();
            }
            pty.Send(reply);
        }
    };
}

// Passes writes to the real port but lets each one take at most m_take bytes.
class PartialWritePort : public SerialPort {
  public:
    PartialWritePort(std::unique_ptr<SerialPort> real, int take)
        : m_real(std::move(real)), m_take(take) {}
    bool ClearError() override { return m_real->ClearError(); }
    int QueuedInput() override { return m_real->QueuedInput(); }
    void Purge() override { m_real->Purge(); }
    void PurgeInput() override { m_real->PurgeInput(); }
    int Write(const uint8_t* bytes, int count, int timeoutMs) override {
        // Reports the shortened count, so the caller sees a partial write and has to send the tail
        // itself.
        return m_real->Write(bytes, std::min(count, m_take), timeoutMs);
    }
    int Read(uint8_t* buffer, int count) override { return m_real->Read(buffer, count); }
    Event WaitEvent(int timeoutMs) override { return m_real->WaitEvent(timeoutMs); }
    void Wake() override { m_real->Wake(); }

  private:
    std::unique_ptr<SerialPort> m_real;
    int m_take;
};

// A write that returns only after the reply is in (a slow driver, a busy machine): the watcher
// reports the reply while SendFrame is still writing.
class LateReturningWritePort : public PartialWritePort {
  public:
    // The take is a whole frame, so nothing is cut and only the late return differs from the real
    // port.
    explicit LateReturningWritePort(std::unique_ptr<SerialPort> real)
        : PartialWritePort(std::move(real), METER_FRAME_SIZE) {}
    int Write(const uint8_t* bytes, int count, int timeoutMs) override {
        const int written = PartialWritePort::Write(bytes, count, timeoutMs);
        const auto end = Clock::now() + std::chrono::milliseconds(500);
        // Waits for the first reply byte, but at most 500 ms, so that a missing reply fails the
        // test and does not hang it.
        while (QueuedInput() == 0 && Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Gives the watcher time to report the input before the write returns.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return written;
    }
};

// The report of input must not be lost when it comes before SendFrame starts to wait. The reply
// must also survive until ReadReply, so unread input may be discarded before a write but not after
// it.
TEST(MeterLinkPty, AReplyThatComesBeforeTheWriteReturnsIsSeen) {
    RawPty pty(ReplyPerFrame(std::vector<uint8_t>(METER_FRAME_SIZE, 0x42), 0));
    ASSERT_TRUE(pty.Ok());
    MeterLink link;
    link.SetPortFactory([](const std::string& path, SerialOpenError* error) {
        std::unique_ptr<SerialPort> real = OpenSerialDevice(path, error);
        return real ? std::make_unique<LateReturningWritePort>(std::move(real)) : nullptr;
    });
    ASSERT_TRUE(link.OpenPort(pty.Path()));
    for (int i = 0; i < 3; ++i) {  // from the second on, the watcher runs during the write
        const auto start = Clock::now();
        ASSERT_EQ(link.SendFrame(TestFrame(static_cast<uint8_t>(i)).data()), SendResult::Answered)
            << i;
        EXPECT_LT(ElapsedMs(start), 1000) << i;
        uint8_t reply[METER_FRAME_SIZE] = {};
        ASSERT_EQ(link.ReadReply(reply, 200), METER_FRAME_SIZE) << i;
        EXPECT_EQ(reply[39], 0x42);
    }
}

TEST(MeterLinkPty, FrameWrittenWholeReturnsOneTenMsAfterInputAndKeepsOneWatcher) {
    // Declared before the pty, whose responder keeps a pointer to it, so that it is destroyed
    // after the pty.
    std::atomic<int64_t> sentAt{0};
    RawPty pty(ReplyPerFrame({0xAA, 0x20, 0x01}, 30, &sentAt));
    ASSERT_TRUE(pty.Ok());
    MeterLink link;
    ASSERT_TRUE(link.OpenPort(pty.Path()));
    ASSERT_EQ(WatchersSettleAt(0), 0) << "no watcher before the first frame";

    const MeterFrame frame = TestFrame(3);
    const auto start = Clock::now();
    // Three bytes are enough for Answered: SendFrame reports that input has begun, not that a
    // whole or valid reply is in.
    EXPECT_EQ(link.SendFrame(frame.data()), SendResult::Answered);
    const auto returned = Clock::now();
    // The stored number is a tick count of the same clock, so it turns back into a time point
    // without conversion.
    const auto afterReply = std::chrono::duration_cast<std::chrono::milliseconds>(
        returned - Clock::time_point(Clock::duration(sentAt.load())));
    // The cast cuts off fractions, so 9.9 ms counts as 9; the bound sits 1 ms under the wait of
    // 10.
    EXPECT_GE(afterReply.count(), 9);
    EXPECT_LT(afterReply.count(), 150);
    // The responder's 30 ms and the 10 ms after input make 40, less 1 for rounding.
    EXPECT_GE(ElapsedMs(start), 39);
    EXPECT_EQ(WatchersSettleAt(1), 1);

    EXPECT_EQ(link.SendFrame(TestFrame(9).data()), SendResult::Answered);
    EXPECT_EQ(WatchersSettleAt(1), 1) << "the second SendFrame reuses the watcher";

    ASSERT_TRUE(pty.WaitReceived(2 * METER_FRAME_SIZE, 1000));
    std::vector<uint8_t> expected(frame.begin(), frame.end());
    const MeterFrame second = TestFrame(9);
    expected.insert(expected.end(), second.begin(), second.end());
    // Equality over everything received also shows that no frame was written twice.
    EXPECT_EQ(pty.Received(), expected);

    link.ClosePort();
    EXPECT_EQ(WatchersSettleAt(0), 0);
}

// The minimum time proves that the pauses between writes were kept; the maximum leaves room for a
// busy machine.
struct PartialWriteCase {
    int take;  // bytes the port takes per write
    SendResult result;
    int minMs, maxMs;  // how long SendFrame takes
};

class MeterLinkPartialWrite : public ::testing::TestWithParam<PartialWriteCase> {};

TEST_P(MeterLinkPartialWrite, TailGoesInAtMostFiveMoreWrites) {
    const PartialWriteCase c = GetParam();
    // The answer comes only once all 40 bytes are in, so a partial frame draws no early reply.
    RawPty pty(ReplyPerFrame({0xAA}, 0));
    ASSERT_TRUE(pty.Ok());
    MeterLink link;
    link.SetPortFactory([&](const std::string& path, SerialOpenError* error) {
        std::unique_ptr<SerialPort> real = OpenSerialDevice(path, error);
        return real ? std::make_unique<PartialWritePort>(std::move(real), c.take) : nullptr;
    });
    ASSERT_TRUE(link.OpenPort(pty.Path()));
    ASSERT_EQ(WatchersSettleAt(0), 0) << "no watcher before the first frame";

    const MeterFrame frame = TestFrame(1);
    const auto start = Clock::now();
    EXPECT_EQ(link.SendFrame(frame.data()), c.result);
    const int elapsed = ElapsedMs(start);
    EXPECT_GE(elapsed, c.minMs);
    EXPECT_LE(elapsed, c.maxMs);
    // A frame that was not written whole must not start a watcher.
    const int watchers = c.result == SendResult::Answered ? 1 : 0;
    EXPECT_EQ(WatchersSettleAt(watchers), watchers);

    // Even the failed case writes the unsent tail once more, so the whole frame went out.
    ASSERT_TRUE(pty.WaitReceived(METER_FRAME_SIZE, 1000));
    EXPECT_EQ(pty.Received(), std::vector<uint8_t>(frame.begin(), frame.end()));
}

// Each retry waits 80 ms. Taking 20 needs 2 writes and one pause, at least 80 ms. Taking 7 needs 6
// writes, the first and five more: 5 * 80 = 400 ms, with 5 allowed for rounding. Taking 6 gets 36
// bytes out in those 6 writes; the last 4 go in a seventh that comes too late to count, and the
// final 100 ms makes about 500.
INSTANTIATE_TEST_SUITE_P(Takes, MeterLinkPartialWrite,
                         ::testing::Values(PartialWriteCase{40, SendResult::Answered, 9, 300},
                                           PartialWriteCase{20, SendResult::Answered, 80, 400},
                                           // 6 writes
                                           PartialWriteCase{7, SendResult::Answered, 395, 800},
                                           // 7 writes
                                           PartialWriteCase{6, SendResult::NotWritten, 490, 1000}));

TEST(MeterLinkPty, ReadQueuedTakesWhatIsQueuedAndLeavesTheRest) {
    struct Case {
        int queued, max, expected;
    };
    // The cases are an empty queue, fewer bytes than asked for, exactly as many, and more: of 30
    // queued with a maximum of 10, the first 10 are returned.
    for (const Case c : {Case{0, 40, 0}, Case{25, 40, 25}, Case{40, 40, 40}, Case{30, 10, 10}}) {
        SCOPED_TRACE(c.queued);
        RawPty pty;
        ASSERT_TRUE(pty.Ok());
        MeterLink link;
        ASSERT_TRUE(link.OpenPort(pty.Path()));
        std::vector<uint8_t> sent;
        for (int i = 0; i < c.queued; ++i) {
            sent.push_back(static_cast<uint8_t>(0x80 + i));
        }
        if (!sent.empty()) {
            pty.Send(sent);
        }
        // ReadQueued does not wait, so the bytes must have arrived before it is called.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

        uint8_t buffer[METER_FRAME_SIZE];
        // The sent bytes run from 0x80 to at most 0xA7, so 0x5A can only be a byte that was not
        // written to.
        std::memset(buffer, 0x5A, sizeof buffer);
        const auto start = Clock::now();
        EXPECT_EQ(link.ReadQueued(buffer, c.max), c.expected);
        EXPECT_LT(ElapsedMs(start), 100) << "ReadQueued never waits for input";
        for (int i = 0; i < METER_FRAME_SIZE; ++i) {
            const uint8_t want = i < c.expected ? sent[i] : 0x5A;
            ASSERT_EQ(buffer[i], want) << "byte " << i;
        }
    }
}

// This pty has no responder, so the 12 old bytes are the only input there could be: a read of 0
// means the write dropped them.
TEST(MeterLinkPty, EveryWriteDiscardsUnreadInput) {
    RawPty pty;
    ASSERT_TRUE(pty.Ok());
    MeterLink link;
    ASSERT_TRUE(link.OpenPort(pty.Path()));
    pty.Send(std::vector<uint8_t>(12, 0x33));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const MeterFrame frame = TestFrame(5);
    EXPECT_EQ(link.WriteBytes(frame.data(), METER_FRAME_SIZE), METER_FRAME_SIZE);
    uint8_t buffer[METER_FRAME_SIZE] = {};
    EXPECT_EQ(link.ReadQueued(buffer, METER_FRAME_SIZE), 0);
}

TEST(MeterLinkPty, AnUnreadReplyIsGoneAfterTheNextRequest) {
    std::vector<uint8_t> first(METER_FRAME_SIZE, 0x11);
    // Both replies are captured by reference, so they are declared before the pty that uses them.
    std::vector<uint8_t> second(METER_FRAME_SIZE, 0x22);
    auto answered = std::make_shared<std::atomic<int>>(0);
    RawPty pty([&, answered](RawPty& p, const std::vector<uint8_t>& received) {
        while (static_cast<int>(received.size() / METER_FRAME_SIZE) > *answered) {
            // The count goes up before the choice is made: the first frame makes it 1 and gets
            // 0x11, later ones get 0x22.
            p.Send(++*answered == 1 ? first : second);
        }
    });
    ASSERT_TRUE(pty.Ok());
    MeterLink link;
    ASSERT_TRUE(link.OpenPort(pty.Path()));
    ASSERT_EQ(link.SendFrame(TestFrame(1).data()), SendResult::Answered);
    // SendFrame returns soon after the first input; the pause lets the rest of the first reply
    // queue up unread.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(link.SendFrame(TestFrame(2).data()), SendResult::Answered);
    uint8_t reply[METER_FRAME_SIZE] = {};
    ASSERT_EQ(link.ReadReply(reply, 500), METER_FRAME_SIZE);
    EXPECT_EQ(std::vector<uint8_t>(reply, reply + METER_FRAME_SIZE), second);
}

TEST(MeterLinkPty, ClosePortEndsABlockedWatcherAndFreesThePort) {
    RawPty pty(ReplyPerFrame({0xAA, 0x20}, 0));
    ASSERT_TRUE(pty.Ok());
    ASSERT_EQ(WatchersSettleAt(0), 0) << "no watcher before the first frame";
    {
        MeterLink link;
        ASSERT_TRUE(link.OpenPort(pty.Path()));
        ASSERT_EQ(link.SendFrame(TestFrame(4).data()), SendResult::Answered);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // watcher now in its wait
        ASSERT_EQ(WatchersSettleAt(1), 1);
        const auto start = Clock::now();
        link.ClosePort();
        // Closing has to wake the watcher out of its wait; were it left to run out, the close
        // would take as long as that wait.
        EXPECT_LT(ElapsedMs(start), 500);
        EXPECT_FALSE(link.IsOpen());
        EXPECT_EQ(WatchersSettleAt(0), 0);

        // The link works again after a close: a new port, a new watcher.
        ASSERT_TRUE(link.OpenPort(pty.Path()));
        EXPECT_EQ(link.SendFrame(TestFrame(6).data()), SendResult::Answered);
        EXPECT_EQ(WatchersSettleAt(1), 1);
    }  // the destructor closes and joins
    EXPECT_EQ(WatchersSettleAt(0), 0);
    // An open port is exclusive, so a link that still held it would make this open fail as Busy.
    MeterLink other;
    EXPECT_TRUE(other.OpenPort(pty.Path())) << "the port was released";
}

TEST(MeterLinkPty, LinkWithoutPortDoesNothingAndSendFrameFailsAfterItsRetries) {
    MeterLink link;
    // Closing a link that was never opened has to be harmless.
    link.ClosePort();
    EXPECT_FALSE(link.IsOpen());
    const MeterFrame frame = TestFrame(0);
    uint8_t buffer[METER_FRAME_SIZE];
    std::memset(buffer, 0x5A, sizeof buffer);
    link.DrainInput();
    EXPECT_EQ(link.WriteBytes(frame.data(), METER_FRAME_SIZE), 0);
    EXPECT_EQ(link.ReadQueued(buffer, METER_FRAME_SIZE), 0);
    EXPECT_EQ(buffer[0], 0x5A);
    ASSERT_EQ(WatchersSettleAt(0), 0) << "no watcher before the first frame";
    const auto start = Clock::now();
    // A missing port is treated as a port that takes 0 bytes: the retries run out in full, 5 * 80
    // + 100 = 500 ms, before the failure is returned.
    EXPECT_EQ(link.SendFrame(frame.data()), SendResult::NotWritten);
    EXPECT_GE(ElapsedMs(start), 490);  // five 80 ms retries and the final 100 ms
    EXPECT_LT(ElapsedMs(start), 1500);
    EXPECT_EQ(WatchersSettleAt(0), 0);
}

TEST(MeterLinkPty, OpenPortSaysWhyItGotNoPort) {
    RawPty pty;
    ASSERT_TRUE(pty.Ok());
    // Stays open through all the cases below; this is what makes the pty's own path Busy.
    MeterLink holder;
    ASSERT_TRUE(holder.OpenPort(pty.Path()));

    // The file has content so that the check at the end can show that the refused open neither
    // emptied nor changed it.
    const std::string plainFile = ::testing::TempDir() + "lumaro_not_a_port.txt";
    { std::ofstream(plainFile) << "keep me"; }

    struct Case {
        std::string name;
        SerialOpenError error;
    };
    for (const Case& c : {Case{pty.Path(), SerialOpenError::Busy},
                          Case{"/dev/lumaro-no-such-port", SerialOpenError::Missing},
                          Case{"lumaro-no-such-port", SerialOpenError::Missing},
                          Case{plainFile, SerialOpenError::NotSerial}}) {
        SCOPED_TRACE(c.name);
        MeterLink link;
        EXPECT_FALSE(link.OpenPort(c.name));
        EXPECT_FALSE(link.IsOpen());
        EXPECT_EQ(link.LastOpenError(), c.error);
    }
    std::ifstream in(plainFile);
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contents, "keep me");

    // A bare name is looked up under /dev.
    MeterLink bare;
    // On Linux each open of /dev/ptmx makes a new pseudo-terminal, so the name exists without
    // hardware and another user does not make it busy.
    EXPECT_TRUE(bare.OpenPort("ptmx"));
    EXPECT_EQ(bare.LastOpenError(), SerialOpenError::None);
}

}  // namespace
