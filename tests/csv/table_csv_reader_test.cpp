// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back saved table files: the golden files and what the power writer produces are
// accepted with the grid's texts; anything else is refused at the line and field at fault.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "csv/table_csv_reader.h"
#include "power/power_csv.h"
#include "power/power_table.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_values.h"

namespace {

// What the command line accepts: both pages' formats.
constexpr const TableCsvFormat* PAGE_FORMATS[] = {&POWER_CSV_FORMAT, &THRESHOLD_CSV_FORMAT};

// Runs the parser on bytes in memory with both page formats on offer, so the header lines decide
// which one applies. Many tests pass a temporary string that is gone once the statement ends, and
// still look at the cells afterwards: the result has to own its texts.
TableCsvReadResult Parse(std::string_view bytes) {
    return ParseTableCsv(bytes, PAGE_FORMATS);
}

// Offers the same formats as Parse, so that a file and its bytes can be expected to give the same
// result, table or error.
TableCsvReadResult Read(const std::string& path) {
    return ReadTableCsv(path, PAGE_FORMATS);
}

std::string TestData(const std::string& name) {
    // The null check comes before the string is built, since a std::string may not be made from a
    // null pointer. Without the variable the path is relative, and the tests must then run from
    // the folder that holds tests/data.
    const char* dir = std::getenv("LUMARO_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/" + name;
}

const std::string POWER_HEADER =
    ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n"
    "NO.,REF,Power,CW/Burst,REF,Power,REF,Power\r\n";
// Ten fields a line: the set's column and three limits for each of the three wavelengths. The
// differing width, ten against eight, is what the field count messages below refer to.
const std::string THRESHOLD_HEADER =
    ",1310nm,1310nm,1310nm,1490nm,1490nm,1490nm,1550nm,1550nm,1550nm\r\n"
    "NO.,PASS,WARN,FAIL,PASS,WARN,FAIL,PASS,WARN,FAIL\r\n";

// Puts the same limit in all nine places, so a limit that is refused shows up at the first of
// them, field 2, after the set number in field 1.
std::string ThresholdLine(int set, const std::string& limit = "-20.00dBm") {
    std::string line = std::to_string(set);
    for (int i = 0; i < 9; ++i) {
        line += "," + limit;
    }
    return line + "\r\n";
}

// Sets count from 0, unlike power records. Ten sets make a file the reader accepts; the tests ask
// for nine, or add an eleventh, to have it refused.
std::string ThresholdFile(int sets) {
    std::string file = THRESHOLD_HEADER;
    for (int set = 0; set < sets; ++set) {
        file += ThresholdLine(set);
    }
    return file;
}

// The fields argument stands for everything after the record number, seven fields in a well-formed
// line. The default ends in HI, a text the spreadsheet variants search for to change the ends of
// record lines and leave the header lines as they are.
std::string PowerLine(int number, const std::string& fields = "-,-30.00dBm,CW,-,LO,-,HI") {
    return std::to_string(number) + "," + fields + "\r\n";
}

// Records count from 1. PowerFile(0) is the two header lines alone, which is an accepted table
// without rows.
std::string PowerFile(int records) {
    std::string file = POWER_HEADER;
    for (int number = 1; number <= records; ++number) {
        file += PowerLine(number);
    }
    return file;
}

TEST(TableCsvReader, GoldenFiles) {
    struct Case {
        const char* file;
        const TableCsvFormat* format;
        // Column and row count from 0 here, as CellText takes them, while the line and field of an
        // error count from 1.
        int rows;
        int column;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {"power_empty.csv", &POWER_CSV_FORMAT, 0, 0, 0, ""},
        {"power_full.csv", &POWER_CSV_FORMAT, 3, 2, 1, "-21.00dBm"},
        {"power_interrupted.csv", &POWER_CSV_FORMAT, 4, 0, 3, "4"},
        {"power_interrupted.csv", &POWER_CSV_FORMAT, 4, 1, 3, ""},
        {"threshold_placeholder.csv", &THRESHOLD_CSV_FORMAT, 10, 1, 0, "0.80"},
        {"threshold_placeholder.csv", &THRESHOLD_CSV_FORMAT, 10, 9, 9, "0.00"},
        {"threshold_placeholder.csv", &THRESHOLD_CSV_FORMAT, 10, 0, 9, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const TableCsvReadResult read = Read(TestData(c.file));
        // Stops the test before the empty optional would be dereferenced, and prints where the
        // reader gave up.
        ASSERT_TRUE(read.table) << DescribeTableCsvError(read.error);
        // Compares addresses, not contents: the table must point to the very format object that
        // was offered in PAGE_FORMATS.
        EXPECT_EQ(read.table->format, c.format);
        EXPECT_EQ(read.table->RowCount(), c.rows);
        // The empty power file has no row 0, so its case asks for a cell outside the table and
        // expects an empty text. The interrupted file's last row has its number, 4, and an empty
        // cell beside it.
        EXPECT_EQ(read.table->CellText(c.column, c.row), c.text);
    }
}

TEST(TableCsvReader, ThresholdLimitsLoseTheirUnitOnly) {
    const TableCsvReadResult read = Read(TestData("threshold_placeholder.csv"));
    ASSERT_TRUE(read.table);
    const char* const limits[] = {"0.80", "0.70", "0.60", "0.50", "0.40",
                                  "0.30", "0.20", "0.10", "0.00"};
    for (int row = 0; row < 10; ++row) {
        // Ten cells are the set number and nine limits; column 1 is therefore compared with
        // limits[0] and column 9 with limits[8].
        ASSERT_EQ(read.table->rows[static_cast<size_t>(row)].size(), 10u);
        EXPECT_EQ(read.table->CellText(0, row), std::to_string(row));
        for (int column = 1; column < 10; ++column) {
            EXPECT_EQ(read.table->CellText(column, row), limits[column - 1]);
        }
    }
    // One column too far, one row too far and negative indexes all give an empty text rather than
    // a read outside the rows.
    EXPECT_EQ(read.table->CellText(10, 0), "");
    EXPECT_EQ(read.table->CellText(0, 10), "");
    EXPECT_EQ(read.table->CellText(-1, -1), "");
}

// What the power page's Save writes for a full memory is read back cell for cell.
TEST(TableCsvReader, ReadsWhatThePowerSaveWrites) {
    auto table = std::make_unique<PowerTable>();
    for (int row = 0; row < POWER_ROWS; ++row) {
        // The differing divisors mix the kinds of text from row to row. Row 0 gets LO, -9.87dBm
        // and Burst; row 1 gets -12.34dBm, a dash and CW. Row 9, which is record 10, is never set.
        if (row % 10 != 9) {  // every tenth record missing, as after an interruption
            table->SetRow(row, PowerRow{{row % 4 ? "-12.34dBm" : "LO", "HI", "-3.10dB"},
                                        {row % 2 ? "-" : "-9.87dBm", "-", "-1.00dBm"},
                                        row % 3 ? "CW" : "Burst"});
        }
    }
    // The same function feeds the writer and supplies the expected texts below, so the comparison
    // is between what went into the file and what came out, unset rows included.
    auto cell = [&](int c, int r) { return table->CellText(c, r); };
    const TableCsvReadResult read = Parse(FormatPowerCsv(cell, POWER_ROWS));
    ASSERT_TRUE(read.table) << DescribeTableCsvError(read.error);
    ASSERT_EQ(read.table->RowCount(), POWER_ROWS);
    for (int row = 0; row < POWER_ROWS; ++row) {
        for (int column = 0; column < POWER_COLUMNS; ++column) {
            // An assertion rather than an expectation, so that one shifted column ends the test at
            // its first cell and does not report every cell after it.
            ASSERT_EQ(read.table->CellText(column, row), cell(column, row)) << column << "," << row;
        }
    }
}

TEST(TableCsvReader, AcceptsTheLimitsAUserMayType) {
    // The limit as the file has it and as the grid then shows it. -inf and nan are what the grid
    // shows for limits without a logarithm (0 mW, NaN). A bare number is one a spreadsheet wrote
    // for a cell the user typed it into: in dBm too.
    const struct {
        const char* field;
        const char* text;
    } cases[] = {
        {"-20dBm", "-20"},       {"-23.5dBm", "-23.5"}, {"0dBm", "0"},        {"-0.00dBm", "-0.00"},
        {"12.345dBm", "12.345"}, {"-infdBm", "-inf"},   {"nandBm", "nan"},    {"-8.75", "-8.75"},
        {"-24", "-24"},          {"0.5", "0.5"},        {"-20.00", "-20.00"}, {"-inf", "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const TableCsvReadResult read =
            Parse(THRESHOLD_HEADER + ThresholdLine(0, c.field) +
                  ThresholdFile(10).substr(THRESHOLD_HEADER.size() + ThresholdLine(0).size()));
        ASSERT_TRUE(read.table) << DescribeTableCsvError(read.error);
        // All nine limits of the line are alike, so one column in the middle speaks for them. The
        // text is kept as typed apart from the unit: -0.00dBm stays -0.00, with its sign and
        // decimals.
        EXPECT_EQ(read.table->CellText(5, 0), c.text);
    }
}

struct MalformedCase {
    const char* name;
    // A std::string and not a pointer, because one of the cases holds a NUL byte in the middle.
    std::string bytes;
    int line;
    // Counted from 1, the record or set number being field 1. It is 0 when the whole line is at
    // fault, as with a wrong number of fields.
    int field;
    const char* what;  // a part of the message
};

TEST(TableCsvReader, RefusesMalformedFilesAtTheFaultyLineAndField) {
    // The text is past the limit by the length of the header lines. Its header is a valid one, yet
    // the error expected is the one about size, without a line or field.
    std::string tooLarge = PowerFile(0) + std::string(TABLE_CSV_MAX_BYTES, 'x');
    const MalformedCase cases[] = {
        {"empty file", "", 1, 0, "empty"},
        {"text of another program", "hello\r\n", 1, 0, "fields"},
        {"only the first header line", POWER_HEADER.substr(0, POWER_HEADER.find('\n') + 1), 2, 0,
         "missing"},
        {"misspelt wavelength", ",1310nm,1310nm,1310nn,1490nm,1490nm,1550nm,1550nm\r\n", 1, 4,
         "1310nm"},
        {"power line 2 of the grid's words",
         POWER_HEADER.substr(0, POWER_HEADER.find('\n') + 1) +
             "NO.,REF,Power,CW/Pulse,REF,Power,REF,Power\r\n",
         2, 4, "CW/Burst"},
        {"threshold line 1, power line 2",
         THRESHOLD_HEADER.substr(0, THRESHOLD_HEADER.find('\n') + 1) +
             POWER_HEADER.substr(POWER_HEADER.find('\n') + 1),
         2, 0, "8 fields, 10 expected"},
        {"record of seven fields", POWER_HEADER + "1,-,-30.00dBm,CW,-,LO,-\r\n", 3, 0,
         "7 fields, 8 expected"},
        {"record of nine fields", POWER_HEADER + PowerLine(1, "-,-,CW,-,LO,-,HI,x"), 3, 0,
         "9 fields"},
        {"records out of order", POWER_HEADER + PowerLine(1) + PowerLine(3), 4, 1, "2 expected"},
        {"record numbers from 0", POWER_HEADER + PowerLine(0), 3, 1, "1 expected"},
        {"record number with a zero", POWER_HEADER + PowerLine(1) + "02,-,-,CW,-,-,-,-\r\n", 4, 1,
         "2 expected"},
        {"more than 900 records", PowerFile(901), 903, 0, "900"},
        {"empty line between records", PowerFile(1) + "\r\n" + PowerLine(2), 4, 0,
         "1 fields, 8 expected"},
        {"empty line between sets",
         ThresholdFile(9).substr(0, ThresholdFile(9).size() - 2) + "\r\n\r\n" + ThresholdLine(9),
         12, 0, "1 fields, 10 expected"},
        {"eleventh set after an empty line", ThresholdFile(10) + "\r\n" + ThresholdLine(10), 13, 0,
         "at most 10"},
        {"byte above 0x7F",
         POWER_HEADER + PowerLine(1) + PowerLine(2, "-,-30.00dBm,CW,-,\xc3\xa9,-,HI"), 4, 6,
         "0xC3"},
        {"tab in a field", POWER_HEADER + PowerLine(1, "-,\t-30.00dBm,CW,-,LO,-,HI"), 3, 3, "0x09"},
        {"NUL byte", POWER_HEADER + PowerLine(1, std::string("-,-,C\0W,-,-,-,-", 15)), 3, 4,
         "0x00"},
        {"CR inside a line", POWER_HEADER + PowerLine(1, "-,\r-,CW,-,LO,-,HI"), 3, 3, "0x0D"},
        {"larger than any table", tooLarge, 0, 0, "larger"},
        {"threshold of nine sets", ThresholdFile(9), 12, 0, "10 data lines"},
        {"threshold of eleven sets", ThresholdFile(10) + ThresholdLine(10), 13, 0, "at most 10"},
        {"threshold sets from 1",
         THRESHOLD_HEADER + ThresholdLine(1) + ThresholdFile(10).substr(THRESHOLD_HEADER.size()), 3,
         1, "0 expected"},
        {"limit cleared",
         THRESHOLD_HEADER + "0,,-20.00dBm,-20.00dBm,-20.00dBm,-20.00dBm,-20.00dBm,-20.00dBm,"
                            "-20.00dBm,-20.00dBm\r\n",
         3, 2, "\"\" is not a number in dBm"},
        {"bare word", THRESHOLD_HEADER + ThresholdLine(0, "LO"), 3, 2, "not a number in dBm"},
        {"bare exponent", THRESHOLD_HEADER + ThresholdLine(0, "1E-05"), 3, 2, "number"},
        {"bare number with a space", THRESHOLD_HEADER + ThresholdLine(0, "-20 "), 3, 2, "number"},
        {"decimal comma", THRESHOLD_HEADER + ThresholdLine(0, "\"-8,75\""), 3, 2, "number"},
        {"unit alone", THRESHOLD_HEADER + ThresholdLine(0, "dBm"), 3, 2, "number"},
        {"unit with a space", THRESHOLD_HEADER + ThresholdLine(0, "-20.00 dBm"), 3, 2, "number"},
        {"word for a limit", THRESHOLD_HEADER + ThresholdLine(0, "LOdBm"), 3, 2, "number"},
        {"point without decimals", THRESHOLD_HEADER + ThresholdLine(0, "-1.dBm"), 3, 2, "number"},
        {"exponent", THRESHOLD_HEADER + ThresholdLine(0, "1e3dBm"), 3, 2, "number"},
        {"limit in dB", THRESHOLD_HEADER + ThresholdLine(0, "-20.00dB"), 3, 2, "number"},
        {"threshold line of power fields", THRESHOLD_HEADER + PowerLine(0), 3, 0,
         "8 fields, 10 expected"},
        {"byte-order mark inside", POWER_HEADER + "\xef\xbb\xbf" + PowerLine(1), 3, 1, "0xEF"},
        {"quote not closed", POWER_HEADER + PowerLine(1, "-,\"-30.00dBm,CW,-,LO,-,HI"), 3, 3,
         "not closed"},
        {"quote not closed on its line",
         POWER_HEADER + PowerLine(1, "-,\"-30.00dBm,CW,-,LO,-,HI") + PowerLine(2), 3, 3,
         "not closed"},
        {"text after the closing quote",
         POWER_HEADER + PowerLine(1, "-,\"-30.00\"dBm,CW,-,LO,-,HI"), 3, 3,
         "after the closing quote"},
        {"CR inside quotes", POWER_HEADER + PowerLine(1, "-,\"-30\r.00dBm\",CW,-,LO,-,HI"), 3, 3,
         "0x0D"},
        {"trailing fields that are not empty", POWER_HEADER + PowerLine(1, "-,-,CW,-,LO,-,HI,,x"),
         3, 0, "10 fields, 8 expected"},
        {"header with a trailing field that is not empty",
         ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm,x\r\n", 1, 0, "9 fields"},
        {"a quoted header that differs",
         ",\"1310 nm\",1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n", 1, 2, "1310nm"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TableCsvReadResult read = Parse(c.bytes);
        // There must be no table at all, not one with the rows read up to the fault.
        ASSERT_FALSE(read.table);
        EXPECT_EQ(read.error.line, c.line) << DescribeTableCsvError(read.error);
        EXPECT_EQ(read.error.field, c.field) << DescribeTableCsvError(read.error);
        // Only a telling part of the message is looked for, so its wording can change around that
        // part. Full messages are compared in the tests further down.
        EXPECT_NE(read.error.what.find(c.what), std::string::npos)
            << DescribeTableCsvError(read.error);
    }
}

// The reader knows no table of its own: it accepts the formats it is given, and its messages
// name them.
TEST(TableCsvReader, AcceptsTheFormatsItIsGiven) {
    // One field fits neither format, so the message lists the width of each, in the order in which
    // they were offered.
    EXPECT_EQ(Parse("hello\r\n").error.what,
              "the header line has 1 fields; a power table has 8, a threshold table 10");

    // With the power format left out, its files are as foreign as any other text, and the message
    // names the threshold table alone.
    constexpr const TableCsvFormat* thresholdOnly[] = {&THRESHOLD_CSV_FORMAT};
    const TableCsvReadResult power = ParseTableCsv(PowerFile(2), thresholdOnly);
    ASSERT_FALSE(power.table);
    EXPECT_EQ(DescribeTableCsvError(power.error),
              "line 1: the header line has 8 fields; a threshold table has 10");
    EXPECT_TRUE(ParseTableCsv(ThresholdFile(10), thresholdOnly).table);

    // A third page's file: three fields, NO. from 5, one to two rows, limits in mW.
    constexpr std::string_view first[] = {"", "A", "B"};
    constexpr std::string_view second[] = {"NO.", "X", "Y"};
    // After the two header lines come the first NO., the fewest and the most rows, and the unit.
    // The object has to outlive the result, since the table keeps a pointer to it.
    const TableCsvFormat third{"sample", first, second, 5, 1, 2, "mW"};
    // The threshold format is left out, so a header line may have eight fields or three here.
    const TableCsvFormat* const withThird[] = {&POWER_CSV_FORMAT, &third};
    const std::string header = ",A,B\r\nNO.,X,Y\r\n";
    const TableCsvReadResult read = ParseTableCsv(header + "5,1.5mW,-2mW\r\n", withThird);
    ASSERT_TRUE(read.table) << DescribeTableCsvError(read.error);
    EXPECT_EQ(read.table->format, &third);
    // The unit taken off is the format's own, mW, and not a fixed dBm. The reverse is among the
    // refused files: 1dBm is not a number in this table.
    EXPECT_EQ(read.table->CellText(2, 0), "-2");
    const struct {
        std::string bytes;
        const char* message;
    } refused[] = {
        {header, "line 3: the file ends here; a sample table has 1 data lines"},
        {header + "5,1mW,1mW\r\n6,1mW,1mW\r\n7,1mW,1mW\r\n",
         "line 5: a sample table has at most 2 data lines"},
        {header + "5,1dBm,1mW\r\n", "line 3, field 2: \"1dBm\" is not a number in mW"},
        {header + "6,1mW,1mW\r\n", "line 3, field 1: NO. is \"6\", 5 expected"},
        {"x,y\r\n", "line 1: the header line has 2 fields; a power table has 8, a sample table 3"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.bytes);
        const TableCsvReadResult result = ParseTableCsv(c.bytes, withThird);
        ASSERT_FALSE(result.table);
        EXPECT_EQ(DescribeTableCsvError(result.error), c.message);
    }
}

// What a spreadsheet or an editor makes of a saved table is read as the table itself: the same
// rows, cell for cell.
TEST(TableCsvReader, ReadsWhatSpreadsheetsAndEditorsMakeOfATable) {
    const auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text. The quoting below replaces a comma by a
        // text that itself contains a comma; searching from the same place again would find that
        // one and never end. The searched text must not be empty.
        for (size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    // Every field in quotes, as some spreadsheets write text cells.
    const auto quoteAll = [&](const std::string& text) {
        // Every comma and every line end closes one quoted field and opens the next, and the quote
        // in front opens the first. From a,b and CR LF this makes "a","b", CR LF and one more
        // quote. It works only for text that has no quotes and no commas within fields.
        std::string quoted = "\"" + replaceAll(replaceAll(text, ",", "\",\""), "\r\n", "\"\r\n\"");
        // Drops the quote that was opened after the last line end, where no field follows. The
        // text must therefore end in CR LF.
        return quoted.substr(0, quoted.size() - 1);
    };
    const std::string power = PowerFile(3);
    const std::string threshold = ThresholdFile(10);
    struct Case {
        const char* name;
        std::string original;
        std::string variant;
    };
    // Some variants hang on the exact texts. Replacing HI, CR LF and "2," touches the end of
    // record 1 alone, which mixes the line ends. For the trailing empty fields, three commas are
    // added to every line and one is taken back after HI, so the header lines have eleven fields
    // and the records ten, as different widths must be accepted too.
    const Case cases[] = {
        {"power with LF line ends", power, replaceAll(power, "\r\n", "\n")},
        {"threshold with LF line ends", threshold, replaceAll(threshold, "\r\n", "\n")},
        {"LF and CR LF mixed", power, replaceAll(power, "HI\r\n2,", "HI\n2,")},
        {"no end after the last line", power, power.substr(0, power.size() - 2)},
        {"no end after the last LF line", power,
         replaceAll(power, "\r\n", "\n").substr(0, power.size() - 4)},
        {"header lines alone, without an end", PowerFile(0),
         PowerFile(0).substr(0, PowerFile(0).size() - 2)},
        {"byte-order mark", threshold, "\xEF\xBB\xBF" + threshold},
        {"every field quoted", power, quoteAll(power)},
        {"every threshold field quoted, LF ends", threshold,
         replaceAll(quoteAll(threshold), "\r\n", "\n")},
        {"empty fields quoted", PowerFile(0) + "1,,,,,,,\r\n",
         PowerFile(0) + "\"1\",\"\",,\"\",,,,\"\"\r\n"},
        {"empty fields after the last one", power,
         replaceAll(replaceAll(power, "\r\n", ",,,\r\n"), "HI,,,\r\n", "HI,,\r\n")},
        {"threshold lines as wide as a wider one", threshold,
         replaceAll(threshold, "\r\n", ",,\n")},
        // What an editor leaves after the last line, or a spreadsheet of a row it kept.
        {"empty line after the last record", power, power + "\r\n"},
        {"empty lines after the last set", threshold, threshold + "\r\n\r\n"},
        {"empty LF line after the last set", threshold, replaceAll(threshold, "\r\n", "\n") + "\n"},
        {"empty line after an unended last set", threshold,
         threshold.substr(0, threshold.size() - 2) + "\n\n"},
        {"a line of empty fields after the last set", threshold, threshold + ",,,,,,,,,\r\n"},
        {"empty line after the header lines alone", PowerFile(0), PowerFile(0) + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected rows come from parsing the original, which must itself be accepted;
        // otherwise there would be nothing to compare the variant with.
        const TableCsvReadResult expected = Parse(c.original);
        ASSERT_TRUE(expected.table) << DescribeTableCsvError(expected.error);
        const TableCsvReadResult read = Parse(c.variant);
        ASSERT_TRUE(read.table) << DescribeTableCsvError(read.error);
        EXPECT_EQ(read.table->format, expected.table->format);
        EXPECT_EQ(read.table->rows, expected.table->rows);
    }
    // The doubled quotes and the commas within quotes are the field's own text.
    const TableCsvReadResult quoted =
        Parse(PowerFile(0) + "1,\"say \"\"hi\"\", then\",\",\",,,,,\"\"\"\"\r\n");
    ASSERT_TRUE(quoted.table) << DescribeTableCsvError(quoted.error);
    // Five commas in a row after the quoted comma leave four empty fields between them. The last
    // field is four quotes: the outer two enclose it and the inner two stand for one. That makes
    // eight fields, the width of a power record.
    EXPECT_EQ(quoted.table->rows[0],
              (std::vector<std::string>{"1", "say \"hi\", then", ",", "", "", "", "", "\""}));
}

// Files that LibreOffice Calc saved from the program's own tables (as CSV, and with every text
// cell quoted): the rows of the file they came from.
TEST(TableCsvReader, ReadsTablesSavedByLibreOfficeCalc) {
    for (const char* original : {"threshold_demo", "power_full", "power_interrupted"}) {
        // The program's own file is read with the same reader and serves as the expectation for
        // both files saved from it.
        const TableCsvReadResult expected = Read(TestData(std::string(original) + ".csv"));
        ASSERT_TRUE(expected.table) << DescribeTableCsvError(expected.error);
        for (const char* saved : {"_calc.csv", "_calc_quoted.csv"}) {
            const std::string file = std::string(original) + saved;
            SCOPED_TRACE(file);
            // Looking at the first byte gives EOF for a missing or an empty file, so a lost golden
            // file is reported as such and not as an error of the reader.
            ASSERT_NE(std::ifstream(TestData(file)).peek(), EOF) << "golden file missing";
            const TableCsvReadResult read = Read(TestData(file));
            ASSERT_TRUE(read.table) << DescribeTableCsvError(read.error);
            EXPECT_EQ(read.table->format, expected.table->format);
            EXPECT_EQ(read.table->rows, expected.table->rows);
        }
    }
}

// The demo sets saved by LibreOffice Calc after cells were typed over with the numbers they held
// (set 0 1310nm Pass, set 2 1490nm Warn, set 8 1550nm Fail, set 9 1310nm and 1490nm Warn): Calc
// writes those cells as bare numbers. Every limit reads as the one of the file they came from.
TEST(TableCsvReader, ReadsNumbersTypedIntoLibreOfficeCalc) {
    const TableCsvReadResult expected = Read(TestData("threshold_demo.csv"));
    ASSERT_TRUE(expected.table) << DescribeTableCsvError(expected.error);
    const std::string file = TestData("threshold_demo_calc_typed.csv");
    ASSERT_NE(std::ifstream(file).peek(), EOF) << "golden file missing";
    const TableCsvReadResult read = Read(file);
    ASSERT_TRUE(read.table) << DescribeTableCsvError(read.error);
    EXPECT_EQ(read.table->format, &THRESHOLD_CSV_FORMAT);
    // The loops below take ten rows for granted, so a different count ends the test here.
    ASSERT_EQ(read.table->RowCount(), 10);
    for (int row = 0; row < 10; ++row) {
        for (int column = 1; column < 10; ++column) {
            // Compares the limits as values, since the texts may differ: a typed cell reads 5 or
            // -21, without the two decimals of the cells left alone. Column 0 is the set number
            // and is left out.
            EXPECT_EQ(LimitFromText(read.table->CellText(column, row)),
                      LimitFromText(expected.table->CellText(column, row)))
                << column << "," << row;
        }
    }
    // The typed cells as Calc wrote them, the others as they were.
    EXPECT_EQ(read.table->CellText(1, 0), "5");
    // Columns 1 to 3 are the limits at 1310nm and 4 to 6 those at 1490nm, so column 5 is the Warn
    // limit there; row 2 is set 2.
    EXPECT_EQ(read.table->CellText(5, 2), "-21");
    EXPECT_EQ(read.table->CellText(9, 8), "-9");
    EXPECT_EQ(read.table->CellText(1, 9), "4.5");
    EXPECT_EQ(read.table->CellText(5, 9), "-21.5");
    // A cell nobody typed into, for contrast: it keeps its two decimals.
    EXPECT_EQ(read.table->CellText(2, 0), "1.00");
}

TEST(TableCsvReader, MessagesSayWhere) {
    struct Case {
        TableCsvError error;
        const char* text;
    };
    // Each value in front is a line and a field. A field of 0 drops the field from the text, and a
    // line of 0 drops the whole prefix, for errors that concern no single line.
    const Case cases[] = {
        {{7, 3, "bad"}, "line 7, field 3: bad"},
        {{7, 0, "bad"}, "line 7: bad"},
        {{0, 0, "bad"}, "bad"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeTableCsvError(c.error), c.text);
    }
    // Field texts are quoted short, so a message stays one line.
    const TableCsvReadResult read =
        Parse(THRESHOLD_HEADER + ThresholdLine(0, std::string(500, '1') + "x"));
    ASSERT_FALSE(read.table);
    // The refused field is 501 characters long, so a message below 100 characters can hold only a
    // part of it.
    EXPECT_LT(read.error.what.size(), 100u) << read.error.what;
}

// A file is read whole, whatever its size says: as its bytes parse, from a few lines to one byte
// past the limit, and a file of /proc whose size says nothing.
TEST(TableCsvReader, ReadsAFileWholeWhateverItsSizeSays) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // Fills up a valid one-record table with a last line of x and no line end. The content is thus
    // refused at any size, and which error comes back tells whether the size was the reason. The
    // size asked for must not be below that of the table, or the subtraction wraps around.
    const auto padded = [](size_t size) {
        std::string bytes = PowerFile(1);
        return bytes + std::string(size - bytes.size(), 'x');
    };
    struct SizeCase {
        const char* name;
        std::string bytes;
    };
    // The order counts: the checks at the end of the test pick the entries by index, 0 for the
    // table, 2 for the file at the limit and 3 for the one past it.
    const SizeCase cases[] = {
        {"a table of 40 records", PowerFile(40)},
        {"a byte below the limit", padded(TABLE_CSV_MAX_BYTES - 1)},
        {"at the limit", padded(TABLE_CSV_MAX_BYTES)},
        {"a byte past the limit", padded(TABLE_CSV_MAX_BYTES + 1)},
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (const SizeCase& c : cases) {
        const std::string path = folder + "/" + c.name + ".csv";
        // The stream is a temporary, flushed and closed at the end of the statement, so the file
        // is complete before it is read. Binary mode keeps the bytes as they are.
        std::ofstream(path, std::ios::binary) << c.bytes;
        files.emplace_back(path, c.bytes);
    }
    std::ifstream proc("/proc/self/mountinfo", std::ios::binary);
    struct stat info {};
    // Added only if the file can be opened and reports a size of 0 as expected; elsewhere the test
    // does without it. It goes in last and so does not shift the indexes used below.
    if (proc && ::stat("/proc/self/mountinfo", &info) == 0 && info.st_size == 0) {
        files.emplace_back("/proc/self/mountinfo", std::string(std::istreambuf_iterator<char>(proc),
                                                               std::istreambuf_iterator<char>()));
    }
    for (const auto& [path, bytes] : files) {
        SCOPED_TRACE(path);
        const TableCsvReadResult read = Read(path);
        const TableCsvReadResult parsed = Parse(bytes);
        // Both ways must agree on accepting or refusing before either the rows or the errors can
        // be compared.
        ASSERT_EQ(read.table.has_value(), parsed.table.has_value());
        if (parsed.table) {
            EXPECT_EQ(read.table->rows, parsed.table->rows);
        } else {
            EXPECT_EQ(read.error.line, parsed.error.line);
            EXPECT_EQ(read.error.field, parsed.error.field);
            EXPECT_EQ(read.error.what, parsed.error.what);
        }
    }
    ASSERT_TRUE(Read(files[0].first).table);
    EXPECT_EQ(Read(files[0].first).table->RowCount(), 40);
    EXPECT_NE(Read(files[3].first).error.what.find("larger"), std::string::npos);
    // The limit itself is still allowed: this file is refused for its line of x, while one byte
    // more is refused for its size.
    EXPECT_EQ(Read(files[2].first).error.what.find("larger"), std::string::npos);
}

TEST(TableCsvReader, FilesThatCannotBeRead) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    for (const std::string& path : {folder, folder + "/missing.csv"}) {
        const TableCsvReadResult read = Read(path);
        EXPECT_FALSE(read.table) << path;
        EXPECT_EQ(read.error.line, 0) << path;
        EXPECT_FALSE(read.error.what.empty()) << path;
    }
    // Why a file cannot be opened is said.
    EXPECT_EQ(Read(folder + "/missing.csv").error.what,
              "the file cannot be opened: No such file or directory");
    // A missing folder on the way gives the same reason as a missing file.
    EXPECT_EQ(Read(folder + "/missing/table.csv").error.what,
              "the file cannot be opened: No such file or directory");
    // Nothing that is not a file is read: a pipe would keep the reader waiting for a writer.
    const std::string fifo = folder + "/table.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = folder + "/table.device";
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
    for (const std::string& path : {fifo, device}) {
        if (path == device && !haveDevice) {
            continue;  // making a device node needs root
        }
        // Read gets a thread of its own so that the test can stop waiting for it: opening a pipe
        // for reading blocks until someone opens it for writing. The launch policy is spelled out
        // because a deferred call would not start until get().
        auto read = std::async(std::launch::async, [path] { return Read(path); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Records the failure and goes on, as the blocked reader must still be released.
            // Returning here would hang as well, since the destructor of a future from std::async
            // waits for its thread.
            ADD_FAILURE() << path << ": the reader waits on it";
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));  // lets the reader go
        }
        // Waits without a time limit, which is why a reader stuck on the pipe has to be let go
        // first.
        const TableCsvReadResult result = read.get();
        EXPECT_FALSE(result.table) << path;
        EXPECT_NE(result.error.what.find("not a file"), std::string::npos) << result.error.what;
    }
    const std::string large = folder + "/large.csv";
    // Two MiB of x behind the header lines, a file well past the limit and not just by the one
    // byte of the test above.
    std::ofstream(large, std::ios::binary) << PowerFile(0) << std::string(2 << 20, 'x');
    EXPECT_NE(Read(large).error.what.find("larger"), std::string::npos);
}

}  // namespace
