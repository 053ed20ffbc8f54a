// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The power CSV file: proposed name, exact bytes, the 900-row cap.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "power/power_csv.h"
#include "power/power_table.h"
#include "tests/support/test_files.h"

namespace {

// Checks the text of the power CSV file byte for byte, along with the name proposed for it.
// FormatPowerCsv fetches each cell through a callback taking column and row, so the tests can feed
// it a PowerTable, count the rows it asks for, or supply made-up text. The row count is a separate
// argument, which lets it disagree with the table.
TEST(PowerCsv, ProposedNameHasNoSeparators) {
    struct Case {
        int year, month, day;
        const char* name;
    };
    // Without padding, different days can share a name: month 12 day 1 and month 1 day 21 both
    // give 2011121.
    const Case cases[] = {
        {2011, 8, 25, "Optical Power data2011825.csv"},
        {2011, 12, 1, "Optical Power data2011121.csv"},
        {2011, 1, 21, "Optical Power data2011121.csv"},
        {2011, 11, 2, "Optical Power data2011112.csv"},
        {0, 0, 0, "Optical Power data000.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedPowerCsvName(c.year, c.month, c.day), c.name);
    }
}

TEST(PowerCsv, EmptyTableGivesTheTwoHeaderLines) {
    auto table = std::make_unique<PowerTable>();
    const std::string bytes =
        FormatPowerCsv([&](int c, int r) { return table->CellText(c, r); }, table->recordCount);
    EXPECT_EQ(bytes, ReadFile(TestData("power_empty.csv")));
}

TEST(PowerCsv, OneLinePerRecordWithEightFields) {
    auto table = std::make_unique<PowerTable>();
    // PowerRow lists the three powers, then the three references, then the mode, while a line has
    // each reference before its power. Rows 1 and 3 stay unset and must still give a numbered
    // line.
    table->SetRow(0, PowerRow{{"-30.00dBm", "LO", "HI"}, {"-", "-", "-"}, "CW"});
    table->SetRow(
        2,
        PowerRow{{"3.00dB", "1.00dB", "23.00dB"}, {"-3.00dBm", "-4.00dBm", "-5.00dBm"}, "Burst"});
    const std::string bytes =
        FormatPowerCsv([&](int c, int r) { return table->CellText(c, r); }, 4);
    EXPECT_EQ(bytes,
              ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n"
              "NO.,REF,Power,CW/Burst,REF,Power,REF,Power\r\n"
              "1,-,-30.00dBm,CW,-,LO,-,HI\r\n"
              "2,,,,,,,\r\n"
              "3,-3.00dBm,3.00dB,Burst,-4.00dBm,1.00dB,-5.00dBm,23.00dB\r\n"
              "4,,,,,,,\r\n");
}

TEST(PowerCsv, MoreThan900AnnouncedGives900LinesAndNeverAsksPastThem) {
    auto table = std::make_unique<PowerTable>();
    int highestRow = -1;
    const std::string bytes = FormatPowerCsv(
        [&](int c, int r) {
            highestRow = std::max(highestRow, r);
            return table->CellText(c, r);
        },
        65535);
    EXPECT_EQ(highestRow, POWER_ROWS - 1);
    size_t lines = 0;
    // Each step of 2 moves past the \r\n just found; the total is two header lines plus one for
    // each row.
    for (size_t pos = 0; (pos = bytes.find("\r\n", pos)) != std::string::npos; pos += 2) {
        ++lines;
    }
    EXPECT_EQ(lines, 2u + POWER_ROWS);
    EXPECT_NE(bytes.find("\r\n900,,,,,,,\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("901,"), std::string::npos);
    // A negative count gives the same file as a count of 0.
    EXPECT_EQ(FormatPowerCsv([&](int c, int r) { return table->CellText(c, r); }, -5),
              ReadFile(TestData("power_empty.csv")));
}

TEST(PowerCsv, BytesAboveAsciiAreReplaced) {
    const std::string bytes = FormatPowerCsv(
        [](int c, int) { return c == 1 ? std::string("a\xC3\xA9z") : std::string(); }, 1);
    // The two bytes C3 A9 are one letter in UTF-8, but each byte is replaced on its own, hence two
    // question marks.
    EXPECT_NE(bytes.find("\r\n,a??z,,,,,,\r\n"), std::string::npos);
    for (const char ch : bytes) {
        ASSERT_LE(static_cast<unsigned char>(ch), 0x7F);
    }
}

}  // namespace
