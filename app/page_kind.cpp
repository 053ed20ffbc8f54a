// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/page_kind.h"

#include <QCoreApplication>

#include "acceptance/acceptance_page.h"
#include "app/report_print_host.h"
#include "page/meter_page.h"
#include "power/power_page.h"
#include "power/power_table_kind.h"
#include "report/reading_labels.h"
#include "threshold/threshold_page.h"
#include "threshold/threshold_table_kind.h"

namespace {

// A row of the table for pages of type Page showing a table of that kind: the report is the
// table's, of the page's table as it stands with its rows' labels; followReport sees the page as
// a Page.
template <class Page>
PageKind KindOf(const char* title, const char* name, const TableKind& table,
                void (*followReport)(Page& page, ReportPrintHost& host) = nullptr) {
    PageKind kind;
    kind.title = title;
    kind.name = name;
    kind.make = [](QWidget* parent) -> MeterPage* { return new Page(parent); };
    kind.report = [&table](const MeterPage& page) {
        return WithReadingLabels(table.report(page.TableRowCount(), page.TableCellText()),
                                 page.Labels());
    };
    if (followReport) {
        kind.followReport = [followReport](MeterPage& page, ReportPrintHost& host) {
            followReport(static_cast<Page&>(page), host);
        };
    }
    return kind;
}

// The acceptance page: its report is its own (the summary, then the verdicts), changed whenever
// it judges again; it judges the power page's records against the threshold page's sets.
PageKind AcceptanceKind() {
    PageKind kind;
    //: The tab of the acceptance page.
    kind.title = QT_TRANSLATE_NOOP("PageKind", "Acceptance");
    kind.name = "acceptance";
    kind.make = [](QWidget* parent) -> MeterPage* { return new AcceptancePage(parent); };
    kind.report = [](const MeterPage& page) {
        return static_cast<const AcceptancePage&>(page).Report();
    };
    kind.followReport = [](MeterPage& page, ReportPrintHost& host) {
        QObject::connect(static_cast<AcceptancePage*>(&page), &AcceptancePage::resultChanged, &host,
                         &ReportPrintHost::scheduleRefresh);
    };
    kind.joinPages = [](MeterPage& page, const std::vector<MeterPage*>& pages) {
        static_cast<AcceptancePage&>(page).FollowPages(pages[PageTabNamed("power")],
                                                       pages[PageTabNamed("threshold")]);
    };
    return kind;
}

}  // namespace

const std::vector<PageKind>& PageKinds() {
    static const std::vector<PageKind> kinds = {
        //: The tab of the threshold page.
        KindOf<ThresholdPage>(QT_TRANSLATE_NOOP("PageKind", "Threshold"), "threshold",
                              THRESHOLD_TABLE_KIND),
        // The power report counts the table's records; the count is set before any row arrives,
        // and an upload may end without another row, so the end of an upload is a change of the
        // report too.
        //: The tab of the optical power page.
        KindOf<PowerPage>(QT_TRANSLATE_NOOP("PageKind", "Optical Power"), "power", POWER_TABLE_KIND,
                          [](PowerPage& page, ReportPrintHost& host) {
                              QObject::connect(&page, &PowerPage::uploadFinished, &host,
                                               &ReportPrintHost::scheduleRefresh);
                          }),
        AcceptanceKind(),
    };
    return kinds;
}

QString PageTitle(const PageKind& kind) {
    return QCoreApplication::translate("PageKind", kind.title);
}

int PageTabNamed(std::string_view name) {
    const std::vector<PageKind>& kinds = PageKinds();
    for (size_t tab = 0; tab < kinds.size(); ++tab) {
        if (kinds[tab].name == name) {
            return static_cast<int>(tab);
        }
    }
    return -1;
}

std::string PageTabNames(std::string_view afterFirst) {
    const std::vector<PageKind>& kinds = PageKinds();
    std::string names;
    for (size_t tab = 0; tab < kinds.size(); ++tab) {
        if (tab > 0) {
            names += tab + 1 == kinds.size() ? " or " : ", ";
        }
        names += kinds[tab].name;
        if (tab == 0) {
            names += afterFirst;
        }
    }
    return names;
}
