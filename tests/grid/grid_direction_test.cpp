// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid laid out right to left: its columns run from the right, the fixed column stands once
// at the right edge, the header's spans, captions and hit testing follow, and the arrow keys move
// the way they point.
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "grid/grid_header.h"
#include "tests/grid/grid_fixture.h"

namespace {

class GridDirectionTest : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid->setLayoutDirection(Qt::RightToLeft);
        QApplication::processEvents();
    }

    // A column's place in the grid's own coordinates, as its header shows it.
    QRect ColumnInGrid(int column) const {
        const QHeaderView* header = grid->horizontalHeader();
        return QRect(header->mapTo(grid.get(), QPoint(header->sectionViewportPosition(column), 0)),
                     QSize(header->sectionSize(column), header->height()));
    }

    // Pixels of the top level that differ clearly from the header's face: a caption's letters.
    static int CaptionPixels(const QImage& image, const QRect& area) {
        const QColor face = QApplication::palette().color(QPalette::Button);
        int pixels = 0;
        const QRect inside = area & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                pixels += std::abs(pixel.value() - face.value()) > 60 ? 1 : 0;
            }
        }
        return pixels;
    }
};

TEST_F(GridDirectionTest, ColumnsRunFromTheRightWithTheFixedColumnOnceAtTheRightEdge) {
    const QRect viewport = grid->viewport()->geometry();
    QTableView* fixed = FixedView();
    ASSERT_NE(fixed, nullptr);
    ASSERT_TRUE(fixed->isVisible());
    // The scroll bar stands on the left, the viewport right of it.
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    EXPECT_LT(grid->verticalScrollBar()->geometry().right(), viewport.left());

    for (int sideways : {0, 1}) {
        SCOPED_TRACE(sideways);
        if (sideways) {
            ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0);
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            grid->SetScrollPos(37);
            QApplication::processEvents();
        } else {
            // Each column left of the one before it, the first at the right edge.
            EXPECT_EQ(ColumnInGrid(0).right(), viewport.right());
            for (int c = 1; c < 5; ++c) {
                EXPECT_EQ(ColumnInGrid(c).right() + 1, ColumnInGrid(c - 1).left()) << c;
            }
            // The fixed column lies exactly over the grid's own first column: shown once.
            EXPECT_EQ(fixed->geometry().left(), ColumnInGrid(0).left());
        }
        EXPECT_EQ(fixed->geometry().right(), viewport.right());
        EXPECT_EQ(fixed->width(), TEST_WIDTHS[0]);
        EXPECT_EQ(fixed->geometry().top(), grid->horizontalHeader()->geometry().top());
        const QPoint rightEdge(viewport.right() - 5, viewport.top() + 5);
        EXPECT_EQ(grid->childAt(rightEdge), fixed->viewport());
        const QPoint leftEdge(viewport.left() + 5, viewport.top() + 5);
        EXPECT_EQ(grid->childAt(leftEdge), grid->viewport());
        EXPECT_EQ(fixed->rowAt(0), grid->rowAt(0));
    }
    // Back at the first scrolling column, it comes out from under the fixed one.
    grid->SetFocusedCell(4, 37);
    QTest::keyClick(grid.get(), Qt::Key_Home);
    EXPECT_EQ(grid->FocusedColumn(), 1);
    EXPECT_LE(grid->visualRect(grid->model()->index(37, 1)).right(),
              grid->viewport()->width() - TEST_WIDTHS[0]);
}

TEST_F(GridDirectionTest, HeaderSpansTheirCaptionsAndHitTestingAreMirrored) {
    // Wide enough for every column.
    grid->resize(420, 240);
    QApplication::processEvents();
    GridHeader* header = grid->Header();
    ASSERT_GE(header->sectionViewportPosition(4), 0);
    const int level = header->LevelHeight();
    const QImage image = header->grab().toImage();
    ASSERT_FALSE(image.isNull());
    struct Expect {
        int first;
        int last;
        const char* caption;
    };
    const Expect spans[] = {{1, 2, "A"}, {3, 4, "B"}};
    int previousLeft = header->sectionViewportPosition(0);
    for (const Expect& e : spans) {
        SCOPED_TRACE(e.caption);
        const GridHeaderGroup* group = header->GroupOf(e.first);
        ASSERT_NE(group, nullptr);
        const QRect span = header->SpanRect(*group);
        // From the left edge of the group's last column to the right edge of its first.
        EXPECT_EQ(span.left(), header->sectionViewportPosition(e.last));
        EXPECT_EQ(span.right() + 1,
                  header->sectionViewportPosition(e.first) + header->sectionSize(e.first));
        EXPECT_EQ(span.height(), level);
        EXPECT_EQ(span.right() + 1, previousLeft);
        previousLeft = span.left();

        // Its caption is painted in the middle of the span.
        const QRect middle(span.center().x() - 6, 2, 13, level - 4);
        EXPECT_GT(CaptionPixels(image, middle), 3);

        // Each point of the span's top level hits the group; the leaf level hits none.
        for (int x : {span.left() + 1, span.center().x(), span.right() - 1}) {
            EXPECT_EQ(header->GroupAt(QPoint(x, level / 2)), group) << x;
            EXPECT_EQ(header->GroupAt(QPoint(x, level + level / 2)), nullptr) << x;
        }
    }
    // The number column's group is at the right edge.
    const QPoint right(header->viewport()->width() - 3, level / 2);
    ASSERT_NE(header->GroupAt(right), nullptr);
    EXPECT_EQ(header->GroupAt(right)->firstColumn, 0);
}

TEST_F(GridDirectionTest, ArrowKeysMoveTheWayTheyPoint) {
    ASSERT_TRUE(grid->SetFocusedCell(2, 3));
    const int start = grid->visualRect(grid->model()->index(3, 2)).center().x();
    QTest::keyClick(grid.get(), Qt::Key_Left);
    EXPECT_EQ(grid->FocusedColumn(), 3);
    EXPECT_LT(grid->visualRect(grid->model()->index(3, 3)).center().x(), start);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_EQ(grid->FocusedColumn(), 1);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_EQ(grid->FocusedColumn(), 1);
}

// A reading keeps its form in a mirrored grid: the cell's text reads as in a left-to-right grid
// whose column is aligned the other way (the same place on the screen), its sign in front, and
// the editor opened on it runs left to right at the same place.
TEST_F(GridDirectionTest, AReadingKeepsItsSignInFrontWhereTheCellShowsIt) {
    const QString reading = QStringLiteral("-10.70dBm");
    owner.texts[{1, 0}] = reading;
    TestGridOwner leftToRightOwner;
    leftToRightOwner.texts[{1, 0}] = reading;
    VirtualGrid leftToRight(TEST_GRID_ID, &leftToRightOwner);
    for (int c = 0; c < 5; ++c) {
        leftToRight.InsertColumn(
            QString(), TEST_WIDTHS[c],
            c == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    leftToRight.SetRowCount(TEST_ROWS);
    leftToRight.SetRowHeight(TEST_ROW_HEIGHT);
    leftToRight.resize(grid->size());
    leftToRight.show();
    grid->RefreshAll();
    QApplication::processEvents();

    // The cell's letters, cut to where they are painted (the cell's margins may differ by a
    // pixel with the direction).
    const auto cellImage = [](VirtualGrid& view) {
        const QRect cell = view.visualRect(view.model()->index(0, 1)).adjusted(2, 2, -2, -2);
        const QImage image = view.viewport()->grab(cell).toImage();
        const QRgb face = image.pixel(0, 0);
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != face) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        return image.copy(ink);
    };
    const QImage mirrored = cellImage(*grid);
    ASSERT_FALSE(mirrored.isNull());
    EXPECT_EQ(mirrored, cellImage(leftToRight));
    // Not an empty cell either: the reading is painted.
    leftToRightOwner.texts[{1, 0}] = QString();
    leftToRight.RefreshAll();
    QApplication::processEvents();
    EXPECT_NE(mirrored, cellImage(leftToRight));

    grid->SetEditingEnabled(true);
    ASSERT_TRUE(grid->SetFocusedCell(1, 0));
    QTest::keyClick(grid.get(), Qt::Key_F2);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), reading);
    EXPECT_EQ(editor->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
}

}  // namespace
