// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_frame.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MM_PER_POINT = 0.35277777777777775;  // 25.4 / 72
constexpr double POINTS_PER_LINE = 14.25;
constexpr float LAYOUT_UNITS_PER_MM = 3.0f;
constexpr int TABLE_LEFT_UNITS = 3;
// The line grid starts 8 layout units down. The layout unit is measured across (pixels per
// millimetre of the width), so on a device whose pixels are not square the grid's top follows
// the width's scale: where the rows sit on paper depends on it, the page breaks do not.
constexpr int GRID_TOP_UNITS = 8;
// The lines at the foot of every page that rows leave to the footer.
constexpr int FOOTER_LINES = 2;
// The page count reserves one line more on page 1 than its title block and headings take, so the
// last page carries no row whenever rows + 6 is a multiple of the rows a later page holds.
constexpr int PAGE_COUNT_PAGE1_LINES = REPORT_FIRST_ROW_LINE + 1;

int RowsOfLaterPage(const ReportFrame& frame) {
    return frame.L - FOOTER_LINES;
}

int RowsOfFirstPage(const ReportFrame& frame, int summaryLines) {
    return frame.L - REPORT_FIRST_ROW_LINE - summaryLines - FOOTER_LINES;
}

}  // namespace

ReportFrame ComputeReportFrame(const ReportDeviceFigures& device) {
    ReportFrame frame;
    frame.W = device.widthPx;
    frame.H = device.heightPx;
    if (device.widthMm <= 0 || device.heightMm <= 0 || device.widthPx <= 0 ||
        device.heightPx <= 0) {
        return frame;
    }
    frame.pxPerMmX = static_cast<float>(device.widthPx) / static_cast<float>(device.widthMm);
    const float pxPerMmY =
        static_cast<float>(device.heightPx) / static_cast<float>(device.heightMm);
    frame.pxPerPtY = static_cast<float>(static_cast<double>(pxPerMmY) * MM_PER_POINT);
    frame.LH = static_cast<int>(static_cast<double>(frame.pxPerPtY) * POINTS_PER_LINE);
    frame.L = frame.LH > 0 ? (frame.H + frame.LH - 1) / frame.LH : 0;
    frame.u = static_cast<int>(frame.pxPerMmX / LAYOUT_UNITS_PER_MM);
    frame.X0 = TABLE_LEFT_UNITS * frame.u;
    frame.Y0 = GRID_TOP_UNITS * frame.u;
    return frame;
}

int ReportPageCount(const ReportFrame& frame, int rowCount, int summaryLines) {
    const int perPage = RowsOfLaterPage(frame);
    if (rowCount <= 0 || perPage <= 0) {
        return 1;
    }
    const double pages =
        std::ceil(static_cast<double>(rowCount + PAGE_COUNT_PAGE1_LINES + summaryLines) / perPage);
    return static_cast<int>(pages);
}

ReportRowRange ReportPageRows(const ReportFrame& frame, int rowCount, int page, int summaryLines) {
    const long long perPage = RowsOfLaterPage(frame);
    if (perPage <= 0 || rowCount <= 0 || page < 1) {
        return {};
    }
    const long long firstPage = RowsOfFirstPage(frame, summaryLines);
    const long long begin = page == 1 ? 0 : (page - 2) * perPage + firstPage;
    const long long end = std::min<long long>((page - 1) * perPage + firstPage, rowCount);
    // Devices of fewer lines than page 1's title block would start page 2 before row 0.
    const long long first = std::clamp<long long>(begin, 0, rowCount);
    return {static_cast<int>(first), static_cast<int>(std::max(first, std::max(end, 0LL)))};
}
