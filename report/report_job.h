// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One print or preview job. When it begins it takes the page frame from the figures it is laid
// out in and the page count from the report of that moment; every page it draws later comes from a
// report, header texts and date read anew, so that a preview page drawn after the table changed
// shows the new rows while the page count stays the one the job began with.

#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "report/device_figures.h"
#include "report/report_canvas.h"
#include "report/report_date.h"
#include "report/report_frame.h"
#include "report/report_header.h"
#include "report/report_source.h"

using ReportSourceFactory = std::function<ReportSource()>;
using ReportHeaderReader = std::function<ReportHeader()>;
using ReportDateReader = std::function<std::string()>;

class ReportJob {
  public:
    // Laid out in the figures of the device it is drawn on, one pixel a pixel. Without readDate,
    // a page's date is today's in its report's language.
    ReportJob(const ReportDeviceFigures& device, ReportSourceFactory makeSource,
              ReportHeaderReader readHeader, ReportDateReader readDate = {});
    // Laid out in the reference figures and drawn onto a device at the scale given (see
    // ReportScaleOnto), as every job of the window's printer and preview is.
    ReportJob(ReportScale onto, ReportSourceFactory makeSource, ReportHeaderReader readHeader,
              ReportDateReader readDate = {});

    const ReportDeviceFigures& Device() const { return m_device; }
    const ReportFrame& Frame() const { return m_frame; }
    ReportScale Scale() const { return m_scale; }
    int PageCount() const { return m_pageCount; }

    // Page is 1-based. The painter is active on the job's device, or on a view that shows the
    // device's pixels scaled; the job's scale is applied on top, and its state is left as it was.
    void DrawPage(QPainter& painter, int page) const;
    // In the figures the job is laid out in.
    void DrawPage(ReportCanvas& canvas, int page) const;

  private:
    ReportDeviceFigures m_device;
    ReportFrame m_frame;
    ReportScale m_scale;
    ReportSourceFactory m_makeSource;
    ReportHeaderReader m_readHeader;
    ReportDateReader m_readDate;
    int m_pageCount = 1;
};

// What the user chose in the print dialog, as far as the job itself must carry it out.
struct ReportPrintChoice {
    QPageRanges ranges;  // empty: every page
    bool lastPageFirst = false;
    int copies = 1;  // copies the job makes itself; 1 when the printer makes them
    bool collate = true;
};

// The pages to put on paper, in order: those of the chosen ranges that lie within 1..pageCount.
std::vector<int> ReportPrintPages(int pageCount, const ReportPrintChoice& choice);

// Draws the pages on the device, one sheet each. No page: nothing is begun at all. False when the
// device could not be painted on or a sheet could not be started.
bool PrintReportJob(QPagedPaintDevice& device, const ReportJob& job, const std::vector<int>& pages);
