// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed layout of a container's children on real widgets, offscreen: mirrored under a
// right-to-left direction, following the container's edges, and fitting texts longer than the
// place they were given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "ui/edge_anchored_layout.h"

namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 160;

// A row of a label and an edit, a chooser that ends where the container does, a row of two
// buttons and a table below that follows the right and bottom edges.
class EdgeLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        container = std::make_unique<QWidget>();
        container->resize(WIDTH, HEIGHT);
        label = new QLabel(QStringLiteral("Name:"), container.get());
        label->setGeometry(10, 10, 40, 16);
        edit = new QLineEdit(container.get());
        edit->setGeometry(120, 10, 150, 16);
        chooser = new QLineEdit(container.get());
        chooser->setGeometry(280, 10, 110, 16);
        go = new QPushButton(QStringLiteral("Go"), container.get());
        go->setGeometry(10, 40, 60, 22);
        stop = new QPushButton(QStringLiteral("Stop"), container.get());
        stop->setGeometry(80, 40, 60, 22);
        table = new QWidget(container.get());
        table->setGeometry(10, 70, 380, 80);
        layout = new EdgeAnchoredLayout(container.get());
        layout->FollowEdges(chooser, EdgeAnchoredLayout::Follow::Right);
        layout->FollowEdges(table, EdgeAnchoredLayout::Follow::RightAndBottom);
        container->show();
        QApplication::processEvents();
    }

    void SetDirection(Qt::LayoutDirection direction) {
        container->setLayoutDirection(direction);
        QApplication::processEvents();
    }

    // A text change reaches the layout as the window's would: by the events it posts.
    template <typename Control>
    void SetText(Control* control, const QString& text) {
        control->setText(text);
        QApplication::processEvents();
    }

    // The rectangle as shown: left to right, or measured from the right edge.
    QRect Shown(const QRect& rect, Qt::LayoutDirection direction) const {
        if (direction == Qt::LeftToRight) {
            return rect;
        }
        return QRect(container->width() - rect.left() - rect.width(), rect.top(), rect.width(),
                     rect.height());
    }

    std::unique_ptr<QWidget> container;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QLineEdit* chooser = nullptr;
    QPushButton* go = nullptr;
    QPushButton* stop = nullptr;
    QWidget* table = nullptr;
    EdgeAnchoredLayout* layout = nullptr;
};

TEST_F(EdgeLayoutTest, RightToLeftShowsTheMirrorImageInEverySize) {
    struct Case {
        QSize size;
        QRect chooser;  // left to right; the others keep their rectangles
        QRect table;
    };
    const Case cases[] = {
        {{WIDTH, HEIGHT}, {280, 10, 110, 16}, {10, 70, 380, 80}},
        {{520, 200}, {280, 10, 230, 16}, {10, 70, 500, 120}},
        {{WIDTH, HEIGHT}, {280, 10, 110, 16}, {10, 70, 380, 80}},
    };
    for (const Case& c : cases) {
        container->resize(c.size);
        QApplication::processEvents();
        const std::pair<QWidget*, QRect> expected[] = {
            {label, {10, 10, 40, 16}}, {edit, {120, 10, 150, 16}}, {chooser, c.chooser},
            {go, {10, 40, 60, 22}},    {stop, {80, 40, 60, 22}},   {table, c.table},
        };
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
            SetDirection(direction);
            for (const auto& [control, rect] : expected) {
                EXPECT_EQ(control->geometry(), Shown(rect, direction))
                    << c.size.width() << " " << direction << " " << rect.left();
                EXPECT_EQ(layout->LogicalGeometry(control), rect);
            }
        }
    }
    // Under a right-to-left direction the label stands right of its edit, the first button is
    // the rightmost, the chooser ends at the left edge.
    SetDirection(Qt::RightToLeft);
    EXPECT_GT(label->geometry().left(), edit->geometry().right());
    EXPECT_GT(go->geometry().left(), stop->geometry().right());
    EXPECT_EQ(chooser->geometry().left(), 10);
    EXPECT_EQ(container->width() - (label->geometry().right() + 1), 10);
}

TEST_F(EdgeLayoutTest, AControlTheOwnerPlacesAnewKeepsThatPlaceMirrored) {
    edit->setGeometry(150, 12, 100, 16);
    container->resize(480, HEIGHT);
    QApplication::processEvents();
    EXPECT_EQ(edit->geometry(), QRect(150, 12, 100, 16));
    SetDirection(Qt::RightToLeft);
    EXPECT_EQ(edit->geometry(), QRect(480 - 250, 12, 100, 16));
    layout->Place(edit, QRect(130, 10, 120, 16));
    EXPECT_EQ(edit->geometry(), QRect(480 - 250, 10, 120, 16));
    EXPECT_EQ(layout->LogicalGeometry(edit), QRect(130, 10, 120, 16));
}

// A label's longer text, left to right and right to left: widened into the free space up to the
// edit where that holds it, else elided with the whole text in its tool tip; back to its place
// and its text when a short text comes again.
TEST_F(EdgeLayoutTest, ALongerLabelWidensIntoFreeSpaceOrIsElidedWithATooltip) {
    const QString fits = QStringLiteral("Company name:");
    const QString tooLong =
        QStringLiteral("A company name far longer than the room left before the edit");
    ASSERT_GT(label->fontMetrics().horizontalAdvance(fits), 40);
    ASSERT_LT(label->fontMetrics().horizontalAdvance(fits), 106);
    ASSERT_GT(label->fontMetrics().horizontalAdvance(tooLong), 106);
    label->setToolTip(QStringLiteral("own tip"));
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SetDirection(direction);
        SCOPED_TRACE(direction);

        SetText(label, fits);
        const QRect held = layout->LogicalGeometry(label);
        EXPECT_EQ(label->text(), fits);
        EXPECT_EQ(label->toolTip(), QStringLiteral("own tip"));
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(fits));
        EXPECT_GT(label->width(), 40);
        // It grows where its text runs to: its leading edge stays.
        EXPECT_EQ(label->geometry(), Shown(QRect(10, 10, label->width(), 16), direction));
        EXPECT_EQ(held, QRect(10, 10, 40, 16));

        SetText(label, tooLong);
        EXPECT_NE(label->text(), tooLong);
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        EXPECT_TRUE(tooLong.startsWith(label->text().chopped(1)));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_EQ(label->toolTip(), tooLong);
        // As wide as the room before the edit allows, never over it.
        EXPECT_EQ(label->geometry(), Shown(QRect(10, 10, 106, 16), direction));
        EXPECT_FALSE(label->geometry().intersects(edit->geometry()));

        SetText(label, QStringLiteral("Name:"));
        EXPECT_EQ(label->text(), QStringLiteral("Name:"));
        EXPECT_EQ(label->toolTip(), QStringLiteral("own tip"));
        EXPECT_EQ(label->geometry(), Shown(QRect(10, 10, 40, 16), direction));
    }
}

TEST_F(EdgeLayoutTest, ALongerButtonTextWidensUpToItsNeighbourOrIsElided) {
    const QString longer = QStringLiteral("Stop the running upload now");
    const QString crowded = QStringLiteral("Go and upload every reading");
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SetDirection(direction);
        SCOPED_TRACE(direction);

        // Stop has the rest of its row to the container's edge.
        SetText(stop, longer);
        EXPECT_EQ(stop->text(), longer);
        EXPECT_GT(stop->width(), 60);
        EXPECT_LE(stop->width(), WIDTH - 80);
        EXPECT_GE(stop->width(), stop->fontMetrics().horizontalAdvance(longer));
        EXPECT_EQ(stop->geometry(), Shown(QRect(80, 40, stop->width(), 22), direction));

        // Go stops short of Stop: elided, the whole text in its tool tip.
        SetText(go, crowded);
        EXPECT_TRUE(go->text().endsWith(QChar(0x2026))) << go->text().toStdString();
        EXPECT_EQ(go->toolTip(), crowded);
        EXPECT_EQ(go->geometry(), Shown(QRect(10, 40, 66, 22), direction));
        EXPECT_FALSE(go->geometry().intersects(stop->geometry()));

        SetText(go, QStringLiteral("Go"));
        SetText(stop, QStringLiteral("Stop"));
        EXPECT_EQ(go->toolTip(), QString());
        EXPECT_EQ(go->geometry(), Shown(QRect(10, 40, 60, 22), direction));
        EXPECT_EQ(stop->geometry(), Shown(QRect(80, 40, 60, 22), direction));
    }
}

}  // namespace
