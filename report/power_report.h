// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The optical power report: "Optical Power Data Report", one row per uploaded record, the texts
// as the grid shows them (they carry their units already).

#include <string_view>

#include "report/report_source.h"

const ReportLayout& PowerReportLayout();

// The record count the page's count label shows, read as a leading number: leading blanks, an
// optional sign, the leading digits; no number ("Static" before any upload) and negative numbers
// count 0, and no more rows than the table holds are ever read, so a label the user could never
// have seen still gives a report of the rows there are.
int PowerReportRowCount(std::string_view countLabel);

ReportSource PowerReportSource(int rowCount, ReportCellTextFn cellText);
