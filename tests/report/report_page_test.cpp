// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Report pages as drawn, call by call, on the recording canvas: title block, headings, rows,
// ruling and footer at the coordinates of the layout tables, for both reports.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "power/power_report.h"
#include "power/power_table.h"
#include "report/recording_canvas.h"
#include "report/report_page.h"
#include "tests/report/expected_calls.h"
#include "threshold/threshold_report.h"

namespace {

// The rows of a power table after the meter told this record count.
int TableRows(int recordCount) {
    // The count is set raw and RowCount() decides how many rows it stands for. 0 gives no row,
    // while 65535, far more than the table holds, is expected further down to give 900.
    auto table = std::make_unique<PowerTable>();
    table->recordCount = recordCount;
    return table->RowCount();
}

// The layouts as their tables give them, in layout units.
struct LayoutTable {
    // The four lists run in parallel: entry n of each belongs to column n, so they must keep the
    // same length.
    std::vector<std::string> headings;
    // Headings and cell texts share their x in every column but the first, where "NO." starts at 9
    // and the numbers below it at 6.
    std::vector<int> headingX;
    std::vector<int> textX;
    // The rule on the right of each column, 3 units before the text of the next one: in the
    // threshold table the rule at 43 precedes the text at 46. The rules at the left and right
    // edges of the grid are not listed.
    std::vector<int> ruleX;
};

const LayoutTable THRESHOLD_TABLE = {
    {"NO.", "PASS1310", "WARN1310", "FAIL1310", "PASS1490", "WARN1490", "FAIL1490", "PASS1550",
     "WARN1550", "FAIL1550"},
    {9, 46, 114, 186, 251, 319, 391, 456, 524, 596},
    {6, 46, 114, 186, 251, 319, 391, 456, 524, 596},
    {43, 111, 183, 248, 316, 388, 453, 521, 593, 658},
};

const LayoutTable POWER_TABLE = {
    {"NO.", "REF(1310)", "Power(1310)", "CW/Pluse(1310)", "REF(1490)", "Power(1490)", "REF(1550)",
     "Power(1550)"},
    {9, 51, 131, 211, 311, 391, 471, 551},
    {6, 51, 131, 211, 311, 391, 471, 551},
    {48, 128, 208, 308, 388, 468, 548, 628},
};

// One limit for each column from 1 to 9, so column c reads entry c - 1. They carry no unit,
// because the threshold report adds "dBm" itself.
const char* const PLACEHOLDER_LIMITS[] = {"0.80", "0.70", "0.60", "0.50", "0.40",
                                          "0.30", "0.20", "0.10", "0.00"};

std::string PlaceholderCell(int column, int row) {
    return column == 0 ? std::to_string(row) : PLACEHOLDER_LIMITS[column - 1];
}

// Columns repeat with different periods (2, 3, 5 and 7), so neighbouring rows differ and a cell
// drawn in the wrong place shows up. Row 0 is divisible by all of them and holds "-9.87dBm",
// "Burst", "LO" and "HI" at once.
std::string PowerCell(int column, int row) {
    switch (column) {
        case 0:
            return std::to_string(row + 1);
        case 1:
            return row % 2 ? "-" : "-9.87dBm";
        case 3:
            return row % 3 ? "CW" : "Burst";
        case 5:
            return row % 5 ? "-3.10dB" : "LO";
        default:
            return row % 7 ? "-12.34dBm" : "HI";
    }
}

class ReportPageTest : public ::testing::Test {
  protected:
    // The worked example: u = 7, LH = 118, L = 56, X0 = 21, Y0 = 56.
    ReportFrame m_frame = ComputeReportFrame({4800, 6600, 203, 279, 600});
    // Draw() and the expectations both read the header and date from here, so a test that changes
    // them must do so before it draws.
    ReportHeader m_header{"ACME Fibre", "J. Smith", "Route 7"};
    std::string m_date = "03/07/2011";

    // Draws one page on a fresh canvas, so indexes into the result count from that page's first
    // call. Without a frame of its own a test gets m_frame.
    std::vector<CanvasCall> Draw(const ReportSource& source, int page, int pageCount,
                                 const ReportFrame* frame = nullptr) {
        RecordingCanvas canvas;
        DrawReportPage(canvas, frame ? *frame : m_frame, source,
                       {page, pageCount, m_header, m_date});
        return canvas.Calls();
    }

    // Title block and heading band of page 1.
    void ExpectTitleBlock(ExpectedCalls& expected, const std::string& title,
                          const LayoutTable& table, const ReportHeader& header) {
        // The title font is selected, then the device's own font is put back before the body font
        // is chosen. These selections are recorded calls too, which puts the three header lines at
        // indexes 4 to 6.
        expected.Select(ReportFontId::Title);
        expected.Text(1840, 118, title);
        expected.Select(ReportFontId::Device);
        expected.Select(ReportFontId::Body);
        expected.Text(21, 292, "Company Name:" + header.companyName);
        expected.Text(21, 410, "User Name:" + header.userName);
        expected.Text(21, 528, "Note:" + header.note);
        for (size_t c = 0; c < table.headings.size(); ++c) {
            expected.Band(table.headingX[c], 5, table.headings[c]);
        }
    }

    // Rows run from begin up to but not including end, and row begin lands on firstLine: 6 below
    // the title block, 0 on a later page. Cells are expected row by row, left to right, since the
    // order of calls is compared as well.
    void ExpectRows(ExpectedCalls& expected, const LayoutTable& table, int begin, int end,
                    int firstLine, const std::function<std::string(int, int)>& text) {
        for (int row = begin; row < end; ++row) {
            for (size_t c = 0; c < table.textX.size(); ++c) {
                expected.Band(table.textX[c], firstLine + row - begin,
                              text(static_cast<int>(c), row));
            }
        }
    }

    void ExpectFooter(ExpectedCalls& expected, int footerY, const std::string& pageText) {
        // The date comes before the page number, and both close the page. Other tests rely on this
        // when they look at the last two calls.
        expected.Text(140, footerY, "Date:" + m_date);
        expected.Text(3960, footerY, pageText);
    }
};

TEST_F(ReportPageTest, ThresholdFirstPageCallByCall) {
    const ReportSource source = ThresholdReportSource(PlaceholderCell);
    ASSERT_EQ(ReportJobPageCount(m_frame, source), 1);

    ExpectedCalls expected(m_frame);
    ExpectTitleBlock(expected, "Threshold Data Report", THRESHOLD_TABLE, m_header);
    // The body font is selected a second time before the rows, although the headings were already
    // drawn in it.
    expected.Select(ReportFontId::Body);
    ExpectRows(expected, THRESHOLD_TABLE, 0, 10, 6, [](int c, int r) {
        return c == 0 ? std::to_string(r) : PLACEHOLDER_LIMITS[c - 1] + std::string("dBm");
    });
    expected.Ruling(5, 16, THRESHOLD_TABLE.ruleX);
    ExpectFooter(expected, 6522, "Page Num:1/1");

    ExpectSameCalls(Draw(source, 1, 1), expected.Calls());
}

TEST_F(ReportPageTest, PowerLaterPageStartsAtTheTopOfTheGrid) {
    const ReportSource source = PowerReportSource(100, PowerCell);
    ASSERT_EQ(ReportJobPageCount(m_frame, source), 2);

    ExpectedCalls expected(m_frame);
    expected.Select(ReportFontId::Body);
    ExpectRows(expected, POWER_TABLE, 48, 100, 0, PowerCell);
    expected.Ruling(0, 52, POWER_TABLE.ruleX);
    ExpectFooter(expected, 6522, "Page Num:2/2");

    const std::vector<CanvasCall> calls = Draw(source, 2, 2);
    ExpectSameCalls(calls, expected.Calls());
    // Row 48 is record 49, directly at Y0.
    ASSERT_GT(calls.size(), 1u);
    EXPECT_EQ(calls[1].text, "49");
    EXPECT_EQ(calls[1].y, 56);
}

TEST_F(ReportPageTest, PowerFirstPageOfEmptyTable) {
    // A page before any upload: its table holds no record.
    const ReportSource source = PowerReportSource(TableRows(0), PowerCell);
    ASSERT_EQ(ReportJobPageCount(m_frame, source), 1);

    ExpectedCalls expected(m_frame);
    ExpectTitleBlock(expected, "Optical Power Data Report", POWER_TABLE, m_header);
    expected.Select(ReportFontId::Body);
    expected.Ruling(5, 6, POWER_TABLE.ruleX);
    ExpectFooter(expected, 6522, "Page Num:1/1");

    ExpectSameCalls(Draw(source, 1, 1), expected.Calls());
}

// The last page of a job may carry no row: one rule at Y0, vertical rules of no length, footer.
TEST_F(ReportPageTest, EmptyLastPage) {
    // A page of 18 lines holds 18 - 8 = 10 rows on page 1, exactly the ten threshold sets. A first
    // page filled to its last row is followed by one more page, as with 48 power rows on 56 lines.
    ReportFrame eighteenLines = ComputeReportFrame({4800, 18 * 118, 203, 90, 600});
    ASSERT_EQ(eighteenLines.L, 18);
    struct Case {
        const char* name;
        ReportSource source;
        // Points at a frame owned by the test or the fixture, which outlives the cases.
        const ReportFrame* frame;
        const std::vector<int>* rules;
        int footerY;
    };
    const Case cases[] = {
        {"threshold, 18 lines", ThresholdReportSource(PlaceholderCell), &eighteenLines,
         &THRESHOLD_TABLE.ruleX, 18 * 118 - 78},
        {"power, 48 rows", PowerReportSource(48, PowerCell), &m_frame, &POWER_TABLE.ruleX, 6522},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ReportJobPageCount(*c.frame, c.source), 2);
        ExpectedCalls expected(*c.frame);
        expected.Select(ReportFontId::Body);
        // With no rows, top and bottom of the grid meet at Y0: one horizontal rule, then the left
        // edge, the column rules and the right edge, each starting and ending at y 56.
        expected.Line(21, 56, 4800, 56);
        expected.Line(21, 56, 21, 56);
        for (const int units : *c.rules) {
            expected.Line(units * 7, 56, units * 7, 56);
        }
        expected.Line(4800, 56, 4800, 56);
        ExpectFooter(expected, c.footerY, "Page Num:2/2");
        ExpectSameCalls(Draw(c.source, 2, 2, c.frame), expected.Calls());
    }
}

TEST_F(ReportPageTest, NoReportSelectedIsOneBlankPage) {
    // A default source has no report chosen. It still counts as one page, but nothing is drawn on
    // it, not even the footer.
    const ReportSource none;
    EXPECT_EQ(ReportJobPageCount(m_frame, none), 1);
    EXPECT_TRUE(Draw(none, 1, 1).empty());
}

// Header texts stand right after their labels, as they are: empty ones leave the labels alone,
// long ones are neither wrapped nor cut.
TEST_F(ReportPageTest, HeaderLinesCarryTheTextsWhole) {
    const std::string longNote(400, 'n');
    const ReportHeader headers[] = {
        {"", "", ""},
        {"ACME", " spaced ", longNote},
        {"Fibre \xc3\xa9quipe", "Ren\xc3\xa9", "50% done, 3/4"},
    };
    for (const ReportHeader& header : headers) {
        m_header = header;
        const std::vector<CanvasCall> calls = Draw(ThresholdReportSource(PlaceholderCell), 1, 1);
        ASSERT_GT(calls.size(), 6u);
        EXPECT_EQ(calls[4].text, "Company Name:" + header.companyName);
        EXPECT_EQ(calls[5].text, "User Name:" + header.userName);
        EXPECT_EQ(calls[6].text, "Note:" + header.note);
    }
}

TEST_F(ReportPageTest, PageDrawnAloneShowsTheJobsPageCount) {
    const ReportSource source = PowerReportSource(150, PowerCell);
    ASSERT_EQ(ReportJobPageCount(m_frame, source), 3);
    const std::vector<CanvasCall> calls = Draw(source, 2, 3);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().text, "Page Num:2/3");
    EXPECT_EQ(calls.back().x, 3960);
    EXPECT_EQ(calls[1].text, "49");  // page 2 starts with record 49
    // Title font calls belong to page 1 only, so none may appear on page 2 even when it is drawn
    // on its own.
    for (const CanvasCall& call : calls) {
        EXPECT_NE(call.font, ReportFontId::Title) << DescribeCanvasCall(call);
    }
}

TEST_F(ReportPageTest, EmptyDateLeavesTheLabelAlone) {
    m_date.clear();
    const std::vector<CanvasCall> calls = Draw(ThresholdReportSource(PlaceholderCell), 1, 1);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].text, "Date:");
}

// Threshold limits get "dBm" once, even an empty one; the set number and power texts get
// nothing, and an empty power text draws nothing at all.
TEST_F(ReportPageTest, CellTextsAndUnits) {
    // Keyed by column, then row; cells not listed fall back to PlaceholderCell.
    const std::map<std::pair<int, int>, std::string> thresholdCells = {
        {{1, 0}, "-23.50"}, {{2, 0}, ""}, {{0, 1}, ""}};
    const ReportSource threshold = ThresholdReportSource([&](int c, int r) {
        const auto it = thresholdCells.find({c, r});
        return it != thresholdCells.end() ? it->second : PlaceholderCell(c, r);
    });
    const ReportSource power = PowerReportSource(
        3, [](int c, int r) { return r == 1 && c > 0 ? std::string() : PowerCell(c, r); });

    std::map<std::pair<int, int>, std::string> drawn;  // (text x in units, line) -> text
    auto at = [&](int xUnits, int line) {
        // The marker tells a cell that was never drawn from one drawn with an empty text.
        const auto it = drawn.find({xUnits, line});
        return it == drawn.end() ? std::string("<nothing>") : it->second;
    };
    auto collect = [&](const std::vector<CanvasCall>& calls) {
        drawn.clear();
        for (const CanvasCall& call : calls) {
            if (call.kind == CanvasCallKind::Band) {
                drawn[{call.x / 7, (call.y - 56) / 118}] = call.text;
            }
        }
    };
    collect(Draw(threshold, 1, 1));
    EXPECT_EQ(at(46, 6), "-23.50dBm");
    EXPECT_EQ(at(114, 6), "dBm");
    EXPECT_EQ(at(6, 6), "0");
    EXPECT_EQ(at(6, 7), "<nothing>");  // set number left empty
    EXPECT_EQ(at(46, 7), "0.80dBm");
    EXPECT_EQ(at(596, 15), "0.00dBm");

    collect(Draw(power, 1, 1));
    EXPECT_EQ(at(211, 6), "Burst");
    EXPECT_EQ(at(131, 6), "HI");
    EXPECT_EQ(at(6, 7), "2");
    for (const int x : POWER_TABLE.textX) {
        if (x != 6) {
            EXPECT_EQ(at(x, 7), "<nothing>") << "record 2 has no texts, column at " << x;
        }
    }
    EXPECT_EQ(at(51, 8), "-9.87dBm");
}

// Every cell is asked for once per page it is on, and never a row the table does not hold.
TEST_F(ReportPageTest, CellsAskedForOnceAndWithinTheTable) {
    std::map<std::pair<int, int>, int> asked;
    auto counting = [&](int c, int r) {
        // Counts requests per cell, so a cell fetched twice on the page shows as 2 and one outside
        // the table as an extra key.
        ++asked[{c, r}];
        return PowerCell(c, r);
    };
    RecordingCanvas canvas;
    DrawReportPage(canvas, m_frame, ThresholdReportSource(counting), {1, 1, m_header, m_date});
    // Ten sets by ten columns.
    EXPECT_EQ(asked.size(), 100u);
    for (const auto& [cell, count] : asked) {
        EXPECT_EQ(count, 1) << cell.first << "," << cell.second;
    }

    asked.clear();
    const ReportSource power = PowerReportSource(TableRows(65535), counting);
    const int pages = ReportJobPageCount(m_frame, power);
    for (int page = 1; page <= pages; ++page) {
        DrawReportPage(canvas, m_frame, power, {page, pages, m_header, m_date});
    }
    EXPECT_EQ(asked.size(), 900u * 8u);
    EXPECT_EQ(asked.begin()->first, std::make_pair(0, 0));
    // The map sorts by column first, so its last key is the last row of the last column.
    EXPECT_EQ(asked.rbegin()->first, std::make_pair(7, 899));
    // Page 1 takes 48 of the 900 rows; the other 852 need 16 more pages.
    EXPECT_EQ(pages, 17);
}

}  // namespace
