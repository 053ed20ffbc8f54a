// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_list_view.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "grid/grid_delegate.h"
#include "library/library_list_model.h"

namespace {

// Every column but the last, which takes the rest.
constexpr int COLUMN_WIDTHS[LibraryListModel::COLUMNS - 1] = {115, 75,  90, 110, 100, 90,
                                                              80,  110, 55, 70,  90};

}  // namespace

void WidenColumnsToHeadings(QTableView* view, std::span<const int> widths) {
    const QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        view->setColumnWidth(
            column, std::max(widths[static_cast<size_t>(column)], header->sectionSizeHint(column)));
    }
}

void FitEntryListColumns(QTableView* view) {
    WidenColumnsToHeadings(view, COLUMN_WIDTHS);
    // The kind names are few and known: shown whole, with the room a cell leaves beside its text.
    const int room =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) +
        view->fontMetrics().averageCharWidth();
    int kinds = view->columnWidth(LibraryListModel::Kind);
    for (const char* kind : {"power", "thresholds"}) {
        kinds = std::max(
            kinds,
            view->fontMetrics().horizontalAdvance(EntryKindText(QString::fromLatin1(kind))) + room);
    }
    view->setColumnWidth(LibraryListModel::Kind, kinds);
}

QTableView* MakeEntryListView(LibraryListModel* model, const QString& objectName, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    // Paths, dates and counts keep their own direction in a right-to-left window.
    view->setItemDelegate(new CellDirectionDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setHighlightSections(false);
    FitEntryListColumns(view);
    return view;
}
