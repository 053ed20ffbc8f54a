// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold report: "Threshold Data Report", the ten threshold sets, every limit with "dBm".

#include "report/report_source.h"

const ReportLayout& ThresholdReportLayout();

// Always the ten sets, whatever the table holds; cellText gives the grid's texts (no unit).
ReportSource ThresholdReportSource(CellTextFn cellText);
