// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The acceptance report: drawn on the recording canvas (the summary above the headings, the
// verdicts that are not Pass in bold, "Page k of n") and written as a PDF read back with
// pdftotext, which must carry the rule, the limits and every reading's verdict.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "acceptance/acceptance_check.h"
#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_report.h"
#include "csv/table_csv_reader.h"
#include "power/power_table.h"
#include "report/recording_canvas.h"
#include "report/report_frame.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "tables/table_kinds.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_files.h"

namespace {

// The same header and date go to the canvas and to both PDFs, so a line such as "Company Name:ACME
// Fibre" can be looked for literally in the text read back.
const ReportHeader HEADER{"ACME Fibre", "J. Smith", "Route 7"};
constexpr const char* DATE = "03/07/2011";

// The frame of the PDF page (see report_pdf_test).
const ReportFrame FRAME = ComputeReportFrame({4658, 6717, 197, 284, 600});

// A power table with the verdicts reached on it. Cells() captures this object's address, so a
// Checked has to stay where it is and outlive each function or report source made from it.
// CheckFile therefore hands it out by pointer.
struct Checked {
    TableCsv power;
    std::shared_ptr<const AcceptanceResult> result;

    CellTextFn Cells() const {
        return [this](int column, int row) { return power.CellText(column, row); };
    }
    ReportSource Source() const { return AcceptanceReportSource(Cells(), result); }
    // Asks the acceptance code directly for a cell, which gives the PDF tests their expected text.
    // It dereferences the result, so it works only once CheckFile has set that.
    std::string Cell(int column, int row) const {
        return AcceptanceCellText(Cells(), *result, column, row);
    }
};

// Judges a power CSV by one set of the demo threshold file. A gtest ASSERT can't be used in a
// function that returns a value, so a failed read is recorded by EXPECT and the work goes on with
// an empty table instead of touching an absent one.
std::unique_ptr<Checked> CheckFile(const std::string& powerCsv, int set) {
    auto checked = std::make_unique<Checked>();
    const TableCsvReadResult power = ReadTableCsv(powerCsv, TableFormats());
    const TableCsvReadResult sets = ReadTableCsv(TestData("threshold_demo.csv"), TableFormats());
    EXPECT_TRUE(power.table && sets.table) << DescribeTableCsvError(power.error);
    checked->power = power.table.value_or(TableCsv{});
    const TableCsv thresholds = sets.table.value_or(TableCsv{});
    const AcceptanceLimits limits = LimitsOfThresholdSet(
        [&](int column, int row) { return thresholds.CellText(column, row); }, set);
    // The power table must already be stored in the Checked, because the check reads its levels
    // through Cells().
    checked->result = std::make_shared<AcceptanceResult>(
        CheckPowerTable(checked->Cells(), checked->power.RowCount(), limits));
    return checked;
}

// A line of pdftotext -layout cut into its cells: runs of two blanks or more separate them.
std::vector<std::string> CellsOfLine(const std::string& line) {
    std::vector<std::string> cells;
    static const std::regex gap(R"(\s{2,})");
    // A single blank at either end is no gap and would otherwise stay inside the first or last
    // cell. With this, "  2  -  1.00dBm" gives "2", "-", "1.00dBm".
    const std::string trimmed = std::regex_replace(line, std::regex(R"(^\s+|\s+$)"), "");
    // The -1 asks for the text between the matches, not the gaps themselves.
    std::sregex_token_iterator it(trimmed.begin(), trimmed.end(), gap, -1), end;
    for (; it != end; ++it) {
        if (!it->str().empty()) {
            cells.push_back(*it);
        }
    }
    return cells;
}

// The lines of the page's text whose first cell is a record number, by that number.
std::map<int, std::vector<std::string>> RowsOfPage(const std::string& text) {
    std::map<int, std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    // The two blanks after the number keep summary text out: "4 of 13 readings pass" also starts
    // with a number, but one blank follows it.
    static const std::regex number(R"(^\s*(\d+)\s{2,}\S)");
    while (std::getline(lines, line)) {
        if (std::regex_search(line, number)) {
            const std::vector<std::string> cells = CellsOfLine(line);
            rows[std::stoi(cells.front())] = cells;
        }
    }
    return rows;
}

// The non-empty cells of a record as the report prints them, left to right.
std::vector<std::string> ExpectedCells(const Checked& checked, int row) {
    // An empty cell leaves only blanks in the PDF text, so it is left out here too. The comparison
    // is then by order of the cells, not by column.
    std::vector<std::string> cells;
    for (int column = 0; column < ACCEPTANCE_COLUMNS; ++column) {
        if (std::string cell = checked.Cell(column, row); !cell.empty()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

TEST(AcceptanceReport, SummaryAboveTheHeadingsAndFailuresInBold) {
    const auto checked = CheckFile(TestData("power_verdicts.csv"), 0);
    const ReportSource source = checked->Source();
    const std::vector<std::string>& summary = source.summaryLines;
    ASSERT_GE(summary.size(), 3u);
    EXPECT_EQ(summary.front(), "Checked against: Set 0");
    EXPECT_EQ(summary[summary.size() - 2], RULE_LINES[0]);
    EXPECT_EQ(summary.back(), RULE_LINES[1]);

    RecordingCanvas canvas;
    DrawReportPage(canvas, FRAME, source, {1, 1, HEADER, DATE});
    const int summaryLines = static_cast<int>(summary.size());
    int headingLine = -1;
    int bold = 0;
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.kind != CanvasCallKind::Band) {
            continue;
        }
        // Turns a call's height on the page back into a line number; the integer division drops
        // any offset within the line.
        const int line = (call.y - FRAME.Y0) / FRAME.LH;
        // The summary starts on the line where the headings would otherwise be and pushes headings
        // and rows down by its own length.
        if (line >= REPORT_HEADING_LINE && line < REPORT_HEADING_LINE + summaryLines) {
            EXPECT_EQ(call.x, FRAME.X0);
            EXPECT_EQ(call.text, summary[static_cast<size_t>(line - REPORT_HEADING_LINE)]);
        }
        if (call.text == "NO.") {
            headingLine = line;
        }
        // Bold is expected for these three words in the record rows and for nothing else, so the
        // same word in the summary or headings has to be plain.
        const bool failure = call.text == "Warn" || call.text == "Fail" || call.text == "High";
        const bool rowLine = line >= REPORT_FIRST_ROW_LINE + summaryLines;
        EXPECT_EQ(call.font == ReportFontId::Bold, failure && rowLine) << DescribeCanvasCall(call);
        bold += call.font == ReportFontId::Bold ? 1 : 0;
    }
    EXPECT_EQ(headingLine, REPORT_HEADING_LINE + summaryLines);
    // Per wavelength and overall: record 2 (Warn, Warn; Warn), 3 (Warn; Warn), 5 and 6 (High;
    // High), 7 and 8 (Fail; Fail), 9 (Fail, High; Fail), 11 (Fail; Fail).
    EXPECT_EQ(bold, 3 + 2 + 2 + 2 + 2 + 2 + 3 + 2);
    ASSERT_FALSE(canvas.Calls().empty());
    EXPECT_EQ(canvas.Calls().back().text, "Page 1 of 1");
}

TEST(AcceptanceReport, PdfCarriesTheRuleTheLimitsAndEveryVerdict) {
    const auto checked = CheckFile(TestData("power_verdicts.csv"), 0);
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("acceptance.pdf").toStdString();
    const ReportPdfOutcome outcome = WriteReportPdf(path, checked->Source(), HEADER, DATE);
    ASSERT_EQ(outcome.result, ReportPdfResult::Ok);
    EXPECT_EQ(PdfInfo(path, "Title"), "Acceptance Report");
    const std::string text = PdfText(path, 1);
    // The counts agree with each other: 4 pass, 2 warn, 6 fail and 1 relative make 13. The share
    // is 4 / 13 = 30.8 %, so the relative reading counts in the divisor.
    for (const std::string& expected :
         {std::string("Acceptance Report"), std::string("Company Name:ACME Fibre"),
          std::string("Checked against: Set 0"),
          std::string("1310 nm Pass 5.00 / Warn 1.00 / Fail 0.50 dBm"),
          std::string("1490 nm Pass -8.00 / Warn -24.00 / Fail -27.00 dBm"),
          std::string("1550 nm Pass 2.00 / Warn -6.00 / Fail -8.00 dBm"),
          std::string("min 0.49 / mean 2.18 / max 5.01 dBm"),
          std::string("4 of 13 readings pass (30.8 %); 2 warn; 6 fail (4 too weak, 2 too "
                      "strong); 1 relative, not judged"),
          std::string(RULE_LINES[0]), std::string(RULE_LINES[1]), std::string("Page 1 of 1")}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    const auto rows = RowsOfPage(text);
    ASSERT_EQ(rows.size(), 13u) << text;
    // Rows count from 0 and the printed record numbers from 1.
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(rows.at(row + 1), ExpectedCells(*checked, row)) << "record " << row + 1;
    }
}

// 900 records over 17 pages: every record's verdicts on its page, every page numbered.
TEST(AcceptanceReport, PdfOfAFullMemory) {
    QTemporaryDir dir;
    const std::string csv = QDir(dir.path()).filePath("power.csv").toStdString();
    std::string bytes =
        ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n"
        "NO.,REF,Power,CW/Burst,REF,Power,REF,Power\r\n";
    // Against set 0's 1490 nm limits of -8, -24 and -27 these come out as Pass, Warn, Fail, High
    // and, by 0.01 dB, Fail.
    const char* const levels1490[] = {"-20.00dBm", "-25.50dBm", "LO", "-7.00dBm", "-27.01dBm"};
    // The cycles of 7 and 5 drift against each other, so the verdicts mix differently from row to
    // row. Record 7 has HI at 1310 nm and, as 7 % 5 is 2, LO at 1490 nm.
    for (int i = 1; i <= POWER_ROWS; ++i) {
        bytes += std::to_string(i) + ",-," + (i % 7 ? "2.00dBm" : "HI") + ",CW,-," +
                 levels1490[i % 5] + ",-,-7.00dBm\r\n";
    }
    WriteFile(csv, bytes);
    const auto checked = CheckFile(csv, 0);
    const ReportSource source = checked->Source();
    // The page count worked out from FRAME has to match both what the writer reports and what the
    // finished PDF says.
    const int pages = ReportJobPageCount(FRAME, source);
    const std::string path = QDir(dir.path()).filePath("acceptance.pdf").toStdString();
    const ReportPdfOutcome outcome = WriteReportPdf(path, source, HEADER, DATE);
    ASSERT_EQ(outcome.result, ReportPdfResult::Ok);
    EXPECT_EQ(outcome.pages, pages);
    EXPECT_EQ(PdfInfo(path, "Pages"), std::to_string(pages));

    // Carries the last record number from page to page, so a record lost or repeated at a page
    // break shows up as a number that is not seen + 1.
    int seen = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfText(path, page);
        EXPECT_NE(text.find("Page " + std::to_string(page) + " of " + std::to_string(pages)),
                  std::string::npos)
            << text;
        for (const auto& [number, cells] : RowsOfPage(text)) {
            EXPECT_EQ(cells, ExpectedCells(*checked, number - 1)) << "page " << page;
            EXPECT_EQ(number, seen + 1);
            seen = number;
        }
    }
    EXPECT_EQ(seen, POWER_ROWS);
}

}  // namespace
