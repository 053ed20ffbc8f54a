// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_list_view.h"

#include <QHeaderView>
#include <QTableView>

#include "library/library_list_model.h"

QTableView* MakeEntryListView(LibraryListModel* model, const QString& objectName, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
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
    const int widths[LibraryListModel::COLUMNS - 1] = {115, 75,  90, 110, 100, 90,
                                                       80,  110, 55, 70,  90};
    for (int column = 0; column < LibraryListModel::COLUMNS - 1; ++column) {
        view->setColumnWidth(column, widths[column]);
    }
    return view;
}
