// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two power entries compared, then against now: readings matched by label, else by number; the
// differences per wavelength as the levels are shown; the rows that dropped first.

#include <gtest/gtest.h>

#include "library/library_compare.h"

namespace {

// A reading of the power page: its row's eight texts, levels at columns 2, 5 and 7.
EntryReading Reading(int number, const QString& l1310, const QString& l1490, const QString& l1550,
                     const QString& label = {}) {
    EntryReading reading;
    reading.number = number;
    reading.texts =
        QStringList{QString::number(number + 1), "-", l1310, "CW", "-", l1490, "-", l1550}.join(
            QLatin1Char('\t'));
    reading.label = label;
    return reading;
}

LibraryEntry Entry(std::vector<EntryReading> readings) {
    LibraryEntry entry;
    entry.kind = QStringLiteral("power");
    entry.readings = std::move(readings);
    return entry;
}

std::string Row(const ComparedReading& row) {
    std::string text = std::to_string(row.before) + ">" + std::to_string(row.after) + " " +
                       row.label.toStdString();
    for (const std::optional<double>& difference : row.difference) {
        text += difference ? " " + QString::number(*difference, 'f', 2).toStdString() : " _";
    }
    return text + (row.dropped ? " dropped" : "");
}

std::vector<std::string> Rows(const std::vector<ComparedReading>& rows) {
    std::vector<std::string> texts;
    for (const ComparedReading& row : rows) {
        texts.push_back(Row(row));
    }
    return texts;
}

TEST(LibraryCompareTest, ReadingsMatchByLabelThenByNumberAndTheDroppedComeFirst) {
    const LibraryEntry then = Entry({
        Reading(0, "-18.00dBm", "-20.00dBm", "-9.00dBm", "ONT A"),
        Reading(1, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
        Reading(2, "-18.00dBm", "-20.00dBm", "-9.00dBm", "only then"),
        Reading(3, "-3.10dB", "HI", "", "ONT D"),
        Reading(4, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
    });
    const LibraryEntry now = Entry({
        Reading(0, "-19.00dBm", "-21.01dBm", "-9.00dBm"),
        Reading(1, "-18.50dBm", "-20.00dBm", "-7.75dBm"),
        Reading(2, "-19.50dBm", "-20.00dBm", "-9.00dBm", "ONT A"),
        Reading(3, "-3.20dBm", "-20.00dBm", "LO", "ONT D"),
        Reading(5, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
    });
    // then 0 and now 2 by their label; then 2's partner by number is taken: it has none; now 0
    // is matched by no one. Exactly 1 dB down is no drop, 1.01 is.
    EXPECT_EQ(Rows(CompareEntries(then, now)), (std::vector<std::string>{
                                                   "0>2 ONT A -1.50 0.00 0.00 dropped",
                                                   "1>1  -0.50 0.00 1.25",
                                                   "2>-1  _ _ _",
                                                   "3>3 ONT D _ _ _",
                                                   "4>-1  _ _ _",
                                                   "-1>0  _ _ _",
                                                   "-1>5  _ _ _",
                                               }));
    // Reading 4 has no partner of its number (now 5 is not 4): nothing to compare.
    const LibraryEntry same = Entry({
        Reading(0, "-19.00dBm", "-21.01dBm", "-9.00dBm"),
        Reading(1, "-19.01dBm", "-20.00dBm", "-9.00dBm"),
    });
    const LibraryEntry before = Entry({
        Reading(0, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
        Reading(1, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
    });
    EXPECT_EQ(Rows(CompareEntries(before, same)),
              (std::vector<std::string>{"0>0  -1.00 -1.01 0.00 dropped",
                                        "1>1  -1.01 0.00 0.00 dropped"}));
    EXPECT_EQ(Rows(CompareEntries(before, same, 1.01)),
              (std::vector<std::string>{"0>0  -1.00 -1.01 0.00", "1>1  -1.01 0.00 0.00"}));
    EXPECT_EQ(Rows(CompareEntries(before, same, 0)),
              (std::vector<std::string>{"0>0  -1.00 -1.01 0.00 dropped",
                                        "1>1  -1.01 0.00 0.00 dropped"}));
    EXPECT_TRUE(CompareEntries(Entry({}), Entry({})).empty());
}

}  // namespace
