// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_page.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "csv/table_csv_reader.h"
#include "grid/virtual_grid.h"
#include "job/number_text.h"
#include "threshold/limit_edit_validator.h"
#include "threshold/queued_threshold_port.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_entry.h"
#include "threshold/threshold_key_filter.h"
#include "threshold/threshold_table_kind.h"
#include "threshold/threshold_values.h"
#include "ui/icon_button.h"

namespace {

// The grid: the set number, then nine limits of 75 pixels; ten rows of 30 pixels.
constexpr int THRESHOLD_NUMBER_WIDTH = 34;
constexpr int THRESHOLD_LIMIT_WIDTH = 75;
constexpr int THRESHOLD_ROW_HEIGHT = 30;

// The page's size and its controls' rectangles in dialog units of its font, Arial 9.
constexpr DuRect RECT_PAGE = {0, 0, 425, 215};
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
    : MeterPage(QStringLiteral("ThresholdPage"), RECT_PAGE, parent) {
    AddUploadButton({ThresholdControl::Upload, RECT_UPLOAD});
    m_setButton = AddButton(ThresholdControl::Set, QString(), ButtonIcon::Set, RECT_SET);
    connect(m_setButton, &QPushButton::clicked, this, &ThresholdPage::set);
    // Upload and Set share the page's one link: while either runs, neither can start.
    AddJobButton(m_setButton);
    AddTableButtons({{ThresholdControl::Save, RECT_SAVE},
                     {ThresholdControl::PrintPreview, RECT_PRINTPREVIEW},
                     {ThresholdControl::Print, RECT_PRINT}});

    AddSetAllAction();

    AddProgressBar(ThresholdControl::Progress, RECT_PROGRESS);
    AddStatusLine(ThresholdControl::Status, RECT_STATUS);
    AddGrid(ThresholdControl::Grid, RECT_GRID);
    SetUpGrid();
    Retranslate();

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

void ThresholdPage::SetUpGrid() {
    VirtualGrid* grid = Grid();
    grid->InsertColumn(QString(), THRESHOLD_NUMBER_WIDTH, Qt::AlignLeft | Qt::AlignVCenter);
    for (int limit = 0; limit < THRESHOLD_LIMITS; ++limit) {
        grid->InsertColumn(QString(), THRESHOLD_LIMIT_WIDTH, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->SetEditingEnabled(true);
    grid->SetRowCount(THRESHOLD_ROWS);
    grid->SetRowHeight(THRESHOLD_ROW_HEIGHT);
    grid->SetDottedGridLines(true);
    grid->SetFixedColumnCount(1);
}

void ThresholdPage::Retranslate() {
    //: A button: writes the set of the focused row into the meter.
    m_setButton->SetText(tr("Set"));
    //: In the page's right-click menu: writes all ten sets into the meter.
    m_setAllAction->setText(tr("Set all ten..."));
    //: The grid's first column: the number of the set.
    const QString number = tr("No.");
    //: A column of the grid: the limit a reading must reach to pass, in dBm.
    const QString pass = tr("Pass(dBm)");
    //: A column of the grid: the limit below which a reading is a warning, in dBm.
    const QString warn = tr("Warn(dBm)");
    //: A column of the grid: the limit below which a reading fails, in dBm.
    const QString fail = tr("Fail(dBm)");
    Grid()->SetHeaderSections({
        {QString(), {number}},
        //: The caption over the three limits of the ONU's wavelength.
        {tr("ONU:1310nm"), {pass, warn, fail}},
        //: The caption over the three limits of the OLT's wavelength.
        {tr("OLT:1490nm"), {pass, warn, fail}},
        //: The caption over the three limits of the video overlay's wavelength.
        {tr("VIDEO:1550nm"), {pass, warn, fail}},
    });
}

void ThresholdPage::changeEvent(QEvent* event) {
    MeterPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

void ThresholdPage::AddSetAllAction() {
    auto* setAll = new QAction(this);
    m_setAllAction = setAll;
    setAll->setObjectName(QString::fromLatin1(SET_ALL_ACTION));
    setAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The page's own: it acts while the page or one of its controls has the focus.
    setAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(setAll, &QAction::triggered, this, &ThresholdPage::setAll);
    addAction(setAll);
    // Upload, Set and Set all share the page's one link: while one runs, none can start.
    connect(this, &MeterPage::jobEnded, setAll, [setAll] { setAll->setEnabled(true); });
}

void ThresholdPage::FilterKeysOf(QObject* object) {
    object->installEventFilter(this);
}

bool ThresholdPage::HoldsBack(const QKeySequence& keys) const {
    if (keys.isEmpty()) {
        return false;
    }
    const QKeyCombination key = keys[0];
    const QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    return !IsMenuShortcut(press) &&
           !ThresholdKeyPasses(key.key(), key.keyboardModifiers(), QString());
}

void ThresholdPage::ShowEditorMenu(QLineEdit* editor, const QPoint& globalPos) {
    QMenu* menu = editor->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // The entry's shortcut follows a tab in its text. A key the filter holds back never
        // reaches the editor, and one of the page's menu shortcuts goes to that action.
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0) {
            continue;
        }
        const QKeySequence keys =
            QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText);
        if (keys.isEmpty()) {
            continue;
        }
        const QKeyCombination key = keys[0];
        const QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        if (IsMenuShortcut(press) ||
            !ThresholdKeyPasses(key.key(), key.keyboardModifiers(), QString())) {
            action->setText(text.left(tab));
        }
    }
    menu->popup(globalPos);
}

bool ThresholdPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ContextMenu) {
        if (auto* editor = qobject_cast<QLineEdit*>(watched)) {
            ShowEditorMenu(editor, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The shortcuts of the page's menu (Open, Stop, ...) reach their actions.
        if (!IsMenuShortcut(*key) &&
            !ThresholdKeyPasses(key->key(), key->modifiers(), key->text())) {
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
    emit tableChanged();
}

void ThresholdPage::RecomputeValidity() {
    m_table.RecomputeValidity();
    Grid()->RefreshAll();
}

void ThresholdPage::ReplaceRows(const ThresholdRows& rows) {
    m_table.ReplaceRows(rows);
    SetLabels({});
    Grid()->RefreshAll();
    emit tableChanged();
}

void ThresholdPage::RepaintGrid() {
    Grid()->RefreshAll();
    Grid()->viewport()->update();
}

void ThresholdPage::upload() {
    StartJob(
        std::make_shared<QueuedThresholdPort>(this), UploadThresholds,
        [this](ThresholdUploadResult result) {
            // The sets come whole at the end, or the table stays as it was: nothing was read.
            if (result == ThresholdUploadResult::Success) {
                LibraryEntry entry = ThresholdTableEntry(m_table.Rows());
                entry.source = QString::fromStdString(Link().PortPath());
                KeepEntry(std::move(entry));
            }
            emit uploadFinished(result);
        },
        JobStop::InterruptsLink);
}

void ThresholdPage::KeepWrite(const ThresholdRows& shown, const ThresholdSetsOutcome& outcome) {
    if (outcome.confirmed > 0) {
        KeepEntry(ThresholdWriteEntry(shown, outcome, QString::fromStdString(Link().PortPath())));
    }
}

std::optional<LibraryEntry> ThresholdPage::ShownTableEntry() const {
    return ThresholdTableEntry(m_table.Rows());
}

bool ThresholdPage::CommitOpenEdit() {
    // A refused text stays in its editor, and nothing is written.
    return IsJobRunning() || Grid()->CommitEdit();
}

void ThresholdPage::set() {
    if (!CommitOpenEdit()) {
        return;
    }
    auto port = std::make_shared<QueuedThresholdPort>(this);
    StartJob(port, WriteThreshold, [this, port](ThresholdSetResult result) {
        if (result == ThresholdSetResult::Success) {
            ThresholdSetsOutcome outcome;
            outcome.result = result;
            outcome.sets = {port->GivenFocusedRow()};
            outcome.confirmed = 1;
            KeepWrite(port->GivenRows(), outcome);
        }
        emit setFinished(result);
    });
}

void ThresholdPage::setAll() {
    if (!CommitOpenEdit()) {
        return;
    }
    auto port = std::make_shared<QueuedThresholdPort>(this);
    const bool started = StartJob(
        port,
        [](MeterLink& link, const SerialPortLister& ports, ThresholdJobPort& jobPort) {
            return WriteThresholdSets(link, ports, jobPort, AllThresholdSets());
        },
        [this, port](ThresholdSetsOutcome outcome) {
            KeepWrite(port->GivenRows(), outcome);
            emit setAllFinished(outcome);
        });
    if (started) {
        m_setAllAction->setEnabled(false);
    }
}

const TableCsvFormat& ThresholdPage::TableFormat() const {
    return *THRESHOLD_TABLE_KIND.format;
}

int ThresholdPage::TableRowCount() const {
    return THRESHOLD_ROWS;
}

CellTextFn ThresholdPage::TableCellText() const {
    return [this](int column, int row) { return m_table.CellText(column, row); };
}

void ThresholdPage::FillFromTable(const TableCsv& table) {
    // Each limit is read as an edit of its cell would read it; the ten sets go in whole and are
    // coloured as after an upload.
    ThresholdRows rows;
    for (int set = 0; set < THRESHOLD_ROWS; ++set) {
        ThresholdLimits limits{};
        for (int limit = 0; limit < THRESHOLD_LIMITS; ++limit) {
            limits[limit] = LimitFromText(table.CellText(THRESHOLD_COL_FIRST_LIMIT + limit, set));
        }
        rows[set] = ThresholdRow(set, limits);
    }
    ReplaceRows(rows);
    RecomputeValidity();
}

std::string ThresholdPage::ProposedTableFileName(int year, int month, int day) const {
    return THRESHOLD_TABLE_KIND.proposedFileName(year, month, day);
}

std::string ThresholdPage::FormatTableFile(const CellTextFn& cellText) const {
    // An upload swaps its rows in whole, so the file never holds half of the old sets and half of
    // the new.
    return FormatThresholdCsv(cellText);
}
