// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The protocol engine and the meter images, without any line in between.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "sim/meter_engine.h"
#include "tests/sim/pty_client.h"

namespace {

// Sends hand-made request frames to MeterEngine and compares the replies, then looks into the
// images that MeterImage builds. KnownImage holds values whose bytes can be written out by hand,
// and EngineCases pairs each request with the bytes expected back or with silence. The image tests
// read slots and limits directly, without frames, and turn milliwatts into dBm to judge them: 1 mW
// is 0 dBm and 0.001 mW is -30 dBm.
float Dbm(float mw) {
    return 10.0f * std::log10(mw);
}

// The nine limits start at byte 4 and take four bytes each, so limit 8 is in bytes 36 to 39.
float LimitAt(const MeterFrame& reply, int i) {
    float v;
    std::memcpy(&v, &reply[4 + 4 * i], 4);  // little-endian host
    return v;
}

// A small image whose every byte on the wire is known: count 0x0123, a record in slot 5 with
// levels 1.0 / 0.5 / 2.0 mW (IEEE 3F800000, 3F000000, 40000000), sequence numbers in slots 0 and
// 899, threshold set 3 all 0.25 mW (3E800000).
MeterImage KnownImage() {
    MeterImage image;
    image.recordCount = 0x0123;
    // The second group of three values follows the levels on the wire, and the two ones end up in
    // record bytes 24 and 29.
    image.PutRecord(5, 0x0042, MakePowerRecord(1, 1, {1.0f, 0.5f, 2.0f}, {0.5f, 1.0f, 0.25f}));
    image.index[0] = 0x1234;
    image.index[899] = 0xBEEF;
    image.thresholds[3].fill(0.25f);
    return image;
}

std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> v;
    for (int b : list) {
        v.push_back(static_cast<uint8_t>(b));
    }
    return v;
}

// With answers false the engine must stay silent, and expected is not looked at.
struct EngineCase {
    const char* name;
    MeterFrame request;
    bool answers;
    // Expected non-zero bytes of the reply: {offset, bytes}; every other byte must be zero.
    std::vector<std::pair<int, std::vector<uint8_t>>> expected;
};

std::vector<EngineCase> EngineCases() {
    MeterFrame noStart = MakeRequest(0x20, 0x07FE, 0x02);
    noStart[0] = 0xAB;
    MeterFrame badSetWrite = MakeRequest(0x07, 10);
    // Slot 5 is at 0x0800 + 32 * 5 = 0x08A0, sent as A0 08. An index block has 15 entries of two
    // bytes: slot 5's 0x0042 comes 10 bytes into the first block, while offset 1770 starts at slot
    // 885 and ends with slot 899's 0xBEEF, sent as EF BE. Data begins at byte 8 in record and
    // index replies, but at byte 4 for threshold sets.
    return {
        {"record count",
         MakeRequest(0x20, 0x07FE, 0x02),
         true,
         {{0, Bytes({0xAA, 0x20, 0xFE, 0x07, 0x02})}, {8, Bytes({0x23, 0x01})}}},
        {"probe answers with byte 5 clear and slot 0's first bytes",
         MakeRequest(0x20, 0x0800, 0x02, 0x01),
         true,
         {{0, Bytes({0xAA, 0x20, 0x00, 0x08, 0x02, 0x00})}}},
        {"record slot 5",
         MakeRequest(0x20, 0x0800 + 32 * 5, 0x20),
         true,
         {{0, Bytes({0xAA, 0x20, 0xA0, 0x08, 0x20})},
          {8, Bytes({0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00,
                     0x00, 0x40, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0x3F,
                     0x00, 0x00, 0x80, 0x3E, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01})}}},
        {"index block at 0",
         MakeRequest(0x23, 0, 0x02),
         true,
         {{0, Bytes({0xAA, 0x23})},
          {8, Bytes({0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                     0x42, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}}},
        {"index block at 1770",
         MakeRequest(0x23, 1770, 0x02),
         true,
         {{0, Bytes({0xAA, 0x23})},
          {8, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE})}}},
        {"threshold set 3",
         MakeRequest(0x06, 3),
         true,
         {{0, Bytes({0xAA, 0x06})},
          {4, Bytes({0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x3E,
                     0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x3E,
                     0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x3E})}}},
        {"threshold set beyond the ten", MakeRequest(0x06, 10), false, {}},
        {"threshold write beyond the ten", badSetWrite, false, {}},
        {"unknown command", MakeRequest(0x21, 0x07FE, 0x02), false, {}},
        {"no start mark", noStart, false, {}},
    };
}

TEST(MeterEngine, AnswersEachRequestAsTheMeter) {
    for (const EngineCase& c : EngineCases()) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps one request from changing the answer to the next.
        MeterEngine engine(KnownImage());
        const std::optional<MeterFrame> reply = engine.Answer(c.request);
        ASSERT_EQ(reply.has_value(), c.answers);
        if (!reply) {
            continue;
        }
        // Starting from zeros and comparing the whole frame also catches stray bytes outside the
        // listed ones.
        MeterFrame expected{};
        for (const auto& [offset, bytes] : c.expected) {
            std::copy(bytes.begin(), bytes.end(), expected.begin() + offset);
        }
        EXPECT_EQ(*reply, expected);
        EXPECT_NE((*reply)[5], 0x01);
    }
}

TEST(MeterEngine, WrittenThresholdSetReadsBackAndLeavesTheOthers) {
    MeterEngine engine(KnownImage());
    MeterFrame write = MakeRequest(0x07, 7);
    // Nine different values, so a limit stored in the wrong place would show. The bytes are only
    // copied, so the floats can be compared exactly.
    const float limits[9] = {0.001f, 0.002f, 0.1f, 0.0015f, 0.0025f, 0.15f, 0.003f, 0.006f, 1.5f};
    std::memcpy(&write[4], limits, sizeof limits);
    const auto written = engine.Answer(write);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ((*written)[0], 0xAA);
    EXPECT_EQ((*written)[1], 0x07);

    const auto read = engine.Answer(MakeRequest(0x06, 7));
    ASSERT_TRUE(read.has_value());
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(LimitAt(*read, i), limits[i]) << "limit " << i;
    }
    const auto other = engine.Answer(MakeRequest(0x06, 3));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(LimitAt(*other, 0), 0.25f);
    EXPECT_EQ(engine.Image().thresholds[7][8], 1.5f);
}

TEST(MeterImage, DemoIsARealisticMeter) {
    const MeterImage image = MeterImage::Demo();
    ASSERT_GE(image.recordCount, 30);
    ASSERT_LE(image.recordCount, 50);

    std::set<int> sequences;
    bool outOfOrder = false;
    bool gapBetween = false;
    int lastUsed = -1;
    int lastSequence = -1;
    std::set<int> kinds, modes;
    int lowReadings = 0, highReadings = 0, weakBurst = 0;
    for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
        const int seq = image.index[slot];
        if (seq == INDEX_EMPTY) {
            continue;
        }
        sequences.insert(seq);
        // A number lower than that of the previous used slot counts as out of order. Empty slots
        // count as a gap only between two used ones, not before the first or after the last.
        outOfOrder = outOfOrder || seq < lastSequence;
        gapBetween = gapBetween || (lastUsed >= 0 && slot > lastUsed + 1);
        lastUsed = slot;
        lastSequence = seq;
        const auto& r = image.recordSlots[slot];
        float mw[3];
        // The first 12 bytes of a record are its three levels in milliwatts.
        std::memcpy(mw, &r[0], sizeof mw);
        kinds.insert(r[24]);
        modes.insert(r[29]);
        for (int w = 0; w < 3; ++w) {
            // The first wavelength counts as low below -40 dBm, the others below -50: 0.00005 mW,
            // about -43 dBm, is low only for the first.
            lowReadings += Dbm(mw[w]) < -50.0f || (w == 0 && Dbm(mw[w]) < -40.0f);
            highReadings += Dbm(mw[w]) > 16.0f;
        }
        weakBurst += r[29] == 1 && Dbm(mw[0]) < -30.0f;
    }
    // As many different numbers as records, with 0 the smallest and recordCount - 1 the largest,
    // means that none is left out.
    EXPECT_EQ(static_cast<int>(sequences.size()), image.recordCount) << "no sequence twice";
    EXPECT_EQ(*sequences.begin(), 0);
    EXPECT_EQ(*sequences.rbegin(), image.recordCount - 1);
    EXPECT_TRUE(outOfOrder);
    EXPECT_TRUE(gapBetween);
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
    EXPECT_EQ(modes, (std::set<int>{0, 1}));
    EXPECT_GE(lowReadings, 1);
    EXPECT_GE(highReadings, 1);
    EXPECT_GE(weakBurst, 1);
}

// Every set but one is in order at every wavelength; set 4's 1310 nm Fail lies above its Warn, so
// that the demo shows the inconsistency colour in exactly one place.
TEST(MeterImage, DemoThresholdSetsArePlausibleVariedAndOneIsOutOfOrder) {
    const MeterImage image = MeterImage::Demo();
    std::set<std::vector<float>> distinct;
    std::set<std::pair<int, int>> outOfOrder;
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        SCOPED_TRACE(set);
        const auto& s = image.thresholds[set];
        distinct.insert(std::vector<float>(s.begin(), s.end()));
        for (int w = 0; w < 3; ++w) {
            // Each wavelength has its Fail, Warn and Pass in that order, so s[0] is the Fail of
            // 1310 nm and s[5] the Pass of 1490 nm.
            const float fail = Dbm(s[3 * w]), warn = Dbm(s[3 * w + 1]), pass = Dbm(s[3 * w + 2]);
            // Two equal limits count as out of order too.
            if (!(fail < warn && warn < pass)) {
                outOfOrder.insert({set, w});
            }
            EXPECT_GT(fail, -40.0f);
            EXPECT_LT(pass, 10.0f);
        }
        // 1490 nm limits are received levels, 1310 nm ones an ONU's launch power.
        EXPECT_LT(Dbm(s[5]), 0.0f);
        EXPECT_GT(Dbm(s[0]), -5.0f);
    }
    EXPECT_EQ(outOfOrder, (std::set<std::pair<int, int>>{{4, 0}}));
    EXPECT_GE(distinct.size(), 8u);
    EXPECT_EQ(MeterImage::WithRecords(3).thresholds, image.thresholds);
}

// Slot and sequence number are the same here, and the empty slots follow the last record. A count
// of 1000 is cut to 900, and 0 leaves the whole index empty.
TEST(MeterImage, WithRecordsFillsSlotsInOrder) {
    for (int count : {0, 1, 900, 1000}) {
        SCOPED_TRACE(count);
        const MeterImage image = MeterImage::WithRecords(count);
        const int stored = std::min(count, 900);
        EXPECT_EQ(image.recordCount, stored);
        for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
            EXPECT_EQ(image.index[slot], slot < stored ? slot : INDEX_EMPTY) << "slot " << slot;
        }
    }
}

}  // namespace
