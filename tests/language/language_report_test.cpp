// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Report language" in the window's Language menu: the reports printed from the window in the
// window's language, or in the one chosen there while the window keeps its own; the choice kept
// for the next start. Printed to PDF files through the print dialog, read back with poppler.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "app/language_menu.h"
#include "app/main_window.h"
#include "app/page_kind.h"
#include "app/page_tabs.h"
#include "app/report_print_host.h"
#include "frontend/library_choice.h"
#include "frontend/program_language.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "report/report_language.h"
#include "tests/language/ts_file.h"
#include "tests/support/gui_wait.h"
#include "tests/support/pdf_text.h"
#include "tests/support/temp_folder.h"
#include "ui/control_id.h"

namespace {

// Prints a small power table from a real main window through the print dialog into a PDF, then
// compares the text read back with the shipped .ts translations. The fixture redirects the
// settings to a temporary folder, builds the window, fills the power page and finds the Language
// menu; the tests then trigger report languages in that menu or switch the window's language, and
// print or read the setting again. The window's language and the report language are process-wide
// and outlive the window, so both are put back after a test.
constexpr int DIALOG_WAIT_MS = 10000;

// Every test gets its own window, settings folder and PDF folder, so a report language saved by
// one test cannot be read by the next.
class ReportLanguageMenuTest : public testing::Test {
  protected:
    // A failed ASSERT here makes googletest skip the test body, which is why the tests use
    // m_window and m_menu without checking them again.
    void SetUp() override {
        ASSERT_TRUE(m_home.Ok());
        ASSERT_TRUE(m_dir.isValid());
        // Comes before the language and the window: the path applies to QSettings objects created
        // afterwards, and without it the tests would read and change the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_home.Path()));
        ASSERT_TRUE(UseWindowLanguage(QStringLiteral("en")));
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_window->Tabs()->setCurrentIndex(PageTabNamed("power"));
        PowerPage* page = m_window->PageOf<PowerPage>();
        page->ClearTable();
        page->SetRecordCount(2);
        // The reading -12.34dBm is looked for again in the German print, where measured values
        // must appear unchanged.
        page->StoreRow(0, PowerRow{{"-12.34dBm", "-20.00dBm", "-3.10dB"}, {"-", "-", "-"}, "CW"});
        page->StoreRow(1, PowerRow{{"-13.00dBm", "LO", "-"}, {"-", "-", "-"}, "Burst"});
        page->RefreshGrid();
        // Preset on the host's settings, so that pressing OK in the print dialog writes straight
        // to the file Print() reads back.
        m_window->PrintHost()->Settings().outputFormat = QPrinter::PdfFormat;
        m_window->PrintHost()->Settings().outputFileName = QString::fromStdString(Pdf());
        // The Language menu is made with the first right-click menu.
        WhenShown([] { return QApplication::activePopupWidget(); },
                  [](QWidget* menu) { QTest::keyClick(menu, Qt::Key_Escape); });
        const QPoint pos(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_window->mapToGlobal(pos));
        QApplication::sendEvent(m_window.get(), &event);
        // The handler registered above closes the menu with Escape; waiting until no popup is left
        // keeps it from taking the clicks that follow.
        ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 10000));
        m_menu = m_window->findChild<LanguageMenu*>();
        ASSERT_NE(m_menu, nullptr);
    }
    // The window goes first, while its language is still installed. Clearing the report language
    // keeps a choice such as "de" from leaking into the next test of the same process.
    void TearDown() override {
        m_window.reset();
        UseWindowLanguage(QStringLiteral("en"));
        SetReportLanguage({});
    }

    std::string Pdf() const { return m_dir.filePath(QStringLiteral("print.pdf")).toStdString(); }

    // The power report printed to the PDF file through the print dialog; its page's text.
    std::string Print() {
        // Removes the previous print, so that the existence check below proves this call wrote the
        // file and the text returned is not that of an earlier language.
        QFile::remove(QString::fromStdString(Pdf()));
        bool answered = false;
        // Registered before the click, because the modal dialog holds up the click until it is
        // answered.
        WhenShown([] { return QApplication::activeModalWidget(); },
                  [&answered](QWidget* dialog) {
                      auto* buttons = dialog->findChild<QDialogButtonBox*>();
                      // A failed ASSERT leaves just this lambda; answered then stays false and the
                      // check after the click fails too.
                      ASSERT_NE(buttons, nullptr);
                      buttons->button(QDialogButtonBox::Ok)->click();
                      answered = true;
                  },
                  DIALOG_WAIT_MS);
        QTest::mouseClick(
            FindControl<QPushButton>(m_window->PageOf<PowerPage>(), PowerControl::Print),
            Qt::LeftButton);
        // Needs no waiting loop: the click returns after the dialog has been closed, so the answer
        // must have been given by now.
        EXPECT_TRUE(answered);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(Pdf())));
        return PdfText(Pdf(), 1);
    }

    // Picks the item as a user would. trigger() runs the connected slots before it returns, so
    // callers can check the setting or print right away. If the item is missing, the ASSERT leaves
    // this helper but not the calling test.
    void ChooseReportLanguage(const char* code) {
        QAction* item = m_menu->ReportLanguageAction(QString::fromLatin1(code));
        ASSERT_NE(item, nullptr) << code;
        item->trigger();
        EXPECT_TRUE(item->isChecked());
    }

    // Reads the settings file by its path instead of asking the program, which shows that the
    // choice really reached the disk. A missing key gives an empty string.
    QString SavedReportLanguageInFile() const {
        const QSettings file(QString::fromStdString(m_home.File("lumaro/Lumaro.conf")),
                             QSettings::IniFormat);
        return file.value(QStringLiteral("reportLanguage")).toString();
    }

    TempFolder m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Belongs to the window, so it is valid only until TearDown resets m_window.
    LanguageMenu* m_menu = nullptr;
};

// Reads the translation source of one language, "de" giving lumaro_de.ts, so the expected texts
// follow the translators' wording instead of being repeated here.
TsFile Shipped(const char* code) {
    TsFile file = ReadTsFile(TranslationsSourceFolder() + QStringLiteral("/lumaro_") +
                             QLatin1String(code) + QStringLiteral(".ts"));
    EXPECT_EQ(file.error, QString());
    return file;
}

std::string Translated(const TsFile& file, const char* context, const char* source) {
    const QString text = TsTranslation(file, QLatin1String(context), QLatin1String(source));
    EXPECT_FALSE(text.isEmpty()) << source;
    // A message left in English would make the searches below meaningless: an English report would
    // pass for a German one.
    EXPECT_NE(text, QLatin1String(source));
    return text.toStdString();
}

TEST_F(ReportLanguageMenuTest, TheSubmenuOffersTheWindowsLanguageAndEveryLanguageInItself) {
    QMenu* reports = m_menu->ReportLanguageMenu();
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(reports->title(), QStringLiteral("&Report language"));
    // The submenu has to stay the last entry of the Language menu.
    EXPECT_EQ(m_menu->actions().last(), reports->menuAction());
    QStringList items;
    QStringList checked;
    for (QAction* action : reports->actions()) {
        if (!action->isSeparator()) {
            items << action->text();
            if (action->isChecked()) {
                checked << action->text();
            }
        }
    }
    EXPECT_EQ(items, QStringList({QStringLiteral("&Same as the window"), QStringLiteral("English"),
                                  QStringLiteral("中文"), QStringLiteral("Español"),
                                  QStringLiteral("Português (Brasil)"), QStringLiteral("Français"),
                                  QStringLiteral("Deutsch"), QStringLiteral("العربية")}));
    // Exactly one item is checked, and with nothing chosen yet it is the one that follows the
    // window.
    EXPECT_EQ(checked, QStringList({QStringLiteral("&Same as the window")}));
    // In the window's language, as the rest of the menu.
    const TsFile de = Shipped("de");
    ASSERT_TRUE(UseWindowLanguage(QStringLiteral("de")));
    // Lets pending events be handled before the texts of the same menu objects are read again.
    QApplication::processEvents();
    EXPECT_EQ(reports->title().toStdString(), Translated(de, "LanguageMenu", "&Report language"));
    EXPECT_EQ(m_menu->ReportLanguageAction(QString())->text().toStdString(),
              Translated(de, "LanguageMenu", "&Same as the window"));
}

// German reports from an English window, then from a French one; "Same as the window" gives the
// window's language back, and English prints exactly what it printed before.
TEST_F(ReportLanguageMenuTest, ReportsPrintInTheChosenLanguageWhateverTheWindowSpeaks) {
    // Kept whole as the reference for the last comparison of this test.
    const std::string english = Print();
    ASSERT_NE(english.find("Optical Power Data Report"), std::string::npos) << english;
    const std::string today =
        QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")).toStdString();
    EXPECT_NE(english.find("Date:" + today), std::string::npos) << english;

    const TsFile de = Shipped("de");
    const TsFile fr = Shipped("fr");
    ChooseReportLanguage("de");
    EXPECT_EQ(SavedReportLanguageInFile(), QStringLiteral("de"));
    // Choosing a report language must leave the window's own translation installed.
    EXPECT_EQ(InstalledLanguage(), QStringLiteral("en"));
    std::string german = Print();
    EXPECT_NE(german.find(Translated(de, "PowerReport", "Optical Power Data Report")),
              std::string::npos)
        << german;
    // The title in the PDF's document properties is translated as well, not just the heading on
    // the page.
    EXPECT_EQ(PdfInfo(Pdf(), "Title"), Translated(de, "PowerReport", "Optical Power Data Report"));
    // The date's order changes with the language: 31 January starts with 01/31 in English and with
    // 31.01 in German.
    const std::string germanDate =
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    EXPECT_NE(german.find(QString::fromStdString(Translated(de, "ReportPage", "Date:%1"))
                              .arg(QString::fromStdString(germanDate))
                              .toStdString()),
              std::string::npos)
        << german;
    EXPECT_NE(german.find("-12.34dBm"), std::string::npos) << german;
    // The window speaks English still.
    EXPECT_EQ(m_menu->title(), QStringLiteral("Lan&guage"));

    // The window in French: the reports stay German.
    ASSERT_TRUE(UseWindowLanguage(QStringLiteral("fr")));
    german = Print();
    EXPECT_NE(german.find(Translated(de, "PowerReport", "Optical Power Data Report")),
              std::string::npos)
        << german;
    // Following the window again: French.
    ChooseReportLanguage("");
    EXPECT_EQ(SavedReportLanguageInFile(), QString());
    const std::string french = Print();
    EXPECT_NE(french.find(Translated(fr, "PowerReport", "Optical Power Data Report")),
              std::string::npos)
        << french;

    ASSERT_TRUE(UseWindowLanguage(QStringLiteral("en")));
    // Compares the entire text, so a single word or date left in German or French would fail.
    EXPECT_EQ(Print(), english);
}

// The choice is what the next start takes, whatever the window's language then.
TEST_F(ReportLanguageMenuTest, TheChoiceIsKeptForTheNextStart) {
    ChooseReportLanguage("zh_CN");
    EXPECT_EQ(SavedReportLanguage(), QStringLiteral("zh_CN"));
    // Drops the choice held in memory, as a restart would; the saved setting stays, and the next
    // line's language switch takes it up again.
    SetReportLanguage({});
    ASSERT_TRUE(UseWindowLanguage(QStringLiteral("es")));
    EXPECT_EQ(CurrentReportLanguage().Code(), QStringLiteral("zh_CN"));
    // Checked beside the code, since the window's language is Spanish and the reports must be
    // neither Spanish nor English.
    EXPECT_FALSE(CurrentReportLanguage().IsEnglish());
    // A setting that names no language of ours follows the window.
    QSettings(QSettings::NativeFormat, QSettings::UserScope,
              QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(SETTINGS_APPLICATION))
        .setValue(QLatin1String(REPORT_LANGUAGE_SETTING), QStringLiteral("xx"));
    // "xx" is still in the settings but is read as no choice, so after the next switch the reports
    // take the window's "es".
    EXPECT_EQ(SavedReportLanguage(), QString());
    ASSERT_TRUE(UseWindowLanguage(QStringLiteral("es")));
    EXPECT_EQ(CurrentReportLanguage().Code(), QStringLiteral("es"));
}

}  // namespace
