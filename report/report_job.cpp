// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_job.h"

#include <algorithm>
#include <utility>

#include "report/painter_canvas.h"
#include "report/report_page.h"

// Carries a report from its layout to paper. Construction fixes the frame and then the page count,
// which needs that frame; ReportPrintPages turns the dialog's choice into a list of page numbers,
// and PrintReportJob walks that list, calling DrawPage once a sheet.
ReportJob::ReportJob(const ReportDeviceFigures& device, ReportSourceFactory makeSource,
                     ReportHeaderReader readHeader, ReportDateReader readDate)
    : m_device(device),
      m_frame(ComputeReportFrame(device)),
      m_makeSource(std::move(makeSource)),
      m_readHeader(std::move(readHeader)),
      m_readDate(std::move(readDate)) {
    m_pageCount = ReportJobPageCount(m_frame, m_makeSource ? m_makeSource() : ReportSource{});
}

ReportJob::ReportJob(ReportScale onto, ReportSourceFactory makeSource,
                     ReportHeaderReader readHeader, ReportDateReader readDate)
    : ReportJob(ReportReferenceFigures(), std::move(makeSource), std::move(readHeader),
                std::move(readDate)) {
    // Only the painter overload of DrawPage applies the scale, so page breaks and page count are
    // the same for every device.
    m_scale = onto;
}

void ReportJob::DrawPage(QPainter& painter, int page) const {
    painter.save();
    painter.scale(m_scale.x, m_scale.y);
    PainterCanvas canvas(painter, m_device.dpiY);
    DrawPage(canvas, page);
    painter.restore();
}

void ReportJob::DrawPage(ReportCanvas& canvas, int page) const {
    const ReportSource source = m_makeSource ? m_makeSource() : ReportSource{};
    ReportPageRequest request;
    request.page = page;
    request.pageCount = m_pageCount;
    if (m_readHeader) {
        request.header = m_readHeader();
    }
    // The fallback takes the language of the source just made, so the date matches the labels on
    // the same page.
    request.dateText = m_readDate ? m_readDate() : ReportDateText(source.language);
    DrawReportPage(canvas, m_frame, source, request);
}

// Pages 2 and 3 chosen, last page first, two copies: 3, 2, 3, 2 collated, 3, 3, 2, 2 otherwise.
std::vector<int> ReportPrintPages(int pageCount, const ReportPrintChoice& choice) {
    std::vector<int> chosen;
    for (int page = 1; page <= pageCount; ++page) {
        if (choice.ranges.isEmpty() || choice.ranges.contains(page)) {
            chosen.push_back(page);
        }
    }
    if (choice.lastPageFirst) {
        std::reverse(chosen.begin(), chosen.end());
    }
    // A count below 1 still prints once, and a negative one never reaches the casts to size_t.
    const int copies = std::max(choice.copies, 1);
    std::vector<int> pages;
    pages.reserve(chosen.size() * static_cast<size_t>(copies));
    if (choice.collate) {
        for (int copy = 0; copy < copies; ++copy) {
            pages.insert(pages.end(), chosen.begin(), chosen.end());
        }
    } else {
        for (int page : chosen) {
            pages.insert(pages.end(), static_cast<size_t>(copies), page);
        }
    }
    return pages;
}

bool PrintReportJob(QPagedPaintDevice& device, const ReportJob& job,
                    const std::vector<int>& pages) {
    if (pages.empty()) {
        return true;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    bool sheetsStarted = true;
    for (size_t i = 0; i < pages.size() && sheetsStarted; ++i) {
        // begin() has already opened the first sheet; a newPage() before it would leave a blank
        // one.
        if (i > 0) {
            sheetsStarted = device.newPage();
        }
        if (sheetsStarted) {
            job.DrawPage(painter, pages[i]);
        }
    }
    // end() stands first so that it runs even after a failed newPage().
    return painter.end() && sheetsStarted;
}
