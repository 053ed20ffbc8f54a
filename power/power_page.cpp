#include "power/power_page.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QWheelEvent>
#include <algorithm>

#include "grid/virtual_grid_ctrl.h"
#include "power/csv_save.h"
#include "power/power_csv.h"
#include "power/power_page_port.h"
#include "ui/button_icons.h"
#include "ui/dialog_units.h"
#include "ui/icon_button.h"

namespace {

// The grid: column widths in pixels, the two header levels, 900 rows of 26 pixels.
constexpr int POWER_COLUMN_WIDTHS[POWER_COLUMNS] = {50, 95, 95, 70, 95, 95, 95, 95};
constexpr int POWER_ROW_HEIGHT = 26;

const std::vector<CVirtualGridCtrl::HeaderSection>& PowerHeaderSections() {
    static const std::vector<CVirtualGridCtrl::HeaderSection> sections = {
        {"", {"No."}},
        {"1310nm", {"REF", "Power", "CW/Burst"}},
        {"1490nm", {"REF", "Power"}},
        {"1550nm", {"REF", "Power"}},
    };
    return sections;
}

// Control rectangles of template 131, dialog units.
struct CTemplateRect {
    int x, y, width, height;
};
constexpr CTemplateRect RECT_GRID = {0, 21, 425, 191};
constexpr CTemplateRect RECT_UPLOAD = {0, 2, 45, 16};
constexpr CTemplateRect RECT_SAVE = {70, 2, 45, 16};
constexpr CTemplateRect RECT_PRINTPREVIEW = {132, 2, 61, 16};
constexpr CTemplateRect RECT_PRINT = {206, 2, 45, 16};
constexpr CTemplateRect RECT_COUNT = {374, 9, 19, 8};
constexpr CTemplateRect RECT_PROGRESS = {281, 3, 80, 14};
constexpr CTemplateRect RECT_STATUS = {262, 6, 153, 8};

QRect Map(const CDialogUnits& units, const CTemplateRect& r) {
    return units.Map(r.x, r.y, r.width, r.height);
}

QString ControlName(int id) {
    return QString::number(id);
}

}  // namespace

CThreshold::CThreshold(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CThreshold"));
    setFont(MakeDialogFont(QStringLiteral("Arial"), 9));
    ApplyGreyLook(this);
    CreateControls();
    SetUpGrid();
    LayoutGrid(true);
}

CThreshold::~CThreshold() {
    // A worker still running finishes at its next call to the page (or when its current
    // exchange ends): it must not outlive the link and the table it uses.
    if (m_port) {
        m_port->Abandon();
    }
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void CThreshold::CreateControls() {
    const CDialogUnits units(font());
    resize(units.X(POWER_PAGE_WIDTH_DU), units.Y(POWER_PAGE_HEIGHT_DU));

    auto makeButton = [&](int id, const QString& text, ButtonIcon icon, const CTemplateRect& rect) {
        auto* button =
            new CIconButton(text, DrawButtonIcon(icon, false), DrawButtonIcon(icon, true), this);
        button->setObjectName(ControlName(id));
        button->setGeometry(Map(units, rect));
        return button;
    };
    m_btnUpload =
        makeButton(IDC_POWER_UPLOAD, QStringLiteral("Upload"), ButtonIcon::Upload, RECT_UPLOAD);
    m_btnSave = makeButton(IDC_POWER_SAVE, QStringLiteral("Save"), ButtonIcon::Save, RECT_SAVE);
    m_btnPrintPreview = makeButton(IDC_POWER_PRINTPREVIEW, QStringLiteral("PrintPreview"),
                                   ButtonIcon::PrintPreview, RECT_PRINTPREVIEW);
    m_btnPrint =
        makeButton(IDC_POWER_PRINT, QStringLiteral("Print"), ButtonIcon::Print, RECT_PRINT);
    connect(m_btnUpload, &QPushButton::clicked, this, &CThreshold::OnUpload);
    connect(m_btnSave, &QPushButton::clicked, this, &CThreshold::OnSave);
    connect(m_btnPrintPreview, &QPushButton::clicked, this, &CThreshold::OnPrintPreview);
    connect(m_btnPrint, &QPushButton::clicked, this, &CThreshold::OnPrint);

    m_countLabel = new QLabel(QStringLiteral("Static"), this);
    m_countLabel->setObjectName(ControlName(IDC_POWER_COUNT));
    m_countLabel->setGeometry(Map(units, RECT_COUNT));
    m_countLabel->hide();

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(ControlName(IDC_POWER_PROGRESS));
    m_progress->setGeometry(Map(units, RECT_PROGRESS));
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->hide();

    m_status = new QLabel(this);
    m_status->setObjectName(ControlName(IDC_POWER_STATUS));
    m_status->setGeometry(Map(units, RECT_STATUS));
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_status->setWordWrap(false);
    m_status->hide();

    m_grid = new CVirtualGridCtrl(IDC_POWER_GRID, this, this);
    m_grid->setGeometry(Map(units, RECT_GRID));
}

void CThreshold::SetUpGrid() {
    for (int width : POWER_COLUMN_WIDTHS) {
        m_grid->InsertColumn(QString(), width, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_grid->SetHeaderSections(PowerHeaderSections());
    m_grid->SetFixedColumnCount(1);
    m_grid->SetRowCount(POWER_ROWS);
    m_grid->SetRowHeight(POWER_ROW_HEIGHT);
    m_grid->SetDottedGridLines(true);
}

void CThreshold::LayoutGrid(bool firstUse) {
    if (firstUse) {
        const QRect rect = m_grid->geometry();
        m_nGridLeft = rect.left();
        m_nGridTop = rect.top();
        m_nGridRightGap = width() - (rect.left() + rect.width());
        m_nGridBottomGap = height() - (rect.top() + rect.height());
    }
    const int gridWidth = std::max(0, width() - m_nGridRightGap - m_nGridLeft);
    const int gridHeight = std::max(0, height() - m_nGridBottomGap - m_nGridTop);
    m_grid->setGeometry(m_nGridLeft, m_nGridTop, gridWidth, gridHeight);
    update();
}

void CThreshold::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_grid) {
        LayoutGrid(false);
    }
}

void CThreshold::wheelEvent(QWheelEvent* event) {
    // One row per wheel message, whatever the size of the turn.
    const int delta = event->angleDelta().y();
    if (delta < 0) {
        m_grid->ScrollLines(1);
    } else if (delta > 0) {
        m_grid->ScrollLines(-1);
    }
    event->accept();
}

int CThreshold::OnGridNotify(NMGRIDCELL& cell) {
    if (cell.hdr.code == GRIDN_GETCELLINFO) {
        OnGridGetCellInfo(cell);
    }
    return 0;
}

void CThreshold::OnGridGetCellInfo(NMGRIDCELL& cell) {
    // The power page sets no cell colours.
    if (cell.mask & GRID_MASK_TEXT) {
        cell.text = QString::fromStdString(m_table.CellText(cell.column, cell.row));
    }
}

void CThreshold::OnUpload() {
    if (m_bUploadRunning) {
        return;
    }
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_btnUpload->setEnabled(false);
    m_bUploadRunning = true;
    m_port = std::make_shared<CPowerPagePort>(this);
    m_worker = std::thread([this, port = m_port] {
        try {
            port->Finish(UploadPowerRecords(m_link, *port));
        } catch (const CUploadAbandoned&) {
            // The page is closing; it closes the link itself.
        }
    });
}

void CThreshold::OnUploadFinished(PowerUploadResult result) {
    // The worker's last call: it only returns from here on.
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_port.reset();
    m_bUploadRunning = false;
    emit uploadFinished(result);
}

QString CThreshold::ChooseSavePathWithDialog(const QString& proposed) const {
    QFileDialog dialog(nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("csv (comma separated files)(*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

void CThreshold::OnSave() {
    const QDate today = QDate::currentDate();
    const QString proposed =
        QString::fromStdString(ProposedPowerCsvName(today.year(), today.month(), today.day()));
    const QString path =
        m_chooseSavePath ? m_chooseSavePath(proposed) : ChooseSavePathWithDialog(proposed);
    if (path.isEmpty()) {
        return;
    }
    // Read through the grid, like the screen; rows are stored whole, so an upload still running
    // never shows a half-written row here.
    const int count = std::clamp(m_table.recordCount, 0, POWER_ROWS);
    const std::string bytes = FormatPowerCsv(
        [this](int column, int row) { return m_grid->GetCellText(column, row).toStdString(); },
        count);
    const CsvSaveResult result = SaveCsvFile(QFile::encodeName(path).toStdString(), bytes);
    if (result != CsvSaveResult::Ok) {
        ShowMessageBox(CsvSaveMessage(result));
    }
}

void CThreshold::OnPrintPreview() {
    emit printPreviewRequested();
}

void CThreshold::OnPrint() {
    emit printRequested();
}

void CThreshold::ShowStatusLine(bool show) {
    m_status->setVisible(show);
}

void CThreshold::SetStatusText(const std::string& text) {
    m_status->setText(QString::fromStdString(text));
    m_status->setToolTip(QString());
}

void CThreshold::ShowProgress(bool show) {
    m_progress->setVisible(show);
}

void CThreshold::SetProgressRange(int lower, int upper) {
    m_progress->setRange(lower, upper);
}

void CThreshold::SetProgressPos(int pos) {
    m_progress->setValue(pos);
}

void CThreshold::EnableButton(int controlId, bool enable) {
    if (auto* control = findChild<QWidget*>(ControlName(controlId))) {
        control->setEnabled(enable);
    }
}

void CThreshold::ShowMessageBox(const std::string& text) {
    QPointer<CThreshold> alive(this);
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, QApplication::applicationName(),
                        QString::fromStdString(text), QMessageBox::Ok, this);
    box->exec();
    // The page may have been closed while the box was up; it took the box with it.
    if (alive && box) {
        delete box;
    }
}

void CThreshold::ClearTable() {
    m_table.Clear();
    m_nDirtyFirst = m_nDirtyLast = -1;
    m_grid->RefreshAll();
}

void CThreshold::SetRecordCount(int count) {
    m_table.recordCount = count;
    m_countLabel->setText(QString::asprintf("%d", count));
}

void CThreshold::StoreRow(int row, const PowerRow& texts) {
    m_table.SetRow(row, texts);
    m_nDirtyFirst = m_nDirtyFirst < 0 ? row : std::min(m_nDirtyFirst, row);
    m_nDirtyLast = std::max(m_nDirtyLast, row);
}

void CThreshold::RefreshGrid() {
    if (m_nDirtyFirst >= 0) {
        m_grid->RefreshRows(m_nDirtyFirst, m_nDirtyLast);
    }
    m_nDirtyFirst = m_nDirtyLast = -1;
    m_grid->viewport()->update();
}

void CThreshold::SetGridScrollPos(int row) {
    m_grid->SetScrollPos(row);
}

void CThreshold::ShowProbeHint(const std::string& hint) {
    if (hint.empty()) {
        return;
    }
    // The status line is one short line of fixed width: what does not fit is elided there and
    // the whole hint stays at hand in its tool tip.
    const QString text = QString::fromStdString(hint);
    m_status->setText(m_status->fontMetrics().elidedText(text, Qt::ElideRight, m_status->width()));
    m_status->setToolTip(text);
    m_status->show();
}
