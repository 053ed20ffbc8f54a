// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/device_figures.h"

#include <QRect>
#include <QRectF>
#include <algorithm>

#include "report/report_pdf.h"

ReportDeviceFigures PagedDeviceFigures(const QPagedPaintDevice& device) {
    return PageLayoutFigures(device.pageLayout(), device.logicalDpiX(), device.logicalDpiY());
}

ReportDeviceFigures PageLayoutFigures(const QPageLayout& layout, int dpiX, int dpiY) {
    const QRectF millimetres = layout.paintRect(QPageLayout::Millimeter);
    ReportDeviceFigures figures;
    figures.widthPx = layout.paintRectPixels(dpiX).width();
    figures.heightPx = layout.paintRectPixels(dpiY).height();
    // Whole millimetres, cut rather than rounded.
    figures.widthMm = static_cast<int>(millimetres.width());
    figures.heightMm = static_cast<int>(millimetres.height());
    figures.dpiY = dpiY;
    return figures;
}

ReportDeviceFigures ReportReferenceFigures() {
    return PageLayoutFigures(ReportPdfPageLayout(), REPORT_PDF_DPI, REPORT_PDF_DPI);
}

ReportScale ReportScaleOnto(const QPageLayout& layout, int dpiX, int dpiY) {
    const ReportDeviceFigures reference = ReportReferenceFigures();
    // The footer's line of text starts two thirds of a line above the foot of the page and so
    // hangs below it by up to a third of a line: that is part of what has to fit.
    const int drawnHeight = reference.heightPx + ComputeReportFrame(reference).LH / 3;
    if (dpiX <= 0 || dpiY <= 0 || reference.widthPx <= 0 || drawnHeight <= 0) {
        return {};
    }
    // Inches of printable area against inches of the reference page.
    const double across = static_cast<double>(layout.paintRectPixels(dpiX).width()) / dpiX /
                          (static_cast<double>(reference.widthPx) / REPORT_PDF_DPI);
    const double down = static_cast<double>(layout.paintRectPixels(dpiY).height()) / dpiY /
                        (static_cast<double>(drawnHeight) / REPORT_PDF_DPI);
    const double fit = std::clamp(std::min(across, down), 0.0, 1.0);
    return {fit * dpiX / REPORT_PDF_DPI, fit * dpiY / REPORT_PDF_DPI};
}

ReportScale ReportScaleOnto(const QPagedPaintDevice& device) {
    return ReportScaleOnto(device.pageLayout(), device.logicalDpiX(), device.logicalDpiY());
}
