// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PowerPage: the "Optical Power" page (tab 1). It owns the power table and shows it in a
// virtual grid, runs the upload on a worker thread over the page's meter link, and gives Save the
// power CSV format. An upload that read something, and an opened table, become library entries.

#include <string>
#include <vector>

#include "grid/virtual_grid.h"
#include "page/meter_page.h"
#include "power/power_entry.h"
#include "power/power_ids.h"
#include "power/power_table.h"
#include "power/power_upload.h"

class QLabel;

class PowerPage : public MeterPage {
    Q_OBJECT
  public:
    explicit PowerPage(QWidget* parent = nullptr);

    const PowerTable& Table() const { return m_table; }
    // The hidden count label's text: the record count.
    QString CountLabelText() const;

    // The grid's column of the readings' labels, right of the table's, shown only while a row
    // has one (Labels()).
    static constexpr int LABEL_COLUMN = POWER_COLUMNS;

    // The grid's question, answered from the table and the labels.
    QString CellText(int column, int row) const override;
    // A label's whole text, which its cell may cut short.
    QString CellToolTip(int column, int row) const override;
    const TableCsvFormat& TableFormat() const override;
    int TableRowCount() const override;
    CellTextFn TableCellText() const override;

    // What the upload asks of the page, always on the GUI thread.
    void ClearTable();
    void SetRecordCount(int count);
    void StoreRow(int row, const PowerRow& texts);
    void StoreRecordBytes(int row, const QByteArray& record);
    void RefreshGrid();
    void SetGridScrollPos(int row);

  public slots:
    void upload() override;

  signals:
    // An upload has ended (the job buttons enabled again), with the worker's result.
    void uploadFinished(PowerUploadResult result);

  protected:
    std::string ProposedTableFileName(int year, int month, int day) const override;
    std::string FormatTableFile(const CellTextFn& cellText) const override;
    void FillFromTable(const TableCsv& table) override;
    std::optional<LibraryEntry> ShownTableEntry() const override;
    void KeepClosedJob() override;
    void LabelsChanged() override;
    void changeEvent(QEvent* event) override;

  private:
    void SetUpGrid();
    // The grid's captions, in the program's language; the label column's too when labelled.
    std::vector<VirtualGrid::HeaderSection> HeaderSections(bool labelled) const;
    // An upload's end: what it read goes to the library.
    void KeepUpload(PowerUploadResult result);

    PowerTable m_table;
    // What the last upload read, for its library entry: the raw records, and the rows stored.
    PowerRawRecords m_records;
    int m_rowsStored = 0;
    int m_dirtyFirst = -1;  // rows stored since the last grid refresh
    int m_dirtyLast = -1;

    QLabel* m_countLabel = nullptr;
};
