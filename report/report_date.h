// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The date in every report footer, in local time. In English "%m/%d/%Y" (03/07/2011 for 7 March
// 2011); in another language the order and separators of that language's short date, the year in
// four digits, the digits the meter's, as every number of a report (07.03.2011, 2011/3/7).

#include <ctime>
#include <string>

#include "report/report_language.h"

// "" when the time cannot be converted or formatted, so that the footer shows "Date:" alone. In
// the language reports are made in now unless another is given.
std::string ReportDateText(std::time_t when,
                           const ReportLanguage& language = CurrentReportLanguage());

// Today's.
std::string ReportDateText(const ReportLanguage& language = CurrentReportLanguage());
