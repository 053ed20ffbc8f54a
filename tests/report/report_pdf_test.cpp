// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole reports written to PDF files and read back with poppler's pdftotext and pdfinfo, the way
// a user would see them; and failed writes, which must leave what was there.

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "csv/table_csv_reader.h"
#include "power/power_csv.h"
#include "power/power_report.h"
#include "report/device_figures.h"
#include "report/report_frame.h"
#include "report/report_job.h"
#include "report/report_pdf.h"
#include "tests/support/pdf_text.h"
#include "threshold/threshold_report.h"

namespace {

// Writes threshold and power reports into a temporary folder, through WriteReportPdf or through a
// ReportJob on a QPdfWriter, and reads the text and properties of the files back. The cell texts
// come from small callbacks or from a CSV table made here, so the expected rows and page counts
// follow from known input. Failing writes are judged by their result code, by the bytes of the
// files already there and by the names left in the folder.
const ReportHeader HEADER{"ACME Fibre", "J. Smith", "Route 7"};
constexpr const char* DATE = "03/07/2011";

// A file that is missing or empty gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on. An existing file is cut to nothing first.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Rows count from 0, and columns 1 to 9 take limits[0] to limits[8], so column 3 gives "0.60" in
// any row. A higher column would read past the array: this fits the ten-column threshold layout
// alone.
std::string PlaceholderCell(int column, int row) {
    static const char* const limits[] = {"0.80", "0.70", "0.60", "0.50", "0.40",
                                         "0.30", "0.20", "0.10", "0.00"};
    return column == 0 ? std::to_string(row) : limits[column - 1];
}

// A power file as Save writes it, rows with the texts a real upload gives.
std::string PowerCsvOf(int records) {
    std::string csv =
        ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n"
        "NO.,REF,Power,CW/Burst,REF,Power,REF,Power\r\n";
    for (int i = 1; i <= records; ++i) {
        // Odd records have no 1310 nm reference and every third one is Burst, so both forms of
        // each appear: record 3 starts 3,-,-12.34dBm,Burst and record 4 starts
        // 4,-9.87dBm,-12.34dBm,CW.
        csv += std::to_string(i) + (i % 2 ? ",-" : ",-9.87dBm") + ",-12.34dBm," +
               (i % 3 ? "CW" : "Burst") + ",-,-20.00dBm,-,-3.10dB\r\n";
    }
    return csv;
}

// ReadTableCsv takes a list of formats; with this one entry a file can match nothing but the power
// table.
constexpr const TableCsvFormat* POWER_FORMAT_ONLY[] = {&POWER_CSV_FORMAT};

// GoogleTest makes a new fixture object for each test, so each has an empty folder of its own, and
// Entries can be compared with a complete list of names.
class ReportPdfTest : public ::testing::Test {
  protected:
    // Only joins the names and checks nothing, so a path into a missing folder can be built too.
    std::string PathOf(const std::string& name) const {
        return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    // Hidden entries are included so that a leftover file with a leading dot would show. QDir
    // sorts by name by default, so the expected lists must be in that order.
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir m_dir;
};

// The PDF page is a printer's: A4 at 600 dpi less a quarter inch all round. Qt's PDF writer sizes
// the sheet in whole points (595 x 842), hence a few pixels off 210 x 297 mm.
TEST_F(ReportPdfTest, PageFiguresOfThePdfDevice) {
    QPdfWriter writer(QString::fromStdString(PathOf("figures.pdf")));
    writer.setResolution(REPORT_PDF_DPI);
    writer.setPageLayout(ReportPdfPageLayout());
    const ReportDeviceFigures figures = PagedDeviceFigures(writer);
    // The sheet is 595 / 72 * 600 = 4958 pixels wide, and two margins of 150 leave 4658. The
    // height is 842 / 72 * 600 = 7017, less 300, which gives 6717.
    EXPECT_EQ(figures.widthPx, 4658);
    EXPECT_EQ(figures.heightPx, 6717);
    EXPECT_EQ(figures.widthMm, 197);  // 197.3, cut
    EXPECT_EQ(figures.heightMm, 284);
    EXPECT_EQ(figures.dpiY, 600);
    EXPECT_EQ(writer.width(), figures.widthPx);
    EXPECT_EQ(writer.height(), figures.heightPx);
    const ReportFrame frame = ComputeReportFrame(figures);
    EXPECT_EQ(frame.u, 7);
    EXPECT_EQ(frame.LH, 118);
    EXPECT_EQ(frame.L, 57);
}

TEST_F(ReportPdfTest, ThresholdReportReadsBack) {
    const std::string path = PathOf("threshold.pdf");
    const ReportPdfOutcome outcome =
        WriteReportPdf(path, ThresholdReportSource(PlaceholderCell), HEADER, DATE);
    ASSERT_EQ(outcome.result, ReportPdfResult::Ok);
    EXPECT_EQ(outcome.pages, 1);
    EXPECT_EQ(PdfInfo(path, "Pages"), "1");
    EXPECT_NE(PdfInfo(path, "Page size").find("(A4)"), std::string::npos);
    EXPECT_EQ(PdfInfo(path, "Title"), "Threshold Data Report");

    const std::string text = PdfText(path, 1);
    // PlaceholderCell gives its limits without a unit, so finding 0.80dBm also shows that the
    // report adds it.
    for (const char* expected :
         {"Threshold Data Report", "Company Name:ACME Fibre", "User Name:J. Smith", "Note:Route 7",
          "NO.", "PASS1310", "WARN1490", "FAIL1550", "0.80dBm", "0.00dBm", "Date:03/07/2011",
          "Page Num:1/1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(RowNumbers(text),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(text.find("0.80 dBm"), std::string::npos) << "no space before the unit";
}

// The road of `report --csv FILE --pdf OUT`: a saved table of 900 records read back, then
// printed to 17 pages of 49 rows on the first and 55 on the others.
TEST_F(ReportPdfTest, PowerReportOfAFullMemory) {
    const std::string csvPath = PathOf("power.csv");
    WriteBytes(csvPath, PowerCsvOf(900));
    const TableCsvReadResult read = ReadTableCsv(csvPath, POWER_FORMAT_ONLY);
    ASSERT_TRUE(read.table) << DescribeTableCsvError(read.error);
    const TableCsv& table = *read.table;
    // The callback refers into read, which therefore has to live until the report is written. The
    // cell texts bring their units with them here.
    const ReportSource source = PowerReportSource(
        table.RowCount(), [&](int column, int row) { return table.CellText(column, row); });

    const std::string path = PathOf("power.pdf");
    const ReportPdfOutcome outcome = WriteReportPdf(path, source, HEADER, DATE);
    ASSERT_EQ(outcome.result, ReportPdfResult::Ok);
    // 49 records on page 1 and 15 full pages of 55 make 874, so page 17 takes the remaining 26,
    // from 875 to 900.
    EXPECT_EQ(outcome.pages, 17);
    EXPECT_EQ(PdfInfo(path, "Pages"), "17");

    const std::string first = PdfText(path, 1);
    // The headings are the report's own, not those of the CSV: the file's CW/Burst column is
    // printed as CW/Pluse(1310).
    for (const char* expected :
         {"Optical Power Data Report", "REF(1310)", "Power(1310)", "CW/Pluse(1310)", "Power(1550)",
          "-12.34dBm", "Burst", "-3.10dB", "Page Num:1/17"}) {
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    }
    const std::vector<std::string> page1 = RowNumbers(first);
    // The size is asserted first because front and back are undefined on an empty vector.
    ASSERT_EQ(page1.size(), 49u);
    EXPECT_EQ(page1.front(), "1");
    EXPECT_EQ(page1.back(), "49");

    const std::string second = PdfText(path, 2);
    // Page 2 has neither the title nor the company line, and holds six rows more than page 1.
    EXPECT_EQ(second.find("Optical Power Data Report"), std::string::npos);
    EXPECT_EQ(second.find("Company Name:"), std::string::npos);
    const std::vector<std::string> page2 = RowNumbers(second);
    ASSERT_EQ(page2.size(), 55u);
    EXPECT_EQ(page2.front(), "50");

    const std::string last = PdfText(path, 17);
    const std::vector<std::string> page17 = RowNumbers(last);
    ASSERT_EQ(page17.size(), 26u);
    EXPECT_EQ(page17.front(), "875");
    EXPECT_EQ(page17.back(), "900");
    EXPECT_NE(last.find("Page Num:17/17"), std::string::npos);
    EXPECT_NE(last.find("Date:03/07/2011"), std::string::npos);
}

// An empty ReportSource is no error: the write succeeds and gives one page, not a file without
// pages.
TEST_F(ReportPdfTest, NoReportIsOneBlankPage) {
    const std::string path = PathOf("blank.pdf");
    const ReportPdfOutcome outcome = WriteReportPdf(path, ReportSource{}, HEADER, DATE);
    ASSERT_EQ(outcome.result, ReportPdfResult::Ok);
    EXPECT_EQ(outcome.pages, 1);
    EXPECT_EQ(PdfInfo(path, "Pages"), "1");
    // pdftotext ends a page with a form feed, so even a blank page does not give an empty string.
    EXPECT_EQ(PdfText(path, 1).find_first_not_of(" \n\f"), std::string::npos);
}

// The old file is 1,048,576 bytes of x. A shorter report written over its start without cutting
// the rest would leave a run of x behind.
TEST_F(ReportPdfTest, ReplacesAnExistingFileWhole) {
    const std::string path = PathOf("again.pdf");
    WriteBytes(path, std::string(1 << 20, 'x'));
    ASSERT_EQ(WriteReportPdf(path, ThresholdReportSource(PlaceholderCell), HEADER, DATE).result,
              ReportPdfResult::Ok);
    const std::string bytes = ReadBytes(path);
    // With position 0, rfind can match only at the very start of the file.
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(bytes.find("xxxx"), std::string::npos);
    EXPECT_EQ(Entries(), QStringList{"again.pdf"});
}

// Paths that cannot take the file: the answer says why, and nothing is left behind.
TEST_F(ReportPdfTest, PathsThatCannotTakeTheFile) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    WriteBytes(PathOf("plain.txt"), "text");
    struct Case {
        std::string path;
        ReportPdfResult result;
    };
    // A directory at the path itself is told apart from a parent that cannot hold the file.
    // plain.txt exists but is not a folder, which counts as FolderMissing just as an absent parent
    // does.
    const Case cases[] = {
        {PathOf("folder"), ReportPdfResult::DirectoryInTheWay},
        {PathOf("missing/report.pdf"), ReportPdfResult::FolderMissing},
        {PathOf("plain.txt/report.pdf"), ReportPdfResult::FolderMissing},
    };
    for (const Case& c : cases) {
        const ReportPdfOutcome outcome =
            WriteReportPdf(c.path, ThresholdReportSource(PlaceholderCell), HEADER, DATE);
        EXPECT_EQ(outcome.result, c.result) << c.path;
        EXPECT_EQ(outcome.pages, 0) << c.path;
        EXPECT_STRNE(ReportPdfMessage(outcome.result), "") << c.path;
    }
    EXPECT_EQ(Entries(), (QStringList{"folder", "plain.txt"}));
    EXPECT_TRUE(QDir(QString::fromStdString(PathOf("folder"))).isEmpty());
    EXPECT_EQ(ReadBytes(PathOf("plain.txt")), "text");
}

// Checked before an upload: the answer the write would give, and no file made or left behind.
TEST_F(ReportPdfTest, TargetIsCheckedWithoutWritingIt) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    WriteBytes(PathOf("plain.txt"), "text");
    WriteBytes(PathOf("old.pdf"), "%PDF-1.4 old");
    struct Case {
        std::string path;
        ReportPdfResult result;
    };
    const Case cases[] = {
        {PathOf("new.pdf"), ReportPdfResult::Ok},
        {PathOf("old.pdf"), ReportPdfResult::Ok},
        {PathOf("folder"), ReportPdfResult::DirectoryInTheWay},
        {PathOf("missing/report.pdf"), ReportPdfResult::FolderMissing},
        {PathOf("plain.txt/report.pdf"), ReportPdfResult::FolderMissing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckReportPdfTarget(c.path), c.result) << c.path;
    }
    // new.pdf is not in the list although its answer was Ok, so the check may leave no trial file
    // behind.
    EXPECT_EQ(Entries(), (QStringList{"folder", "old.pdf", "plain.txt"}));
    EXPECT_EQ(ReadBytes(PathOf("old.pdf")), "%PDF-1.4 old");
}

// A print job over a paged device puts the chosen pages on paper and nothing else: page 2 of 3
// alone is one sheet whose footer still counts the whole job.
TEST_F(ReportPdfTest, AJobPrintsOnlyTheChosenPages) {
    const auto cells = [](int column, int row) {
        return column == 0 ? std::to_string(row + 1) : std::string("-12.34dBm");
    };
    const std::string path = PathOf("page2.pdf");
    {
        // The writer has a block of its own so that it is destroyed, and its output finished,
        // before pdfinfo opens the file.
        QPdfWriter writer(QString::fromStdString(path));
        writer.setResolution(REPORT_PDF_DPI);
        writer.setPageLayout(ReportPdfPageLayout());
        // The source callable keeps a reference to cells, which must therefore outlive the job.
        const ReportJob job(
            PagedDeviceFigures(writer), [&] { return PowerReportSource(120, cells); },
            [] { return HEADER; }, [] { return std::string(DATE); });
        // 120 records fill 49 rows on page 1 and 55 on page 2, and leave 16 for page 3.
        ASSERT_EQ(job.PageCount(), 3);
        ASSERT_TRUE(PrintReportJob(writer, job, {2}));
    }
    EXPECT_EQ(PdfInfo(path, "Pages"), "1");
    const std::string text = PdfText(path, 1);
    EXPECT_NE(text.find("Page Num:2/3"), std::string::npos) << text;
    EXPECT_NE(text.find("Date:03/07/2011"), std::string::npos) << text;
    EXPECT_EQ(text.find("Optical Power Data Report"), std::string::npos) << text;
    const std::vector<std::string> rows = RowNumbers(text);
    ASSERT_EQ(rows.size(), 55u);
    EXPECT_EQ(rows.front(), "50");

    // No page chosen: the device is never begun, so not even an empty file appears.
    const std::string none = PathOf("none.pdf");
    {
        QPdfWriter writer(QString::fromStdString(none));
        const ReportJob job(
            PagedDeviceFigures(writer), [&] { return PowerReportSource(120, cells); },
            [] { return HEADER; });
        // Printing nothing counts as success.
        EXPECT_TRUE(PrintReportJob(writer, job, {}));
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(none)));
}

TEST_F(ReportPdfTest, FolderThatIsNotWritable) {
    // Permission bits do not hold root back, so the write would succeed and NotWritable could not
    // be seen.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write into any folder";
    }
    const std::string folder = PathOf("locked");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("locked"));
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(folder),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const ReportPdfOutcome outcome = WriteReportPdf(
        folder + "/report.pdf", ThresholdReportSource(PlaceholderCell), HEADER, DATE);
    // Nothing between locking and unlocking can end the test early, so the folder gets its write
    // permission back and whatever is in it can be removed with the temporary folder.
    QFile::setPermissions(QString::fromStdString(folder),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(outcome.result, ReportPdfResult::NotWritable);
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).isEmpty());
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(folder),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(CheckReportPdfTarget(folder + "/report.pdf"), ReportPdfResult::NotWritable);
    QFile::setPermissions(QString::fromStdString(folder),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A write that fails part way (here the file size limit, as a full disk would) keeps the file
// that was there, byte for byte, and leaves no half-written file beside it.
TEST_F(ReportPdfTest, FailedWriteKeepsTheOldFile) {
    const std::string path = PathOf("kept.pdf");
    const std::string old = "%PDF-1.4 the report of last week\n";
    WriteBytes(path, old);

    // Well above the few bytes of the old file and well below a report of 900 records, so the old
    // file fits and the new one does not.
    constexpr rlim_t SIZE_LIMIT = 4096;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard limit stays, so an unprivileged process may raise
    // the soft one again afterwards.
    rlimit limited = saved;
    limited.rlim_cur = SIZE_LIMIT;
    // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write call fails with EFBIG instead, so this has to come before the limit is
    // lowered.
    const sighandler_t savedHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Each cell has a text of its own, as column 2 of row 5 gives 2005dBm; repeated text could
    // compress to far less.
    const ReportPdfOutcome outcome = WriteReportPdf(
        path,
        PowerReportSource(900, [](int c, int r) { return std::to_string(c * 1000 + r) + "dBm"; }),
        HEADER, DATE);
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // may go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedHandler);

    EXPECT_EQ(outcome.result, ReportPdfResult::WriteFailed);
    EXPECT_STRNE(ReportPdfMessage(outcome.result), "");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Entries(), QStringList{"kept.pdf"});
}

}  // namespace
