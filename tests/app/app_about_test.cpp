// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box, reached from the main window's context menu and from F1.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "tests/support/gui_wait.h"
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

}  // namespace
