// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli report: a table that either page saved, printed to a PDF later without the meter,
// read back with poppler; files that are no such table, and targets that cannot take the PDF.

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "csv/table_csv_writer.h"
#include "tables/table_kinds.h"
#include "tests/cli/cli_run.h"
#include "tests/language/ts_file.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_files.h"

namespace {

// Each test runs the report command on a stored or freshly written table, then checks the exit
// code, the message, the PDF's text and what is left in the folder. The fixture gives every test a
// temporary folder of its own, and Entries lists hidden files too, so a forgotten temporary file
// shows up. A table or target that cannot be used must end with exit code 1, a wrong command line
// with 2. The golden and malformed fixtures add a parameter to this one and take their cases from
// the lists below them.
class CliReportTest : public testing::Test {
  protected:
    std::string PathOf(const char* name) const { return m_dir.filePath(name).toStdString(); }
    std::string Pdf() const { return PathOf("report.pdf"); }
    // QDir sorts by name unless told otherwise, so the result can be compared with a list written
    // in alphabetical order.
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // The folder and its content are removed when the fixture is destroyed, after each test.
    QTemporaryDir m_dir;
};

// One stored table and what its report must show. A printed row belongs either to rows or to bare,
// and both lists are compared whole, so an extra row fails as a missing one does.
struct GoldenCase {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    const char* csv;
    const char* title;
    std::vector<std::string> rows;  // full rows, by number
    std::vector<std::string> bare;  // rows with their number only
    // Each has to occur somewhere on the page; neither place nor order is checked.
    std::vector<const char*> texts;
};

class CliReportGoldenTest : public CliReportTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(CliReportGoldenTest, PrintsTheSavedTableAsTheWindowWould) {
    const GoldenCase& c = GetParam();
    const CliRunResult run =
        RunCliProcess({"report", "--csv", TestData(c.csv), "--pdf", Pdf(), "--company",
                       "ACME Fibre", "--user", "J. Smith", "--note", "Route 7, cabinet 12"});
    // Fatal, because all that follows reads the PDF this run should have written.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("lumaro-cli: report of 1 page written to " + Pdf()), std::string::npos)
        << run.err;
    // With a single page, the text of page 1 read below is the whole report.
    EXPECT_EQ(PdfInfo(Pdf(), "Pages"), "1");
    EXPECT_NE(PdfInfo(Pdf(), "Page size").find("(A4)"), std::string::npos);
    EXPECT_EQ(PdfInfo(Pdf(), "Title"), c.title);

    const std::string text = PdfText(Pdf(), 1);
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    // The label and its value are searched as one string, so a value printed under the wrong label
    // is noticed.
    for (const char* header : {"Company Name:ACME Fibre", "User Name:J. Smith",
                               "Note:Route 7, cabinet 12", "Date:", "Page Num:1/1"}) {
        EXPECT_NE(text.find(header), std::string::npos) << header << "\n" << text;
    }
    for (const char* expected : c.texts) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(RowNumbers(text), c.rows) << text;
    // A row without values still prints its number. In PowerInterrupted, rows 1 and 2 are full,
    // while 3 and 4 must appear here and not in the list above.
    EXPECT_EQ(NumberOnlyRows(text), c.bare) << text;
}

// PowerEmpty has no rows in either list, and its NO. shows that the column headings print all the
// same. The threshold table counts its rows from 0, the power tables from 1.
INSTANTIATE_TEST_SUITE_P(
    Golden, CliReportGoldenTest,
    testing::Values(
        GoldenCase{"PowerFull",
                   "power_full.csv",
                   "Optical Power Data Report",
                   {"1", "2", "3"},
                   {},
                   {"CW/Pluse(1310)", "-30.00dBm", "-21.00dBm", "-25.00dBm", "-10.00dBm", "CW"}},
        GoldenCase{"PowerInterrupted",
                   "power_interrupted.csv",
                   "Optical Power Data Report",
                   {"1", "2"},
                   {"3", "4"},
                   {"-30.00dBm", "-21.00dBm"}},
        GoldenCase{"PowerEmpty", "power_empty.csv", "Optical Power Data Report", {}, {}, {"NO."}},
        GoldenCase{"ThresholdPlaceholder",
                   "threshold_placeholder.csv",
                   "Threshold Data Report",
                   {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                   {},
                   {"PASS1310", "FAIL1550", "0.80dBm", "0.40dBm", "0.00dBm"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliReportTest, HeaderTextsAreEmptyUnlessGiven) {
    const CliRunResult run =
        RunCliProcess({"report", "--csv", TestData("threshold_placeholder.csv"), "--pdf", Pdf()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = PdfText(Pdf(), 1);
    // The line end directly after the colon is what proves the value empty: Note:Route 7 would not
    // match.
    for (const char* label : {"Company Name:\n", "User Name:\n", "Note:\n"}) {
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    }
}

// The report in the locale's language, as every text of lumaro-cli: in German its title, its
// header labels and its date in German, the cells as the file has them; under C the texts as
// written, today's date as always.
TEST_F(CliReportTest, TheReportIsInTheLanguageOfTheLocale) {
    // These variables take precedence over LANG and could come from the tester's own session, so
    // they are removed first. The space at the end lets each run append its own settings.
    const std::string locale = "env -u LANGUAGE -u LC_MESSAGES -u LC_ALL ";
    // The expected German is read from the translation source, so rewording a translation needs no
    // change here.
    const TsFile de = ReadTsFile(TranslationsSourceFolder() + QStringLiteral("/lumaro_de.ts"));
    ASSERT_EQ(de.error, QString());
    // A missing translation, or one equal to its source, is reported here; otherwise an
    // untranslated report could pass for a German one. The checks are EXPECT because the lambda
    // returns a value.
    const auto german = [&de](const char* context, const char* source) {
        const QString text = TsTranslation(de, QLatin1String(context), QLatin1String(source));
        EXPECT_FALSE(text.isEmpty()) << source;
        EXPECT_NE(text, QLatin1String(source));
        return text;
    };
    const std::vector<std::string> args = {
        "report", "--csv", TestData("power_full.csv"), "--pdf", Pdf(), "--company", "ACME Fibre"};
    CliRunResult run = RunCliProcess(args, locale + "LANG=de_DE.UTF-8");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string title = german("PowerReport", "Optical Power Data Report").toStdString();
    EXPECT_EQ(PdfInfo(Pdf(), "Title"), title);
    std::string text = PdfText(Pdf(), 1);
    const QDate today = QDate::currentDate();
    // The placeholder %1 is filled after the translation, so a translator may move it within the
    // text. The level is expected as the file has it, with a decimal point in German too.
    for (const QString& expected :
         {QString::fromStdString(title),
          german("ReportPage", "Company Name:%1").arg(QStringLiteral("ACME Fibre")),
          german("ReportPage", "Date:%1").arg(today.toString(QStringLiteral("dd.MM.yyyy"))),
          german("PowerReport", "Power(1310)"), QStringLiteral("-30.00dBm")}) {
        EXPECT_NE(text.find(expected.toStdString()), std::string::npos)
            << expected.toStdString() << "\n"
            << text;
    }
    EXPECT_EQ(text.find("Optical Power Data Report"), std::string::npos) << text;

    // LC_ALL outranks LANG, so the report must turn English although LANG still asks for German.
    // The run writes over the first PDF.
    run = RunCliProcess(args, locale + "LANG=de_DE.UTF-8 LC_ALL=C");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PdfInfo(Pdf(), "Title"), "Optical Power Data Report");
    text = PdfText(Pdf(), 1);
    // Day and month change places between the languages: the fifth of March starts with 05.03. in
    // German and with 03/05/ here.
    EXPECT_NE(text.find("Date:" + today.toString(QStringLiteral("MM/dd/yyyy")).toStdString()),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Company Name:ACME Fibre"), std::string::npos) << text;
}

// A file that is not a table Lumaro saved is refused at the line at fault; no PDF is written,
// and one that was there stays as it was.
struct MalformedCase {
    // Used as the test's name, so letters and digits only.
    const char* name;
    // The whole content of the file, written as it stands, line ends included.
    std::string bytes;
    // What must follow the file's path in the message. Lines and fields count from 1, and where
    // the text ends in a colon and a space, the explanation after it is left open.
    const char* where;
};

class CliReportMalformedTest : public CliReportTest,
                               public testing::WithParamInterface<MalformedCase> {};

TEST_P(CliReportMalformedTest, IsRefusedAtTheLineAtFault) {
    const std::string csv = PathOf("table.csv");
    WriteFile(csv, GetParam().bytes);
    // An earlier report stands at the target, so the test can tell a refusal before writing from
    // one that has already emptied the file.
    WriteFile(Pdf(), "%PDF-1.4 last week's report");
    const CliRunResult run = RunCliProcess({"report", "--csv", csv, "--pdf", Pdf()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Cannot make a report of " + csv + ": " + GetParam().where),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(Pdf()), "%PDF-1.4 last week's report");
    // No third file: a temporary one left beside the target would be listed here.
    EXPECT_EQ(Entries(), (QStringList{"report.pdf", "table.csv"}));
}

const std::string POWER_HEADER =
    ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n"
    "NO.,REF,Power,CW/Burst,REF,Power,REF,Power\r\n";
// Three limits for each of three wavelengths, so with the number in front a row has ten fields.
const std::string THRESHOLD_HEADER =
    ",1310nm,1310nm,1310nm,1490nm,1490nm,1490nm,1550nm,1550nm,1550nm\r\n"
    "NO.,PASS,WARN,FAIL,PASS,WARN,FAIL,PASS,WARN,FAIL\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, CliReportMalformedTest,
    testing::Values(
        MalformedCase{"NotATable", "name,street\r\nSmith,High Street\r\n", "line 1: "},
        MalformedCase{"RowNumberOutOfOrder",
                      POWER_HEADER + "1,-,-30.00dBm,CW,-,-20.00dBm,-,-10.00dBm\r\n" +
                          "3,-,-30.00dBm,CW,-,-20.00dBm,-,-10.00dBm\r\n",
                      "line 4, field 1: "},
        MalformedCase{"LimitInAnotherUnit",
                      THRESHOLD_HEADER + "0,0.80dB,0.70dBm,0.60dBm,0.50dBm,0.40dBm,0.30dBm,0.20dBm,"
                                         "0.10dBm,0.00dBm\r\n",
                      "line 3, field 2: "},
        MalformedCase{"QuoteNotClosed", ",\"1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\n",
                      "line 1, field 2: the quoted field is not closed"},
        MalformedCase{"FirstHeaderLineAlone", ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\n",
                      "line 2: the second header line is missing"},
        MalformedCase{"Empty", "", "line 1: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Every table of the registry: a file of its format, as its page saves it, is read back by report
// and printed as that table's report, one row per report row.
TEST_F(CliReportTest, EveryTableSavedPrintsItsOwnReport) {
    // Driven by the registry, so a table kind added there is tested without a change here. The
    // same two file names serve every kind, and each round writes over the last.
    for (const TableKind* kind : TableKinds()) {
        const TableCsvFormat& format = *kind->format;
        SCOPED_TRACE(format.name);
        // A format's own minimum is respected, but never fewer than two rows, so that the
        // numbering has something to count: a minimum of 0 gives 2, one of 10 stays 10.
        const int rows = std::max(format.minRows, 2);
        // Column 0 must count up from the format's first number, since a file with a number out of
        // order is refused: from 0, the rows are 0 and 1. Every other cell holds the same level.
        auto cellText = [&format](int column, int row) {
            return column == 0 ? std::to_string(format.firstNumber + row) : std::string("-1.50");
        };
        const std::string csv = PathOf("table.csv");
        WriteFile(csv, FormatTableCsv(format, rows, cellText));
        const CliRunResult run = RunCliProcess({"report", "--csv", csv, "--pdf", Pdf()});
        ASSERT_EQ(run.exitCode, 0) << run.err;

        // The expected report is made in this process from the same cells, without the CSV file
        // between, so the two ways to a report are held against each other.
        const ReportSource expected = kind->report(rows, cellText);
        ASSERT_NE(expected.layout, nullptr);
        EXPECT_EQ(PdfInfo(Pdf(), "Title"), expected.layout->title);
        const std::string text = PdfText(Pdf(), 1);
        EXPECT_NE(text.find(expected.layout->title), std::string::npos) << text;
        // The last column's heading shows that the table is printed across its full width.
        EXPECT_NE(text.find(expected.layout->columns.back().heading), std::string::npos) << text;
        // Compared with the report's own row count and not with rows, because the table kind
        // decides how many rows its report has.
        EXPECT_EQ(RowNumbers(text).size(), static_cast<size_t>(expected.rowCount)) << text;
    }
}

// A table that LibreOffice Calc saved from the program's own file (LF line ends; every text cell
// quoted in the second) prints as that file does: page for page the same text.
TEST_F(CliReportTest, TablesSavedByASpreadsheetPrintAsTheOriginal) {
    for (const char* original : {"threshold_demo", "power_full", "power_interrupted"}) {
        // Kept under another name, as the runs below write to report.pdf.
        const std::string expected = PathOf("original.pdf");
        const CliRunResult first = RunCliProcess(
            {"report", "--csv", TestData(std::string(original) + ".csv"), "--pdf", expected});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::string text = PdfText(expected, 1);
        // Two reports without rows could agree with each other and prove nothing, so the original
        // must have some.
        ASSERT_FALSE(RowNumbers(text).empty()) << text;
        // Joined to the original's name: power_full gives power_full_calc.csv and
        // power_full_calc_quoted.csv.
        for (const char* saved : {"_calc.csv", "_calc_quoted.csv"}) {
            const std::string csv = TestData(std::string(original) + saved);
            SCOPED_TRACE(csv);
            const CliRunResult run = RunCliProcess({"report", "--csv", csv, "--pdf", Pdf()});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            // Only page 1 is compared, so a second page has to be ruled out here.
            EXPECT_EQ(PdfInfo(Pdf(), "Pages"), "1");
            // The date line is the same: both were made today.
            EXPECT_EQ(PdfText(Pdf(), 1), text);
        }
    }
}

TEST_F(CliReportTest, MissingTableIsRefused) {
    const CliRunResult run = RunCliProcess({"report", "--csv", PathOf("none.csv"), "--pdf", Pdf()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "lumaro-cli: Cannot make a report of " + PathOf("none.csv") +
                           ": the file cannot be opened: No such file or directory\n");
    // The refusal leaves no empty PDF behind.
    EXPECT_TRUE(Entries().isEmpty());
}

// A PDF that cannot be written is known before anything is read, and nothing is left behind.
TEST_F(CliReportTest, TargetThatCannotTakeThePdf) {
    // Serves as the target of the second case: a path that exists but is a folder.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    const struct {
        std::string pdf;
        const char* says;
    } cases[] = {
        {PathOf("missing/report.pdf"), "The folder for the PDF file does not exist."},
        {PathOf("folder"), "There is a folder of that name"},
    };
    for (const auto& c : cases) {
        const CliRunResult run =
            RunCliProcess({"report", "--csv", TestData("power_full.csv"), "--pdf", c.pdf});
        EXPECT_EQ(run.exitCode, 1) << c.pdf;
        EXPECT_NE(run.err.find("lumaro-cli: Cannot write the report to " + c.pdf + ": " + c.says),
                  std::string::npos)
            << run.err;
    }
    // Also shows that the folder named missing was not created to make room for the PDF.
    EXPECT_EQ(Entries(), QStringList{"folder"});
    // A temporary file placed inside the target folder would not appear in the list above, so the
    // folder is looked into as well.
    EXPECT_TRUE(QDir(m_dir.filePath("folder")).isEmpty());
}

TEST_F(CliReportTest, FolderThatIsNotWritableIsRefused) {
    // Root may write whatever the permissions say, so the refusal can be seen only as another
    // user.
    if (!CanRunAsNobody()) {
        GTEST_SKIP() << "needs root and setpriv to run the program as another user";
    }
    // The folder is root's; the program runs as nobody, who may read the table but not write.
    ASSERT_TRUE(QFile::setPermissions(
        m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadOther | QFileDevice::ExeOther));
    // The owner's right to write was kept above, so the test itself can still put the table there.
    const std::string csv = PathOf("table.csv");
    WriteFile(csv, ReadFile(TestData("power_full.csv")));
    // Others may read the table; otherwise the run could fail on reading it and never get to the
    // question of writing.
    QFile::setPermissions(QString::fromStdString(csv),
                          QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const CliRunResult run = RunCliProcess({"report", "--csv", csv, "--pdf", Pdf()}, AS_NOBODY);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("it is not writable"), std::string::npos) << run.err;
    EXPECT_EQ(Entries(), QStringList{"table.csv"});
}

TEST_F(CliReportTest, UsageErrorsExitTwoAndTouchNothing) {
    const std::string csv = PathOf("table.csv");
    WriteFile(csv, ReadFile(TestData("power_full.csv")));
    // The cases end before any work: an option missing, unknown, repeated or without its value, or
    // one file named as both source and target. The last case writes the target with /./ in its
    // path and uses the --option=value form, so the two paths have to be compared by the file they
    // lead to and not as text.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"report", "--csv", csv}, "report needs --csv FILE and --pdf FILE"},
        {{"report", "--pdf", Pdf()}, "report needs --csv FILE and --pdf FILE"},
        {{"report", "--csv", csv, "--pdf", Pdf(), "--colour", "red"}, "unknown option"},
        {{"report", "--csv", csv, "--pdf", Pdf(), "--note", "a", "--note", "b"}, "given twice"},
        {{"report", "--csv", csv, "--pdf"}, "--pdf needs a value"},
        {{"report", "--csv", csv, "--pdf", csv}, "name the same file"},
        {{"report", "--csv=" + csv, "--pdf=" + m_dir.path().toStdString() + "/./table.csv"},
         "name the same file"},
    };
    for (const auto& c : cases) {
        const CliRunResult run = RunCliProcess(c.args);
        // Code 2 sets a wrong command line apart from a report that failed, which ends with 1.
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // Matters most for the cases that name the table as the target, where a report would have
    // replaced it.
    EXPECT_EQ(ReadFile(csv), ReadFile(TestData("power_full.csv")));
    // Several cases name a usable PDF path next to the mistake, and still no PDF may appear.
    EXPECT_EQ(Entries(), QStringList{"table.csv"});
}

}  // namespace
