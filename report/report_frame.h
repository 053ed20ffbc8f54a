// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report page frame as plain arithmetic: from the figures a device reports, the layout unit,
// the line grid, the page count and the rows each page carries. The scales are single precision
// and the line height and layout unit are cut to whole pixels: the lines per page, and so where
// pages break and how many there are, depend on each of those steps. The printer, the preview and
// the PDF go through this one computation, so that their pages break at the same rows and the
// page count the preview shows is the one printed.

// Lines of page 1 above the first table row: the title block (0..4) and the heading band (5).
inline constexpr int REPORT_TITLE_LINES = 5;
inline constexpr int REPORT_HEADING_LINE = REPORT_TITLE_LINES;
inline constexpr int REPORT_FIRST_ROW_LINE = REPORT_HEADING_LINE + 1;

// What a device tells about its printable area, in whole numbers (see device_figures.h).
struct ReportDeviceFigures {
    int widthPx = 0;   // printable width, device pixels
    int heightPx = 0;  // printable height, device pixels
    int widthMm = 0;   // printable width, whole millimetres
    int heightMm = 0;  // printable height, whole millimetres
    int dpiY = 0;      // vertical pixels per inch, for the font heights only
};

struct ReportFrame {
    int W = 0;              // printable width, device pixels
    int H = 0;              // printable height, device pixels
    float pxPerMmX = 0.0f;  // horizontal pixels per millimetre
    float pxPerPtY = 0.0f;  // vertical pixels per point
    int LH = 0;             // line height
    int L = 0;              // lines per page
    int u = 0;              // layout unit, a third of a millimetre cut to whole pixels
    int X0 = 0;             // left edge of the table
    int Y0 = 0;             // top of the line grid

    // Top of line j of the grid.
    int LineTop(int j) const { return Y0 + j * LH; }
};

// Rows [begin, end) of the table; empty when begin >= end.
struct ReportRowRange {
    int begin = 0;
    int end = 0;

    int Count() const { return end > begin ? end - begin : 0; }
};

// A device without millimetres or lines gives a frame of zeros rather than a division by zero.
ReportFrame ComputeReportFrame(const ReportDeviceFigures& device);

// Pages of a report of rowCount rows; always at least one. summaryLines: the lines page 1 prints
// between its title block and its headings, which push its rows down.
int ReportPageCount(const ReportFrame& frame, int rowCount, int summaryLines = 0);

// The rows page (1-based) carries. Never a negative row, never one at or past rowCount.
ReportRowRange ReportPageRows(const ReportFrame& frame, int rowCount, int page,
                              int summaryLines = 0);
