// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's own texts in every language: its title, the header labels, the tab names and
// its right-click menu's items change at once with the language, each label wide enough for its
// text; the print preview's title, toolbar and status line follow while it is up; and the
// messages made below the window, which lumaro-cli shows too (a save that fails, a table file
// that is refused), come in the language in use with the file's name in them byte for byte. The
// texts expected are the shipped .ts files' translations.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <fstream>
#include <memory>
#include <string>

#include "app/language_menu.h"
#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "app/page_kind.h"
#include "app/page_tabs.h"
#include "app/report_preview_view.h"
#include "app/report_preview_window.h"
#include "app/report_print_host.h"
#include "csv/table_csv_reader.h"
#include "files/safe_save.h"
#include "library/library_url.h"
#include "power/power_csv.h"
#include "tests/language/ts_file.h"
#include "tests/support/gui_wait.h"
#include "tests/support/temp_folder.h"
#include "ui/control_id.h"

namespace {

// English last, so that each language is switched to from another one.
const char* const LANGUAGES[] = {"de", "zh_CN", "ar", "fr", "es", "pt_BR", "en"};

// A language's translations as the .ts file holds them; the source itself for English.
class Expected {
  public:
    explicit Expected(const QString& code) : m_english(code == QLatin1String("en")) {
        if (!m_english) {
            m_file = ReadTsFile(TranslationsSourceFolder() + QStringLiteral("/lumaro_") + code +
                                QStringLiteral(".ts"));
        }
    }
    QString Error() const { return m_file.error; }
    QString operator()(const char* context, const char* source) const {
        const QString text =
            m_english ? QString::fromUtf8(source)
                      : TsTranslation(m_file, QLatin1String(context), QString::fromUtf8(source));
        EXPECT_FALSE(text.isEmpty()) << context << ": " << source;
        return text;
    }
    std::string Utf8(const char* context, const char* source) const {
        return (*this)(context, source).toStdString();
    }
    bool English() const { return m_english; }

  private:
    bool m_english;
    TsFile m_file;
};

// text with each placeholder replaced by its argument, the bytes of the argument as they are.
std::string Fill(std::string text, const std::string& placeholder, const std::string& arg) {
    const size_t at = text.find(placeholder);
    EXPECT_NE(at, std::string::npos) << placeholder << " in " << text;
    if (at != std::string::npos) {
        text.replace(at, placeholder.size(), arg);
    }
    return text;
}

class LanguageAppTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.Ok());
        ASSERT_TRUE(UseWindowLanguage(QStringLiteral("en")));
    }
    void TearDown() override { UseWindowLanguage(QStringLiteral("en")); }

    // The language installed, and its change told to every window (the application posts it).
    static void SwitchTo(const QString& language) {
        ASSERT_TRUE(UseWindowLanguage(language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    TempFolder m_home;
};

TEST_F(LanguageAppTest, TheWindowsTitleHeaderTabsAndMenuItemsSwitchAtOnce) {
    MainWindow window;
    window.SetLibrary(ParseLibraryUrl(QString::fromStdString(m_home.File("library.sqlite"))));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        WindowControl label;
        const char* source;
    } header[] = {
        {WindowControl::CompanyLabel, "Company Name:"},
        {WindowControl::UserLabel, "User Name:"},
        {WindowControl::NoteLabel, "Note:"},
    };
    const struct {
        const char* object;
        const char* source;
    } actions[] = {
        {"openAction", "&Open..."},
        {"libraryAction", "&Library..."},
        {"nameMeterAction", "&Name this meter..."},
    };
    for (const char* code : LANGUAGES) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        const Expected expected(language);
        ASSERT_EQ(expected.Error(), QString());
        SwitchTo(language);

        const QString title = expected("MainWindow", "Data Manager");
        EXPECT_EQ(window.windowTitle(), title);
        // Every language has a title of its own.
        EXPECT_EQ(expected.English(), title == QLatin1String("Data Manager"));
        for (const auto& field : header) {
            SCOPED_TRACE(field.source);
            auto* label = FindControl<QLabel>(&window, field.label);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), expected("MainWindow", field.source));
            // All of it shows, however long the translation.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        PageTabs* tabs = window.Tabs();
        ASSERT_EQ(tabs->count(), static_cast<int>(PageKinds().size()));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QString text = expected("PageKind", PageKinds()[tab].title);
            EXPECT_EQ(tabs->tabText(tab), text);
            EXPECT_EQ(expected.English(), text == QLatin1String(PageKinds()[tab].title));
            // The strip gives the tab room for its new text.
            EXPECT_GE(tabs->tabBar()->tabRect(tab).width(),
                      tabs->tabBar()->fontMetrics().horizontalAdvance(text));
        }
        for (const auto& item : actions) {
            SCOPED_TRACE(item.object);
            auto* action = window.findChild<QAction*>(QLatin1String(item.object));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->text(), expected("MainWindow", item.source));
        }
    }
}

TEST_F(LanguageAppTest, TheOpenPreviewFollowsTheLanguage) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.SelectTab(PageTabNamed("power"));
    window.printPreview();
    ReportPrintHost* host = window.PrintHost();
    ASSERT_TRUE(host->IsPreviewing());
    ReportPreviewWindow* preview = host->PreviewWindow();
    ASSERT_TRUE(WaitFor([preview] { return preview->isVisible(); }, 10000));
    auto* status = preview->findChild<QLabel*>(QStringLiteral("previewStatus"));
    ASSERT_NE(status, nullptr);
    const struct {
        const char* action;
        const char* source;
    } buttons[] = {
        {ReportPreviewWindow::PRINT_ACTION, "&Print..."},
        {ReportPreviewWindow::NEXT_ACTION, "&Next Page"},
        {ReportPreviewWindow::PREV_ACTION, "Pre&v Page"},
        {ReportPreviewWindow::NUMPAGE_ACTION, "&Two Page"},
        {ReportPreviewWindow::ZOOM_IN_ACTION, "Zoom &In"},
        {ReportPreviewWindow::ZOOM_OUT_ACTION, "Zoom &Out"},
        {ReportPreviewWindow::CLOSE_ACTION, "&Close"},
    };
    const int pages = preview->View()->PageCount();
    ASSERT_GE(pages, 1);
    for (const char* code : LANGUAGES) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        const Expected expected(language);
        ASSERT_EQ(expected.Error(), QString());
        SwitchTo(language);
        EXPECT_TRUE(host->IsPreviewing());
        EXPECT_EQ(preview->windowTitle(), expected("ReportPreviewWindow", "Print"));
        for (const auto& button : buttons) {
            SCOPED_TRACE(button.source);
            ASSERT_NE(preview->Action(button.action), nullptr);
            EXPECT_EQ(preview->Action(button.action)->text(),
                      expected("ReportPreviewWindow", button.source));
        }
        EXPECT_EQ(status->text(), expected("ReportPreviewWindow", "Page %1 of %2")
                                      .arg(preview->View()->CurrentPage())
                                      .arg(pages));
    }
    host->closePreview();
    EXPECT_TRUE(window.isVisible());
}

// A save over a folder and the opening of an empty table file, for real, each in every language:
// the message is the translation of each of its parts, the path in it byte for byte (here a name
// that is no UTF-8).
TEST_F(LanguageAppTest, MessagesBelowTheWindowComeInTheLanguageInUse) {
    const std::string folder = m_home.File("power-\xff.csv");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string empty = m_home.File("empty-\xfe.csv");
    std::ofstream(empty).close();
    const TableCsvFormat* formats[] = {&POWER_CSV_FORMAT};
    for (const char* code : LANGUAGES) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        const Expected expected(language);
        ASSERT_EQ(expected.Error(), QString());
        SwitchTo(language);

        const SaveOutcome saved = SaveWhole(folder, "NO.\n");
        ASSERT_EQ(saved.issue, SaveTargetIssue::NotAFile);
        const std::string reason = Fill(expected.Utf8("SafeSave", "it is %1, not a file"), "%1",
                                        expected.Utf8("FileKind", "a folder"));
        EXPECT_EQ(SaveOutcomeMessage(folder, saved),
                  Fill(Fill(expected.Utf8("SafeSave", "%1 could not be saved: %2."), "%1", folder),
                       "%2", reason));

        const TableCsvReadResult read = ReadTableCsv(empty, formats);
        ASSERT_FALSE(read.table.has_value());
        EXPECT_EQ(DescribeTableCsvError(read.error),
                  Fill(Fill(expected.Utf8("TableCsvReader", "line %1: %2"), "%1", "1"), "%2",
                       expected.Utf8("TableCsvReader", "the file is empty")));
        EXPECT_EQ(SaveFailureMessage(SaveResult::CannotWrite),
                  expected.Utf8("SafeSave", SAVE_MSG_CANNOT_WRITE));
    }
}

}  // namespace
