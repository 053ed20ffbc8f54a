// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The optical power page as it is laid out before any upload.
#include <QTest>
#include <QWheelEvent>

#include "grid/grid_header.h"
#include "tests/power/page_fixture.h"
#include "ui/dialog_units.h"

namespace {

// Checks the page as PageTest builds it, shown but with no upload run: control geometry in dialog
// units, hover icons, grid columns and cells, and the reaction to resizing and the wheel. The
// fixture makes a new page for each test, so nothing carries over between them. Input is sent with
// sendEvent, which returns after the widget has handled the event, so the result can be checked on
// the next line. SendWheel fills in the angle delta and leaves the pixel delta empty.
void SendWheel(QWidget* target, const QPoint& at, int deltaY) {
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}  // namespace

TEST_F(PageTest, ControlsSitAtTheirDialogUnitRectangles) {
    const DialogUnits units(MakeDialogFont("Arial", 9));
    EXPECT_EQ(page->size(), QSize(units.X(425), units.Y(215)));
    EXPECT_EQ(page->font().pixelSize(), 12);
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_TRUE(page->autoFillBackground());

    // Positions and sizes are in dialog units and go through units.Map before they are compared
    // with the pixel geometry.
    struct Expect {
        int id;
        const char* text;  // nullptr: no text to compare
        int x, y, width, height;
        bool visible;
    };
    // Hidden controls are listed too, because their geometry must be right before they are first
    // shown.
    const Expect controls[] = {
        {1003, nullptr, 0, 21, 425, 191, true}, {1005, "Upload", 0, 2, 45, 16, true},
        {1006, "Save", 70, 2, 45, 16, true},    {1007, "PrintPreview", 132, 2, 61, 16, true},
        {1008, "Print", 206, 2, 45, 16, true},  {1012, "Static", 374, 9, 19, 8, false},
        {1014, nullptr, 281, 3, 80, 14, false}, {1022, "", 262, 6, 153, 8, false},
    };
    for (const Expect& e : controls) {
        QWidget* control = Control<QWidget>(ControlId(e.id));
        // An ASSERT, since the lines below dereference the control.
        ASSERT_NE(control, nullptr) << e.id;
        EXPECT_EQ(control->geometry(), units.Map(e.x, e.y, e.width, e.height)) << e.id;
        EXPECT_EQ(control->isVisible(), e.visible) << e.id;
        if (!e.text) {
            continue;
        }
        // An entry with text that is not a push button is taken to be a label, so a control of
        // another type needs nullptr as its text.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), e.text);
            EXPECT_EQ(button->toolTip(), e.text);
            EXPECT_EQ(button->accessibleName(), e.text);
            EXPECT_TRUE(button->isEnabled());
        } else {
            EXPECT_EQ(qobject_cast<QLabel*>(control)->text(), e.text) << e.id;
        }
    }
    auto* status = Control<QLabel>(PowerControl::Status);
    EXPECT_FALSE(status->wordWrap());
    EXPECT_TRUE(status->alignment() & Qt::AlignLeft);
    EXPECT_NE(Control<QProgressBar>(PowerControl::Progress)->frameGeometry(), QRect());
}

TEST_F(PageTest, IconButtonsSwapTheirIconUnderTheMouse) {
    for (int id : {1005, 1006, 1007, 1008}) {
        auto* button = Control<QPushButton>(ControlId(id));
        QEvent away(QEvent::Leave);  // the pointer may rest over a button at the start
        QApplication::sendEvent(button, &away);
        // QIcon has no equality operator, so the icons are rendered to images and compared by
        // their pixels.
        const QImage resting = button->icon().pixmap(32, 32).toImage();
        EXPECT_EQ(button->icon().availableSizes().value(0), QSize(32, 32)) << id;
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), button->mapToGlobal(QPointF(3, 3)));
        QApplication::sendEvent(button, &enter);
        const QImage hover = button->icon().pixmap(32, 32).toImage();
        EXPECT_NE(resting, hover) << id;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        // Leaving must bring back the very image seen at rest, not merely one that differs from
        // the hover image.
        EXPECT_EQ(button->icon().pixmap(32, 32).toImage(), resting) << id;
    }
}

TEST_F(PageTest, GridHasThePowerColumnsAndHeader) {
    VirtualGrid* grid = Grid();
    const int widths[] = {50, 95, 95, 70, 95, 95, 95, 95};
    const char* leaves[] = {"No.", "REF", "Power", "CW/Burst", "REF", "Power", "REF", "Power"};
    const char* tops[] = {"", "1310nm", "1310nm", "1310nm", "1490nm", "1490nm", "1550nm", "1550nm"};
    ASSERT_EQ(grid->ColumnCount(), 8);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(grid->ColumnWidth(c), widths[c]) << c;
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), leaves[c]) << c;
        ASSERT_NE(grid->Header()->GroupOf(c), nullptr);
        EXPECT_EQ(grid->Header()->GroupOf(c)->caption, tops[c]) << c;
        // The mask strips the vertical bits, so a vertical alignment flag does not affect the
        // comparison.
        EXPECT_EQ(grid->model()->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignLeft);
    }
    // The grid has its full 900 rows from the start; an upload fills them in rather than adding
    // them.
    EXPECT_EQ(grid->RowCount(), 900);
    EXPECT_EQ(grid->RowHeight(), 26);
    EXPECT_EQ(grid->FixedColumnCount(), 1);
    EXPECT_EQ(grid->gridStyle(), Qt::DotLine);
    EXPECT_FALSE(grid->IsEditingEnabled());
    EXPECT_EQ(grid->FocusedColumn(), 0);
    EXPECT_EQ(grid->FocusedRow(), 0);
}

TEST_F(PageTest, BeforeAnUploadOnlyTheNumbersShow) {
    VirtualGrid* grid = Grid();
    for (int row = 0; row < 900; ++row) {
        // Rows count from 0 but the number shown counts from 1, so row 899 shows "900". ASSERT
        // stops at the first wrong cell instead of reporting thousands.
        ASSERT_EQ(grid->CellText(0, row), QString::number(row + 1)) << row;
        for (int column = 1; column < 8; ++column) {
            ASSERT_EQ(grid->CellText(column, row), "") << column << "," << row;
        }
    }
    // Column 8 is one past the last and row -1 one before the first; both must give empty text.
    EXPECT_EQ(grid->CellText(8, 3), "");
    EXPECT_EQ(grid->CellText(0, -1), "");
    EXPECT_EQ(grid->model()->index(899, 0).data().toString(), "900");
}

TEST_F(PageTest, ResizingKeepsTheGridsMarginsAndTheButtonsPlace) {
    const QRect before = Grid()->geometry();
    const QRect upload = Control<QWidget>(PowerControl::Upload)->geometry();
    const QRect progress = Control<QWidget>(PowerControl::Progress)->geometry();
    // Left plus width is used because QRect::right() is one less than that, which would make the
    // gap one pixel too wide.
    const int rightGap = page->width() - (before.left() + before.width());
    const int bottomGap = page->height() - (before.top() + before.height());
    // The sizes both grow and shrink, and each is checked against the gaps measured at the start,
    // so an error that builds up over several resizes shows.
    for (const QSize size : {QSize(900, 600), QSize(500, 300), QSize(1200, 420)}) {
        page->resize(size);
        QApplication::processEvents();
        const QRect after = Grid()->geometry();
        EXPECT_EQ(after.topLeft(), before.topLeft());
        EXPECT_EQ(after.width(), size.width() - rightGap - before.left());
        EXPECT_EQ(after.height(), size.height() - bottomGap - before.top());
        EXPECT_EQ(Control<QWidget>(PowerControl::Upload)->geometry(), upload);
        EXPECT_EQ(Control<QWidget>(PowerControl::Progress)->geometry(), progress);
    }
}

TEST_F(PageTest, EveryWheelMessageOnThePageMovesTheGridOneRow) {
    const QPoint onGrey(page->width() - 5, 5);  // beside the buttons, off the grid
    // The point must lie on no child widget; otherwise the test would not stand for a wheel turned
    // over the page itself.
    ASSERT_EQ(page->childAt(onGrey), nullptr);
    struct Case {
        int delta;
        int scroll;
    };
    // The order matters, as each scroll value is the position after all the cases so far. From 0,
    // -120 gives 1, -720 gives 2 although it is six notches, and -1 gives 3. Then 240 goes back to
    // 2, a delta of 0 leaves it there, and 120 gives 1. Only the sign of the delta counts.
    const Case cases[] = {{-120, 1}, {-720, 2}, {-1, 3}, {240, 2}, {0, 2}, {120, 1}};
    for (const Case& c : cases) {
        SendWheel(page.get(), onGrey, c.delta);
        EXPECT_EQ(Grid()->ScrollPos(), c.scroll) << c.delta;
    }
}
