// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three header texts of the main window that head every report page. They are read from the
// window's edits whenever a page is drawn and are never stored.

#include <string>

struct ReportHeader {
    std::string companyName;  // edit 1016, "Company Name:"
    std::string userName;     // edit 1017, "User Name:"
    std::string note;         // edit 1018, "Note:"
};
