// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LibraryCompareWindow: two power entries, then against now: per reading the difference in dB at
// each wavelength (CompareEntries), the readings whose level dropped by more than the figure in
// "Drop beyond" first and marked. Changing the figure compares again. A plain window: Tab goes
// from the figure to the table, Escape closes it.

#include <QWidget>
#include <vector>

#include "library/library_compare.h"
#include "library/library_entry.h"

class QAction;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;

class LibraryCompareWindow : public QWidget {
    Q_OBJECT
  public:
    enum Column { Mark, Then, Now, Label, FIRST_DIFFERENCE, COLUMNS = FIRST_DIFFERENCE + 3 };
    // The text of the mark column on a row that dropped, in the language in use.
    static QString DroppedText();

    // then the older entry, now the newer; both whole (with their readings).
    LibraryCompareWindow(LibraryEntry then, LibraryEntry now, QWidget* parent = nullptr);

    QTableWidget* Table() const { return m_table; }
    QDoubleSpinBox* DropEdit() const { return m_drop; }
    const std::vector<ComparedReading>& Rows() const { return m_rows; }
    QString SummaryText() const;

  public slots:
    // Compares again with the figure shown.
    void compare();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();

    LibraryEntry m_then;
    LibraryEntry m_now;
    std::vector<ComparedReading> m_rows;
    QDoubleSpinBox* m_drop = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_names = nullptr;
    QLabel* m_dropLabel = nullptr;
    QAction* m_closeAction = nullptr;
};
