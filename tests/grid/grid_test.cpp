// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid asks its owner for everything it shows; layout, header, focus and scrolling.
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <set>

#include "grid/grid_header.h"
#include "tests/grid/grid_fixture.h"

namespace {

// Checks the grid against an owner whose texts and backgrounds the tests change directly, reading
// the result back through the grid's calls, its model and its painted pixels. The owner also
// records which cells it was asked for, which shows what a repaint really needs. Focus, scrolling
// and the header are driven by simulated events on a grid too small for its content, and pending
// events are processed before geometry is read where layout may lag behind. The grid and its owner
// name a cell column first, while a model index takes the row first; the Cell helper does that
// swap.
QModelIndex Cell(VirtualGrid& grid, int column, int row) {
    return grid.model()->index(row, column);
}

// Fills in the angle delta and leaves the pixel delta empty, as a plain mouse wheel does; 120 is
// one notch, and a negative value turns towards the user. The position is the middle of the
// target.
void SendWheel(QWidget* target, int deltaY) {
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}  // namespace

TEST_F(GridTest, CellTextsComeFromTheOwnerOnEveryRequest) {
    owner.texts[{2, 7}] = "first";
    EXPECT_EQ(grid->CellText(2, 7), "first");
    EXPECT_EQ(Cell(*grid, 2, 7).data(Qt::DisplayRole).toString(), "first");

    // No refresh is called after this change, so a grid that kept the first text would fail below.
    owner.texts[{2, 7}] = "second";
    owner.texts[{0, 7}] = "8";
    EXPECT_EQ(grid->CellText(2, 7), "second");
    EXPECT_EQ(Cell(*grid, 2, 7).data(Qt::DisplayRole).toString(), "second");
    EXPECT_EQ(Cell(*grid, 0, 7).data(Qt::DisplayRole).toString(), "8");
    EXPECT_EQ(grid->CellText(3, 7), "");
}

TEST_F(GridTest, PaintingAsksOnlyForTheVisibleRows) {
    grid->SetScrollPos(100);
    QApplication::processEvents();
    // Drops the requests made while scrolling, so that what follows counts for the grab alone.
    owner.textRequests.clear();
    grid->grab();
    ASSERT_FALSE(owner.textRequests.empty());
    const int first = grid->rowAt(0);
    // The lowest pixel line of the viewport, so a row that is cut off at the bottom still counts
    // as visible.
    const int last = grid->rowAt(grid->viewport()->height() - 1);
    std::set<int> rows;
    for (const auto& [column, row] : owner.textRequests) {
        EXPECT_GE(row, first);
        EXPECT_LE(row, last);
        rows.insert(row);
    }
    // A set is sorted, so its first element is the topmost row asked for.
    EXPECT_EQ(*rows.begin(), 100);
    EXPECT_TRUE(rows.count(0) == 0);
    // The fixed column is painted and asked too.
    bool fixedAsked = false;
    for (const auto& request : owner.textRequests) {
        fixedAsked = fixedAsked || request.first == 0;
    }
    EXPECT_TRUE(fixedAsked);
}

TEST_F(GridTest, OwnerBackgroundIsPaintedWhereItGivesOne) {
    // The cell has no text, so the pixel at its centre shows the background and not a letter.
    owner.backgrounds[{1, 2}] = QColor(200, 30, 40);
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(Cell(*grid, 1, 2));
    EXPECT_EQ(image.pixelColor(cell.center()).rgb(), QColor(200, 30, 40).rgb());
    const QRect plain = grid->visualRect(Cell(*grid, 1, 3));
    EXPECT_NE(image.pixelColor(plain.center()).rgb(), QColor(200, 30, 40).rgb());
}

// The widths add up to 350 pixels in a grid 260 wide. They must stay as given and not shrink to
// fit; the rest is reached by scrolling.
TEST_F(GridTest, ColumnsKeepTheirPixelWidths) {
    ASSERT_EQ(grid->ColumnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid->ColumnWidth(c), TEST_WIDTHS[c]) << c;
        EXPECT_EQ(grid->horizontalHeader()->sectionSize(c), TEST_WIDTHS[c]) << c;
    }
    EXPECT_EQ(grid->RowCount(), TEST_ROWS);
    EXPECT_EQ(grid->RowHeight(), TEST_ROW_HEIGHT);
    // Qt's own rowHeight, asked for a row far below the visible ones: the height holds for rows
    // that were never shown.
    EXPECT_EQ(grid->rowHeight(150), TEST_ROW_HEIGHT);
    EXPECT_EQ(grid->gridStyle(), Qt::DotLine);
}

TEST_F(GridTest, HeaderHasTwoCentredLevelsWithSpans) {
    struct Expect {
        int column;
        const char* top;
        int first;
        int count;
        const char* leaf;
    };
    // A group starts where the one before it ends: the first takes column 0, "A" with two leaves
    // takes 1 and 2, and "B" therefore starts at 3.
    const Expect cases[] = {
        {0, "", 0, 1, "#"},   {1, "A", 1, 2, "a1"}, {2, "A", 1, 2, "a2"},
        {3, "B", 3, 2, "b1"}, {4, "B", 3, 2, "b2"},
    };
    GridHeader* header = grid->Header();
    for (const Expect& e : cases) {
        const GridHeaderGroup* group = header->GroupOf(e.column);
        ASSERT_NE(group, nullptr) << e.column;
        EXPECT_EQ(group->caption, e.top);
        EXPECT_EQ(group->firstColumn, e.first);
        EXPECT_EQ(group->columnCount, e.count);
        EXPECT_EQ(grid->model()->headerData(e.column, Qt::Horizontal).toString(), e.leaf);
        EXPECT_EQ(grid->model()
                      ->headerData(e.column, Qt::Horizontal, Qt::TextAlignmentRole)
                      .value<Qt::Alignment>(),
                  Qt::AlignCenter);
    }
    EXPECT_EQ(header->height(), 2 * header->LevelHeight());

    // Declared before the grid that is given its address, so it is destroyed after it.
    TestGridOwner other;
    VirtualGrid single(1, &other);
    single.InsertColumn("only", 50);
    // Without header sections there is one level. The grid is never shown, so the size hint is
    // asked and not the height, which layout would have to set first.
    EXPECT_EQ(single.Header()->sizeHint().height(), single.Header()->LevelHeight());
}

// A caption longer than its place (a translation, say) is painted elided, never cut mid-letter,
// and its tool tip holds it whole; a caption that fits has none.
TEST_F(GridTest, HeaderCaptionTooLongForItsPlaceIsElidedWithItsTooltip) {
    const QString longLeaf = QStringLiteral("a leaf caption far wider than its column");
    const QString longTop = QStringLiteral("a group caption far wider than its two columns");
    grid->SetHeaderSections({{"", {"#"}}, {longTop, {"a1", longLeaf}}, {"B", {"b1", "b2"}}});
    QApplication::processEvents();
    GridHeader* header = grid->Header();
    const int level = header->LevelHeight();
    // The middle of column 2: it starts at 40 + 80 = 120 and is 60 wide, so x2 is 150. In the same
    // way x1 is 40 + 40 = 80.
    const int x2 = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    const int x1 = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    struct Case {
        QPoint at;
        QString caption;
        bool elided;
    };
    const Case cases[] = {
        {{x2, level + level / 2}, longLeaf, true},
        {{x1, level / 2}, longTop, true},
        {{x1, level + level / 2}, QStringLiteral("a1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // The place a caption has to fit in: in the upper level the whole span of the group, 80 +
        // 60 = 140 pixels for columns 1 and 2, in the lower level the column alone.
        const QRect cell =
            c.at.y() < level
                ? header->SpanRect(*header->GroupOf(1))
                : QRect(header->sectionViewportPosition(header->logicalIndexAt(c.at)), level,
                        header->sectionSize(header->logicalIndexAt(c.at)), level);
        const QString shown = header->ShownCaption(cell, c.caption);
        EXPECT_EQ(shown != c.caption, c.elided);
        EXPECT_LT(header->fontMetrics().horizontalAdvance(shown), cell.width());
        if (c.elided) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            // Without the ellipsis, the rest must be the beginning of the caption, so the cut is
            // at its end and not in the middle.
            EXPECT_TRUE(c.caption.startsWith(shown.chopped(1)));
        }
        // Sent to the viewport, since that is where a scroll area such as the header gets its
        // mouse and help events.
        QHelpEvent help(QEvent::ToolTip, c.at, header->viewport()->mapToGlobal(c.at));
        QApplication::sendEvent(header->viewport(), &help);
        if (c.elided) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), c.caption);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        }
        // The tool tip may take a moment to go, hence the wait. One left over from this case would
        // spoil the next, which may expect none.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    }
}

TEST_F(GridTest, FocusStartsAtOriginAndFollowsTheKeyboard) {
    EXPECT_EQ(grid->FocusedColumn(), 0);
    EXPECT_EQ(grid->FocusedRow(), 0);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int column;
        int row;
    };
    // Each step starts where the one before it ended. Left and Home stop at column 1, because
    // column 0 is fixed, and a key that points past an edge leaves the focus where it is.
    const Step steps[] = {
        {Qt::Key_Right, {}, 1, 0},
        {Qt::Key_Right, {}, 2, 0},
        {Qt::Key_Down, {}, 2, 1},
        {Qt::Key_Down, {}, 2, 2},
        {Qt::Key_Left, {}, 1, 2},
        {Qt::Key_Left, {}, 1, 2},
        {Qt::Key_Home, {}, 1, 2},
        {Qt::Key_End, {}, 4, 2},
        {Qt::Key_Up, {}, 4, 1},
        {Qt::Key_Up, {}, 4, 0},
        {Qt::Key_Up, {}, 4, 0},
        {Qt::Key_Right, {}, 4, 0},
        {Qt::Key_End, Qt::ControlModifier, 4, TEST_ROWS - 1},
        {Qt::Key_Down, {}, 4, TEST_ROWS - 1},
        {Qt::Key_Home, Qt::ControlModifier, 1, 0},
    };
    for (const Step& s : steps) {
        QTest::keyClick(grid.get(), s.key, s.modifiers);
        EXPECT_EQ(grid->FocusedColumn(), s.column) << "key " << s.key;
        EXPECT_EQ(grid->FocusedRow(), s.row) << "key " << s.key;
    }
}

TEST_F(GridTest, FixedColumnNeverTakesFocusAndStaysInView) {
    // Refused with false.
    EXPECT_FALSE(grid->SetFocusedCell(0, 5));
    EXPECT_TRUE(grid->SetFocusedCell(3, 5));
    EXPECT_EQ(grid->FocusedColumn(), 3);

    // A click on a fixed cell focuses the first focusable cell of its row.
    QTableView* fixed = FixedView();
    ASSERT_NE(fixed, nullptr);
    const QRect cell = fixed->visualRect(fixed->model()->index(4, 0));
    QTest::mouseClick(fixed->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid->FocusedColumn(), 1);
    EXPECT_EQ(grid->FocusedRow(), 4);

    // Scrolled fully to the right, the fixed column still covers the left edge, row for row.
    QScrollBar* sideways = grid->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0);
    sideways->setValue(sideways->maximum());
    grid->SetScrollPos(37);
    QApplication::processEvents();
    // childAt takes the grid's own coordinates, so the point has to be mapped out of the viewport
    // first.
    const QPoint leftEdge = grid->viewport()->mapTo(grid.get(), QPoint(5, 5));
    EXPECT_EQ(grid->childAt(leftEdge), fixed->viewport());
    EXPECT_EQ(fixed->rowAt(0), 37);
    EXPECT_EQ(fixed->width(), TEST_WIDTHS[0]);
    for (int c = 1; c < 5; ++c) {
        EXPECT_TRUE(fixed->isColumnHidden(c));
    }

    // Moving left to the first scrolling column brings it out from under the fixed one.
    grid->SetFocusedCell(4, 37);
    QTest::keyClick(grid.get(), Qt::Key_Home);
    EXPECT_EQ(grid->FocusedColumn(), 1);
    // The fixed column covers the first 40 pixels of the viewport, so a cell that starts further
    // left would be partly hidden although Qt counts it as visible.
    EXPECT_GE(grid->visualRect(Cell(*grid, 1, 37)).left(), TEST_WIDTHS[0]);
}

TEST_F(GridTest, ScrollPositionIsTheFirstVisibleRow) {
    const int visible = grid->viewport()->height() / TEST_ROW_HEIGHT;
    ASSERT_GT(visible, 3);
    // The first row shown when the last one is just fully in view. A viewport 200 pixels high
    // holds 200 / 22 = 9 whole rows, which gives 200 - 9 = 191.
    const int lastFirst = TEST_ROWS - visible;
    struct Case {
        int set;
        int first;
    };
    const Case cases[] = {{0, 0}, {13, 13}, {26, 26}, {150, 150}, {lastFirst - 5, lastFirst - 5},
                          {0, 0}};
    for (const Case& c : cases) {
        grid->SetScrollPos(c.set);
        QApplication::processEvents();
        EXPECT_EQ(grid->ScrollPos(), c.first) << c.set;
        EXPECT_EQ(grid->rowAt(0), c.first) << c.set;
    }
    // Past the end the last row stays at the bottom.
    grid->SetScrollPos(TEST_ROWS + 50);
    QApplication::processEvents();
    EXPECT_LE(grid->ScrollPos(), lastFirst + 1);
    EXPECT_EQ(grid->rowAt(grid->viewport()->height() - 2), TEST_ROWS - 1);
}

TEST_F(GridTest, EveryWheelMessageMovesOneRow) {
    grid->SetScrollPos(50);
    struct Case {
        int delta;
        int first;
    };
    // The sign of the delta counts, not its size: -360 moves one row just as -120 and -15 do, and
    // 0 moves none. From row 50 the cases run 51, 52, 53, 52, 51, 51.
    const Case cases[] = {{-120, 51}, {-360, 52}, {-15, 53}, {120, 52}, {480, 51}, {0, 51}};
    // The wheel over the fixed column must scroll the whole grid too. Each target starts again
    // from row 50, as the run before it ends at 51.
    for (QWidget* target : {static_cast<QWidget*>(grid->viewport()), FixedView()->viewport()}) {
        grid->SetScrollPos(50);
        for (const Case& c : cases) {
            SendWheel(target, c.delta);
            EXPECT_EQ(grid->ScrollPos(), c.first) << c.delta;
        }
    }
    grid->SetScrollPos(0);
    // Scrolling up from the first row stays there.
    grid->ScrollLines(-1);
    EXPECT_EQ(grid->ScrollPos(), 0);
    grid->ScrollLines(3);
    EXPECT_EQ(grid->ScrollPos(), 3);
}

TEST_F(GridTest, RefreshAnnouncesOnlyTheChangedRows) {
    QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(grid->model(), &QAbstractItemModel::dataChanged);
    for (int row : {0, 1, 2, 117}) {
        owner.texts[{2, row}] = QString::number(row * 3);
        grid->RefreshRows(row, row);
    }
    // A reset would make the view drop its current cell and selection, so a refresh has to go
    // through dataChanged.
    EXPECT_EQ(resets.count(), 0);
    // One signal for each call; the neighbouring rows 0, 1 and 2 are not joined into one range.
    ASSERT_EQ(changes.count(), 4);
    const int expected[] = {0, 1, 2, 117};
    for (int i = 0; i < 4; ++i) {
        const auto topLeft = changes[i][0].value<QModelIndex>();
        const auto bottomRight = changes[i][1].value<QModelIndex>();
        EXPECT_EQ(topLeft.row(), expected[i]);
        EXPECT_EQ(bottomRight.row(), expected[i]);
        // The whole row is announced, columns 0 to 4, although just the text in column 2 is new.
        EXPECT_EQ(topLeft.column(), 0);
        EXPECT_EQ(bottomRight.column(), 4);
    }
    EXPECT_EQ(grid->CellText(2, 117), "351");
}
