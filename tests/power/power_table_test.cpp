// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PowerTable: the grid's cell texts, whole-row access and the rows the records fill.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "power/power_table.h"

namespace {

// Each text names its store, wavelength and row, such as "p2/899", so a cell fetched from the
// wrong place shows in the failure where it came from.
std::unique_ptr<PowerTable> MakeFilledTable() {
    auto table = std::make_unique<PowerTable>();
    for (int r = 0; r < POWER_ROWS; ++r) {
        const std::string tag = std::to_string(r);
        table->SetRow(r, PowerRow{{"p0/" + tag, "p1/" + tag, "p2/" + tag},
                                  {"r0/" + tag, "r1/" + tag, "r2/" + tag},
                                  "m/" + tag});
    }
    return table;
}

TEST(PowerTable, CellTextsFollowTheColumnLayout) {
    auto table = MakeFilledTable();
    struct Cell {
        int column;
        int row;
        const char* text;
    };
    // Column 0 is the row number counted from 1; the mode sits between the first wavelength's pair
    // and the second's. Column 0 is also tried at rows -1 and 900, where a number worked out
    // without a range check would give "0" or "901" instead of an empty text.
    const Cell cells[] = {
        {0, 0, "1"},    {0, 899, "900"}, {1, 4, "r0/4"}, {2, 4, "p0/4"}, {3, 4, "m/4"},
        {4, 4, "r1/4"}, {5, 4, "p1/4"},  {6, 4, "r2/4"}, {7, 4, "p2/4"}, {7, 899, "p2/899"},
        {8, 4, ""},     {-1, 4, ""},     {0, -1, ""},    {3, -1, ""},    {0, 900, ""},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(table->CellText(c.column, c.row), c.text) << c.column << "," << c.row;
    }
    // The flat stores are indexed 3 * row + wavelength.
    EXPECT_EQ(table->powerText[3 * 10 + 2], "p2/10");
    // Index 3 * 10 + 1 = 31 is row 10, second wavelength.
    EXPECT_EQ(table->refText[3 * 10 + 1], "r1/10");
}

// The rows the records fill, which the report prints: the meter's count within the table's 900
// rows, none before any upload.
TEST(PowerTable, RowCountIsTheRecordCountWithinTheTable) {
    const struct {
        int recordCount;
        int rows;
    } cases[] = {{0, 0}, {-5, 0}, {1, 1}, {42, 42}, {900, 900}, {901, 900}, {65535, 900}};
    auto table = std::make_unique<PowerTable>();
    EXPECT_EQ(table->RowCount(), 0);
    for (const auto& c : cases) {
        // The count is stored as given and limited only when RowCount is asked: -5 gives 0 and
        // 65535 gives 900.
        table->recordCount = c.recordCount;
        EXPECT_EQ(table->RowCount(), c.rows) << c.recordCount;
    }
}

TEST(PowerTable, ClearEmptiesEveryTextButKeepsTheCount) {
    auto table = MakeFilledTable();
    table->recordCount = 12;
    table->Clear();
    EXPECT_EQ(table->recordCount, 12);
    for (int r = 0; r < POWER_ROWS; ++r) {
        // Row numbers outlast Clear because they follow from the row, not from a stored text; the
        // loop below therefore starts at column 1.
        EXPECT_EQ(table->CellText(0, r), std::to_string(r + 1));
        for (int c = 1; c < POWER_COLUMNS; ++c) {
            ASSERT_EQ(table->CellText(c, r), "") << c << "," << r;
        }
    }
}

TEST(PowerTable, RowRoundTripsAndIgnoresRowsOutsideTheTable) {
    auto table = std::make_unique<PowerTable>();
    const PowerRow row{{"a", "b", "c"}, {"d", "e", "f"}, "Burst"};
    table->SetRow(899, row);
    table->SetRow(900, row);
    // Writes to rows 900 and -1 must be dropped, since the flat stores have no place for them.
    table->SetRow(-1, row);
    const PowerRow back = table->Row(899);
    EXPECT_EQ(back.powerText, row.powerText);
    EXPECT_EQ(back.refText, row.refText);
    EXPECT_EQ(back.modeText, row.modeText);
    // Row 898 is the neighbour that a write one row too low would reach.
    EXPECT_EQ(table->Row(898).modeText, "");
    EXPECT_EQ(table->Row(900).modeText, "");
}

}  // namespace
