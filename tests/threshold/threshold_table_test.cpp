// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ThresholdTable: the placeholder rows, cell texts and colours, committing edits, validity.

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <string>
#include <vector>

#include "threshold/threshold_table.h"

namespace {

// Checks ThresholdTable through its public calls: edits and whole sets of rows go in, and cell
// texts, background colours and group flags are read back. The nine limits of a row lie in columns
// 1 to 9 as three groups of Pass, Warn and Fail, and a group is consistent when its shown limits
// strictly fall in that order. CommitEdit brings the flags up to date itself, while ReplaceRows
// leaves them until RecomputeValidity runs. Each test builds its own table, so none depends on the
// order they run in.
const char* const PLACEHOLDER_TEXTS[THRESHOLD_LIMITS] = {"0.80", "0.70", "0.60", "0.50", "0.40",
                                                         "0.30", "0.20", "0.10", "0.00"};

// Spelled out as numbers so that a change to the table's own colour constants fails a test instead
// of shifting the expectation with it.
const QColor GREY(192, 192, 192);
const QColor PINK(250, 0, 111);

TEST(ThresholdTable, StartsWithTenPlaceholderRowsOnGrey) {
    const ThresholdTable table;
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.CellText(0, row), std::to_string(row));
        EXPECT_FALSE(table.CellBackground(0, row).has_value());
        for (int column = 1; column <= 9; ++column) {
            EXPECT_EQ(table.CellText(column, row), PLACEHOLDER_TEXTS[column - 1]) << column;
            EXPECT_EQ(table.CellBackground(column, row), GREY) << column;
        }
        EXPECT_EQ(table.Rows()[row].number, row);
    }
    for (int flag : table.GroupValid()) {
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(THRESHOLD_CONSISTENT_COLOR, GREY);
    EXPECT_EQ(THRESHOLD_INCONSISTENT_COLOR, PINK);
}

TEST(ThresholdTable, CellsOutsideTheTableHaveNoTextAndNoColour) {
    const ThresholdTable table;
    // Rows just past each end and columns on both sides are covered; {0, 10} matters because
    // column 0 must give empty text there, not the number 10.
    const std::pair<int, int> cells[] = {{0, -1}, {0, 10}, {5, -1}, {5, 10},
                                         {-1, 3}, {10, 3}, {11, 0}, {0, 1000}};
    for (const auto& [column, row] : cells) {
        EXPECT_EQ(table.CellText(column, row), "") << column << "," << row;
        EXPECT_FALSE(table.CellBackground(column, row).has_value()) << column << "," << row;
    }
}

TEST(ThresholdTable, CommittedEditShowsTheLeadingNumberWithTwoDecimals) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Reading stops at the first character that cannot continue a number, so "1.2.3" becomes 1.2,
    // and text without a number counts as 0. An exponent is accepted, and a negative value that
    // rounds to zero keeps its sign.
    const Case cases[] = {
        {"-12.345", "-12.35"}, {"5", "5.00"},       {"", "0.00"},        {"-", "0.00"},
        {"1.2.3", "1.20"},     {"+3.5", "3.50"},    {"  -7.1", "-7.10"}, {"abc", "0.00"},
        {"12abc", "12.00"},    {".5", "0.50"},      {"5.", "5.00"},      {"--5", "0.00"},
        {"1e2", "100.00"},     {"-0.001", "-0.00"}, {"-0", "-0.00"},     {"0.005", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ThresholdTable table;
        table.CommitEdit(5, 2, c.typed);
        EXPECT_EQ(table.CellText(5, 2), c.shown);
        // Nothing else moved.
        EXPECT_EQ(table.CellText(4, 2), "0.50");
        EXPECT_EQ(table.CellText(5, 1), "0.40");
        EXPECT_EQ(table.CellText(5, 3), "0.40");
    }
    // The value is kept in single precision, not as its text: 0.005 is stored just below it.
    ThresholdTable table;
    table.CommitEdit(2, 0, "-12.345");
    // Column c is held in values[c - 1], here column 2 in values[1]; the comparison is exact
    // because the float literal rounds the same way.
    EXPECT_EQ(table.Rows()[0].values[1], -12.345f);
}

TEST(ThresholdTable, EditsOutsideTheLimitColumnsStoreNothing) {
    ThresholdTable table;
    table.CommitEdit(0, 3, "7");
    table.CommitEdit(10, 3, "7");
    table.CommitEdit(4, 10, "7");
    table.CommitEdit(4, -1, "7");
    const ThresholdTable untouched;
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        for (int column = 0; column < THRESHOLD_COLUMNS; ++column) {
            ASSERT_EQ(table.CellText(column, row), untouched.CellText(column, row));
        }
    }
}

// The 1310 nm group of row 6 after typing Pass, Warn and Fail; the row's other groups keep the
// placeholder limits, which are in order.
TEST(ThresholdTable, GroupIsConsistentOnlyWhenPassAboveWarnAboveFail) {
    struct Case {
        const char* pass;
        const char* warn;
        const char* fail;
        bool consistent;
    };
    // Order is judged on the two-decimal texts: -20.001 and -20.004 both show -20.00 and count as
    // equal, while -19.994 shows -19.99 and stays above. An infinite limit breaks the group even
    // where the order would hold, as with -25 above -inf.
    const Case cases[] = {
        {"-20", "-25", "-28", true},          {"-20", "-20", "-28", false},  // equal limits
        {"-20", "-25", "-25", false},         {"-28", "-25", "-20", false},  // reversed
        {"-20", "-28", "-25", false},                                        // Fail above Warn
        {"-20.001", "-20.004", "-28", false},  // different values, the same text
        {"-19.994", "-20.004", "-28", true},   // -19.99 above -20.00
        {"nan", "-25", "-28", false},          // no number
        {"-20", "-25", "-inf", false},         // not a limit
        {"inf", "-25", "-28", false},         {"0.01", "0", "-0.01", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pass) + " " + c.warn + " " + c.fail);
        ThresholdTable table;
        table.CommitEdit(1, 6, c.pass);
        table.CommitEdit(2, 6, c.warn);
        table.CommitEdit(3, 6, c.fail);
        // No RecomputeValidity call is needed here, since CommitEdit has already refreshed the
        // group.
        EXPECT_EQ(table.IsGroupValid(6, 0), c.consistent);
        // Flags lie row by row, three to a row, so row 6 group 0 is entry 18.
        EXPECT_EQ(table.GroupValid()[3 * 6 + 0], c.consistent ? 1 : 0);
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(table.CellBackground(column, 6), c.consistent ? GREY : PINK) << column;
        }
        for (int column = 4; column <= 9; ++column) {
            EXPECT_EQ(table.CellBackground(column, 6), GREY) << column;
        }
    }
}

TEST(ThresholdTable, Row4FailAboveWarnColoursOnlyItsOwnGroup) {
    ThresholdTable table;
    table.CommitEdit(3, 4, "0.75");  // 1310 nm Fail above its Warn of 0.70
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        for (int column = 1; column <= 9; ++column) {
            // Row 4 now reads 0.80, 0.70, 0.75, and Warn no longer exceeds Fail; columns 1 to 3
            // turn pink together, not just the edited cell.
            const bool coloured = row == 4 && column <= 3;
            EXPECT_EQ(table.CellBackground(column, row), coloured ? PINK : GREY)
                << column << "," << row;
        }
    }
    // Putting it back below Warn greys the group again.
    table.CommitEdit(3, 4, "0.65");
    // Asks about Warn although Fail was edited, because the colour belongs to the whole group.
    EXPECT_EQ(table.CellBackground(2, 4), GREY);
}

TEST(ThresholdTable, RecomputeValidityReadsTheTextsItIsGiven) {
    ThresholdTable table;
    std::vector<std::pair<int, int>> asked;
    // The grid shows other texts than the rows hold: row 7's 1550 nm group and row 0's 1490 nm
    // group are out of order there.
    table.RecomputeValidity([&](int column, int row) -> std::string {
        asked.emplace_back(column, row);
        // All three cells read as 0 here, and equal limits are not in order.
        if (row == 7 && column >= 7) {
            return "x";
        }
        // Column 5 is the 1490 nm Warn, which at 1.00 stands above its Pass of -8.00.
        if (row == 0 && column == 5) {
            return "1.00";
        }
        // The remainder picks the limit within a group: 1 is Pass, 2 is Warn, 0 is Fail.
        return column % 3 == 1 ? "-8.00" : column % 3 == 2 ? "-24.00" : "-27.00";
    });
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        for (int group = 0; group < THRESHOLD_GROUPS; ++group) {
            const bool broken = (row == 7 && group == 2) || (row == 0 && group == 1);
            EXPECT_EQ(table.IsGroupValid(row, group), !broken) << row << "," << group;
        }
    }
    // Ten rows times nine limit columns; the row-number column is not asked for.
    EXPECT_EQ(asked.size(), 90u);
    for (const auto& [column, row] : asked) {
        ASSERT_GE(column, 1);
        ASSERT_LE(column, 9);
        ASSERT_GE(row, 0);
        ASSERT_LE(row, 9);
    }
    // The table's own texts are in order again.
    table.RecomputeValidity();
    EXPECT_TRUE(table.IsGroupValid(7, 2));
}

TEST(ThresholdTable, ReplaceRowsSwapsAllTenAndKeepsTheFlagsUntilRecomputed) {
    ThresholdTable table;
    ThresholdRows rows;
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        const float base = -static_cast<float>(row);
        // Row 2 reversed in the 1490 nm group.
        const float low = row == 2 ? -30.0f : -20.0f, high = row == 2 ? -20.0f : -30.0f;
        rows[row] = ThresholdRow(row, {base, base - 1, base - 2, low, -25, high, 1, 0.5f, 0.25f});
    }
    table.ReplaceRows(rows);
    EXPECT_EQ(table.CellText(1, 9), "-9.00");
    EXPECT_EQ(table.CellText(3, 9), "-11.00");
    EXPECT_EQ(table.CellText(9, 5), "0.25");
    // The flag still describes the placeholder limits, although row 2 now holds -30, -25, -20 in
    // this group.
    EXPECT_TRUE(table.IsGroupValid(2, 1));
    table.RecomputeValidity();
    EXPECT_FALSE(table.IsGroupValid(2, 1));
    EXPECT_EQ(table.CellBackground(4, 2), PINK);
    EXPECT_TRUE(table.IsGroupValid(2, 0));
}

}  // namespace
