// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A power table checked as a whole: the summary's counts and levels, the presets and their
// folders, and the acceptance CSV against its golden file.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "acceptance/acceptance_check.h"
#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_presets.h"
#include "csv/table_csv_reader.h"
#include "power/power_csv.h"
#include "power/power_table.h"
#include "tables/table_kinds.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_csv.h"

namespace {

// Checks how power tables are judged, from saved CSV files through limits and presets to the
// acceptance CSV. The tests load tables with ReadTable, pass their cells to CheckPowerTable as a
// function and compare the records, summary and text with figures known beforehand. A file that
// does not read is reported as a failure but yields an empty table, so the test that asked for it
// runs on to its own checks.
TableCsv ReadTable(const std::string& name) {
    const TableCsvReadResult read = ReadTableCsv(TestData(name), TableFormats());
    EXPECT_TRUE(read.table) << name << ": " << DescribeTableCsvError(read.error);
    return read.table.value_or(TableCsv{});
}

// The returned function holds a reference to the table, so the table must outlive it. That is why
// the tests keep their tables in named variables.
CellTextFn CellsOf(const TableCsv& table) {
    return [&table](int column, int row) { return table.CellText(column, row); };
}

// Finds the presets relative to the program's bin folder. Without LUMARO_BIN_DIR that is "bin"
// under the working directory, so the tests then depend on where they are started.
std::string BuiltInPresets() {
    const char* bin = std::getenv("LUMARO_BIN_DIR");
    return std::string(bin ? bin : "bin") + "/../share/lumaro/presets";
}

// tests/data/power_verdicts.csv holds one record for each verdict and boundary; against the
// demo's set 0 (1310 nm 5/1/0.5, 1490 nm -8/-24/-27, 1550 nm 2/-6/-8 dBm) its verdicts are known.
TEST(AcceptanceCheck, SummaryOfTheVerdictsFileAgainstSetZero) {
    const TableCsv power = ReadTable("power_verdicts.csv");
    const TableCsv sets = ReadTable("threshold_demo.csv");
    ASSERT_EQ(power.format, &POWER_CSV_FORMAT);
    const AcceptanceLimits limits = LimitsOfThresholdSet(CellsOf(sets), 0);
    EXPECT_EQ(limits.name, "Set 0");
    // Limits are kept as text with two decimals and no unit. Index 1 is 1490 nm, between 1310 nm
    // at 0 and 1550 nm at 2.
    EXPECT_EQ(limits.wavelengths[1], (WavelengthLimits{true, "-8.00", "-24.00", "-27.00"}));

    const AcceptanceResult result = CheckPowerTable(CellsOf(power), power.RowCount(), limits);
    // Must stop the test on a mismatch, since the loop below indexes expected by the number of
    // records.
    ASSERT_EQ(result.records.size(), 13u);
    const Verdict expected[] = {Verdict::Pass, Verdict::Warn, Verdict::Warn, Verdict::Pass,
                                Verdict::High, Verdict::High, Verdict::Fail, Verdict::Fail,
                                Verdict::Fail, Verdict::None, Verdict::Fail, Verdict::Pass,
                                Verdict::Pass};
    for (size_t i = 0; i < result.records.size(); ++i) {
        EXPECT_EQ(result.records[i].overall, expected[i]) << "record " << i + 1;
    }
    const AcceptanceSummary& s = result.summary;
    EXPECT_EQ(s.records, 13);
    // The five verdict counts add up to the records: 4 + 2 + 4 + 2 + 1 = 13. The relative record
    // is the one not judged, yet it stays in the total, so the share is 4 / 13 = 30.8 %.
    EXPECT_EQ(s.pass, 4);
    EXPECT_EQ(s.warn, 2);
    EXPECT_EQ(s.fail, 4);
    EXPECT_EQ(s.high, 2);
    EXPECT_EQ(s.notJudged, 1);
    EXPECT_EQ(s.relativeOnly, 1);
    EXPECT_EQ(SummaryLine(s),
              "4 of 13 readings pass (30.8 %); 2 warn; 6 fail (4 too weak, 2 too strong); "
              "1 relative, not judged");

    const WavelengthSummary& w1310 = s.wavelengths[0];
    EXPECT_EQ(w1310.readings, 12);  // record 13 has no 1310 nm level
    // Here too the counts make up the readings: 6 + 2 + 1 + 2 + 1 = 12, with the relative reading
    // counted under noVerdict.
    EXPECT_EQ(w1310.pass, 6);
    EXPECT_EQ(w1310.warn, 2);
    EXPECT_EQ(w1310.fail, 1);
    EXPECT_EQ(w1310.high, 2);
    EXPECT_EQ(w1310.noVerdict, 1);
    EXPECT_EQ(w1310.relative, 1);
    // The extremes lie 0.01 dB outside the limits: 0.49 is just under Fail 0.50 and 5.01 just over
    // Pass 5.00.
    EXPECT_EQ(MinimumText(w1310), "0.49");
    EXPECT_EQ(MeanText(w1310), "2.18");
    EXPECT_EQ(MaximumText(w1310), "5.01");

    const WavelengthSummary& w1550 = s.wavelengths[2];
    EXPECT_EQ(w1550.readings, 13);
    EXPECT_EQ(w1550.noVerdict, 2);  // the relative one and the corrupt one
    EXPECT_EQ(w1550.fail, 1);
    EXPECT_EQ(NotInOrderMessage(limits, s), "");
}

// The summary line of a full upload, figures as the issue gives them, and the levels' figures.
TEST(AcceptanceCheck, SummaryLineOfNineHundredRecords) {
    AcceptanceLimits limits{
        "Set 0",
        {WavelengthLimits{true, "5.00", "1.00", "0.50"},
         WavelengthLimits{true, "-8.00", "-24.00", "-27.00"}, WavelengthLimits{}}};
    auto level1490 = [](int row) -> std::string {
        // Rows 0 to 811 pass, 406 at each of two levels, so that minimum, mean and maximum all
        // differ.
        if (row < 812) {
            return row % 2 ? "-10.00dBm" : "-20.01dBm";
        }
        // Rows 812 to 851 are 40 levels between Warn -24.00 and Fail -27.00, hence the 40
        // warnings.
        if (row < 852) {
            return "-25.00dBm";
        }
        // Rows 852 to 895 are 44 readings too weak and rows 896 to 899 are 4 too strong. Neither
        // text holds a number, so they count as failures but not as levels.
        return row < 896 ? "LO" : "HI";
    };
    auto cells = [&](int column, int row) -> std::string {
        if (column == POWER_COL_POWER_1310) {
            // Lies between Warn 1.00 and Pass 5.00 and so passes in each row, which leaves the
            // overall verdict to 1490 nm.
            return "2.00dBm";
        }
        if (column == POWER_COL_POWER_1490) {
            return level1490(row);
        }
        return column == POWER_COL_POWER_1550 ? "-9.00dBm" : "";
    };
    const AcceptanceResult result = CheckPowerTable(cells, POWER_ROWS, limits);
    EXPECT_EQ(SummaryLine(result.summary),
              "812 of 900 readings pass (90.2 %); 40 warn; 48 fail (44 too weak, 4 too strong)");
    const WavelengthSummary& w = result.summary.wavelengths[1];
    // 812 passing and 40 warning rows have a numeric level; the 48 LO and HI rows are left out of
    // minimum, mean and maximum.
    EXPECT_EQ(w.levels, 852);
    EXPECT_EQ(MinimumText(w), "-25.00");
    EXPECT_EQ(MaximumText(w), "-10.00");
    // (406 * -10.00 + 406 * -20.01 + 40 * -25.00) / 852 = -15.4742...
    EXPECT_EQ(MeanText(w), "-15.47");
    // 1550 nm has no limit: counted, never judged, no part of the verdicts.
    EXPECT_EQ(result.summary.wavelengths[2].readings, 900);
    EXPECT_EQ(result.summary.wavelengths[2].noVerdict, 900);
    // With no readings the share must come out as 0.0 % and not as a division by zero.
    EXPECT_EQ(SummaryLine(AcceptanceSummary{}),
              "0 of 0 readings pass (0.0 %); 0 warn; 0 fail (0 too weak, 0 too strong)");
}

// A set not in order is named with the wavelength, once that wavelength has levels to judge.
TEST(AcceptanceCheck, SetNotInOrderIsNamedWithItsWavelength) {
    const TableCsv sets = ReadTable("threshold_demo.csv");
    const AcceptanceLimits set4 = LimitsOfThresholdSet(CellsOf(sets), 4);
    // The result holds wavelength indices, so 0 means 1310 nm. In this set Warn 0.50 is below Fail
    // 1.00 there.
    EXPECT_EQ(WavelengthsNotInOrder(set4), std::vector<int>{0});
    const TableCsv power = ReadTable("power_verdicts.csv");
    const AcceptanceResult result = CheckPowerTable(CellsOf(power), power.RowCount(), set4);
    EXPECT_EQ(NotInOrderMessage(set4, result.summary),
              "Set 4 is not in order at 1310 nm (Pass 5.00, Warn 0.50, Fail 1.00 dBm; Pass >= "
              "Warn >= Fail is needed)");
    // All 12 readings at 1310 nm go without a verdict, because limits out of order cannot judge
    // any of them.
    EXPECT_EQ(result.summary.wavelengths[0].noVerdict, 12);
    // Only relative readings at that wavelength: nothing to judge there, nothing to refuse.
    auto relative = [](int column, int) -> std::string {
        // The unit makes the difference: "dB" is a relative reading and "dBm" an absolute level.
        // The other wavelengths do have levels, but their limits are in order.
        return column == POWER_COL_POWER_1310 ? "-1.00dB" : "-20.00dBm";
    };
    EXPECT_EQ(NotInOrderMessage(set4, CheckPowerTable(relative, 3, set4).summary), "");
}

TEST(AcceptancePresets, TheProgramsOwnPresets) {
    const PresetLoad load = LoadPresets({BuiltInPresets()});
    // front() is evaluated only when the expectation fails, and then there is a problem to show.
    EXPECT_TRUE(load.problems.empty()) << load.problems.front();
    ASSERT_EQ(PresetNames(load.presets), "gpon-b+, gpon-c+");
    const AcceptanceLimits* b = FindPreset(load.presets, "gpon-b+");
    const AcceptanceLimits* c = FindPreset(load.presets, "gpon-c+");
    ASSERT_TRUE(b && c);
    EXPECT_EQ(b->wavelengths[0], (WavelengthLimits{true, "5.00", "1.00", "0.50"}));
    EXPECT_EQ(b->wavelengths[1], (WavelengthLimits{true, "-8.00", "-24.00", "-27.00"}));
    // The two presets share their 1310 nm limits. At 1490 nm Warn and Fail are 3 dB lower in
    // gpon-c+, while Pass is the same.
    EXPECT_EQ(c->wavelengths[0], b->wavelengths[0]);
    EXPECT_EQ(c->wavelengths[1], (WavelengthLimits{true, "-8.00", "-27.00", "-30.00"}));
    EXPECT_FALSE(b->wavelengths[2].present);
    EXPECT_FALSE(c->wavelengths[2].present);
    EXPECT_EQ(LimitsText(*c, 1), "1490 nm Pass -8.00 / Warn -27.00 / Fail -30.00 dBm");
    EXPECT_EQ(LimitsText(*c, 2), "1550 nm no limit");
    EXPECT_EQ(FindPreset(load.presets, "gpon-x"), nullptr);
}

// A company's folder comes first: its preset of a known name stands in for the program's, its
// own are added, and a file there that does not read is named with the reader's line and field.
TEST(AcceptancePresets, UserFolderFirstAndBadFilesNamed) {
    TempFolder user;
    ASSERT_TRUE(user.Ok());
    const std::string header =
        ",1310nm,1310nm,1310nm,1490nm,1490nm,1490nm,1550nm,1550nm,1550nm\r\n"
        "NO.,PASS,WARN,FAIL,PASS,WARN,FAIL,PASS,WARN,FAIL\r\n";
    // The set number 7 shows that a preset's single row need not be numbered 0.
    WriteFile(user.File("gpon-b+.csv"),
              header + "7,4.00dBm,1.00dBm,0.50dBm,-8.00dBm,-25.00dBm,-28.00dBm,,,\r\n");
    // Empty cells leave a wavelength without limits, and -8.004 is expected back as "-8.00".
    WriteFile(user.File("video.csv"), header + "0,,,,,,,2.00dBm,-6.00dBm,-8.004dBm\r\n");
    // Field 6 is the 1490 nm Warn limit, counting NO. as field 1. It lacks its unit.
    WriteFile(user.File("broken.csv"),
              header + "0,4.00dBm,1.00dBm,0.50dBm,-8.00dBm,-25.00,-28.00dBm,,,\r\n");
    // Has a Pass limit at 1550 nm but no Warn or Fail. A wavelength needs all three or none, so
    // the first empty one, field 9, is named.
    WriteFile(user.File("halfway.csv"),
              header + "0,4.00dBm,1.00dBm,0.50dBm,-8.00dBm,-25.00dBm,-28.00dBm,2.00dBm,,\r\n");
    WriteFile(user.File("two.csv"), header + "0,,,,,,,,,\r\n1,,,,,,,,,\r\n");
    WriteFile(user.File("notes.txt"), "not a preset");

    // The last folder does not exist. Neither it nor notes.txt may add to the problems, which are
    // exactly three below.
    const PresetLoad load = LoadPresets({user.Path(), BuiltInPresets(), user.File("none")});
    EXPECT_EQ(PresetNames(load.presets), "gpon-b+, gpon-c+, video");
    // -25.00 comes from the user's file; the program's own gpon-b+ has -24.00.
    EXPECT_EQ(FindPreset(load.presets, "gpon-b+")->wavelengths[1].warn, "-25.00");
    const AcceptanceLimits* video = FindPreset(load.presets, "video");
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->wavelengths[0].present);
    EXPECT_EQ(video->wavelengths[2], (WavelengthLimits{true, "2.00", "-6.00", "-8.00"}));

    ASSERT_EQ(load.problems.size(), 3u);
    // rfind with position 0 tests only whether the text starts this way, which leaves the reader's
    // wording after it open.
    EXPECT_EQ(load.problems[0].rfind(user.File("broken.csv") + ": line 3, field 6: ", 0), 0u)
        << load.problems[0];
    EXPECT_EQ(load.problems[1].rfind(user.File("halfway.csv") + ": line 3, field 9: ", 0), 0u)
        << load.problems[1];
    EXPECT_EQ(load.problems[2].rfind(user.File("two.csv") + ": line 4: ", 0), 0u)
        << load.problems[2];
}

TEST(AcceptancePresets, UsersFolderFollowsXdgDataHome) {
    TempFolder home;
    ASSERT_TRUE(home.Ok());
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    const std::vector<std::string> folders = PresetFolders();
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.front(), home.Path() + "/lumaro/presets");
    EXPECT_GE(folders.size(), 2u);  // and the program's own
    // An unset variable is removed again and not set to "", so later tests find the environment as
    // it was.
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

// The acceptance CSV of the verdicts file against set 0, byte for byte; its verdict table reads
// back as one, and a power CSV still reads as a power table.
TEST(AcceptanceCsv, MatchesTheGoldenFileAndReadsBack) {
    const TableCsv power = ReadTable("power_verdicts.csv");
    const TableCsv sets = ReadTable("threshold_demo.csv");
    const AcceptanceResult result =
        CheckPowerTable(CellsOf(power), power.RowCount(), LimitsOfThresholdSet(CellsOf(sets), 0));
    const std::string csv = FormatAcceptanceCsv(CellsOf(power), result);
    EXPECT_EQ(csv, ReadFile(TestData("acceptance_verdicts_set0.csv")));

    const TableCsvReadResult back = ParseTableCsv(csv, TableFormats());
    ASSERT_TRUE(back.table) << DescribeTableCsvError(back.error);
    EXPECT_EQ(back.table->format, &ACCEPTANCE_CSV_FORMAT);
    ASSERT_EQ(back.table->RowCount(), 13);
    // Compares each cell read back with the text the formatter was given, so quoting and parsing
    // must undo each other.
    for (int row = 0; row < 13; ++row) {
        for (int column = 0; column < ACCEPTANCE_COLUMNS; ++column) {
            EXPECT_EQ(back.table->CellText(column, row),
                      AcceptanceCellText(CellsOf(power), result, column, row))
                << column << "," << row;
        }
    }
    // The acceptance format is among those tried for each file, and it must not claim a power
    // table.
    EXPECT_EQ(ReadTable("power_verdicts.csv").format, &POWER_CSV_FORMAT);
    EXPECT_EQ(ReadTable("power_full.csv").RowCount(), 3);
}

// A preset's name may hold a comma: the field is quoted, the file stays ASCII.
TEST(AcceptanceCsv, QuotesWhatWouldSplitAField) {
    AcceptanceResult result;
    // Holds a comma, quotes and one character of two UTF-8 bytes. The quotes come out doubled and
    // each of the two bytes becomes a "?".
    result.limits.name = "ACME, \"strict\" \xC2\xB1";
    const std::string csv = FormatAcceptanceCsv([](int, int) { return std::string(); }, result);
    EXPECT_NE(csv.find("\r\nChecked against,\"ACME, \"\"strict\"\" ??\"\r\n"), std::string::npos)
        << csv;
    // The summary line is quoted as well, because it has a comma between the weak and strong
    // counts.
    EXPECT_NE(csv.find("\r\nResult,\"0 of 0 readings pass (0.0 %); 0 warn; 0 fail (0 too weak, 0 "
                       "too strong)\"\r\n"),
              std::string::npos);
}

}  // namespace
