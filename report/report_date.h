// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The date in every report footer, "%m/%d/%Y" in local time (03/07/2011 for 7 March 2011).

#include <ctime>
#include <string>

// "" when the time cannot be converted or formatted, so that the footer shows "Date:" alone.
std::string ReportDateText(std::time_t when);

// Today's.
std::string ReportDateText();
