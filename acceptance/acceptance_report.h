// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The acceptance report: "Acceptance Report", page 1 opening with the summary (what was checked
// against and its limits, the counts and levels per wavelength, the result line, the rule in two
// lines), then one row per record with its levels and verdicts, every verdict that is not Pass
// in bold; pages numbered "Page k of n". Its fixed texts, summary and verdict words are in the
// language reports are made in when the source is made (report/report_language.h).

#include <memory>
#include <string>
#include <vector>

#include "acceptance/acceptance_check.h"
#include "report/report_source.h"

const ReportLayout& AcceptanceReportLayout();

// The summary lines page 1 prints above the readings, in the language given (the one reports
// are made in now unless another is given).
std::vector<std::string> AcceptanceSummaryLines(
    const AcceptanceResult& result, const ReportLanguage& language = CurrentReportLanguage());

// The report of result, whose records are the power table's rows (powerCells gives their texts).
ReportSource AcceptanceReportSource(CellTextFn powerCells,
                                    std::shared_ptr<const AcceptanceResult> result);

// The report of a verdict table read back from an acceptance CSV (cellText gives its cells): its
// rows and the rule; what it was checked against is in the file, not in the table.
ReportSource AcceptanceTableReportSource(int rowCount, CellTextFn cellText);
