// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The list of entries as the Library window and the entry chooser show it: whole rows chosen one
// at a time, nothing edited in place, Tab leaving the list, each column as wide as its texts
// usually are and the last one taking the rest.

#include <span>

class LibraryListModel;
class QString;
class QTableView;
class QWidget;

QTableView* MakeEntryListView(LibraryListModel* model, const QString& objectName, QWidget* parent);

// The list's columns as wide as their usual texts, and never narrower than their headings or
// the names of the kinds, in the language in use (again after a language change).
void FitEntryListColumns(QTableView* view);

// Each of the first widths.size() columns that wide, or as wide as its heading where that is
// wider: a longer heading of another language is shown whole.
void WidenColumnsToHeadings(QTableView* view, std::span<const int> widths);
