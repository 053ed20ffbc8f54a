// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number texts and the conversions between the meter's milliwatts and the grid's dBm texts:
// the display format, reading a text back, an uploaded set, the rows built from it, the Set frame.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "job/number_text.h"
#include "link/meter_frame.h"
#include "threshold/threshold_table.h"
#include "threshold/threshold_values.h"

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
const float NaN = std::nanf("");

std::vector<uint8_t> BytesOf(float value) {
    uint8_t bytes[4];
    std::memcpy(bytes, &value, sizeof bytes);  // little-endian host
    return {bytes, bytes + 4};
}

std::vector<uint8_t> LimitBytes(const MeterFrame& frame, int meterIndex) {
    return {frame.begin() + 4 + 4 * meterIndex, frame.begin() + 8 + 4 * meterIndex};
}

// The same float, NaN included.
bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

TEST(NumberText, FormatFixed2IsPrintfsTwoDecimals) {
    const float values[] = {0.0f,  -0.0f,  0.8f,       -23.5f,  -12.345f, 0.005f,  1.005f, -0.001f,
                            3.01f, 1e-10f, 123456.78f, FLT_MAX, -FLT_MAX, FLT_MIN, INF,    -INF};
    for (const float value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.2f", static_cast<double>(value));
        EXPECT_EQ(FormatFixed2(value), expected) << value;
    }
    EXPECT_EQ(FormatFixed2(-0.001f), "-0.00");
    EXPECT_EQ(FormatFixed2(-INF), "-inf");
    EXPECT_EQ(FormatFixed2(NaN), "nan");
}

TEST(NumberText, ReadLeadingNumberAsWtofDoes) {
    struct Case {
        const char* text;
        double number;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"", 0.0},       {"-", 0.0},           {"+", 0.0},
        {"1.2.3", 1.2},  {"  -7.5x", -7.5},    {"\t+3", 3.0},
        {".5", 0.5},     {"5.", 5.0},          {"-.25", -0.25},
        {"1e2", 100.0},  {"1E-2", 0.01},       {"1e", 1.0},
        {"1e+", 1.0},    {"--5", 0.0},         {"-+5", 0.0},
        {"+-5", 0.0},    {"abc", 0.0},         {".", 0.0},
        {"-.", 0.0},     {"0x10", 0.0},        {"-12.35", -12.35},
        {"-inf", -inf},  {"inf", inf},         {"INFINITY", inf},
        {"+Inf", inf},   {"1e999", inf},       {"-1e999", -inf},
        {"1e-999", 0.0}, {"0.0001e-400", 0.0}, {"12,5", 12.0},
        {"7 8", 7.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLeadingNumber(c.text), c.number) << '"' << c.text << '"';
    }
    EXPECT_TRUE(std::isnan(ReadLeadingNumber("nan")));
    EXPECT_TRUE(std::isnan(ReadLeadingNumber("-nan")));
    EXPECT_TRUE(std::signbit(ReadLeadingNumber("-0")));
    EXPECT_EQ(ReadLeadingNumber("1" + std::string(400, '0')), inf);
    EXPECT_EQ(ReadLeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

// One rounding from a limit to its text and back: what is typed, opened or uploaded is held as the
// text it shows, and the table, the page and a write all read that text the same way.
TEST(ThresholdValues, LimitsRoundTripThroughTheirTwoDecimalText) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"-12.345", "-12.35"}, {"-20", "-20.00"}, {"", "0.00"},
                 {"7abc", "7.00"},      {"0.006", "0.01"}, {"-inf", "-inf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const float held = LimitFromText(c.typed);
        EXPECT_EQ(LimitText(held), c.shown);
        EXPECT_EQ(LimitText(LimitFromText(LimitText(held))), c.shown) << "stable once shown";
        ThresholdTable table;
        table.CommitEdit(4, 3, c.typed);
        EXPECT_EQ(table.CellText(4, 3), c.shown);
        EXPECT_EQ(ThresholdRowsCellText(table.Rows(), 4, 3), c.shown);
    }
}

TEST(ThresholdValues, MilliwattsShowAsDbmWithTwoDecimals) {
    struct Case {
        float milliwatts;
        const char* text;
    };
    const Case cases[] = {
        {1.0f, "0.00"},    {0.001f, "-30.00"}, {0.0005f, "-33.01"}, {2.0f, "3.01"},
        {0.01f, "-20.00"}, {10.0f, "10.00"},   {0.0f, "-inf"},      {-0.0f, "-inf"},
        {INF, "inf"},      {NaN, "nan"},       {-NaN, "nan"},       {-1.0f, "nan"},
        {-INF, "nan"},     {-1e-30f, "nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MilliwattsToDbmText(c.milliwatts), c.text) << c.milliwatts;
    }
}

float FloatFromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// log10 is taken in double and rounded to float once, then multiplied in float. Next to a
// rounding edge that shows: log10 taken in float would give -39.97 and -39.06 for these two.
TEST(ThresholdValues, DbmIsComputedInSinglePrecisionSteps) {
    EXPECT_EQ(MilliwattsToDbmText(FloatFromBits(0x38D36985)), "-39.96");  // 1.00809e-4 mW
    EXPECT_EQ(MilliwattsToDbmText(FloatFromBits(0x39020C00)), "-39.07");  // 1.24022e-4 mW
    for (const float mw : {0.0005f, 0.3f, 0.7f, 3.3e-4f, 123.4f, 1e-40f}) {
        const float decades = static_cast<float>(std::log10(static_cast<double>(mw)));
        const float dbm = 10.0f * decades;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.2f", static_cast<double>(dbm));
        EXPECT_EQ(MilliwattsToDbmText(mw), expected) << mw;
    }
}

TEST(ThresholdValues, TextsReadBackToMilliwattsInSinglePrecision) {
    struct Case {
        const char* text;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"0.00", {0x00, 0x00, 0x80, 0x3F}},
        {"-20.00", {0x0A, 0xD7, 0x23, 0x3C}},
        {"-30.00", BytesOf(0.001f)},
        {"10.00", {0x00, 0x00, 0x20, 0x41}},
        {"", {0x00, 0x00, 0x80, 0x3F}},  // no number: 0 dBm
        {"-inf", BytesOf(0.0f)},
        {"inf", BytesOf(INF)},
        {"400", BytesOf(INF)},  // beyond what a float holds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BytesOf(DbmTextToMilliwatts(c.text)), c.bytes) << c.text;
    }
    EXPECT_TRUE(std::isnan(DbmTextToMilliwatts("nan")));
    // -12.35 is -12.35f, a tenth of it -1.235f in float, and ten to that power rounded to float.
    const float expected = static_cast<float>(std::pow(10.0L, static_cast<long double>(-1.235f)));
    EXPECT_EQ(DbmTextToMilliwatts("-12.35"), expected);
}

// A power without a logarithm shows a text that reads back to the same power, so that Upload
// then Set writes back what the meter held; a negative power cannot come back and becomes NaN.
TEST(ThresholdValues, PowersWithoutALogarithmReadBackAsTheyCame) {
    struct Case {
        float meter;
        float writtenBack;
    };
    const Case cases[] = {{0.0f, 0.0f}, {INF, INF}, {NaN, NaN}, {-0.5f, NaN}, {-INF, NaN}};
    for (const Case& c : cases) {
        const float back = DbmTextToMilliwatts(MilliwattsToDbmText(c.meter));
        EXPECT_TRUE(SameFloat(back, c.writtenBack)) << c.meter << " came back as " << back;
    }
}

// Set 3 of a reply in the meter's order (Fail, Warn, Pass per wavelength): each limit a
// different dBm value so that a swap shows.
MeterFrame SetReply(const float (&dbm)[THRESHOLD_LIMITS]) {
    MeterFrame reply{};
    reply[0] = 0xAA;
    reply[1] = 0x06;
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        const float mw = static_cast<float>(std::pow(10.0, dbm[i] / 10.0));
        std::memcpy(&reply[4 + 4 * i], &mw, 4);
    }
    return reply;
}

TEST(ThresholdValues, UploadedSetFillsItsEntriesOfTheThreeTextStores) {
    const float dbm[THRESHOLD_LIMITS] = {-31, -21, -11, -32, -22, -12, -33, -23, -13};
    ThresholdTexts texts;
    DecodeThresholdSet(SetReply(dbm), 3, texts);
    for (int entry = 0; entry < THRESHOLD_GROUP_FLAGS; ++entry) {
        if (entry / 3 == 3) {
            continue;
        }
        ASSERT_EQ(texts.PassTexts[entry], "") << entry;
        ASSERT_EQ(texts.WarnTexts[entry], "") << entry;
        ASSERT_EQ(texts.FailTexts[entry], "") << entry;
    }
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(texts.FailTexts[9 + w], FormatFixed2(-31.0f - w));
        EXPECT_EQ(texts.WarnTexts[9 + w], FormatFixed2(-21.0f - w));
        EXPECT_EQ(texts.PassTexts[9 + w], FormatFixed2(-11.0f - w));
    }
    // A set the table does not have changes nothing.
    ThresholdTexts untouched = texts;
    DecodeThresholdSet(SetReply(dbm), 10, texts);
    DecodeThresholdSet(SetReply(dbm), -1, texts);
    EXPECT_EQ(texts.PassTexts, untouched.PassTexts);
    EXPECT_EQ(texts.FailTexts, untouched.FailTexts);
    texts.Clear();
    EXPECT_EQ(texts.WarnTexts[10], "");
}

TEST(ThresholdValues, RowsAreRebuiltFromTheCollectedTextsInColumnOrder) {
    ThresholdTexts texts;
    for (int s = 0; s < THRESHOLD_SETS; ++s) {
        for (int w = 0; w < 3; ++w) {
            texts.PassTexts[3 * s + w] = FormatFixed2(-1.0f * s - 0.1f * w);
            texts.WarnTexts[3 * s + w] = FormatFixed2(-10.0f * s - 0.1f * w);
            texts.FailTexts[3 * s + w] = FormatFixed2(-100.0f * s - 0.1f * w);
        }
    }
    texts.FailTexts[3 * 8 + 2] = "-inf";
    texts.PassTexts[3 * 9 + 1] = "nan";
    texts.WarnTexts[3 * 5 + 0] = "";
    const ThresholdRows rows = BuildThresholdRows(texts);

    ThresholdTable table;
    table.ReplaceRows(rows);
    EXPECT_EQ(table.CellText(0, 6), "6");
    const char* const row6[] = {"-6.00",   "-60.00", "-600.00", "-6.10",  "-60.10",
                                "-600.10", "-6.20",  "-60.20",  "-600.20"};
    for (int column = 1; column <= 9; ++column) {
        EXPECT_EQ(table.CellText(column, 6), row6[column - 1]) << column;
    }
    EXPECT_EQ(table.CellText(9, 8), "-inf");
    EXPECT_EQ(table.CellText(4, 9), "nan");
    EXPECT_EQ(table.CellText(2, 5), "0.00");
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        EXPECT_EQ(rows[row].number, row);
    }
    // Built from the two-decimal texts, not from what the meter sent.
    texts.PassTexts[0] = "-8.004";
    EXPECT_EQ(BuildThresholdRows(texts)[0].values[0], -8.004f);
}

TEST(ThresholdValues, SetRequestCarriesTheRowsTextsInTheMetersOrder) {
    // Row 0 all 0.00: AA 07 00 00, then nine times 1.0 mW.
    const MeterFrame zero = BuildThresholdSetRequest(0, [](int, int) { return "0.00"; });
    MeterFrame expected{};
    expected[0] = 0xAA;
    expected[1] = 0x07;
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        const uint8_t one[4] = {0x00, 0x00, 0x80, 0x3F};
        std::memcpy(&expected[4 + 4 * i], one, 4);
    }
    EXPECT_EQ(zero, expected);

    // Row 7: column c shows -(10 c) dBm, so each meter slot tells which column it came from.
    std::vector<std::pair<int, int>> asked;
    const MeterFrame frame = BuildThresholdSetRequest(7, [&](int column, int row) {
        asked.emplace_back(column, row);
        return FormatFixed2(-10.0f * column);
    });
    EXPECT_EQ(frame[0], 0xAA);
    EXPECT_EQ(frame[1], 0x07);
    EXPECT_EQ(frame[2], 7);
    EXPECT_EQ(frame[3], 0);
    const int columnOfMeterSlot[THRESHOLD_LIMITS] = {3, 2, 1, 6, 5, 4, 9, 8, 7};
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        EXPECT_EQ(LimitBytes(frame, i),
                  BytesOf(DbmTextToMilliwatts(FormatFixed2(-10.0f * columnOfMeterSlot[i]))))
            << "meter slot " << i;
    }
    EXPECT_EQ(LimitBytes(frame, 1), BytesOf(0.01f)) << "-20.00 is 0A D7 23 3C";
    const std::vector<std::pair<int, int>> columns = {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7},
                                                      {6, 7}, {7, 7}, {8, 7}, {9, 7}};
    EXPECT_EQ(asked, columns);
    // The set index is the row's low byte.
    EXPECT_EQ(BuildThresholdSetRequest(0x102, [](int, int) { return ""; })[2], 0x02);
}

TEST(ThresholdValues, SetSendsTheShownTextNotTheStoredValue) {
    ThresholdTable table;
    table.CommitEdit(2, 3, "-12.345");  // 1310 nm Warn of set 3, shown -12.35
    ASSERT_EQ(table.CellText(2, 3), "-12.35");
    const MeterFrame frame =
        BuildThresholdSetRequest(3, [&](int c, int r) { return table.CellText(c, r); });
    const float tenth = -1.235f;  // a tenth of -12.35f, in float
    const float sent = static_cast<float>(std::pow(10.0L, static_cast<long double>(tenth)));
    EXPECT_EQ(LimitBytes(frame, 1), BytesOf(sent));
    const float fromStored = static_cast<float>(std::pow(10.0, -12.345 / 10.0));
    EXPECT_NE(LimitBytes(frame, 1), BytesOf(fromStored));
    EXPECT_EQ(LimitBytes(frame, 0), BytesOf(DbmTextToMilliwatts("0.60")));
}

// Upload then Set: the meter gets back the very float it held for powers that have no dBm value
// to round.
TEST(ThresholdValues, UploadThenSetWritesBackZeroInfinityAndNaN) {
    const float held[THRESHOLD_LIMITS] = {0.0f, INF, NaN, 1.0f, 0.01f, 0.001f, 0.0f, -0.0f, INF};
    MeterFrame reply{};
    reply[0] = 0xAA;
    reply[1] = 0x06;
    std::memcpy(&reply[4], held, sizeof held);
    ThresholdTexts texts;
    for (int s = 0; s < THRESHOLD_SETS; ++s) {
        DecodeThresholdSet(reply, s, texts);
    }
    ThresholdTable table;
    table.ReplaceRows(BuildThresholdRows(texts));
    const MeterFrame request =
        BuildThresholdSetRequest(5, [&](int c, int r) { return table.CellText(c, r); });
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        float sent;
        std::memcpy(&sent, &request[4 + 4 * i], 4);
        EXPECT_TRUE(SameFloat(sent, held[i])) << "slot " << i << ": " << sent;
    }
}

// The meter holds single-precision milliwatts: a text whose milliwatt value is NaN or infinite has
// no place there and is refused, naming the set and the column; 0 mW ("-inf") is a power it holds.
TEST(ThresholdValues, LimitsTheMeterCannotHoldAreNamed) {
    const std::string huge(400, '9');
    const struct {
        const char* text;
        bool writable;
    } cases[] = {
        {"-24.00", true},      {"0.00", true},    {"-inf", true},    {"-1e39", true},
        {"385.31", true},      {"385.32", false}, {"400.00", false}, {"inf", false},
        {"nan", false},        {"-nan", false},   {"nandBm", false}, {"infdBm", false},
        {huge.c_str(), false},
    };
    for (const auto& c : cases) {
        for (const int column : {1, 5, 9}) {
            auto cellText = [&](int col, int row) {
                return row == 6 && col == column ? std::string(c.text) : std::string("-8.00");
            };
            EXPECT_EQ(UnwritableLimitColumn(6, cellText), c.writable ? 0 : column)
                << c.text << " in column " << column;
            EXPECT_EQ(UnwritableLimitColumn(5, cellText), 0) << "another row";
            const std::string message = UnwritableLimitMessage({4, 5, 6, 7}, cellText);
            EXPECT_EQ(message.empty(), c.writable) << c.text << ": " << message;
        }
    }
    auto cellText = [](int col, int row) {
        return row == 3 && col == 4 ? std::string("inf") : std::string("-8.00");
    };
    EXPECT_EQ(UnwritableLimitMessage({0, 1, 2, 3, 4}, cellText),
              "Set No. 3, 1490nm Pass: the limit \"inf\" is beyond what the meter can hold. "
              "Nothing was written.");
    auto lastColumn = [](int col, int row) {
        return row == 9 && col == 9 ? std::string("nan") : std::string("-8.00");
    };
    EXPECT_NE(UnwritableLimitMessage({9}, lastColumn).find("Set No. 9, 1550nm Fail"),
              std::string::npos);
}

}  // namespace
