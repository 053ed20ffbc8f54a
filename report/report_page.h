// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One report page over the page frame: the title block and heading band on page 1, the rows of
// the page, the ruling and the footer, always in that order, so that every canvas (printer,
// preview, PDF, the tests' recording canvas) gets the same calls. Either report is this routine
// over its layout.

#include <string>

#include "report/report_canvas.h"
#include "report/report_frame.h"
#include "report/report_header.h"
#include "report/report_source.h"

struct ReportPageRequest {
    int page = 1;       // 1-based
    int pageCount = 1;  // the job's page count, also when only a range of pages is printed
    ReportHeader header;
    std::string dateText;  // ReportDateText() when the page is drawn
};

// The page count a job sets when it begins: one blank page when there is no report.
int ReportJobPageCount(const ReportFrame& frame, const ReportSource& source);

// Nothing at all when the source has no layout.
void DrawReportPage(ReportCanvas& canvas, const ReportFrame& frame, const ReportSource& source,
                    const ReportPageRequest& request);
