// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the main window places the tab control and the pages as it is shown, maximized, restored,
// minimized and dragged.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "app/page_tabs.h"
#include "grid/virtual_grid.h"
#include "page/meter_page.h"
#include "power/power_page.h"
#include "tests/support/gui_wait.h"
#include "threshold/threshold_page.h"
#include "ui/control_id.h"

namespace {

class LayoutTest : public testing::Test {
  protected:
    void SetUp() override {
        m_window = std::make_unique<MainWindow>();
        m_tabsAtStart = m_window->Tabs()->geometry();
    }

    void ShowInState(Qt::WindowState state) {
        m_window->setWindowState(state);
        m_window->show();
        SpinEvents(100);
    }

    void ExpectPages(const QRect& rect) {
        EXPECT_EQ(m_window->PageOf<ThresholdPage>()->geometry(), rect);
        EXPECT_EQ(m_window->PageOf<PowerPage>()->geometry(), rect);
    }

    // The tab control keeps its distances to the window's left, top, right and bottom edges.
    void ExpectTabsFollowWindow() {
        const QRect tabs = m_window->Tabs()->geometry();
        const QSize start = m_window->NormalSize();
        EXPECT_EQ(tabs.topLeft(), m_tabsAtStart.topLeft());
        EXPECT_EQ(m_window->width() - tabs.right(), start.width() - m_tabsAtStart.right());
        EXPECT_EQ(m_window->height() - tabs.bottom(), start.height() - m_tabsAtStart.bottom());
    }

    std::unique_ptr<MainWindow> m_window;
    QRect m_tabsAtStart;
};

TEST_F(LayoutTest, PagesStartInTheTabControlsDisplayArea) {
    const QSize client = m_window->Tabs()->size();
    const QRect expected(3, 22, client.width() - 5 - 3, client.height() + 5 - 22);
    ExpectPages(expected);
    // Being shown is no size change: the pages stay where the initialisation put them.
    m_window->show();
    SpinEvents(50);
    ExpectPages(expected);
}

TEST_F(LayoutTest, MaximizeAndRestoreGiveThePagesTheirFixedRectangles) {
    ShowInState(Qt::WindowNoState);
    // Whatever the pages had before, the window state decides.
    m_window->PageOf<ThresholdPage>()->setGeometry(10, 40, 100, 100);
    m_window->PageOf<PowerPage>()->setGeometry(20, 50, 90, 90);

    struct Step {
        Qt::WindowState state;
        QRect pages;
    };
    const Step steps[] = {
        {Qt::WindowMaximized, QRect(3, 22, 1404, 673)},
        {Qt::WindowNoState, QRect(3, 22, 722, 411)},
        {Qt::WindowMaximized, QRect(3, 22, 1404, 673)},
        {Qt::WindowNoState, QRect(3, 22, 722, 411)},
    };
    QWidget* header[] = {m_window->findChild<QWidget*>(QStringLiteral("headerGroup")),
                         FindControl(m_window.get(), WindowControl::CompanyEdit),
                         FindControl(m_window.get(), WindowControl::NoteLabel)};
    QRect headerAtStart[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(header[i], nullptr);
        headerAtStart[i] = header[i]->geometry();
    }
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        m_window->setWindowState(step.state);
        SpinEvents(100);
        ASSERT_EQ(m_window->windowState(), step.state);
        ExpectPages(step.pages);
        ExpectTabsFollowWindow();
        // The header block keeps its place at every size.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(header[i]->geometry(), headerAtStart[i]);
        }
    }
    EXPECT_EQ(m_window->size(), m_window->NormalSize());
    EXPECT_EQ(m_window->Tabs()->geometry(), m_tabsAtStart);
}

TEST_F(LayoutTest, MaximizedWindowIsLargerAndItsTabControlFollows) {
    ShowInState(Qt::WindowMaximized);
    EXPECT_NE(m_window->size(), m_window->NormalSize());
    ExpectTabsFollowWindow();
    ExpectPages(QRect(3, 22, 1404, 673));
}

// Whatever room the window gives its pages, no control of a page runs past the page's right edge
// (where it would be cut off, a chooser without its arrow), and the chooser and the tables end
// where the grid does.
TEST_F(LayoutTest, EveryControlOfAPageEndsInsideThePage) {
    for (const Qt::WindowState state : {Qt::WindowNoState, Qt::WindowMaximized}) {
        SCOPED_TRACE(state);
        ShowInState(state);
        for (int tab = 0; tab < m_window->Tabs()->count(); ++tab) {
            m_window->SelectTab(tab);
            SpinEvents(20);
            const MeterPage* page = m_window->Page(tab);
            ASSERT_NE(page, nullptr);
            SCOPED_TRACE(page->objectName().toStdString());
            const int gridRight = page->Grid()->geometry().right();
            for (const QWidget* control :
                 page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisible() || control->objectName().isEmpty()) {
                    continue;
                }
                SCOPED_TRACE(control->objectName().toStdString());
                if (const auto* label = qobject_cast<const QLabel*>(control)) {
                    // A line of text may run past the page when what shows of it is elided
                    // to fit: its text is measured, not its box.
                    const int room = page->width() - label->geometry().left();
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room)
                        << label->text().toStdString();
                    continue;
                }
                EXPECT_LE(control->geometry().right(), page->width() - 1);
                if (qobject_cast<const QComboBox*>(control) ||
                    qobject_cast<const QTableWidget*>(control)) {
                    EXPECT_EQ(control->geometry().right(), gridRight);
                }
            }
        }
    }
}

TEST_F(LayoutTest, MinimizingLeavesThePagesAlone) {
    ShowInState(Qt::WindowNoState);
    const QRect odd(5, 30, 200, 150);
    m_window->PageOf<ThresholdPage>()->setGeometry(odd);
    m_window->PageOf<PowerPage>()->setGeometry(odd);
    m_window->setWindowState(Qt::WindowMinimized);
    SpinEvents(100);
    ExpectPages(odd);
}

TEST_F(LayoutTest, BorderCannotBeDraggedToAnotherSize) {
    ShowInState(Qt::WindowNoState);
    const QSize normal = m_window->NormalSize();
    EXPECT_EQ(m_window->minimumSize(), normal);
    for (const QSize& dragged : {normal + QSize(80, 40), normal - QSize(80, 40)}) {
        SCOPED_TRACE(dragged.width());
        m_window->resize(dragged);
        SpinEvents(100);
        EXPECT_EQ(m_window->size(), normal);
        EXPECT_EQ(m_window->Tabs()->geometry(), m_tabsAtStart);
    }
}

}  // namespace
