#include "report/device_figures.h"

#include <QRect>
#include <QRectF>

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
