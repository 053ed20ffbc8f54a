// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grid/virtual_grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QThread>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>

#include "grid/grid_delegate.h"
#include "grid/grid_header.h"
#include "grid/grid_model.h"
#include "ui/edge_anchored_layout.h"

namespace {

// Shows a table whose cells belong to an owner, with leading columns that stay in place while the
// rest scrolls sideways. The grid lays out the full set of columns itself; m_fixedView, a second
// table over its leading edge, repeats the fixed ones and shares the model, delegate and selection
// model. Row height, line style and column widths belong to each view separately, so a change has
// to be made on both. The vertical scroll bars drive each other, and UpdateFixedView puts the
// overlay back in place after changes of size, width or direction. Cursor movement, SetFocusedCell
// and currentChanged keep the focus out of the fixed columns.
constexpr int GRID_DEFAULT_ROW_HEIGHT = 20;

// Delete comes with the text "\x7f": like the C1 controls it is no character one types, so it
// opens no editor (one opened empty by it would commit an empty limit).
bool IsControlCharacter(QChar c) {
    // Codes below 0x20 are not tested here; keyPressEvent excludes them before it calls this.
    return c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() <= 0x9F);
}

void SetUpRows(QTableView* view) {
    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(GRID_DEFAULT_ROW_HEIGHT);
    // One height for all rows keeps the two views aligned, and VisibleRowCount divides by it.
    rows->setSectionResizeMode(QHeaderView::Fixed);
}

}  // namespace

VirtualGrid::VirtualGrid(int controlId, GridOwner* owner, QWidget* parent)
    : QTableView(parent),
      m_model(new GridModel(this)),
      m_delegate(new GridDelegate(this)),
      m_header(new GridHeader(this)),
      m_fixedView(new QTableView(this)),
      m_fixedHeader(new GridHeader(m_fixedView)) {
    setObjectName(QString::number(controlId));
    m_model->SetOwner(owner);
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(m_delegate);
    SetUpRows(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling by item makes the scroll bar's value a row number, which ScrollPos and
    // SetScrollPos rely on. Sideways the unit is the pixel, which scrollTo needs for its
    // correction.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // The fixed columns are a second view laid over the leading edge; it shares the model and the
    // selection and follows the vertical scroll position.
    m_fixedView->setHorizontalHeader(m_fixedHeader);
    m_fixedView->setModel(m_model);
    m_fixedView->setItemDelegate(m_delegate);
    // This must follow setModel, which gives a view a new selection model of its own. Sharing the
    // grid's makes a click in the overlay change the grid's current cell.
    m_fixedView->setSelectionModel(selectionModel());
    SetUpRows(m_fixedView);
    // The keyboard focus stays with the grid, so keys reach its keyPressEvent even after a click
    // on a fixed column.
    m_fixedView->setFocusPolicy(Qt::NoFocus);
    m_fixedView->setFrameShape(QFrame::NoFrame);
    m_fixedView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fixedView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fixedView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_fixedView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixedView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixedView->setWordWrap(false);
    // Wheel events over the fixed columns arrive at the overlay's viewport; eventFilter passes
    // them on to the grid.
    m_fixedView->viewport()->installEventFilter(this);
    m_fixedView->hide();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_fixedView->verticalScrollBar(),
            &QScrollBar::setValue);
    // The two connections form a circle that ends by itself, because a scroll bar emits
    // valueChanged only when its value really changes.
    connect(m_fixedView->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    // Widths are kept per view, so a resized fixed column must be copied to the overlay, whose
    // total width changes with it.
    connect(m_header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (column < m_fixedColumns) {
            m_fixedView->setColumnWidth(column, size);
            UpdateFixedView();
        }
    });
}

VirtualGrid::~VirtualGrid() = default;

void VirtualGrid::SetOwner(GridOwner* owner) {
    // The model keeps the bare pointer and never deletes it: an owner must stay alive for as long
    // as it is set.
    m_model->SetOwner(owner);
    RefreshAll();
}

int VirtualGrid::InsertColumn(const QString& caption, int width, Qt::Alignment alignment) {
    const int column = m_model->AppendColumn({caption, alignment});
    setColumnWidth(column, width);
    m_fixedView->setColumnWidth(column, width);
    // The overlay has the same columns as the grid and hides those that are not fixed. With one
    // fixed column, column 0 is shown there and column 1 is hidden.
    m_fixedView->setColumnHidden(column, column >= m_fixedColumns);
    UpdateFixedView();
    return column;
}

void VirtualGrid::RemoveColumnsFrom(int column) {
    // Fixed columns are never removed: with 2 of them, a call with 0 removes from column 2 on.
    m_model->TruncateColumns(std::max(column, m_fixedColumns));
    UpdateFixedView();
}

int VirtualGrid::ColumnCount() const {
    return m_model->columnCount();
}

void VirtualGrid::SetHeaderSections(const std::vector<HeaderSection>& sections) {
    m_sections = sections;
    // Leaves are numbered straight through the sections: sections of 2 and 3 leaves caption
    // columns 0 to 1 and 2 to 4. The columns must be inserted beforehand, since a caption without
    // a column is dropped.
    int column = 0;
    for (const HeaderSection& section : sections) {
        for (const QString& leaf : section.leaves) {
            m_model->SetLeafCaption(column++, leaf);
        }
    }
    ApplyHeaderGroups(m_header);
    ApplyHeaderGroups(m_fixedHeader);
    // Gaining or losing the upper level changes the header's height, so the viewport and the
    // overlay have to be laid out again.
    updateGeometries();
}

void VirtualGrid::ApplyHeaderGroups(GridHeader* header) const {
    std::vector<GridHeaderGroup> groups;
    int column = 0;
    for (const HeaderSection& section : m_sections) {
        const int count = static_cast<int>(section.leaves.size());
        // Both headers get the same groups with the same column numbers. In the overlay the hidden
        // columns do not count towards a span, so its caption is centred over the fixed part.
        groups.push_back({section.caption, column, count});
        column += count;
    }
    header->SetGroups(std::move(groups));
}

void VirtualGrid::SetFixedColumnCount(int count) {
    // A negative count becomes 0, but one above the present number of columns is kept: 2 set on an
    // empty grid stays 2, and InsertColumn then shows the first two columns in the overlay.
    m_fixedColumns = std::clamp(count, 0, std::max(ColumnCount(), count));
    m_model->SetFixedColumnCount(m_fixedColumns);
    for (int c = 0; c < ColumnCount(); ++c) {
        m_fixedView->setColumnHidden(c, c >= m_fixedColumns);
    }
    // Resetting the whole header first lets columns that are no longer fixed be resized again.
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < m_fixedColumns && c < ColumnCount(); ++c) {
        m_header->setSectionResizeMode(c, QHeaderView::Fixed);
    }
    UpdateFixedView();
}

void VirtualGrid::SetRowCount(int rows) {
    m_model->SetRowCount(rows);
}

int VirtualGrid::RowCount() const {
    return m_model->rowCount();
}

void VirtualGrid::SetRowHeight(int pixels) {
    // Both views need the same height, or the fixed cells would drift away from their rows.
    verticalHeader()->setDefaultSectionSize(pixels);
    m_fixedView->verticalHeader()->setDefaultSectionSize(pixels);
}

int VirtualGrid::RowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void VirtualGrid::SetDottedGridLines(bool dotted) {
    const Qt::PenStyle style = dotted ? Qt::DotLine : Qt::SolidLine;
    setGridStyle(style);
    m_fixedView->setGridStyle(style);
}

void VirtualGrid::SetEditingEnabled(bool enabled) {
    // The model's switch decides whether a cell accepts an edit, the triggers decide which user
    // actions open an editor; both have to change together.
    m_model->SetEditable(enabled);
    setEditTriggers(enabled ? (QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed)
                            : QAbstractItemView::NoEditTriggers);
}

bool VirtualGrid::IsEditingEnabled() const {
    return m_model->IsEditable();
}

void VirtualGrid::SetEditorHook(EditorHook hook) {
    m_delegate->SetEditorHook(std::move(hook));
}

QString VirtualGrid::CellText(int column, int row) const {
    // GUI thread only, like every other cell request: a worker asks through its page's port.
    Q_ASSERT(QThread::currentThread() == thread());
    return m_model->CellText(column, row);
}

// Without a current cell this answers 0, as for a cell in column 0, so a caller cannot tell the
// two apart. FocusedRow does the same.
int VirtualGrid::FocusedColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

int VirtualGrid::FocusedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : 0;
}

// Ends an open edit. The result is true when nothing is being edited or the text was handed over,
// and false when the text is still unacceptable; the editor then stays open.
bool VirtualGrid::CommitEdit() {
    auto* editor =
        state() == EditingState ? qobject_cast<QLineEdit*>(indexWidget(currentIndex())) : nullptr;
    if (!editor) {
        return true;
    }
    if (!editor->hasAcceptableInput()) {
        if (const QValidator* validator = editor->validator()) {
            QString text = editor->text();
            // The validator may repair the text, but it need not succeed, hence the second check
            // below.
            validator->fixup(text);
            editor->setText(text);
        }
        if (!editor->hasAcceptableInput()) {
            return false;
        }
    }
    // The commit has to come before the close, while the editor still holds the text; it reaches
    // the owner through the model's setData. NoHint keeps the view from moving on to another cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool VirtualGrid::SetFocusedCell(int column, int row) {
    // Fixed columns and cells outside the table are refused, and the current cell stays as it was.
    if (column < m_fixedColumns || column >= ColumnCount() || row < 0 || row >= RowCount()) {
        return false;
    }
    setCurrentIndex(m_model->index(row, column));
    return true;
}

void VirtualGrid::SetScrollPos(int row) {
    // The scroll bar limits the value to its range, so a row too far down scrolls to the end.
    verticalScrollBar()->setValue(row);
}

int VirtualGrid::ScrollPos() const {
    return verticalScrollBar()->value();
}

void VirtualGrid::ScrollLines(int lines) {
    const QAbstractSlider::SliderAction action =
        lines > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
    // The sign picks the direction and the size the number of steps: -3 is three single steps up,
    // and 0 does nothing.
    for (int i = 0; i < std::abs(lines); ++i) {
        verticalScrollBar()->triggerAction(action);
    }
}

void VirtualGrid::RefreshRows(int firstRow, int lastRow) {
    m_model->NotifyRowsChanged(firstRow, lastRow);
}

void VirtualGrid::RefreshAll() {
    // With no rows the range is 0 to -1, which the model ignores.
    m_model->NotifyRowsChanged(0, RowCount() - 1);
}

int VirtualGrid::FixedWidth() const {
    int width = 0;
    for (int c = 0; c < m_fixedColumns && c < ColumnCount(); ++c) {
        width += columnWidth(c);
    }
    return width;
}

int VirtualGrid::VisibleRowCount() const {
    // Counts whole rows: a viewport of 310 pixels with rows of 20 gives 15. The outer minimum
    // makes the page keys move at least one row; the inner one prevents a division by zero.
    return std::max(1, viewport()->height() / std::max(1, RowHeight()));
}

void VirtualGrid::UpdateFixedView() {
    const int width = FixedWidth();
    m_fixedView->setVisible(width > 0);
    if (width == 0) {
        return;
    }
    const int headerHeight = horizontalHeader()->height();
    // The overlay's header must be as high as the grid's, or its first row would start at a
    // different height.
    m_fixedHeader->setFixedHeight(headerHeight);
    // Over the first columns: at the viewport's left edge, or its right edge when the columns run
    // from the right.
    const int x = isRightToLeft() ? viewport()->geometry().right() + 1 - width : frameWidth();
    // The height covers header and viewport, so the overlay ends above the horizontal scroll bar.
    // From the right, a viewport spanning x 1 to 300 and a width of 80 give 300 + 1 - 80 = 221,
    // which covers 221 to 300.
    m_fixedView->setGeometry(x, frameWidth(), width, viewport()->height() + headerHeight);
    // The overlay's scroll range can change with its height, so the position is copied again after
    // the geometry is set.
    m_fixedView->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

QModelIndex VirtualGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = RowCount();
    const int columns = ColumnCount();
    // Without rows or scrolling columns no cell can take the focus, and the clamps below would
    // have an upper bound under the lower one.
    if (rows == 0 || columns <= m_fixedColumns) {
        return {};
    }
    int row = FocusedRow();
    int column = FocusedColumn();
    const bool control = modifiers & Qt::ControlModifier;
    // Left and right are the screen's: the columns run from the right under a right-to-left
    // direction.
    if (isRightToLeft() && (action == MoveLeft || action == MoveRight)) {
        action = action == MoveLeft ? MoveRight : MoveLeft;
    }
    switch (action) {
        case MoveUp:
            --row;
            break;
        case MoveDown:
            ++row;
            break;
        case MoveLeft:
            --column;
            break;
        case MoveRight:
            ++column;
            break;
        case MovePageUp:
            row -= VisibleRowCount();
            break;
        case MovePageDown:
            row += VisibleRowCount();
            break;
        case MoveHome:
            column = m_fixedColumns;
            row = control ? 0 : row;
            break;
        case MoveEnd:
            column = columns - 1;
            row = control ? rows - 1 : row;
            break;
        case MoveNext:
            // Stepping past the last column continues in the next row, behind the fixed columns.
            // With 4 columns, one of them fixed, column 3 of row 5 leads to column 1 of row 6.
            if (++column >= columns) {
                column = m_fixedColumns;
                ++row;
            }
            break;
        case MovePrevious:
            if (--column < m_fixedColumns) {
                column = columns - 1;
                --row;
            }
            break;
    }
    row = std::clamp(row, 0, rows - 1);
    // With no current cell the start is column 0, which may be fixed; the lower bound moves it to
    // the first column that can hold the focus.
    column = std::clamp(column, m_fixedColumns, columns - 1);
    return m_model->index(row, column);
}

void VirtualGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (state() != EditingState && text.size() == 1 && text[0].unicode() >= 0x20 &&
        !IsControlCharacter(text[0]) && !modified) {
        // A printable character opens the editor with that character; nothing else types.
        if (IsEditingEnabled() && text[0].unicode() <= 0xFF) {
            // Without a cell that can be edited, the key is consumed and nothing opens.
            if (!currentIndex().isValid() || currentIndex().column() < m_fixedColumns) {
                event->accept();
                return;
            }
            // The flag is set just while edit opens the editor and forwards the key to it, so the
            // typed character becomes the whole text. It must be cleared afterwards, or F2 and a
            // double click would open an empty editor too.
            m_delegate->SetStartEmpty(true);
            edit(currentIndex(), AnyKeyPressed, event);
            m_delegate->SetStartEmpty(false);
        }
        // The character is consumed even if no editor opened, for example when editing is off or
        // the code is above 0xFF: 0xE9 opens one, 0x3A9 does not.
        event->accept();
        return;
    }
    // Other keys navigate; none of them opens the editor by typing.
    const EditTriggers triggers = editTriggers();
    // The base class would open an editor for any key while this trigger is set, so it is taken
    // out during the call and put back after it. F2 has its own trigger and still works.
    setEditTriggers(triggers & ~AnyKeyPressed);
    QTableView::keyPressEvent(event);
    setEditTriggers(triggers);
}

void VirtualGrid::focusInEvent(QFocusEvent* event) {
    // Gaining the focus does not pick a cell: the focused cell stays (0, 0) until one is chosen.
    const bool hadCurrent = currentIndex().isValid();
    // The base class may choose a current cell here, which is why the earlier state is read before
    // the call.
    QTableView::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    }
}

void VirtualGrid::wheelEvent(QWheelEvent* event) {
    const int step = WheelLineStep(event->angleDelta().y());
    // Events for which WheelLineStep gives no lines are left to the base class.
    if (step == 0) {
        QTableView::wheelEvent(event);
        return;
    }
    ScrollLines(step);
    event->accept();
}

void VirtualGrid::resizeEvent(QResizeEvent* event) {
    // The base class goes first because the overlay is placed from the viewport's new geometry.
    QTableView::resizeEvent(event);
    UpdateFixedView();
}

void VirtualGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The fixed columns change sides with the direction, so the overlay has to move.
    if (event->type() == QEvent::LayoutDirectionChange) {
        UpdateFixedView();
    }
}

void VirtualGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The redirect needs a column behind the fixed ones. Setting the new index calls this method
    // again, and that inner call reaches the base class, so the outer one returns without doing
    // so. With 2 fixed columns, a click on column 0 of row 7 focuses column 2 of row 7.
    if (current.isValid() && current.column() < m_fixedColumns && ColumnCount() > m_fixedColumns) {
        // A click on a fixed cell focuses the first cell of its row that can hold the focus.
        setCurrentIndex(m_model->index(current.row(), m_fixedColumns));
        return;
    }
    QTableView::currentChanged(current, previous);
}

void VirtualGrid::keyboardSearch(const QString&) {
    // Typing never jumps around the table.
}

void VirtualGrid::updateGeometries() {
    QTableView::updateGeometries();
    UpdateFixedView();
}

bool VirtualGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_fixedView->viewport() && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        // Consuming the event keeps the overlay from scrolling a second time by itself.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void VirtualGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) {
        return;
    }
    if (index.column() < m_fixedColumns) {
        // Fixed cells are always in view sideways; only the row may need scrolling.
        QTableView::scrollTo(
            m_model->index(index.row(), std::min(m_fixedColumns, ColumnCount() - 1)), hint);
        return;
    }
    QTableView::scrollTo(index, hint);
    const QRect cell = visualRect(index);
    // The base class counts the area under the overlay as visible, so the covered part is worked
    // out after its scroll. With fixed columns 80 wide and a cell whose left edge is at 50, 30
    // pixels are covered and the view scrolls back by 30. From the right, in a viewport of 300, a
    // cell ending at 239 gives 240 - 220 = 20.
    const int hidden = isRightToLeft() ? cell.right() + 1 - (viewport()->width() - FixedWidth())
                                       : FixedWidth() - cell.left();
    if (hidden > 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
    }
}
