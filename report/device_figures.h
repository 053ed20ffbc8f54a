#pragma once
// The figures of a paged device (printer, PDF writer) as the report frame wants them: the paint
// rectangle in device pixels and in whole millimetres (cut, not rounded: the frame's scales are
// pixels per whole millimetre), and the vertical resolution. The PDF writer and the window's print
// host both take them from here, so that they lay out the same pages.

#include <QPageLayout>
#include <QPagedPaintDevice>

#include "report/report_frame.h"

ReportDeviceFigures PagedDeviceFigures(const QPagedPaintDevice& device);

// The same figures for a page layout shown at a given resolution (a preview at screen
// resolution of the printer's page).
ReportDeviceFigures PageLayoutFigures(const QPageLayout& layout, int dpiX, int dpiY);
