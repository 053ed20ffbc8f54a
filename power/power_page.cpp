// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_page.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <memory>

#include "csv/table_csv_reader.h"
#include "grid/virtual_grid.h"
#include "power/power_csv.h"
#include "power/power_table_kind.h"
#include "power/queued_power_port.h"
#include "ui/control_id.h"

namespace {

// The grid: column widths in pixels, the two header levels, 900 rows of 26 pixels.
constexpr int POWER_COLUMN_WIDTHS[POWER_COLUMNS] = {50, 95, 95, 70, 95, 95, 95, 95};
constexpr int POWER_ROW_HEIGHT = 26;
constexpr int LABEL_COLUMN_WIDTH = 200;

// The page's size and its controls' rectangles in dialog units of its font, Arial 9.
constexpr DuRect RECT_PAGE = {0, 0, 425, 215};
constexpr DuRect RECT_GRID = {0, 21, 425, 191};
constexpr DuRect RECT_UPLOAD = {0, 2, 45, 16};
constexpr DuRect RECT_SAVE = {70, 2, 45, 16};
constexpr DuRect RECT_PRINTPREVIEW = {132, 2, 61, 16};
constexpr DuRect RECT_PRINT = {206, 2, 45, 16};
constexpr DuRect RECT_COUNT = {374, 9, 19, 8};
constexpr DuRect RECT_PROGRESS = {281, 3, 80, 14};
constexpr DuRect RECT_STATUS = {262, 6, 153, 8};

// The count label's text before the first upload; the power report reads it as no rows.
const QString COUNT_LABEL_INITIAL_TEXT = QStringLiteral("Static");

}  // namespace

PowerPage::PowerPage(QWidget* parent) : MeterPage(QStringLiteral("PowerPage"), RECT_PAGE, parent) {
    AddUploadButton({PowerControl::Upload, RECT_UPLOAD});
    AddTableButtons({{PowerControl::Save, RECT_SAVE},
                     {PowerControl::PrintPreview, RECT_PRINTPREVIEW},
                     {PowerControl::Print, RECT_PRINT}});

    m_countLabel = new QLabel(COUNT_LABEL_INITIAL_TEXT, this);
    SetControlId(m_countLabel, PowerControl::Count);
    m_countLabel->setGeometry(Units().Map(RECT_COUNT));
    m_countLabel->hide();

    AddProgressBar(PowerControl::Progress, RECT_PROGRESS);
    AddStatusLine(PowerControl::Status, RECT_STATUS);
    AddGrid(PowerControl::Grid, RECT_GRID);
    SetUpGrid();
}

void PowerPage::SetUpGrid() {
    VirtualGrid* grid = Grid();
    for (int width : POWER_COLUMN_WIDTHS) {
        grid->InsertColumn(QString(), width, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->SetHeaderSections(HeaderSections(false));
    grid->SetFixedColumnCount(1);
    grid->SetRowCount(POWER_ROWS);
    grid->SetRowHeight(POWER_ROW_HEIGHT);
    grid->SetDottedGridLines(true);
}

std::vector<VirtualGrid::HeaderSection> PowerPage::HeaderSections(bool labelled) const {
    // The wavelengths and the meter's modes read the same in every language.
    //: The column of the records' numbers.
    const QString number = tr("No.");
    //: The reference level a reading was taken against (a short column caption).
    const QString reference = tr("REF");
    //: The measured optical power (a column caption).
    const QString power = tr("Power");
    std::vector<VirtualGrid::HeaderSection> sections = {
        {QString(), {number}},
        {QStringLiteral("1310nm"), {reference, power, QStringLiteral("CW/Burst")}},
        {QStringLiteral("1490nm"), {reference, power}},
        {QStringLiteral("1550nm"), {reference, power}},
    };
    if (labelled) {
        //: The column of the user's labels of the readings (a column caption).
        sections.push_back({QString(), {tr("Label")}});
    }
    return sections;
}

void PowerPage::changeEvent(QEvent* event) {
    MeterPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Grid()->SetHeaderSections(HeaderSections(!Labels().empty()));
    }
}

QString PowerPage::CountLabelText() const {
    return m_countLabel->text();
}

// The power page sets no cell colours.
QString PowerPage::CellText(int column, int row) const {
    if (column == LABEL_COLUMN) {
        return QString::fromStdString(ReadingLabelLine(Labels(), row));
    }
    return QString::fromStdString(m_table.CellText(column, row));
}

QString PowerPage::CellToolTip(int column, int row) const {
    if (column != LABEL_COLUMN || row < 0 || row >= static_cast<int>(Labels().size())) {
        return {};
    }
    return QString::fromStdString(Labels()[static_cast<size_t>(row)]);
}

void PowerPage::LabelsChanged() {
    VirtualGrid* grid = Grid();
    const bool labelled = !Labels().empty();
    if (labelled == (grid->ColumnCount() > LABEL_COLUMN)) {
        grid->RefreshAll();
        return;
    }
    if (labelled) {
        grid->InsertColumn(QString(), LABEL_COLUMN_WIDTH, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        grid->RemoveColumnsFrom(LABEL_COLUMN);
    }
    grid->SetHeaderSections(HeaderSections(labelled));
    grid->RefreshAll();
}

void PowerPage::upload() {
    if (IsJobRunning()) {
        return;
    }
    // Counts what this upload stores; the table shown stays until the meter answers.
    m_rowsStored = 0;
    StartJob(
        std::make_shared<QueuedPowerPort>(this), UploadPowerRecords,
        [this](PowerUploadResult result) {
            KeepUpload(result);
            emit uploadFinished(result);
        },
        JobStop::InterruptsLink);
}

void PowerPage::KeepUpload(PowerUploadResult result) {
    // As lumaro-cli keeps it: nothing when no record came.
    if (result != PowerUploadResult::Success && m_rowsStored == 0) {
        return;
    }
    LibraryEntry entry = PowerTableEntry(m_table, m_rowsStored, m_records);
    entry.source = QString::fromStdString(Link().PortPath());
    entry.end = PowerUploadEnd(result);
    KeepEntry(std::move(entry));
}

void PowerPage::KeepClosedJob() {
    // The only job of the page is its upload; closing the window stopped it.
    KeepUpload(PowerUploadResult::Stopped);
}

std::optional<LibraryEntry> PowerPage::ShownTableEntry() const {
    return PowerTableEntry(m_table, m_table.RowCount(), m_records);
}

const TableCsvFormat& PowerPage::TableFormat() const {
    return *POWER_TABLE_KIND.format;
}

int PowerPage::TableRowCount() const {
    return m_table.RowCount();
}

CellTextFn PowerPage::TableCellText() const {
    return [this](int column, int row) { return m_table.CellText(column, row); };
}

void PowerPage::FillFromTable(const TableCsv& table) {
    // The file's rows are the grid's texts, NO. first; the count is the file's line count, as
    // Save wrote it from the table's count.
    auto opened = std::make_unique<PowerTable>();
    const int rows = std::min(table.RowCount(), POWER_ROWS);
    for (int row = 0; row < rows; ++row) {
        PowerRow texts;
        const int refColumns[POWER_WAVELENGTHS] = {POWER_COL_REF_1310, POWER_COL_REF_1490,
                                                   POWER_COL_REF_1550};
        const int powerColumns[POWER_WAVELENGTHS] = {POWER_COL_POWER_1310, POWER_COL_POWER_1490,
                                                     POWER_COL_POWER_1550};
        for (int wave = 0; wave < POWER_WAVELENGTHS; ++wave) {
            texts.refText[wave] = table.CellText(refColumns[wave], row);
            texts.powerText[wave] = table.CellText(powerColumns[wave], row);
        }
        texts.modeText = table.CellText(POWER_COL_MODE, row);
        opened->SetRow(row, texts);
    }
    opened->recordCount = table.RowCount();
    m_table = std::move(*opened);
    // A file keeps no raw records.
    m_records = {};
    m_rowsStored = m_table.RowCount();
    SetRecordCount(m_table.recordCount);
    m_dirtyFirst = m_dirtyLast = -1;
    Grid()->RefreshAll();
    Grid()->SetScrollPos(0);
}

std::string PowerPage::ProposedTableFileName(int year, int month, int day) const {
    return POWER_TABLE_KIND.proposedFileName(year, month, day);
}

std::string PowerPage::FormatTableFile(const CellTextFn& cellText) const {
    // Rows are stored whole, so an upload still running never shows a half-written row here.
    return FormatPowerCsv(cellText, m_table.recordCount);
}

void PowerPage::ClearTable() {
    m_table.Clear();
    // The labels were the entry's shown; this upload's readings have none.
    SetLabels({});
    m_records = {};
    m_rowsStored = 0;
    m_dirtyFirst = m_dirtyLast = -1;
    Grid()->RefreshAll();
    emit tableChanged();
}

void PowerPage::SetRecordCount(int count) {
    m_table.recordCount = count;
    m_countLabel->setText(QString::asprintf("%d", count));
}

void PowerPage::StoreRecordBytes(int row, const QByteArray& record) {
    if (row >= 0 && row < POWER_ROWS) {
        m_records[static_cast<size_t>(row)] = record;
    }
}

void PowerPage::StoreRow(int row, const PowerRow& texts) {
    m_table.SetRow(row, texts);
    m_rowsStored = std::max(m_rowsStored, row + 1);
    m_dirtyFirst = m_dirtyFirst < 0 ? row : std::min(m_dirtyFirst, row);
    m_dirtyLast = std::max(m_dirtyLast, row);
}

void PowerPage::RefreshGrid() {
    if (m_dirtyFirst >= 0) {
        Grid()->RefreshRows(m_dirtyFirst, m_dirtyLast);
    }
    m_dirtyFirst = m_dirtyLast = -1;
    Grid()->viewport()->update();
    emit tableChanged();
}

void PowerPage::SetGridScrollPos(int row) {
    Grid()->SetScrollPos(row);
}
