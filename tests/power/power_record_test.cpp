// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DecodePowerRecord over a table of records: limits, units, kinds, modes and corrupt levels.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "power/power_record.h"
#include "power/power_table.h"
#include "tests/power/power_test_records.h"

namespace {

// Feeds built records to DecodePowerRecord and compares the texts it writes into a PowerTable row.
// Each DecodeCase holds the kind, mode, levels and references of one record with the texts
// expected from them; BuildTestRecord packs the inputs, and the parametrised test decodes them
// into a row already filled with KEEP. A text that still reads KEEP afterwards was not written.
// Two further tests cover the rounding in PowerLevelDbm and row numbers outside the table.
constexpr const char* KEEP = "old";  // what a text the record must not write still holds
constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();

struct DecodeCase {
    const char* name;
    // Kind 0 gives the level in dBm and "-" as the reference. Kind 1 gives the level relative to
    // the reference in dB: 0.1 mW is -10 dBm and 0.01 mW is -20 dBm, so the text is "10.00dB".
    // Kind 2 writes the mode text alone.
    uint8_t kind;
    // 0 gives "CW" and 1 gives "Burst". With 2, the mode text and the 1310 power keep what they
    // held, while the other texts are still written.
    uint8_t mode;
    // The limits apply to the absolute level, even when the text is relative. 1310 reads LO from
    // -40 dBm down in CW and from -30 in Burst, the other two from -50. HI starts at 16 dBm for
    // 1310 and 1490 and at 26 for 1550. The limit is tested before rounding, so 15.9999981 prints
    // as "16.00dBm" and not as HI.
    std::array<float, 3> levels;  // mW: 1310, 1490, 1550
    std::array<float, 3> refs;
    std::array<const char*, 3> power;  // expected texts
    // A zero reference is minus infinity in dBm and reads LO, which makes the power relative to it
    // HI; an infinite reference gives the reverse. A negative one gives ERR in both texts.
    std::array<const char*, 3> ref;
    const char* modeText;
};

// 0.00001 mW is z = -50 exactly; 39.8107185 mW is z = 16.00 exactly, 39.8107 mW is z = 15.9999981;
// 398.107178 mW is z = 26.00.
const DecodeCase DECODE_CASES[] = {
    {"CwAbsolute",
     0,
     0,
     {0.001f, 2.0f, 0.0001f},
     {1, 1, 1},
     {"-30.00dBm", "3.01dBm", "-40.00dBm"},
     {"-", "-", "-"},
     "CW"},
    {"CwLoExactlyAtMinus40",
     0,
     0,
     {0.0001f, 0.00001f, 0.0000126f},
     {1, 1, 1},
     {"LO", "LO", "-49.00dBm"},
     {"-", "-", "-"},
     "CW"},
    {"BurstLoAtMinus30",
     0,
     1,
     {0.001f, 0.001f, 0.001f},
     {1, 1, 1},
     {"LO", "-30.00dBm", "-30.00dBm"},
     {"-", "-", "-"},
     "Burst"},
    {"HiAt16",
     0,
     0,
     {39.8107185f, 39.8107185f, 39.7191505f},
     {1, 1, 1},
     {"HI", "HI", "15.99dBm"},
     {"-", "-", "-"},
     "CW"},
    {"JustBelow16IsANumber",
     0,
     0,
     {39.8107f, 398.107178f, 0.5011872f},
     {1, 1, 1},
     {"16.00dBm", "HI", "-3.00dBm"},
     {"-", "-", "-"},
     "CW"},
    {"ZeroLevelIsLo",
     0,
     0,
     {0.0f, 0.0f, 0.0f},
     {1, 1, 1},
     {"LO", "LO", "LO"},
     {"-", "-", "-"},
     "CW"},
    {"ReferenceRelative",
     1,
     0,
     {0.1f, 1.0f, 100.0f},
     {0.01f, 0.5011872f, 0.5011872f},
     {"10.00dB", "3.00dB", "23.00dB"},
     {"-20.00dBm", "-3.00dBm", "-3.00dBm"},
     "CW"},
    {"Reference1550HiAt26",
     1,
     0,
     {39.8107185f, 0.001f, 398.107178f},
     {1, 1, 1},
     {"HI", "-30.00dB", "HI"},
     {"0.00dBm", "0.00dBm", "0.00dBm"},
     "CW"},
    {"ReferenceBurstLoOnAbsoluteLevel",
     1,
     1,
     {0.00031622776f, 0.00031622776f, 0.00001f},
     {0.0001f, 0.0001f, 0.0001f},
     {"LO", "5.00dB", "LO"},
     {"-40.00dBm", "-40.00dBm", "-40.00dBm"},
     "Burst"},
    {"ReferenceTextsHaveNoLimits",
     1,
     0,
     {1, 1, 1},
     {0.000001f, 1000.0f, 0.00001f},
     {"60.00dB", "-30.00dB", "50.00dB"},
     {"-60.00dBm", "30.00dBm", "-50.00dBm"},
     "CW"},
    {"KindTwoOnlySetsMode",
     2,
     1,
     {1, 1, 1},
     {1, 1, 1},
     {KEEP, KEEP, KEEP},
     {KEEP, KEEP, KEEP},
     "Burst"},
    {"ModeTwoLeaves1310PowerAndMode",
     0,
     2,
     {1, 1, 1},
     {1, 1, 1},
     {KEEP, "0.00dBm", "0.00dBm"},
     {"-", "-", "-"},
     KEEP},
    {"ModeTwoWithReference",
     1,
     2,
     {1, 1, 1},
     {0.1f, 0.1f, 0.1f},
     {KEEP, "10.00dB", "10.00dB"},
     {"-10.00dBm", "-10.00dBm", "-10.00dBm"},
     KEEP},
    // A value just below zero keeps its sign, as "%.2f" prints it.
    {"NegativeZeroKeepsItsSign",
     1,
     0,
     {1.0f, 0.99999f, 1.0f},
     {0.9999f, 1.0f, 1.0001f},
     {"0.00dB", "-0.00dB", "-0.00dB"},
     {"-0.00dBm", "0.00dBm", "0.00dBm"},
     "CW"},
    // Levels whose second decimal a single-precision log10f gets wrong: the logarithm is taken in
    // double and rounded once (log10f gives -49.93, -28.92 and 5.55 here).
    {"LogarithmRoundedOnce",
     0,
     0,
     {0.00128380815f, 1.01741925e-05f, 3.58508897f},
     {1, 1, 1},
     {"-28.91dBm", "-49.92dBm", "5.54dBm"},
     {"-", "-", "-"},
     "CW"},
    {"LogarithmRoundedOnceWithReference",
     1,
     1,
     {0.0173180886f, 0.174783319f, 7.62956905f},
     {1, 1, 1},
     {"-17.61dB", "-7.57dB", "8.82dB"},
     {"0.00dBm", "0.00dBm", "0.00dBm"},
     "Burst"},
    // Corrupt records: negative and NaN levels, a zero or infinite reference.
    {"CorruptAbsoluteLevels",
     0,
     0,
     {-1.0f, NAN_F, INFINITY},
     {1, 1, 1},
     {"ERR", "ERR", "HI"},
     {"-", "-", "-"},
     "CW"},
    {"CorruptReferences",
     1,
     1,
     {1.0f, 1.0f, 1.0f},
     {0.0f, -2.0f, INFINITY},
     {"HI", "ERR", "LO"},
     {"LO", "ERR", "HI"},
     "Burst"},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase. A failure then prints the case name instead of the bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodePowerRecordTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePowerRecordTest, WritesTheRowTexts) {
    const DecodeCase& c = GetParam();
    auto table = std::make_unique<PowerTable>();
    const int row = 7;
    // Rows 6 to 8 are filled, so that a write that lands one row off is caught as well as a text
    // left alone in row 7.
    for (int r = row - 1; r <= row + 1; ++r) {
        table->SetRow(r, PowerRow{{KEEP, KEEP, KEEP}, {KEEP, KEEP, KEEP}, KEEP});
    }
    const TestRecord record = BuildTestRecord(c.kind, c.mode, c.levels, c.refs);
    DecodePowerRecord(record.data(), row, *table);

    const PowerRow got = table->Row(row);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got.powerText[i], c.power[i]) << "power, wavelength " << i;
        EXPECT_EQ(got.refText[i], c.ref[i]) << "ref, wavelength " << i;
    }
    EXPECT_EQ(got.modeText, c.modeText);
    // Neighbouring rows are not touched.
    for (int r : {row - 1, row + 1}) {
        const PowerRow other = table->Row(r);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(other.powerText[i], KEEP);
            EXPECT_EQ(other.refText[i], KEEP);
        }
        EXPECT_EQ(other.modeText, KEEP);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Records, DecodePowerRecordTest, ::testing::ValuesIn(DECODE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodePowerRecord, LevelIsComputedInSinglePrecision) {
    // The logarithm is rounded to float once, then multiplied in float.
    const float decades = static_cast<float>(std::log10(2.0));
    // The comparison is exact. Multiplying in double and rounding afterwards could differ in the
    // last bit, enough to move a level across a limit or change its last printed digit.
    EXPECT_EQ(PowerLevelDbm(2.0f), 10.0f * decades);
    // This must be exactly -40, since the 1310 limit in CW includes that value.
    EXPECT_EQ(PowerLevelDbm(0.0001f), -40.0f);
    // The logarithm of zero is minus infinity, which the decoder then shows as LO.
    EXPECT_TRUE(std::isinf(PowerLevelDbm(0.0f)));
}

TEST(DecodePowerRecord, RowsOutsideTheTableAreIgnored) {
    auto table = std::make_unique<PowerTable>();
    const TestRecord record = BuildTestRecord(0, 0, {1, 1, 1}, {1, 1, 1});
    // -1 and POWER_ROWS are the nearest row numbers outside the valid range of 0 to POWER_ROWS -
    // 1.
    DecodePowerRecord(record.data(), -1, *table);
    DecodePowerRecord(record.data(), POWER_ROWS, *table);
    for (int r = 0; r < POWER_ROWS; ++r) {
        // A mode 0 record writes "CW" into its row, so an empty mode text shows that the row was
        // not decoded into.
        ASSERT_EQ(table->modeText[r], "") << r;
    }
}

}  // namespace
