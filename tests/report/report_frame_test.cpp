// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page frame: device figures to layout figures in single precision, the page count and the
// rows of each page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_frame.h"

namespace {

// The braces list width and height in pixels, then width and height in millimetres. The height
// gives 6600 / 279 = 23.656 pixels per millimetre, and times 25.4 / 72 that is the 8.3453 pixels
// per point expected below. 6600 / 118 is 55.9, yet L is 56, so the count includes a last line
// that is not whole.
TEST(ReportFrame, FiguresOfTheWorkedExample) {
    const ReportFrame frame = ComputeReportFrame({4800, 6600, 203, 279, 600});
    EXPECT_EQ(frame.W, 4800);
    EXPECT_EQ(frame.H, 6600);
    // EXPECT_EQ compares floats exactly, and the f suffix matters: the nearest double to 4800 /
    // 203 differs from the float from the eighth digit on, so a figure kept in double would fail
    // here.
    EXPECT_EQ(frame.pxPerMmX, 23.645320892333984f);  // 4800 / 203 in single precision
    EXPECT_EQ(frame.pxPerPtY, 8.345280647277832f);
    EXPECT_EQ(frame.LH, 118);
    EXPECT_EQ(frame.L, 56);
    EXPECT_EQ(frame.u, 7);
    EXPECT_EQ(frame.X0, 21);
    EXPECT_EQ(frame.Y0, 56);
    EXPECT_EQ(frame.LineTop(5), 56 + 5 * 118);
}

TEST(ReportFrame, LineHeightFollowsTheSinglePrecisionRounding) {
    // 4800 / 190 pixels per millimetre makes exactly 127 pixels a line; computed in double
    // precision throughout it comes out a hair below and is cut to 126.
    struct Case {
        ReportDeviceFigures device;
        int LH, L, u;
    };
    const Case cases[] = {
        {{3600, 4800, 152, 190, 600}, 127, 38, 7},
        {{2400, 3300, 203, 279, 300}, 59, 56, 3},
        {{745, 1074, 197, 284, 96}, 19, 57, 1},
    };
    for (const Case& c : cases) {
        const ReportFrame frame = ComputeReportFrame(c.device);
        EXPECT_EQ(frame.LH, c.LH) << c.device.heightPx << "/" << c.device.heightMm;
        EXPECT_EQ(frame.L, c.L) << c.device.heightPx << "/" << c.device.heightMm;
        EXPECT_EQ(frame.u, c.u) << c.device.widthPx << "/" << c.device.widthMm;
    }
}

// A size of zero would be a division by zero on the way to pixels per millimetre. All of these
// devices must end with L at 2 or less, which leaves no line for a row, so a table of 10 rows
// still gives one page and that page carries none of them.
TEST(ReportFrame, DeviceWithoutSizesGivesAnEmptyFrameAndOnePage) {
    const ReportDeviceFigures devices[] = {
        {4800, 6600, 0, 279, 600}, {4800, 6600, 203, 0, 600}, {0, 0, 0, 0, 0},
        {4800, 6600, -1, -1, 600}, {4800, 1, 203, 279, 600},  // less than a line high
    };
    for (const ReportDeviceFigures& device : devices) {
        const ReportFrame frame = ComputeReportFrame(device);
        EXPECT_LE(frame.L, 2);
        EXPECT_EQ(ReportPageCount(frame, 10), 1);
        EXPECT_EQ(ReportPageRows(frame, 10, 1).Count(), 0);
    }
}

// Sets the line count alone, as the page split tests vary nothing else. Positions and sizes of
// this frame mean nothing, so don't use it to check where something is drawn.
ReportFrame FrameOfLines(int lines) {
    ReportFrame frame;
    frame.L = lines;
    return frame;
}

// One entry in ranges for each page. An end is one past the last row, so {48, 48} is a page
// without rows.
struct PageSplitCase {
    int lines;
    int rows;
    int pages;
    std::vector<ReportRowRange> ranges;  // of pages 1..pages
};

TEST(ReportFrame, PageCountAndRowsOfEachPage) {
    std::vector<ReportRowRange> ninehundred = {{0, 48}};
    // Page 1 holds L - 8 = 48 rows and later pages L - 2 = 54. From row 48 that takes 16 more
    // pages, the last of them {858, 900} with 42 rows, 17 in all.
    for (int begin = 48; begin < 900; begin += 54) {
        ninehundred.push_back({begin, std::min(begin + 54, 900)});
    }
    // A table that fills its last page exactly gets one more page without rows: with L = 56, 47
    // rows take one page, 48 take two and 102 = 48 + 54 take three. A negative row count is
    // treated as an empty table.
    const PageSplitCase cases[] = {
        {18, 10, 2, {{0, 10}, {10, 10}}},
        {19, 10, 1, {{0, 10}}},
        {56, 10, 1, {{0, 10}}},
        {56, 47, 1, {{0, 47}}},
        {56, 48, 2, {{0, 48}, {48, 48}}},
        {56, 49, 2, {{0, 48}, {48, 49}}},
        {56, 100, 2, {{0, 48}, {48, 100}}},
        {56, 102, 3, {{0, 48}, {48, 102}, {102, 102}}},
        {56, 900, 17, ninehundred},
        {56, 0, 1, {{0, 0}}},
        {56, -5, 1, {{0, 0}}},
    };
    for (const PageSplitCase& c : cases) {
        const ReportFrame frame = FrameOfLines(c.lines);
        const std::string where = "L=" + std::to_string(c.lines) + " N=" + std::to_string(c.rows);
        ASSERT_EQ(ReportPageCount(frame, c.rows), c.pages) << where;
        // Must stop the test on a mismatch, since the loop below indexes ranges by page number.
        ASSERT_EQ(c.ranges.size(), static_cast<size_t>(c.pages)) << where;
        for (int page = 1; page <= c.pages; ++page) {
            const ReportRowRange rows = ReportPageRows(frame, c.rows, page);
            const ReportRowRange& expected = c.ranges[static_cast<size_t>(page - 1)];
            EXPECT_EQ(rows.Count(), expected.end - expected.begin) << where << " page " << page;
            // An empty page is checked by its count alone; where its range begins is left open.
            if (expected.end > expected.begin) {
                EXPECT_EQ(rows.begin, expected.begin) << where << " page " << page;
                EXPECT_EQ(rows.end, expected.end) << where << " page " << page;
            }
        }
    }
}

// 900 rows make 17 pages, so 18 is the first page past the end. The largest int is there because
// multiplying it by the 54 rows of a page would overflow.
TEST(ReportFrame, PagesOutsideTheJobCarryNoRows) {
    const ReportFrame frame = FrameOfLines(56);
    for (const int page : {0, -1, 18, 1000000, 2147483647}) {
        EXPECT_EQ(ReportPageRows(frame, 900, page).Count(), 0) << page;
    }
}

// Whatever the device, the pages of a job hand out every row once, in order, and never a row
// outside the table, also on devices too short for page 1's title block.
TEST(ReportFrame, PagesPartitionTheRowsOnEveryDevice) {
    for (int lines = -2; lines <= 60; ++lines) {
        const ReportFrame frame = FrameOfLines(lines);
        for (int rows = 0; rows <= 120; ++rows) {
            const int pages = ReportPageCount(frame, rows);
            ASSERT_GE(pages, 1);
            // The first row not yet handed out. Each range must begin exactly there, so a gap or a
            // row given twice fails at once.
            int next = 0;
            for (int page = 1; page <= pages; ++page) {
                const ReportRowRange range = ReportPageRows(frame, rows, page);
                // Page 1 may be empty on a short device while later pages carry rows, so an empty
                // page is skipped, not taken as the end.
                if (range.Count() == 0) {
                    continue;
                }
                ASSERT_EQ(range.begin, next) << "L=" << lines << " N=" << rows << " p=" << page;
                ASSERT_LE(range.end, rows);
                next = range.end;
            }
            // With two lines or fewer no row is ever handed out; from three lines on the whole
            // table must have been.
            EXPECT_EQ(next, lines > 2 ? rows : 0) << "L=" << lines << " N=" << rows;
        }
    }
}

}  // namespace
