// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LibraryEntryChooser: one entry of a kind chosen from the whole library, newest first, read in
// pages, narrowed as the user types. Enter or a double click chooses, Escape cancels; from the
// search field Down goes on to the list. The store is the caller's and outlives the dialog.

#include <QDialog>
#include <functional>

#include "library/library_store.h"

class LibraryListModel;
class QLabel;
class QLineEdit;
class QTableView;

class LibraryEntryChooser : public QDialog {
    Q_OBJECT
  public:
    // Lists the entries of that kind; the first older than entry proposed, else the newest.
    // question makes the line above the list, in the language in use.
    LibraryEntryChooser(LibraryStore* store, const QString& kind, std::function<QString()> question,
                        qint64 proposedBelow, QWidget* parent = nullptr);
    ~LibraryEntryChooser() override;

    QLineEdit* SearchEdit() const { return m_search; }
    QTableView* View() const { return m_view; }
    // The entry chosen; 0 while none is.
    qint64 ChosenId() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Search();
    void Retranslate();

    QString m_kind;
    std::function<QString()> m_question;
    QLabel* m_asked = nullptr;
    QLabel* m_searchLabel = nullptr;
    LibraryListModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_view = nullptr;
};
