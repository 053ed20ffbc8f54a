// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The optical power report: "Optical Power Data Report", one row per uploaded record, the texts
// as the grid shows them (they carry their units already).

#include "report/report_source.h"

const ReportLayout& PowerReportLayout();

// The table's record count, clamped to the rows the table holds.
ReportSource PowerReportSource(int rowCount, CellTextFn cellText);
