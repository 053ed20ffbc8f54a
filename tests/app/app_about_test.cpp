// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box, reached from the main window's context menu and from F1.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <memory>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "grid/virtual_grid.h"
#include "power/power_page.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "threshold/threshold_page.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/group_frame.h"

namespace {

struct AboutSeen {
    bool shown = false;
    QString caption;
    QString text;
    QSize size;
    bool hasIcon = false;
};

// Records the About box once it is up and closes it with its OK button.
void CheckAboutAndPressOk(AboutSeen* seen) {
    WhenShown(ModalOfType<AboutBox>(), [seen](QWidget* about) {
        seen->shown = true;
        seen->caption = about->windowTitle();
        if (auto* text = about->findChild<QLabel*>(QStringLiteral("aboutText"))) {
            seen->text = text->text();
        }
        auto* icon = about->findChild<QLabel*>(QStringLiteral("aboutIcon"));
        seen->hasIcon = icon != nullptr && !icon->pixmap().isNull();
        seen->size = about->size();
        auto* ok = FindControl<QPushButton>(about, WindowControl::AboutOk);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

void ExpectAboutBox(const AboutSeen& seen) {
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, QStringLiteral("About Lumaro"));
    EXPECT_EQ(seen.text, QStringLiteral("Lumaro Version 1.0"));
    EXPECT_TRUE(seen.hasIcon);
    const DialogUnits units(MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8));
    EXPECT_EQ(seen.size, units.Map(0, 0, 235, 55).size());
}

class AboutTest : public testing::Test {
  protected:
    void SetUp() override {
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Right-clicks target at pos as the window system would report it.
    static void RightClick(QWidget* target, QPoint pos) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<MainWindow> m_window;
};

TEST_F(AboutTest, ContextMenuOffersAboutOnGreyAreaAndHeader) {
    struct Target {
        const char* where;
        QWidget* widget;
        QPoint pos;
    };
    auto* group = m_window->findChild<GroupFrame*>();
    ASSERT_NE(group, nullptr);
    const Target targets[] = {
        {"window", m_window.get(), QPoint(2, 2)},
        {"header group", group, QPoint(group->width() - 4, group->height() - 6)},
        {"label", FindControl(m_window.get(), WindowControl::UserLabel), QPoint(2, 2)},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.where);
        QStringList items;
        bool menuShown = false;
        WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [&](QWidget* menu) {
                      menuShown = true;
                      for (QAction* action : menu->actions()) {
                          items << action->text();
                      }
                      QTest::keyClick(menu, Qt::Key_Escape);
                  });
        RightClick(target.widget, target.pos);
        SpinEvents(30);
        EXPECT_TRUE(menuShown);
        // Open, the shown page's own actions, About last; separators between them.
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(items.first(), QStringLiteral("&Open..."));
        EXPECT_TRUE(items.contains(QStringLiteral("S&top")));
        EXPECT_EQ(items.last(), QStringLiteral("&About Lumaro..."));
    }
}

TEST_F(AboutTest, ChoosingTheMenuItemOpensTheAboutBox) {
    AboutSeen seen;
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [](QWidget* menu) { QTest::keyClick(menu, Qt::Key_A); });
    CheckAboutAndPressOk(&seen);
    RightClick(m_window.get(), QPoint(4, 4));
    ExpectAboutBox(seen);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutTest, F1OpensTheAboutBoxFromAnywhereInTheWindow) {
    for (const WindowControl id : {WindowControl::CompanyEdit, WindowControl::NoteEdit}) {
        SCOPED_TRACE(static_cast<int>(id));
        // The offscreen platform has no window manager to hand the focus back after a dialog.
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        QWidget* edit = FindControl(m_window.get(), id);
        edit->setFocus();
        AboutSeen seen;
        CheckAboutAndPressOk(&seen);
        QTest::keyClick(edit, Qt::Key_F1);
        ExpectAboutBox(seen);
        EXPECT_TRUE(m_window->isVisible());
    }
}

// The right-click menu shows a shortcut only where it acts, with the keyboard focus where it
// is: the threshold page's key filter holds F1 back, so About shows no F1 while the focus is on
// that page, and the page's own actions act only from its controls. Each shortcut shown is
// pressed and acts; each one left out is pressed and does nothing.
TEST_F(AboutTest, TheMenuShowsOnlyTheShortcutsThatAct) {
    QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
    auto* threshold = m_window->PageOf<ThresholdPage>();
    auto* power = m_window->PageOf<PowerPage>();
    ASSERT_TRUE(threshold && power);
    QWidget* company = FindControl(m_window.get(), WindowControl::CompanyEdit);
    struct Case {
        const char* name;
        MeterPage* page;
        QWidget* focus;
        bool aboutF1;
        bool setAll;  // Ctrl+Shift+S, on the threshold page only
    };
    const Case cases[] = {
        {"threshold grid", threshold, threshold->Grid(), false, true},
        {"power grid", power, power->Grid(), true, false},
        {"Company Name on the threshold page", threshold, company, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_window->SelectTab(m_window->TabOfFormat(&c.page->TableFormat()));
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        c.focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        QMap<QString, bool> shown;
        WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [&](QWidget* menu) {
                      for (QAction* action : menu->actions()) {
                          if (!action->shortcut().isEmpty()) {
                              shown[action->text()] = action->isShortcutVisibleInContextMenu();
                          }
                      }
                      QTest::keyClick(menu, Qt::Key_Escape);
                  });
        RightClick(c.page, QPoint(c.page->width() - 4, 4));
        ASSERT_TRUE(WaitFor([&] { return !shown.isEmpty(); }, 10000)) << "no menu came up";
        EXPECT_EQ(shown.value(QStringLiteral("&About Lumaro...")), c.aboutF1);
        EXPECT_TRUE(shown.value(QStringLiteral("&Open...")));
        if (c.page == threshold) {
            EXPECT_EQ(shown.value(QStringLiteral("Set all ten...")), c.setAll);
        }
        // The focus comes back to where it was once the window is active again (the offscreen
        // platform does not always hand the activation back when a popup closes).
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == c.focus; }, 5000));

        // F1 where the focus is: the About box comes up only where the menu said so.
        AboutSeen seen;
        if (c.aboutF1) {
            CheckAboutAndPressOk(&seen);
        }
        QTest::keyClick(c.focus, Qt::Key_F1);
        SpinEvents(30);
        EXPECT_EQ(seen.shown, c.aboutF1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (c.page == threshold) {
            QSignalSpy setAll(threshold->findChild<QAction*>(ThresholdPage::SET_ALL_ACTION),
                              &QAction::triggered);
            MessageAnswerer cancel({}, QMessageBox::Cancel);
            m_window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
            QTest::keyClick(c.focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_TRUE(WaitFor([&] { return !threshold->IsJobRunning(); }, 5000));
            EXPECT_EQ(setAll.count(), c.setAll ? 1 : 0);
        }
    }
}

}  // namespace
