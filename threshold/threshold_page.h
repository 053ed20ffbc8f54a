// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ThresholdPage: the "Threshold" page (tab 0). It owns the ten threshold sets and shows them
// in an editable virtual grid that colours the sets whose limits are out of order, uploads them
// from the meter, writes the set of the focused row back (Set) or all ten rows (Set all, an action
// of the page with Ctrl+Shift+S) and gives Save the threshold CSV format. An upload, what a write
// had confirmed, and an opened table become library entries.

#include <string>

class IconButton;
class QAction;
class QKeyEvent;
class QLineEdit;
class QPoint;

#include "page/meter_page.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_table.h"
#include "threshold/threshold_upload.h"
#include "threshold/threshold_write_job.h"

class ThresholdPage : public MeterPage {
    Q_OBJECT
  public:
    explicit ThresholdPage(QWidget* parent = nullptr);

    // The object name of the page's "Set all ten..." action (Ctrl+Shift+S), one of its actions().
    static constexpr const char* SET_ALL_ACTION = "thresholdSetAll";

    const ThresholdTable& Table() const { return m_table; }

    // The grid's questions, answered from the table.
    QString CellText(int column, int row) const override;
    std::optional<QColor> CellBackground(int column, int row) const override;
    const TableCsvFormat& TableFormat() const override;
    int TableRowCount() const override;
    CellTextFn TableCellText() const override;
    void CellEdited(int column, int row, const QString& text) override;
    // The key filter's keys: F1 and every other key a number does not need, unless a menu
    // action of the page or the window takes it.
    bool HoldsBack(const QKeySequence& keys) const override;
    // The 30 flags anew from the table's cell texts, and the grid repainted with them.
    void RecomputeValidity();

    // What the jobs ask of the page, always on the GUI thread.
    void ReplaceRows(const ThresholdRows& rows);
    void RepaintGrid();

  public slots:
    void upload() override;
    void set();
    // Writes the ten rows as shown, one Set exchange each, after the user's confirmation.
    void setAll();

  signals:
    // A job has ended (the job buttons enabled again), with the worker's result.
    void uploadFinished(ThresholdUploadResult result);
    void setFinished(ThresholdSetResult result);
    void setAllFinished(const ThresholdSetsOutcome& outcome);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    std::string ProposedTableFileName(int year, int month, int day) const override;
    std::string FormatTableFile(const CellTextFn& cellText) const override;
    void FillFromTable(const TableCsv& table) override;
    std::optional<LibraryEntry> ShownTableEntry() const override;

  private:
    // A write's end: the sets the meter confirmed go to the library.
    void KeepWrite(const ThresholdRows& shown, const ThresholdSetsOutcome& outcome);
    void SetUpGrid();
    // The page's own texts (Set, Set all, the grid's captions) in the language in use.
    void Retranslate();
    void FilterKeysOf(QObject* object);
    // The cell editor's own menu, its entries' shortcuts shown only where the key filter lets
    // them reach the editor.
    void ShowEditorMenu(QLineEdit* editor, const QPoint& globalPos);
    void AddSetAllAction();
    // Before a write: an open cell editor is committed as Enter commits it; false when its text
    // was refused (the editor stays open). While a job runs, nothing is touched.
    bool CommitOpenEdit();

    ThresholdTable m_table;
    IconButton* m_setButton = nullptr;
    QAction* m_setAllAction = nullptr;
};
