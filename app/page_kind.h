// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PageKind: one page of the main window, as a row of the page table: the tab's title, the name
// --tab gives it, how the page is made, and the report it prints (its table's, from the table
// registry). The main window, the tab strip, --tab and the print host all loop over
// PageKinds(); a new page is its own folder plus one row of the table in page_kind.cpp.

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_source.h"

class MeterPage;
class QWidget;
class ReportPrintHost;

struct PageKind {
    // The tab's text in English, marked for the translations (context "PageKind"); shown
    // through PageTitle.
    const char* title = "";
    // What --tab calls the page.
    std::string name;
    // Makes the page as a child of parent (the tab control).
    std::function<MeterPage*(QWidget* parent)> make;
    // The page's report as it stands now; asked for every page drawn.
    std::function<ReportSource(const MeterPage& page)> report;
    // Tells the host of the page's own signals after which its report reads differently,
    // beside the changes of its grid (which every page's host follows). May be empty.
    std::function<void(MeterPage& page, ReportPrintHost& host)> followReport;
    // Once every page is made: lets a page that shows other pages' tables follow them (pages in
    // tab order). May be empty.
    std::function<void(MeterPage& page, const std::vector<MeterPage*>& pages)> joinPages;
};

// The tab's text in the language in use.
QString PageTitle(const PageKind& kind);

// The main window's pages, in the order of their tabs.
const std::vector<PageKind>& PageKinds();

// The tab of the page --tab calls name, or -1.
int PageTabNamed(std::string_view name);

// The --tab names in tab order for help and error texts, afterFirst written after the first
// name: "threshold or power", "threshold (the default) or power".
std::string PageTabNames(std::string_view afterFirst = {});
