// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The threshold CSV file: proposed name and exact bytes.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_files.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_table.h"

namespace {

// Feeds the formatter from the table's own cell text, by column and row, so the file holds what
// the grid shows.
std::string CsvOf(const ThresholdTable& table) {
    return FormatThresholdCsv([&](int c, int r) { return table.CellText(c, r); });
}

// Month and day are not padded, so 1 December and 21 January 2024 give the same name. Zeros are
// taken as they are.
TEST(ThresholdCsv, ProposedNameHasNoSeparators) {
    struct Case {
        int year, month, day;
        const char* name;
    };
    const Case cases[] = {
        {2011, 8, 25, "Threshold data2011825.csv"},
        {2024, 12, 1, "Threshold data2024121.csv"},
        {2024, 1, 21, "Threshold data2024121.csv"},
        {0, 0, 0, "Threshold data000.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedThresholdCsvName(c.year, c.month, c.day), c.name);
    }
}

TEST(ThresholdCsv, BeforeAnyUploadTheFileHoldsThePlaceholderLimits) {
    const ThresholdTable table;
    EXPECT_EQ(CsvOf(table), ReadFile(TestData("threshold_placeholder.csv")));
}

TEST(ThresholdCsv, LimitsAreWrittenAsShownWithTheirUnit) {
    ThresholdTable table;
    // Text without a number becomes 0.00, "1.2.3" is read up to its second point as 1.20, and
    // -0.001 rounds to zero but keeps its sign.
    const char* const typed[] = {"-20", "-23.5", "-27", "-12.345", "5", "", "-", "1.2.3", "-0.001"};
    for (int column = 1; column <= 9; ++column) {
        table.CommitEdit(column, 2, typed[column - 1]);
    }
    // Warn at 0.90 is now above Pass at 0.80, so the group is invalid.
    table.CommitEdit(2, 9, "0.9");  // set 9 out of order: written all the same
    const std::string bytes = CsvOf(table);
    EXPECT_NE(bytes.find("\r\n2,-20.00dBm,-23.50dBm,-27.00dBm,-12.35dBm,5.00dBm,0.00dBm,0.00dBm,"
                         "1.20dBm,-0.00dBm\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\n9,0.80dBm,0.90dBm,0.60dBm,"), std::string::npos);
    EXPECT_FALSE(table.IsGroupValid(9, 0));
    size_t lines = 0;
    // Counts line ends, stepping over both characters: two header lines and ten sets make 12, the
    // last line being ended too.
    for (size_t pos = 0; (pos = bytes.find("\r\n", pos)) != std::string::npos; pos += 2) {
        ++lines;
    }
    EXPECT_EQ(lines, 12u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(ThresholdCsv, AsksForEveryCellOnceAndKeepsToAscii) {
    int asked = 0;
    const std::string bytes = FormatThresholdCsv([&](int c, int r) {
        ++asked;
        return c == 4 && r == 0 ? std::string("\xC3\xA9") : std::to_string(c);
    });
    EXPECT_EQ(asked, THRESHOLD_ROWS * THRESHOLD_COLUMNS);
    EXPECT_NE(bytes.find("\r\n0,1dBm,2dBm,3dBm,??dBm,5dBm,"), std::string::npos);
    for (const char ch : bytes) {
        ASSERT_LE(static_cast<unsigned char>(ch), 0x7F);
    }
}

}  // namespace
