// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A print or preview job: its page count fixed when it begins, every page read anew from the
// report of that moment; and the pages a print dialog's choice puts on paper.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "power/power_report.h"
#include "report/recording_canvas.h"
#include "report/report_job.h"

namespace {

// The report frame's worked example: 56 lines, 48 rows on page 1, 54 on later pages.
const ReportDeviceFigures LETTER_600DPI{4800, 6600, 203, 279, 600};

// The first column numbers rows from 1, so the texts drawn tell which table rows a page took: row
// 48 shows as "49".
std::string NumberCell(int column, int row) {
    return column == 0 ? std::to_string(row + 1) : "-12.34dBm";
}

// The record numbers a page drew, in order.
std::vector<std::string> RowsDrawn(const RecordingCanvas& canvas, const ReportFrame& frame) {
    // Record numbers are recognised by position only: bands that start 6 * u from the left. The
    // column's heading starts there too and is left out by its text. If the power report's first
    // column moves, this finds nothing, so the offset has to follow the layout.
    std::vector<std::string> rows;
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.kind == CanvasCallKind::Band && call.x == 6 * frame.u && call.text != "NO.") {
            rows.push_back(call.text);
        }
    }
    return rows;
}

// Matches the whole text of one call, so a label and its value must be drawn together to be found.
bool Drew(const RecordingCanvas& canvas, const std::string& text) {
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.text == text) {
            return true;
        }
    }
    return false;
}

TEST(ReportJob, PageCountIsTheJobsRowsHeaderAndDateAreThePages) {
    int rows = 100;
    ReportHeader header{"ACME", "J. Smith", "Route 7"};
    std::string date = "03/07/2011";
    int sourcesMade = 0;
    // The callbacks capture the locals by reference, so the changes made further down reach the
    // job. The locals are declared before it and so outlive it.
    const ReportJob job(
        LETTER_600DPI,
        [&] {
            // The final count of 3 also shows that PageCount() and Frame() do not ask for the
            // source again.
            ++sourcesMade;
            return PowerReportSource(rows, NumberCell);
        },
        [&] { return header; }, [&] { return date; });
    // 48 rows on page 1 and the other 52 on page 2.
    EXPECT_EQ(job.PageCount(), 2);
    EXPECT_EQ(job.Frame().L, 56);

    // Everything changes after the job began.
    rows = 30;
    // 30 rows would fit on one page, yet the footer below must still read 1/2: the total stays the
    // one from the job's start, while rows, company name and date are the current ones.
    header.companyName = "Fibre & Co";
    date = "03/08/2011";
    RecordingCanvas first;
    job.DrawPage(first, 1);
    EXPECT_TRUE(Drew(first, "Company Name:Fibre & Co"));
    EXPECT_TRUE(Drew(first, "Date:03/08/2011"));
    EXPECT_TRUE(Drew(first, "Page Num:1/2"));
    EXPECT_EQ(RowsDrawn(first, job.Frame()).size(), 30u);

    // Page 2 starts after the 48 rows of page 1, so of 60 rows it draws the 12 numbered 49 to 60.
    rows = 60;
    RecordingCanvas second;
    job.DrawPage(second, 2);
    EXPECT_EQ(RowsDrawn(second, job.Frame()),
              (std::vector<std::string>{"49", "50", "51", "52", "53", "54", "55", "56", "57", "58",
                                        "59", "60"}));
    EXPECT_TRUE(Drew(second, "Page Num:2/2"));
    // Once when the job began, once for each page.
    EXPECT_EQ(sourcesMade, 3);
}

// An empty source still counts as one page, but drawing it makes no canvas call at all, not even
// for the header. The date callback may be left out.
TEST(ReportJob, NoReportIsOneBlankPage) {
    const ReportJob job(
        LETTER_600DPI, [] { return ReportSource{}; }, [] { return ReportHeader{}; });
    EXPECT_EQ(job.PageCount(), 1);
    RecordingCanvas canvas;
    job.DrawPage(canvas, 1);
    EXPECT_TRUE(canvas.Calls().empty());
}

// Page numbers count from 1 and both ends belong to the span, so {2, 2} is page 2 alone.
QPageRanges Ranges(const std::vector<std::pair<int, int>>& spans) {
    QPageRanges ranges;
    for (const auto& [from, to] : spans) {
        ranges.addRange(from, to);
    }
    return ranges;
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and it must be unique in the suite. The choice is filled by position: ranges, last
// page first, copies, collated.
struct PrintPagesCase {
    const char* name;
    int pageCount;
    ReportPrintChoice choice;
    std::vector<int> pages;
};

class ReportPrintPagesTest : public testing::TestWithParam<PrintPagesCase> {};

// The list is compared in order and with repeats, as each copy of a page is an entry of its own.
TEST_P(ReportPrintPagesTest, PagesGoToPaperInTheChosenOrder) {
    EXPECT_EQ(ReportPrintPages(GetParam().pageCount, GetParam().choice), GetParam().pages);
}

// Ranges are cut to the job's pages first: 2 to 9 of three pages gives 2, 3, and 5 to 9 gives an
// empty list, not every page. No range at all means every page. In the backwards case 2 to 3 turns
// into 3, 2, and two collated copies repeat that run as 3, 2, 3, 2. Zero copies print once.
INSTANTIATE_TEST_SUITE_P(
    Choices, ReportPrintPagesTest,
    testing::Values(PrintPagesCase{"Every", 3, {}, {1, 2, 3}},
                    PrintPagesCase{"SecondOnly", 3, {Ranges({{2, 2}})}, {2}},
                    PrintPagesCase{"RangePastTheEnd", 3, {Ranges({{2, 9}})}, {2, 3}},
                    PrintPagesCase{"RangeBeyondTheJob", 3, {Ranges({{5, 9}})}, {}},
                    PrintPagesCase{"FirstAndLast", 3, {Ranges({{1, 1}, {3, 3}})}, {1, 3}},
                    PrintPagesCase{"LastFirst", 3, {{}, true}, {3, 2, 1}},
                    PrintPagesCase{"CopiesCollated", 2, {{}, false, 2, true}, {1, 2, 1, 2}},
                    PrintPagesCase{"CopiesUncollated", 2, {{}, false, 2, false}, {1, 1, 2, 2}},
                    PrintPagesCase{
                        "RangeBackwardsTwice", 3, {Ranges({{2, 3}}), true, 2, true}, {3, 2, 3, 2}},
                    PrintPagesCase{"NoCopiesIsOne", 1, {{}, false, 0, true}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
