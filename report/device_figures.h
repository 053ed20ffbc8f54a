// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figures of a paged device (printer, PDF writer) as the report frame wants them: the paint
// rectangle in device pixels and in whole millimetres, cut as the platform cuts them, and the
// vertical resolution. The PDF writer and the window's print host both take them from here.
//
// Every report is laid out in the figures of one reference device and drawn onto the real one
// scaled, so that pages break the same way on every printer and the table never runs past the
// printable area, whatever a device's resolution makes of the frame's truncations.

#include <QPageLayout>
#include <QPagedPaintDevice>

#include "report/report_frame.h"

ReportDeviceFigures PagedDeviceFigures(const QPagedPaintDevice& device);

// The same figures for a page layout shown at a given resolution (a preview at screen
// resolution of the printer's page).
ReportDeviceFigures PageLayoutFigures(const QPageLayout& layout, int dpiX, int dpiY);

// The reference device: the PDF page at 600 dpi (A4 less a quarter inch all round), whose frame
// keeps the whole table inside the printable area.
ReportDeviceFigures ReportReferenceFigures();

// Device pixels per reference pixel, across and down.
struct ReportScale {
    double x = 1.0;
    double y = 1.0;
};

// How the reference page goes onto a device's printable area: at its size on paper where the
// area holds all it draws (the footer's text reaches a little below its last line), else shrunk
// evenly until it fits (the reference device itself a little, for the footer's sake).
ReportScale ReportScaleOnto(const QPageLayout& layout, int dpiX, int dpiY);
ReportScale ReportScaleOnto(const QPagedPaintDevice& device);
