// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's Language menu, in its right-click menu beside About: each language named in
// itself, the one in use checked; choosing one switches the window's texts at once (and those of
// an About box that is up), mirrors the window for Arabic, and is kept for the next start.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "app/about_box.h"
#include "app/language_menu.h"
#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "app/page_tabs.h"
#include "frontend/program_language.h"
#include "grid/virtual_grid.h"
#include "page/meter_page.h"
#include "tests/language/ts_file.h"
#include "tests/support/gui_wait.h"
#include "tests/support/temp_folder.h"
#include "ui/control_id.h"

namespace {

// What the window's right-click menu showed.
struct MenuSeen {
    QStringList items;       // the menu's items, as they read
    QString languageTitle;   // the Language submenu's title
    int languageIndex = -1;  // where it stands among the items
    QStringList languages;   // its items
    QStringList checked;     // those of its items that are checked
};

QMenu* OpenPopup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

class LanguageMenuTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.Ok());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_home.Path()));
        ASSERT_TRUE(UseWindowLanguage(QStringLiteral("en")));
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
    void TearDown() override {
        m_window.reset();
        UseWindowLanguage(QStringLiteral("en"));
    }

    void RightClick() {
        const QPoint pos(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_window->mapToGlobal(pos));
        QApplication::sendEvent(m_window.get(), &event);
    }

    MenuSeen LookAtMenu() {
        MenuSeen seen;
        WhenShown(OpenPopup, [&](QWidget* widget) {
            auto* menu = static_cast<QMenu*>(widget);
            const QList<QAction*> actions = menu->actions();
            for (int i = 0; i < actions.size(); ++i) {
                seen.items << actions[i]->text();
                if (auto* languages = qobject_cast<LanguageMenu*>(actions[i]->menu())) {
                    seen.languageIndex = i;
                    seen.languageTitle = languages->title();
                    for (QAction* language : languages->actions()) {
                        // The languages only: not the Report language submenu below them.
                        if (language->isSeparator() || language->menu() != nullptr) {
                            continue;
                        }
                        seen.languages << language->text();
                        if (language->isChecked()) {
                            seen.checked << language->text();
                        }
                    }
                }
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        RightClick();
        EXPECT_TRUE(WaitFor([&] { return !seen.items.isEmpty(); }, 10000)) << "no menu came up";
        SpinEvents(20);
        return seen;
    }

    // Chooses the language with the mouse: the Language item of the right-click menu, then the
    // language's item of the submenu.
    void ChooseWithTheMouse(const QString& code) {
        bool chosen = false;
        WhenShown(OpenPopup, [&](QWidget* widget) {
            auto* menu = static_cast<QMenu*>(widget);
            auto* languages = m_window->findChild<LanguageMenu*>();
            ASSERT_NE(languages, nullptr);
            WhenShown(
                [languages]() -> QWidget* {
                    return OpenPopup() == languages ? languages : nullptr;
                },
                [&, languages](QWidget*) {
                    QAction* item = languages->LanguageAction(code);
                    ASSERT_NE(item, nullptr);
                    QTest::mouseClick(languages, Qt::LeftButton, {},
                                      languages->actionGeometry(item).center());
                    chosen = true;
                });
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(languages->menuAction()).center());
        });
        RightClick();
        ASSERT_TRUE(WaitFor([&] { return chosen && OpenPopup() == nullptr; }, 10000));
    }

    QString SavedLanguage() const {
        const QSettings file(QString::fromStdString(m_home.File("lumaro/Lumaro.conf")),
                             QSettings::IniFormat);
        return file.value(QStringLiteral("language")).toString();
    }

    TempFolder m_home;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(LanguageMenuTest, TheLanguageMenuStandsBesideAboutEachLanguageNamedInItself) {
    const MenuSeen seen = LookAtMenu();
    ASSERT_GE(seen.languageIndex, 0) << seen.items.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(seen.languageTitle, QStringLiteral("Lan&guage"));
    // Just before About, the last item.
    EXPECT_EQ(seen.languageIndex, seen.items.size() - 2);
    EXPECT_EQ(seen.items.last(), QStringLiteral("&About Lumaro..."));
    EXPECT_EQ(
        seen.languages,
        QStringList({QStringLiteral("English"), QStringLiteral("中文"), QStringLiteral("Español"),
                     QStringLiteral("Português (Brasil)"), QStringLiteral("Français"),
                     QStringLiteral("Deutsch"), QStringLiteral("العربية")}));
    EXPECT_EQ(seen.checked, QStringList({QStringLiteral("English")}));
}

// One language after another, each from the one before, English last: the texts of the window,
// of its menu and of an About box that is up follow at once, the names of the languages stay as
// they are, Arabic alone is laid out right to left, and each choice is what the next start takes.
TEST_F(LanguageMenuTest, ChoosingALanguageSwitchesTheTextsAtOnceAndKeepsTheChoice) {
    AboutBox about(m_window.get());
    about.show();
    auto* title = about.findChild<QLabel*>(QStringLiteral("aboutText"));
    auto* ok = FindControl<QPushButton>(&about, WindowControl::AboutOk);
    ASSERT_TRUE(title && ok);
    const LocaleEnvironment french = {{}, {}, {}, QStringLiteral("fr_FR.UTF-8")};
    for (const char* code : {"de", "zh_CN", "ar", "pt_BR", "es", "fr", "en"}) {
        const QString language = QString::fromLatin1(code);
        SCOPED_TRACE(code);
        ChooseWithTheMouse(language);
        EXPECT_EQ(InstalledLanguage(), language);

        const bool english = language == QLatin1String("en");
        const TsFile file =
            english ? TsFile{}
                    : ReadTsFile(TranslationsSourceFolder() + QStringLiteral("/lumaro_") +
                                 language + QStringLiteral(".ts"));
        ASSERT_EQ(file.error, QString());
        const auto expected = [&](const char* context, const char* source) {
            const QString text =
                english ? QString::fromLatin1(source)
                        : TsTranslation(file, QLatin1String(context), QLatin1String(source));
            EXPECT_FALSE(text.isEmpty()) << source;
            return text;
        };
        const MenuSeen seen = LookAtMenu();
        const QString aboutItem = expected("MainWindow", "&About Lumaro...");
        const QString languageTitle = expected("LanguageMenu", "Lan&guage");
        // Every language has words of its own for these two.
        EXPECT_EQ(english, aboutItem == QLatin1String("&About Lumaro..."));
        EXPECT_EQ(english, languageTitle == QLatin1String("Lan&guage"));
        EXPECT_EQ(seen.items.value(seen.items.size() - 1), aboutItem);
        EXPECT_EQ(seen.languageTitle, languageTitle);
        EXPECT_EQ(seen.checked,
                  QStringList({QString::fromUtf8(FindProgramLanguage(language)->nativeName)}));
        EXPECT_EQ(seen.languages.value(0), QStringLiteral("English"));
        EXPECT_EQ(about.windowTitle(), expected("AboutBox", "About Lumaro"));
        EXPECT_EQ(title->text(),
                  expected("AboutBox", "Lumaro Version %1").arg(QStringLiteral("1.0")));
        EXPECT_EQ(ok->text(), expected("AboutBox", "OK"));

        const Qt::LayoutDirection direction =
            language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(QGuiApplication::layoutDirection(), direction);
        EXPECT_EQ(m_window->layoutDirection(), direction);
        EXPECT_EQ(about.layoutDirection(), direction);

        EXPECT_EQ(SavedLanguage(), language);
        EXPECT_EQ(WindowLanguage(french), language);
    }
}

// Arabic mirrors the window through the Language menu: every control of the window, of the tab
// control and of each page keeps its leading edge's distance, now from the right (a control with
// a text of its own may change its width, at its text's end); the header labels stand right of
// their fields, the tab strip starts on the right, each grid's number column stands once at its
// right edge. English gives back every place to the pixel.
TEST_F(LanguageMenuTest, ArabicMirrorsTheWindowItsTabsAndItsPages) {
    std::vector<QWidget*> containers = {m_window.get(), m_window->Tabs()};
    for (int tab = 0; m_window->Page(tab) != nullptr; ++tab) {
        containers.push_back(m_window->Page(tab));
    }
    ASSERT_GE(containers.size(), 5u);
    // Each page shown once, as the window lays it out in its place.
    TabStrip* strip = m_window->Tabs()->tabBar();
    for (int tab = strip->count() - 1; tab >= 0; --tab) {
        strip->setCurrentIndex(tab);
        SpinEvents(5);
    }
    std::map<QWidget*, QRect> english;
    for (QWidget* container : containers) {
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow()) {
                english[child] = child->geometry();
            }
        }
    }

    // The layout places the children again on events of its own: under load that takes longer
    // than a few turns of the event loop, so each check waits for the places to settle first.
    const auto mirroredAll = [&] {
        for (const auto& [child, rect] : english) {
            const QRect mirrored = child->geometry();
            if (child->parentWidget()->width() - (mirrored.left() + mirrored.width()) !=
                rect.left()) {
                return false;
            }
        }
        return true;
    };
    ChooseWithTheMouse(QStringLiteral("ar"));
    SpinEvents(20);
    ASSERT_EQ(m_window->layoutDirection(), Qt::RightToLeft);
    WaitFor(mirroredAll, 5000);
    for (const auto& [child, rect] : english) {
        const int width = child->parentWidget()->width();
        const QRect mirrored = child->geometry();
        EXPECT_EQ(width - (mirrored.left() + mirrored.width()), rect.left())
            << child->objectName().toStdString() << " in "
            << child->parentWidget()->objectName().toStdString();
        EXPECT_EQ(mirrored.top(), rect.top()) << child->objectName().toStdString();
        // Only a control with a text of its own (a label, a button, the tab strip) may take
        // another width for its Arabic text.
        if (qobject_cast<QLabel*>(child) == nullptr &&
            qobject_cast<QPushButton*>(child) == nullptr &&
            qobject_cast<QTabBar*>(child) == nullptr) {
            EXPECT_EQ(mirrored.size(), rect.size()) << child->objectName().toStdString();
        }
    }
    for (const auto& [label, edit] :
         {std::pair{WindowControl::CompanyLabel, WindowControl::CompanyEdit},
          std::pair{WindowControl::UserLabel, WindowControl::UserEdit},
          std::pair{WindowControl::NoteLabel, WindowControl::NoteEdit}}) {
        QWidget* labelWidget = FindControl<QWidget>(m_window.get(), label);
        QWidget* editWidget = FindControl<QWidget>(m_window.get(), edit);
        ASSERT_NE(labelWidget, nullptr);
        ASSERT_NE(editWidget, nullptr);
        EXPECT_GT(labelWidget->geometry().left(), editWidget->geometry().right());
    }
    EXPECT_EQ(strip->geometry().right(), m_window->Tabs()->width() - 1);
    EXPECT_GT(strip->tabRect(0).left(), strip->tabRect(1).right());
    for (int tab = 0; m_window->Page(tab) != nullptr; ++tab) {
        VirtualGrid* grid = m_window->Page(tab)->Grid();
        ASSERT_NE(grid, nullptr);
        auto* fixed = grid->findChild<QTableView*>();
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->geometry().right(), grid->viewport()->geometry().right()) << tab;
    }

    ChooseWithTheMouse(QStringLiteral("en"));
    SpinEvents(20);
    WaitFor(
        [&] {
            return std::all_of(english.begin(), english.end(), [](const auto& place) {
                return place.first->geometry() == place.second;
            });
        },
        5000);
    for (const auto& [child, rect] : english) {
        EXPECT_EQ(child->geometry(), rect) << child->objectName().toStdString();
    }
}

}  // namespace
