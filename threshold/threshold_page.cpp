#include "threshold/threshold_page.h"

#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>

#include "grid/virtual_grid.h"
#include "threshold/limit_edit_validator.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_key_filter.h"
#include "threshold/queued_threshold_port.h"
#include "ui/icon_button.h"

namespace {

// The grid: the set number, then nine limits of 75 pixels; ten rows of 30 pixels.
constexpr int THRESHOLD_NUMBER_WIDTH = 34;
constexpr int THRESHOLD_LIMIT_WIDTH = 75;
constexpr int THRESHOLD_ROW_HEIGHT = 30;

const std::vector<VirtualGrid::HeaderSection>& ThresholdHeaderSections() {
    static const std::vector<VirtualGrid::HeaderSection> sections = {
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

}  // namespace

ThresholdPage::ThresholdPage(QWidget* parent)
    : MeterPage(QStringLiteral("ThresholdPage"),
                 {0, 0, THRESHOLD_PAGE_WIDTH_DU, THRESHOLD_PAGE_HEIGHT_DU}, parent) {
    IconButton* upload =
        AddButton(IDC_THRESHOLD_UPLOAD, QStringLiteral("Upload"), ButtonIcon::Upload, RECT_UPLOAD);
    IconButton* set =
        AddButton(IDC_THRESHOLD_SET, QStringLiteral("Set"), ButtonIcon::Set, RECT_SET);
    IconButton* save =
        AddButton(IDC_THRESHOLD_SAVE, QStringLiteral("Save"), ButtonIcon::Save, RECT_SAVE);
    IconButton* preview = AddButton(IDC_THRESHOLD_PRINTPREVIEW, QStringLiteral("PrintPreview"),
                                     ButtonIcon::PrintPreview, RECT_PRINTPREVIEW);
    IconButton* print =
        AddButton(IDC_THRESHOLD_PRINT, QStringLiteral("Print"), ButtonIcon::Print, RECT_PRINT);
    connect(upload, &QPushButton::clicked, this, &ThresholdPage::OnUpload);
    connect(set, &QPushButton::clicked, this, &ThresholdPage::OnSet);
    connect(save, &QPushButton::clicked, this, &ThresholdPage::OnSave);
    connect(preview, &QPushButton::clicked, this, &ThresholdPage::OnPrintPreview);
    connect(print, &QPushButton::clicked, this, &ThresholdPage::OnPrint);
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
    // Keys go through the filter; pasted, dropped and composed text through the same rule.
    Grid()->SetEditorHook([this](QLineEdit* editor, int, int) {
        FilterKeysOf(editor);
        new LimitEditValidator(editor);
    });
}

ThresholdPage::~ThresholdPage() {
    // A job reads and replaces this page's rows: it must not outlive them.
    StopJob();
}

void ThresholdPage::SetUpGrid() {
    VirtualGrid* grid = Grid();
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

void ThresholdPage::FilterKeysOf(QObject* object) {
    object->installEventFilter(this);
}

bool ThresholdPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!ThresholdKeyPasses(key->key(), key->modifiers(), key->text())) {
            // Taken here, so that neither the control nor a shortcut of the window acts on it.
            event->accept();
            return true;
        }
    }
    return MeterPage::eventFilter(watched, event);
}

QString ThresholdPage::CellText(int column, int row) const {
    return QString::fromStdString(m_table.CellText(column, row));
}

std::optional<QColor> ThresholdPage::CellBackground(int column, int row) const {
    return m_table.CellBackground(column, row);
}

void ThresholdPage::CellEdited(int column, int row, const QString& text) {
    // The table recomputes the flags from the texts it gives the grid; the grid repaints the
    // edited row, the only one whose colours can change.
    m_table.CommitEdit(column, row, text.toStdString());
}

void ThresholdPage::RecomputeValidity() {
    m_table.RecomputeValidity(
        [this](int column, int row) { return Grid()->GetCellText(column, row).toStdString(); });
    Grid()->RefreshAll();
}

void ThresholdPage::ReplaceRows(const ThresholdRows& rows) {
    m_table.ReplaceRows(rows);
    Grid()->RefreshAll();
}

void ThresholdPage::RepaintGrid() {
    Grid()->RefreshAll();
    Grid()->viewport()->update();
}

void ThresholdPage::OnUpload() {
    auto port = std::make_shared<QueuedThresholdPort>(this);
    if (StartJob(port->Queue(), [this, port, ports = MeterPorts()] {
            port->Finish(UploadThresholds(Link(), ports, *port));
        })) {
        m_job = Job::Upload;
    }
}

void ThresholdPage::OnSet() {
    auto port = std::make_shared<QueuedThresholdPort>(this);
    if (StartJob(port->Queue(), [this, port, ports = MeterPorts()] {
            port->Finish(WriteThreshold(Link(), ports, *port));
        })) {
        m_job = Job::Set;
    }
}

void ThresholdPage::OnJobEnded() {
    const Job ended = m_job;
    m_job = Job::None;
    if (ended == Job::Upload) {
        emit uploadFinished(m_uploadResult);
    } else if (ended == Job::Set) {
        emit setFinished(m_setResult);
    }
}

void ThresholdPage::OnSave() {
    const QDate today = QDate::currentDate();
    // Read through the grid, like the screen; an upload swaps its rows in whole, so the file
    // never holds half of the old sets and half of the new.
    SaveTable(ProposedThresholdCsvName(today.year(), today.month(), today.day()), [this] {
        return FormatThresholdCsv(
            [this](int column, int row) { return Grid()->GetCellText(column, row).toStdString(); });
    });
}
