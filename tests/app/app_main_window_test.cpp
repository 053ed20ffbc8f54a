// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window "Data Manager": its controls, look, tabs and keys, on the offscreen platform.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSizeGrip>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/lumaro_app.h"
#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "app/page_kind.h"
#include "app/page_tabs.h"
#include "grid/virtual_grid.h"
#include "power/power_page.h"
#include "tests/support/gui_wait.h"
#include "threshold/threshold_page.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/group_frame.h"

namespace {

// Checks the main window from outside, by reading its widgets and pixels and sending it key and
// mouse events. The fixture builds a new window for each of its tests and leaves it unshown, so a
// test that needs it visible calls show() or hands it to LumaroApp::Run. Expected places are kept
// in dialog units and turned into pixels by Pixels() before they are compared. Run blocks until
// the window closes, so the tests that use it queue their steps on a single-shot timer first, and
// those steps must end by closing the window.
struct ControlCase {
    int id;
    const char* className;
    // Must stay empty for a control that is neither a label nor an edit, because TextOf() returns
    // an empty string for those.
    const char* text;
    // Left, top, width and height in dialog units, so it can't be compared with a geometry() until
    // Pixels() has mapped it.
    QRect du;
};

// The window's controls, one by one: id, type, text and place in dialog units.
const ControlCase MAIN_CONTROLS[] = {
    {1019, "QLabel", "Company Name:", QRect(9, 20, 54, 8)},
    {1020, "QLabel", "User Name:", QRect(9, 40, 38, 8)},
    {1021, "QLabel", "Note:", QRect(9, 60, 19, 8)},
    {1016, "QLineEdit", "", QRect(71, 18, 400, 14)},
    {1017, "QLineEdit", "", QRect(71, 38, 400, 14)},
    {1018, "QLineEdit", "", QRect(71, 58, 400, 14)},
    {1000, "PageTabs", "", QRect(0, 81, 484, 262)},
};

// Takes its units from a font made here instead of the window's own, so a window that picked up
// the wrong font fails the comparison rather than shifting both sides alike.
QRect Pixels(const QRect& du) {
    const DialogUnits units(MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8));
    return units.Map(du.x(), du.y(), du.width(), du.height());
}

QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    return QString();
}

// The match is exact in all three channels with no tolerance, so a pixel touched by antialiased
// text or a frame line counts as not grey. Alpha is not looked at.
bool IsGrey(QRgb pixel) {
    return qRed(pixel) == LOOK_GREY && qGreen(pixel) == LOOK_GREY && qBlue(pixel) == LOOK_GREY;
}

class MainWindowTest : public testing::Test {
  protected:
    void SetUp() override { m_window = std::make_unique<MainWindow>(); }

    // The point is in the strip's own coordinates, so clicks at it must be sent to the strip and
    // not to the window or the tab control.
    QPoint TabCentre(int index) const {
        TabStrip* strip = m_window->Tabs()->tabBar();
        return strip->tabRect(index).center();
    }

    std::unique_ptr<MainWindow> m_window;
};

TEST_F(MainWindowTest, WindowHasCaptionButtonsAndItsNormalSize) {
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Data Manager"));
    const Qt::WindowFlags flags = m_window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(m_window->findChild<QSizeGrip*>(), nullptr);
    // size() leaves out the window frame, so this is the client area alone.
    EXPECT_EQ(m_window->size(), Pixels(QRect(0, 0, 485, 346)).size());
    EXPECT_FALSE(m_window->windowIcon().isNull());

    // The dialog font's units are those of an 8 point sans face at 96 dpi.
    const DialogUnits units(m_window->font());
    // One unit of slack on either side of 6 by 13 leaves room for small differences in font
    // metrics.
    EXPECT_GE(units.BaseX(), 5);
    EXPECT_LE(units.BaseX(), 7);
    EXPECT_GE(units.BaseY(), 12);
    EXPECT_LE(units.BaseY(), 14);
}

TEST_F(MainWindowTest, EveryControlHasItsIdTextAndPlace) {
    for (const ControlCase& c : MAIN_CONTROLS) {
        SCOPED_TRACE(c.id);
        QWidget* control = FindControl(m_window.get(), ControlId(c.id));
        ASSERT_NE(control, nullptr);
        // inherits() goes by the meta-object's class names and accepts subclasses, so a control
        // may be a specialised label or edit and still pass.
        EXPECT_TRUE(control->inherits(c.className)) << control->metaObject()->className();
        EXPECT_EQ(TextOf(control), QString::fromLatin1(c.text));
        const QRect expected = Pixels(c.du);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // A label may grow to the right to show all of its text, never into its edit.
            const QRect box = label->geometry();
            EXPECT_EQ(box.topLeft(), expected.topLeft());
            EXPECT_EQ(box.height(), expected.height());
            EXPECT_GE(box.width(), expected.width());
            EXPECT_GE(box.width(), label->fontMetrics().horizontalAdvance(label->text()));
            // The edits start at 71 units. The company label's nominal box ends at 9 + 54 = 63,
            // which leaves it 8 units to grow. right() is the last pixel column inside the box, so
            // a label may touch the edit but not overlap it.
            EXPECT_LT(box.right(), Pixels(QRect(71, 0, 1, 1)).x());
        } else {
            EXPECT_EQ(control->geometry(), expected);
        }
    }
    // Looks at the window's direct children alone, so a frame nested inside a page can't be taken
    // for the header's.
    auto* group = m_window->findChild<GroupFrame*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->title().isEmpty());
    // The frame spans 7 to 77 units down, around edits that run from 18 to 72, and ends 4 units
    // above the tab control at 81.
    EXPECT_EQ(group->geometry(), Pixels(QRect(5, 7, 474, 70)));
}

TEST_F(MainWindowTest, HeaderTextsStartEmptyAndFollowTyping) {
    const ReportHeader empty = m_window->Header();
    EXPECT_EQ(empty.companyName, "");
    EXPECT_EQ(empty.userName, "");
    EXPECT_EQ(empty.note, "");

    m_window->show();
    QTest::keyClicks(FindControl(m_window.get(), WindowControl::CompanyEdit),
                     QStringLiteral("Fibre & Co"));
    QTest::keyClicks(FindControl(m_window.get(), WindowControl::UserEdit),
                     QStringLiteral("A. Tester"));
    QTest::keyClicks(FindControl(m_window.get(), WindowControl::NoteEdit),
                     QStringLiteral("Span 7, OLT 2"));
    const ReportHeader typed = m_window->Header();
    EXPECT_EQ(typed.companyName, "Fibre & Co");
    EXPECT_EQ(typed.userName, "A. Tester");
    EXPECT_EQ(typed.note, "Span 7, OLT 2");

    // No length limit short of the toolkit's own, and the text scrolls within the edit.
    const QString longNote(500, QLatin1Char('x'));
    auto* note = FindControl<QLineEdit>(m_window.get(), WindowControl::NoteEdit);
    // keyClicks() inserts into what is already there, so the earlier note has to go first or the
    // comparison would see both texts.
    note->clear();
    QTest::keyClicks(note, longNote);
    EXPECT_EQ(m_window->Header().note, longNote.toStdString());
}

TEST_F(MainWindowTest, WindowIsGreyAndStaticTextsAreTransparent) {
    m_window->show();
    const QImage image = GrabImage(m_window.get());
    // Plain window area, between the header group and the tab control, and a strip of the tab
    // control to the right of its tabs.
    EXPECT_TRUE(IsGrey(image.pixel(2, 2)));
    // 79 units down lies between the header group's bottom at 77 and the tab control's top at 81.
    EXPECT_TRUE(IsGrey(image.pixel(image.width() / 2, Pixels(QRect(0, 79, 1, 1)).y())));
    const QRect tabs = FindControl(m_window.get(), WindowControl::Tabs)->geometry();
    EXPECT_TRUE(IsGrey(image.pixel(tabs.right() - 20, tabs.top() + 8)));
    EXPECT_EQ(m_window->Tabs()->backColour(), QColor(LOOK_GREY, LOOK_GREY, LOOK_GREY));

    for (const WindowControl id :
         {WindowControl::CompanyLabel, WindowControl::UserLabel, WindowControl::NoteLabel}) {
        SCOPED_TRACE(static_cast<int>(id));
        QWidget* label = FindControl(m_window.get(), id);
        EXPECT_FALSE(label->autoFillBackground());
        // Past the end of the text the label shows the window's grey, not a fill of its own;
        // the text itself is dark on it.
        const QRect box = label->geometry();
        EXPECT_TRUE(IsGrey(image.pixel(box.right(), box.bottom())));
        // Starts at white and keeps the darkest grey value found in the label's box. If no text
        // were painted, the result would stay at the background's level.
        int darkest = 255;
        for (int x = box.left(); x <= box.right(); ++x) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
        }
        EXPECT_LT(darkest, 60);
    }
}

TEST_F(MainWindowTest, TabsSwitchPagesByShowingAndHiding) {
    PageTabs* tabs = m_window->Tabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Threshold"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Optical Power"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Acceptance"));
    // A QPointer turns null when its page is deleted, so the later checks notice a switch that
    // destroys or rebuilds a page instead of hiding it.
    QPointer<ThresholdPage> threshold = m_window->PageOf<ThresholdPage>();
    QPointer<PowerPage> power = m_window->PageOf<PowerPage>();
    ASSERT_TRUE(threshold && power);
    EXPECT_EQ(threshold->parentWidget(), tabs);
    EXPECT_EQ(power->parentWidget(), tabs);

    m_window->show();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(threshold->isVisible());
    EXPECT_FALSE(power->isVisible());

    struct Step {
        int tab;
        bool thresholdShown;
    };
    // Tab 0 is current at the start, so every step is a real change of page.
    const Step steps[] = {{1, false}, {0, true}, {1, false}, {0, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        TabStrip* strip = tabs->tabBar();
        // The address picks out the last step. Left moves from tab 1 to tab 0 there, which relies
        // on the step before having ended on tab 1.
        if (&step == &steps[3]) {
            // By keyboard, as well as by mouse.
            strip->setFocus();
            QTest::keyClick(strip, Qt::Key_Left);
        } else {
            QTest::mouseClick(strip, Qt::LeftButton, {}, TabCentre(step.tab));
        }
        EXPECT_EQ(tabs->currentIndex(), step.tab);
        EXPECT_EQ(threshold->isVisible(), step.thresholdShown);
        // Holds because these steps visit tabs 0 and 1 alone; on tab 2 both pages would be hidden.
        EXPECT_EQ(power->isVisible(), !step.thresholdShown);
        // Both pages live on, wherever the selection is.
        EXPECT_TRUE(threshold && power);
        EXPECT_EQ(threshold->geometry(), power->geometry());
    }

    // The keys of any tabbed window step round the strip from wherever the focus is.
    m_window->activateWindow();
    // Keyboard focus and shortcuts work in the active window, so the key steps can't start before
    // it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QLineEdit* company = m_window->findChild<QLineEdit*>();
    ASSERT_TRUE(company);
    company->setFocus();
    // Each step starts where the one before ended, and the first starts on tab 0. The order is 0,
    // 1, 2, then past the end to 0, back past the start to 2, and down to 1, so both wraps are
    // covered. Reordering the rows changes the expected tabs.
    const struct {
        QKeyCombination keys;
        int tab;
    } keySteps[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},    {Qt::CTRL | Qt::Key_PageDown, 2},
        {Qt::CTRL | Qt::Key_Tab, 0},    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 2},
        {Qt::CTRL | Qt::Key_PageUp, 1},
    };
    for (const auto& step : keySteps) {
        SCOPED_TRACE(QKeySequence(step.keys).toString().toStdString());
        QTest::keyClick(company, step.keys.key(), step.keys.keyboardModifiers());
        EXPECT_EQ(tabs->currentIndex(), step.tab);
        EXPECT_EQ(power->isVisible(), step.tab == 1);
    }
}

// The page table decides the tabs: each tab's title, the page it holds and the --tab name that
// selects it; no tab past the table holds a page.
TEST_F(MainWindowTest, EachTabHoldsThePageItsTableRowMakes) {
    struct TabCase {
        const char* name;
        const char* title;
        const char* pageClass;
    };
    const TabCase tabs[] = {
        {"threshold", "Threshold", "ThresholdPage"},
        {"power", "Optical Power", "PowerPage"},
        {"acceptance", "Acceptance", "AcceptancePage"},
    };
    ASSERT_EQ(m_window->Tabs()->count(), 3);
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tabs[tab].name);
        EXPECT_EQ(PageTabNamed(tabs[tab].name), tab);
        EXPECT_EQ(m_window->Tabs()->tabText(tab), QLatin1String(tabs[tab].title));
        MeterPage* page = m_window->Page(tab);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->inherits(tabs[tab].pageClass)) << page->metaObject()->className();
    }
    EXPECT_EQ(m_window->Page(-1), nullptr);
    EXPECT_EQ(m_window->Page(3), nullptr);
    // Names match exactly: "Power" differs from "power" by its case and "threshold " by its
    // trailing space, and both give -1.
    for (const char* unknown : {"", "Power", "records", "threshold "}) {
        EXPECT_EQ(PageTabNamed(unknown), -1) << unknown;
    }
}

TEST_F(MainWindowTest, EnterAndEscapeNeverEndTheWindowOnlyClosingDoes) {
    LumaroApp* app = LumaroApp::Instance();
    ASSERT_NE(app, nullptr);
    auto* company = FindControl<QLineEdit>(m_window.get(), WindowControl::CompanyEdit);
    bool closedByTest = false;
    // Queued before Run() and carried out once its event loop turns. Capturing locals by reference
    // works because Run() doesn't return until the window has closed.
    QTimer::singleShot(0, m_window.get(), [&] {
        company->setFocus();
        // Gives the edit a text to lose, so an Escape or Enter that cleared or changed it would
        // show below.
        QTest::keyClicks(company, QStringLiteral("Acme"));
        const QRect before = m_window->geometry();
        QWidget* targets[] = {company, m_window.get(), m_window->PageOf<ThresholdPage>(),
                              m_window->PageOf<PowerPage>()};
        for (QWidget* target : targets) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(target, key);
            }
        }
        // Lets events posted by the key presses take effect before the window is checked.
        SpinEvents(50);
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_EQ(m_window->geometry(), before);
        EXPECT_EQ(company->text(), QStringLiteral("Acme"));
        // Set just before the close, so it shows that the steps ran to their end and Run() didn't
        // return without them.
        closedByTest = true;
        m_window->close();
    });
    EXPECT_EQ(app->Run(*m_window), 0);
    EXPECT_TRUE(closedByTest);
    EXPECT_FALSE(m_window->isVisible());
}

// No button of the window or its pages is a default button: Enter in a header edit, in a grid or
// on a page neither starts an upload (which would clear the table) nor opens Save.
TEST_F(MainWindowTest, EnterPressesNoButtonOfThePages) {
    PowerPage* power = m_window->PageOf<PowerPage>();
    int saveDialogs = 0;
    // Counts requests for a path in place of opening a real dialog, which would block the test.
    power->SetSavePathChooser([&](const QString&) {
        ++saveDialogs;
        return QString();
    });
    QTimer::singleShot(0, m_window.get(), [&] {
        // The power page must be showing before its grid can take the keyboard focus.
        QTest::mouseClick(m_window->Tabs()->tabBar(), Qt::LeftButton, {}, TabCentre(1));
        EXPECT_TRUE(power->isVisible());
        QWidget* targets[] = {FindControl<QLineEdit>(m_window.get(), WindowControl::NoteEdit),
                              power->Grid(), power};
        for (QWidget* target : targets) {
            target->setFocus();
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(target, key);
                SpinEvents(10);
                EXPECT_FALSE(power->IsJobRunning()) << target->objectName().toStdString();
            }
        }
        // The search goes through all levels of children, so buttons on pages that are hidden now
        // are checked too.
        for (auto* button : m_window->findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
            // An autoDefault button in a dialog becomes the default one when it gets the focus, so
            // isDefault() being false now would not be enough.
            EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        }
        m_window->close();
    });
    LumaroApp::Instance()->Run(*m_window);
    EXPECT_EQ(saveDialogs, 0);
}

TEST(LumaroAppTest, RunsTheMainWindowUntilItIsClosed) {
    LumaroApp* app = LumaroApp::Instance();
    ASSERT_NE(app, nullptr);
    MainWindow window;
    bool shown = false;
    // The visibility is noted inside the callback because the window is hidden again by the time
    // Run() returns.
    QTimer::singleShot(100, [&] {
        shown = window.isVisible();
        window.close();
    });
    EXPECT_EQ(app->Run(window), 0);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
