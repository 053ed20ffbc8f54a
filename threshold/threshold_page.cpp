#include "threshold/threshold_page.h"

#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>

#include "grid/virtual_grid_ctrl.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_key_filter.h"
#include "threshold/threshold_page_port.h"
#include "ui/icon_button.h"

namespace {

// The grid: the set number, then nine limits of 75 pixels; ten rows of 30 pixels.
constexpr int THRESHOLD_NUMBER_WIDTH = 34;
constexpr int THRESHOLD_LIMIT_WIDTH = 75;
constexpr int THRESHOLD_ROW_HEIGHT = 30;

const std::vector<CVirtualGridCtrl::HeaderSection>& ThresholdHeaderSections() {
    static const std::vector<CVirtualGridCtrl::HeaderSection> sections = {
        {"", {"No."}},
        {"ONU:1310nm", {"Pass(dBm)", "Warn(dBm)", "Fail(dBm)"}},
        {"OLT:1490nm", {"Pass(dBm)", "Warn(dBm)", "Fail(dBm)"}},
        {"VIDEO:1550nm", {"Pass(dBm)", "Warn(dBm)", "Fail(dBm)"}},
    };
    return sections;
}

// Control rectangles of template 130, dialog units.
constexpr DuRect RECT_GRID = {0, 21, 425, 191};
constexpr DuRect RECT_UPLOAD = {0, 2, 45, 16};
constexpr DuRect RECT_SET = {56, 2, 45, 16};
constexpr DuRect RECT_SAVE = {110, 2, 45, 16};
constexpr DuRect RECT_PRINTPREVIEW = {163, 2, 61, 16};
constexpr DuRect RECT_PRINT = {231, 2, 45, 16};
constexpr DuRect RECT_PROGRESS = {303, 3, 80, 14};
constexpr DuRect RECT_STATUS = {279, 6, 142, 8};

QColor ToQColor(ColorRef color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

}  // namespace

CPower::CPower(QWidget* parent)
    : CMeterPage(QStringLiteral("CPower"),
                 {0, 0, THRESHOLD_PAGE_WIDTH_DU, THRESHOLD_PAGE_HEIGHT_DU}, parent) {
    CIconButton* upload =
        AddButton(IDC_THRESHOLD_UPLOAD, QStringLiteral("Upload"), ButtonIcon::Upload, RECT_UPLOAD);
    CIconButton* set =
        AddButton(IDC_THRESHOLD_SET, QStringLiteral("Set"), ButtonIcon::Set, RECT_SET);
    CIconButton* save =
        AddButton(IDC_THRESHOLD_SAVE, QStringLiteral("Save"), ButtonIcon::Save, RECT_SAVE);
    CIconButton* preview = AddButton(IDC_THRESHOLD_PRINTPREVIEW, QStringLiteral("PrintPreview"),
                                     ButtonIcon::PrintPreview, RECT_PRINTPREVIEW);
    CIconButton* print =
        AddButton(IDC_THRESHOLD_PRINT, QStringLiteral("Print"), ButtonIcon::Print, RECT_PRINT);
    connect(upload, &QPushButton::clicked, this, &CPower::OnUpload);
    connect(set, &QPushButton::clicked, this, &CPower::OnSet);
    connect(save, &QPushButton::clicked, this, &CPower::OnSave);
    connect(preview, &QPushButton::clicked, this, &CPower::OnPrintPreview);
    connect(print, &QPushButton::clicked, this, &CPower::OnPrint);
    // Upload and Set share the page's one link: while either runs, neither can start.
    AddJobButton(upload);
    AddJobButton(set);

    AddProgressBar(IDC_THRESHOLD_PROGRESS, RECT_PROGRESS);
    AddStatusLine(IDC_THRESHOLD_STATUS, RECT_STATUS);
    AddGrid(IDC_THRESHOLD_GRID, RECT_GRID);
    SetUpGrid();

    // The key filter sees every key press meant for the page or a control on it.
    FilterKeysOf(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        FilterKeysOf(child);
    }
    Grid()->SetEditorHook([this](QLineEdit* editor, int, int) { FilterKeysOf(editor); });
}

CPower::~CPower() {
    // A job reads and replaces this page's rows: it must not outlive them.
    StopJob();
}

void CPower::SetUpGrid() {
    CVirtualGridCtrl* grid = Grid();
    grid->InsertColumn(QString(), THRESHOLD_NUMBER_WIDTH, Qt::AlignLeft | Qt::AlignVCenter);
    for (int limit = 0; limit < THRESHOLD_LIMITS; ++limit) {
        grid->InsertColumn(QString(), THRESHOLD_LIMIT_WIDTH, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->SetHeaderSections(ThresholdHeaderSections());
    grid->SetEditingEnabled(true);
    grid->SetRowCount(THRESHOLD_ROWS);
    grid->SetRowHeight(THRESHOLD_ROW_HEIGHT);
    grid->SetDottedGridLines(true);
    grid->SetFixedColumnCount(1);
}

void CPower::FilterKeysOf(QObject* object) {
    object->installEventFilter(this);
}

bool CPower::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!ThresholdKeyPasses(key->key(), key->modifiers(), key->text())) {
            // Taken here, so that neither the control nor a shortcut of the window acts on it.
            event->accept();
            return true;
        }
    }
    return CMeterPage::eventFilter(watched, event);
}

int CPower::OnGridNotify(NMGRIDCELL& cell) {
    if (cell.hdr.code == GRIDN_GETCELLINFO) {
        OnGridGetCellInfo(cell);
    } else if (cell.hdr.code == GRIDN_CELLEDITED) {
        OnGridCellEdited(cell);
    }
    return 0;
}

void CPower::OnGridGetCellInfo(NMGRIDCELL& cell) {
    if (cell.mask & GRID_MASK_TEXT) {
        cell.text = QString::fromStdString(m_table.CellText(cell.column, cell.row));
    }
    if ((cell.mask & GRID_MASK_COLORS) && cell.dc) {
        if (const auto color = m_table.CellBackColor(cell.column, cell.row)) {
            cell.dc->SetBkColor(ToQColor(*color));
        }
    }
}

void CPower::OnGridCellEdited(NMGRIDCELL& cell) {
    // The table recomputes the flags from the texts it gives the grid; the grid repaints the
    // edited row, the only one whose colours can change.
    m_table.CommitEdit(cell.column, cell.row, cell.text.toStdString());
}

void CPower::RecomputeValidity() {
    m_table.RecomputeValidity(
        [this](int column, int row) { return Grid()->GetCellText(column, row).toStdString(); });
    Grid()->RefreshAll();
}

void CPower::ReplaceRows(const ThresholdRows& rows) {
    m_table.ReplaceRows(rows);
    Grid()->RefreshAll();
}

void CPower::RepaintGrid() {
    Grid()->RefreshAll();
    Grid()->viewport()->update();
}

void CPower::OnUpload() {
    auto port = std::make_shared<CThresholdPagePort>(this);
    if (StartJob(port->Queue(), [this, port, ports = MeterPorts()] {
            port->Finish(UploadThresholds(Link(), ports, *port));
        })) {
        m_job = Job::Upload;
    }
}

void CPower::OnSet() {
    auto port = std::make_shared<CThresholdPagePort>(this);
    if (StartJob(port->Queue(), [this, port, ports = MeterPorts()] {
            port->Finish(WriteThreshold(Link(), ports, *port));
        })) {
        m_job = Job::Set;
    }
}

void CPower::OnJobEnded() {
    const Job ended = m_job;
    m_job = Job::None;
    if (ended == Job::Upload) {
        emit uploadFinished(m_uploadResult);
    } else if (ended == Job::Set) {
        emit setFinished(m_setResult);
    }
}

void CPower::OnSave() {
    const QDate today = QDate::currentDate();
    // Read through the grid, like the screen; an upload swaps its rows in whole, so the file
    // never holds half of the old sets and half of the new.
    SaveTable(ProposedThresholdCsvName(today.year(), today.month(), today.day()), [this] {
        return FormatThresholdCsv(
            [this](int column, int row) { return Grid()->GetCellText(column, row).toStdString(); });
    });
}
