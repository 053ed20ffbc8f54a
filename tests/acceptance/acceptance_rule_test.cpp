// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict rule over every row of its table and every boundary: equal to each limit, 0.01 dB
// either side, HI and LO, relative readings, empty cells, limits out of order or missing.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "acceptance/acceptance_check.h"
#include "acceptance/acceptance_rule.h"
#include "power/power_record.h"
#include "power/power_table.h"
#include "threshold/threshold_table.h"

namespace {

WavelengthLimits Limits(const char* pass, const char* warn, const char* fail) {
    return {true, pass, warn, fail};
}

// The demo meter's set 0: 1490 nm is the B+ ONU receive window, 1310 nm its launch window.
const WavelengthLimits RECEIVE = Limits("-8.00", "-24.00", "-27.00");
const WavelengthLimits LAUNCH = Limits("5.00", "1.00", "0.50");
const WavelengthLimits EQUAL = Limits("-10.00", "-10.00", "-10.00");
const WavelengthLimits NO_FLOOR = Limits("-8.00", "-24.00", "-inf");
const WavelengthLimits WARN_ABOVE_PASS = Limits("-24.00", "-8.00", "-27.00");
const WavelengthLimits FAIL_ABOVE_WARN = Limits("5.00", "0.50", "1.00");
const WavelengthLimits NAN_LIMIT = Limits("-8.00", "nan", "-27.00");
const WavelengthLimits NONE = {};

constexpr Judgement PASS{Verdict::Pass, Unjudged::Judged};
constexpr Judgement WARN{Verdict::Warn, Unjudged::Judged};
constexpr Judgement FAIL{Verdict::Fail, Unjudged::Judged};
constexpr Judgement HIGH{Verdict::High, Unjudged::Judged};
constexpr Judgement EMPTY{Verdict::None, Unjudged::Empty};
constexpr Judgement RELATIVE{Verdict::None, Unjudged::Relative};
constexpr Judgement NO_LIMIT{Verdict::None, Unjudged::NoLimit};
constexpr Judgement NOT_IN_ORDER{Verdict::None, Unjudged::NotInOrder};
constexpr Judgement NO_LEVEL{Verdict::None, Unjudged::NoLevel};

struct RuleCase {
    const char* name;
    const char* level;
    const WavelengthLimits* limits;
    Judgement expected;
    const char* text;
};

const RuleCase RULE_CASES[] = {
    // Above Pass, or HI: High.
    {"JustAbovePass", "-7.99dBm", &RECEIVE, HIGH, "High"},
    {"FarAbovePass", "3.00dBm", &RECEIVE, HIGH, "High"},
    {"Hi", "HI", &RECEIVE, HIGH, "High"},
    {"LaunchJustAbovePass", "5.01dBm", &LAUNCH, HIGH, "High"},
    // Warn <= level <= Pass: Pass.
    {"EqualToPass", "-8.00dBm", &RECEIVE, PASS, "Pass"},
    {"JustBelowPass", "-8.01dBm", &RECEIVE, PASS, "Pass"},
    {"JustAboveWarn", "-23.99dBm", &RECEIVE, PASS, "Pass"},
    {"EqualToWarn", "-24.00dBm", &RECEIVE, PASS, "Pass"},
    {"LaunchEqualToPass", "5.00dBm", &LAUNCH, PASS, "Pass"},
    {"LaunchEqualToWarn", "1.00dBm", &LAUNCH, PASS, "Pass"},
    // Fail <= level < Warn: Warn.
    {"JustBelowWarn", "-24.01dBm", &RECEIVE, WARN, "Warn"},
    {"JustAboveFail", "-26.99dBm", &RECEIVE, WARN, "Warn"},
    {"EqualToFail", "-27.00dBm", &RECEIVE, WARN, "Warn"},
    {"LaunchJustBelowWarn", "0.99dBm", &LAUNCH, WARN, "Warn"},
    {"LaunchEqualToFail", "0.50dBm", &LAUNCH, WARN, "Warn"},
    // Below Fail, or LO: Fail.
    {"JustBelowFail", "-27.01dBm", &RECEIVE, FAIL, "Fail"},
    {"FarBelowFail", "-45.00dBm", &RECEIVE, FAIL, "Fail"},
    {"Lo", "LO", &RECEIVE, FAIL, "Fail"},
    {"LaunchJustBelowFail", "0.49dBm", &LAUNCH, FAIL, "Fail"},
    {"MinusZero", "-0.00dBm", &LAUNCH, FAIL, "Fail"},
    // The three limits equal: the window is one level wide.
    {"EqualLimitsAtThem", "-10.00dBm", &EQUAL, PASS, "Pass"},
    {"EqualLimitsAbove", "-9.99dBm", &EQUAL, HIGH, "High"},
    {"EqualLimitsBelow", "-10.01dBm", &EQUAL, FAIL, "Fail"},
    // A Fail limit of 0 mW (-inf): nothing is too weak, LO included.
    {"ZeroMilliwattFloorLow", "-60.00dBm", &NO_FLOOR, WARN, "Warn"},
    {"ZeroMilliwattFloorLo", "LO", &NO_FLOOR, FAIL, "Fail"},
    // Not in order at this wavelength: no verdict, whatever the reading.
    {"WarnAbovePass", "-20.00dBm", &WARN_ABOVE_PASS, NOT_IN_ORDER, "not in order"},
    {"WarnAbovePassHi", "HI", &WARN_ABOVE_PASS, NOT_IN_ORDER, "not in order"},
    {"FailAboveWarn", "0.80dBm", &FAIL_ABOVE_WARN, NOT_IN_ORDER, "not in order"},
    {"FailAboveWarnLo", "LO", &FAIL_ABOVE_WARN, NOT_IN_ORDER, "not in order"},
    {"NanLimit", "-20.00dBm", &NAN_LIMIT, NOT_IN_ORDER, "not in order"},
    // No limit at this wavelength (a preset's 1550 nm).
    {"NoLimit", "-20.00dBm", &NONE, NO_LIMIT, "no limit"},
    {"NoLimitHi", "HI", &NONE, NO_LIMIT, "no limit"},
    // Against a reference: a loss in dB, never judged.
    {"Relative", "-3.10dB", &RECEIVE, RELATIVE, "relative"},
    {"RelativeNoLimit", "-3.10dB", &NONE, RELATIVE, "relative"},
    {"RelativeNotInOrder", "-3.10dB", &WARN_ABOVE_PASS, RELATIVE, "relative"},
    // No such record, or no level in it.
    {"Empty", "", &RECEIVE, EMPTY, ""},
    {"EmptyNotInOrder", "", &WARN_ABOVE_PASS, EMPTY, ""},
    {"CorruptRecord", "ERR", &RECEIVE, NO_LEVEL, "no level"},
    {"NoUnit", "-20.00", &RECEIVE, NO_LEVEL, "no level"},
};

class AcceptanceRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AcceptanceRule, JudgesTheLevelAsShown) {
    const RuleCase& c = GetParam();
    const Judgement judged = JudgeLevel(c.level, *c.limits);
    EXPECT_EQ(judged.verdict, c.expected.verdict) << c.level;
    EXPECT_EQ(judged.why, c.expected.why) << c.level;
    EXPECT_STREQ(JudgementText(judged), c.text);
}

INSTANTIATE_TEST_SUITE_P(EveryRowAndBoundary, AcceptanceRule, ::testing::ValuesIn(RULE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AcceptanceRuleOrder, InOrderIsPassAtLeastWarnAtLeastFail) {
    EXPECT_TRUE(LimitsInOrder(RECEIVE));
    EXPECT_TRUE(LimitsInOrder(EQUAL));
    EXPECT_TRUE(LimitsInOrder(NO_FLOOR));
    EXPECT_TRUE(LimitsInOrder(Limits("inf", "-24.00", "-27.00")));
    EXPECT_FALSE(LimitsInOrder(WARN_ABOVE_PASS));
    EXPECT_FALSE(LimitsInOrder(FAIL_ABOVE_WARN));
    EXPECT_FALSE(LimitsInOrder(NAN_LIMIT));
    EXPECT_FALSE(LimitsInOrder(Limits("-8.00", "-24.00", "-27.001x")));
    EXPECT_FALSE(LimitsInOrder(NONE));
}

// A record's verdict is the worst of its wavelengths that have one: Fail and High are failures,
// Warn is worse than Pass, and no verdict counts for nothing.
TEST(AcceptanceRuleOrder, RecordTakesTheWorstVerdict) {
    const Verdict order[] = {Verdict::None, Verdict::Pass, Verdict::Warn, Verdict::High,
                             Verdict::Fail};
    for (size_t a = 0; a < std::size(order); ++a) {
        for (size_t b = 0; b < std::size(order); ++b) {
            EXPECT_EQ(WorseVerdict(order[a], order[b]), order[std::max(a, b)]) << a << " " << b;
        }
    }
    AcceptanceLimits limits{"Set 0", {LAUNCH, RECEIVE, NONE}};
    const std::array<std::array<std::string, 3>, 4> rows = {{
        {"2.00dBm", "-20.00dBm", "-20.00dBm"},  // Pass, Pass, no limit
        {"0.80dBm", "-20.00dBm", ""},           // Warn, Pass
        {"HI", "-25.00dBm", ""},                // High, Warn
        {"-1.00dB", "-2.00dB", "-3.00dB"},      // all relative
    }};
    auto cells = [&](int column, int row) -> std::string {
        for (size_t w = 0; w < 3; ++w) {
            if (column == LEVEL_COLUMNS[w]) {
                return rows[static_cast<size_t>(row)][w];
            }
        }
        return {};
    };
    EXPECT_EQ(JudgeRecord(cells, 0, limits).overall, Verdict::Pass);
    EXPECT_EQ(JudgeRecord(cells, 1, limits).overall, Verdict::Warn);
    EXPECT_EQ(JudgeRecord(cells, 2, limits).overall, Verdict::High);
    EXPECT_EQ(JudgeRecord(cells, 3, limits).overall, Verdict::None);
    EXPECT_EQ(JudgeRecord(cells, 2, limits).levels[1], WARN);
}

// The levels the meter's records decode to are judged as their texts: 0 mW (-inf dBm) shows LO
// and fails, a level a hair below a limit shows the limit and is judged as it.
TEST(AcceptanceRuleOrder, DecodedRecordsAreJudgedAsShown) {
    auto recordOf = [](float mw1310, float mw1490, float mw1550) {
        std::array<uint8_t, RECORD_BYTES> record{};
        const float levels[] = {mw1310, mw1490, mw1550};
        std::memcpy(record.data() + RECORD_LEVELS, levels, sizeof levels);
        record[RECORD_KIND] = RECORD_KIND_ABSOLUTE;
        record[RECORD_MODE] = RECORD_MODE_CW;
        return record;
    };
    PowerTable table;
    // 0 mW at 1310 nm; at 1490 nm a level that shows -24.00; 1 mW (0.00 dBm) at 1550 nm.
    const auto zero = recordOf(0.0f, 0.0039810709f, 1.0f);
    DecodePowerRecord(zero.data(), 0, table);
    table.recordCount = 1;
    ASSERT_EQ(table.CellText(POWER_COL_POWER_1310, 0), "LO");
    ASSERT_EQ(table.CellText(POWER_COL_POWER_1490, 0), "-24.00dBm");

    ThresholdTable thresholds;
    ThresholdRows rows = thresholds.Rows();
    // Warn at 1490 nm held a hair above -24 in single precision; it shows -24.00.
    rows[0].values = {5.0f, 1.0f, 0.5f, -8.0f, -23.999f, -27.0f, 2.0f, -6.0f, -8.0f};
    thresholds.ReplaceRows(rows);
    const AcceptanceLimits limits = LimitsOfThresholdSet(
        [&](int column, int row) { return thresholds.CellText(column, row); }, 0);
    ASSERT_EQ(limits.wavelengths[1].warn, "-24.00");
    const RecordVerdicts verdicts =
        JudgeRecord([&](int column, int row) { return table.CellText(column, row); }, 0, limits);
    EXPECT_EQ(verdicts.levels[0], FAIL);
    EXPECT_EQ(verdicts.levels[1], PASS);
    EXPECT_EQ(verdicts.levels[2], PASS);
}

}  // namespace
