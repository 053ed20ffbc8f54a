// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The list of entries as the Library window and the entry chooser show it: whole rows chosen one
// at a time, nothing edited in place, Tab leaving the list, each column as wide as its texts
// usually are and the last one taking the rest.

class LibraryListModel;
class QString;
class QTableView;
class QWidget;

QTableView* MakeEntryListView(LibraryListModel* model, const QString& objectName, QWidget* parent);
