// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LibraryLabelsDialog: the labels of one entry edited: its own (job, site, customer) and one per
// reading (port, ONT serial, address) beside the reading's texts, above the history of every
// edit. Enter saves (the cell being typed in included), Escape cancels, Tab moves from control to
// control; in the readings the arrows choose a reading and typing edits its label. The dialog
// stores nothing: the window stores the labels that changed.

#include <QDialog>
#include <QString>
#include <vector>

#include "library/library_entry.h"

class QLabel;
class QLineEdit;
class QTableWidget;

class LibraryLabelsDialog : public QDialog {
    Q_OBJECT
  public:
    // entry whole (with its readings); history oldest first, as the store keeps it.
    LibraryLabelsDialog(const LibraryEntry& entry, const std::vector<LabelEdit>& history,
                        QWidget* parent = nullptr);

    QLineEdit* EntryLabelEdit() const { return m_entryLabel; }
    QTableWidget* Readings() const { return m_readings; }
    QTableWidget* History() const { return m_history; }
    // The entry's label as typed, or as it was when not typed in.
    QString EntryLabel() const;
    // The label typed for the reading at that row of the table, one row per reading in order.
    QString ReadingLabel(int row) const;

  public slots:
    // The cell being typed in kept first.
    void accept() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();

    QString m_storedLabel;
    // What the dialog names the entry by.
    qint64 m_id = 0;
    QDateTime m_when;
    QString m_source;
    std::vector<LabelEdit> m_historyEdits;  // oldest first
    QLabel* m_name = nullptr;
    QLabel* m_entryFieldLabel = nullptr;
    QLabel* m_readingsLabel = nullptr;
    QLabel* m_historyLabel = nullptr;
    QLineEdit* m_entryLabel = nullptr;
    QTableWidget* m_readings = nullptr;
    QTableWidget* m_history = nullptr;
};
