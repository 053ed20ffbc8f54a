// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Library window on the real main window offscreen, over real stores: SQLite files in a
// temporary folder and the PostgreSQL server with_postgres.sh started. Ctrl+L and the menu, the
// list read in pages as it scrolls, the filters and their count, Open onto the pages, Export,
// Delete into the Trash and Restore, the keys, and libraries that cannot be used.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "acceptance/acceptance_page.h"
#include "app/main_window.h"
#include "app/page_tabs.h"
#include "grid/virtual_grid.h"
#include "library/library_list_model.h"
#include "library/library_window.h"
#include "page/page_texts.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "tests/library/fresh_store.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_page.h"

namespace {

// An entry as an upload stores it, its table one of the golden files.
LibraryEntry EntryOf(const char* kind, const std::string& file, const QDateTime& when,
                     const QString& note) {
    LibraryEntry entry;
    entry.when = when;
    entry.kind = QString::fromLatin1(kind);
    entry.source = QStringLiteral("/dev/ttyUSB0");
    entry.company = QStringLiteral("Fibre & Co");
    entry.user = QStringLiteral("Ana");
    entry.note = note;
    entry.table = QByteArray::fromStdString(ReadFile(TestData(file)));
    entry.recordCount = 3;
    entry.readCount = 3;
    return entry;
}

// The status line's text of a page.
QString PageStatus(MeterPage* page, ControlId id) {
    auto* label = page->findChild<QLabel*>(ControlName(id));
    return label ? label->text() : QString();
}

// Its tool tip, which holds the whole text.
QString PageStatusTip(MeterPage* page, ControlId id) {
    auto* label = page->findChild<QLabel*>(ControlName(id));
    return label ? label->toolTip() : QString();
}

class LibraryWindowTest : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { ASSERT_TRUE(m_store.Ok()) << m_store.Why(); }
    void TearDown() override { m_window.reset(); }

    // count entries, oldest first, a day apart up to today: power ones with note "site N",
    // every third a threshold one.
    std::vector<qint64> Fill(int count) {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        EXPECT_TRUE(store.Open()) << store.Error().toStdString();
        std::vector<qint64> ids;
        const QDateTime now = QDateTime::currentDateTime();
        for (int n = 0; n < count; ++n) {
            const bool thresholds = n % 3 == 2;
            const std::optional<qint64> id =
                store.Add(EntryOf(thresholds ? "thresholds" : "power",
                                  thresholds ? "threshold_demo.csv" : "power_pass.csv",
                                  now.addDays(n - count + 1), QStringLiteral("site %1").arg(n)));
            EXPECT_TRUE(id) << store.Error().toStdString();
            ids.push_back(id.value_or(0));
        }
        return ids;
    }

    LibraryWindow* ShowLibrary() {
        if (!m_window) {
            m_window = std::make_unique<MainWindow>();
            m_window->SetLibrary(ParseLibraryUrl(m_store.Url()));
            m_window->show();
        }
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier);
        LibraryWindow* library = m_window->LibraryListWindow();
        EXPECT_NE(library, nullptr);
        if (library) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(library));
            library->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(library));
        }
        return library;
    }

    int Rows(LibraryWindow* library) const { return library->Model()->rowCount(); }

    FreshStore m_store{GetParam()};
    std::unique_ptr<MainWindow> m_window;
};

// Ctrl+L and Library... in the right-click menu show one window; again they raise it.
TEST_P(LibraryWindowTest, CtrlLAndTheMenuShowOneWindow) {
    Fill(2);
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->isVisible());
    EXPECT_FALSE(library->isModal());
    EXPECT_EQ(Rows(library), 2);
    library->close();
    EXPECT_FALSE(library->isVisible());

    QStringList items;
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [&](QWidget* menu) {
                  for (QAction* action : menu->actions()) {
                      items << action->text();
                  }
                  QTest::keyClick(menu, Qt::Key_L);
              });
    PowerPage* page = m_window->PageOf<PowerPage>();
    m_window->SelectTab(m_window->TabOfFormat(&page->TableFormat()));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            page->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(page, &event);
    ASSERT_TRUE(WaitFor([&] { return library->isVisible(); }, 5000));
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0], QStringLiteral("&Open..."));
    EXPECT_EQ(items[1], QStringLiteral("&Library..."));
    EXPECT_EQ(m_window->LibraryListWindow(), library);
    EXPECT_EQ(ShowLibrary(), library);
    EXPECT_EQ(m_window->findChildren<LibraryWindow*>().size(), 1);
}

// Entries stored meanwhile (by the pages, or another technician on a shared library) are listed
// once the window is active again; the chosen entry stays chosen.
TEST_P(LibraryWindowTest, ComingBackToTheWindowListsWhatWasStoredMeanwhile) {
    const std::vector<qint64> ids = Fill(3);
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    library->View()->setFocus();
    QTest::keyClick(library->View(), Qt::Key_Down);
    ASSERT_EQ(library->Model()->Entry(1).id, ids[1]);
    m_window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == m_window.get(); }, 5000));
    {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(store.Add(EntryOf("power", "power_pass.csv", QDateTime::currentDateTime(),
                                      QStringLiteral("stored meanwhile"))));
    }
    EXPECT_EQ(Rows(library), 3);
    library->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == library; }, 5000));
    EXPECT_EQ(Rows(library), 4);
    EXPECT_EQ(library->StatusText(), QStringLiteral("4 entries"));
    EXPECT_EQ(library->Model()->Entry(0).note, QStringLiteral("stored meanwhile"));
    EXPECT_EQ(library->Model()->Entry(library->View()->currentIndex().row()).id, ids[1]);
}

// A library bigger than a page: the first page only, more as the list is scrolled to its end;
// the status line counts them all from the start.
TEST_P(LibraryWindowTest, PagesAreReadOnlyAsTheListIsScrolled) {
    const std::vector<qint64> ids = Fill(LibraryListModel::PAGE_ROWS * 2 + 30);
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    SpinEvents(50);
    EXPECT_EQ(Rows(library), LibraryListModel::PAGE_ROWS);
    EXPECT_EQ(library->StatusText(), QStringLiteral("230 entries"));
    // Newest first.
    EXPECT_EQ(library->Model()->Entry(0).id, ids.back());
    QScrollBar* bar = library->View()->verticalScrollBar();
    const int expected[] = {LibraryListModel::PAGE_ROWS * 2, LibraryListModel::PAGE_ROWS * 2 + 30};
    for (const int rows : expected) {
        // Scrolled to the end as the list's length settles.
        ASSERT_TRUE(WaitFor(
            [&] {
                bar->setValue(bar->maximum());
                return Rows(library) >= rows;
            },
            5000))
            << Rows(library);
        EXPECT_EQ(Rows(library), rows);
    }
    EXPECT_FALSE(library->Model()->canFetchMore({}));
    EXPECT_EQ(library->Model()->Entry(Rows(library) - 1).id, ids.front());
    EXPECT_EQ(library->StatusText(), QStringLiteral("230 entries"));
}

// The search narrows the list as each character is typed; kind and dates narrow it too; the
// count follows.
TEST_P(LibraryWindowTest, FiltersNarrowTheListAndTheCountFollows) {
    Fill(30);
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->StatusText(), QStringLiteral("30 entries"));
    QTest::keyClicks(library->SearchEdit(), QStringLiteral("SITE 1"));
    // site 1, site 10..19.
    EXPECT_EQ(Rows(library), 11);
    EXPECT_EQ(library->StatusText(), QStringLiteral("11 entries"));
    QTest::keyClick(library->SearchEdit(), Qt::Key_7);
    EXPECT_EQ(Rows(library), 1);
    EXPECT_EQ(library->StatusText(), QStringLiteral("1 entry"));
    EXPECT_EQ(library->Model()->Entry(0).note, QStringLiteral("site 17"));
    library->SearchEdit()->clear();
    EXPECT_EQ(Rows(library), 30);

    library->KindChooser()->setCurrentIndex(library->KindChooser()->findData("thresholds"));
    EXPECT_EQ(library->StatusText(), QStringLiteral("10 entries"));
    for (int row = 0; row < Rows(library); ++row) {
        EXPECT_EQ(library->Model()->Entry(row).kind, QStringLiteral("thresholds"));
    }
    library->KindChooser()->setCurrentIndex(0);

    // The last five days, today included; then up to the day before yesterday.
    const QDate today = QDate::currentDate();
    library->SinceEdit()->setDate(today.addDays(-4));
    library->SinceCheck()->setChecked(true);
    EXPECT_EQ(library->StatusText(), QStringLiteral("5 entries"));
    library->UntilEdit()->setDate(today.addDays(-2));
    library->UntilCheck()->setChecked(true);
    EXPECT_EQ(library->StatusText(), QStringLiteral("3 entries"));
    library->SinceCheck()->setChecked(false);
    EXPECT_EQ(library->StatusText(), QStringLiteral("28 entries"));
    QTest::keyClicks(library->SearchEdit(), QStringLiteral("no such site"));
    EXPECT_EQ(library->StatusText(), QStringLiteral("0 entries"));
    EXPECT_FALSE(library->OpenAction()->isEnabled());
    EXPECT_FALSE(library->DeleteAction()->isEnabled());
}

// Enter on an entry fills its page as an upload would, says where it came from, and the power
// entries are judged against the set the Acceptance page checks against.
TEST_P(LibraryWindowTest, OpenFillsTheEntrysPage) {
    Fill(3);  // power, power, thresholds (newest)
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(Rows(library), 3);

    // No sets on the Threshold page yet: nothing is judged.
    EXPECT_EQ(library->Model()
                  ->headerData(LibraryListModel::Acceptance, Qt::Horizontal, Qt::DisplayRole)
                  .toString(),
              QStringLiteral("Acceptance"));
    EXPECT_EQ(library->Model()->index(1, LibraryListModel::Acceptance).data().toString(), "");

    // The thresholds entry first: the threshold page shows the demo sets.
    library->View()->setFocus();
    QTest::keyClick(library->View(), Qt::Key_Return);
    ThresholdPage* thresholds = m_window->PageOf<ThresholdPage>();
    EXPECT_EQ(m_window->Tabs()->currentIndex(), m_window->TabOfFormat(&thresholds->TableFormat()));
    EXPECT_EQ(thresholds->CellText(2, 0), QStringLiteral("1.00"));
    const QString status = PageStatus(thresholds, ThresholdControl::Status);
    EXPECT_TRUE(status.startsWith(QString::fromLatin1(STATUS_OPENED_FROM_LIBRARY_PREFIX)))
        << status.toStdString();
    EXPECT_EQ(PageStatusTip(thresholds, ThresholdControl::Status),
              QString::fromLatin1(STATUS_OPENED_FROM_LIBRARY_PREFIX) +
                  EntryName(library->Model()->Entry(0)));

    // The acceptance column judges the power entries against Set 0 of those sets.
    library->close();
    library = ShowLibrary();
    const auto* acceptance = m_window->PageOf<AcceptancePage>();
    ASSERT_NE(acceptance, nullptr);
    const QString heading =
        library->Model()
            ->headerData(LibraryListModel::Acceptance, Qt::Horizontal, Qt::DisplayRole)
            .toString();
    EXPECT_EQ(heading, QStringLiteral("Against ") +
                           QString::fromStdString(acceptance->Result().limits.name));
    const QString judged =
        library->Model()->index(1, LibraryListModel::Acceptance).data().toString();
    EXPECT_TRUE(judged.startsWith(QStringLiteral("2 of 3 readings pass"))) << judged.toStdString();
    EXPECT_EQ(library->Model()->index(0, LibraryListModel::Acceptance).data().toString(), "");

    // A power entry: Down, then Enter, from the list.
    library->View()->setFocus();
    QTest::keyClick(library->View(), Qt::Key_Down);
    QTest::keyClick(library->View(), Qt::Key_Return);
    PowerPage* power = m_window->PageOf<PowerPage>();
    EXPECT_EQ(m_window->Tabs()->currentIndex(), m_window->TabOfFormat(&power->TableFormat()));
    EXPECT_EQ(power->CellText(POWER_COL_POWER_1310, 0), QStringLiteral("2.00dBm"));
    EXPECT_EQ(power->CellText(POWER_COL_POWER_1550, 2), QStringLiteral("-3.20dB"));
    EXPECT_TRUE(PageStatus(power, PowerControl::Status)
                    .startsWith(QString::fromLatin1(STATUS_OPENED_FROM_LIBRARY_PREFIX)));
    EXPECT_NE(library->StatusText().indexOf(QStringLiteral("opened entry")), -1);
}

// Delete asks first; Cancel keeps the entry, the answer moves it to the Trash; the Trash view
// lists it and Restore brings it back. All from the keyboard.
TEST_P(LibraryWindowTest, DeleteAsksThenMovesToTheTrashAndRestoreBringsItBack) {
    const std::vector<qint64> ids = Fill(4);
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    library->View()->setFocus();
    QTest::keyClick(library->View(), Qt::Key_Down);
    const qint64 chosen = library->Model()->Entry(1).id;
    {
        MessageAnswerer answerer({}, QMessageBox::Cancel);
        QTest::keyClick(library->View(), Qt::Key_Delete);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_NE(answerer.seen[0].text.indexOf(QStringLiteral("Trash")), -1);
    }
    EXPECT_EQ(Rows(library), 4);
    {
        MessageAnswerer answerer;
        QTest::keyClick(library->View(), Qt::Key_Delete);
        ASSERT_EQ(answerer.seen.size(), 1u);
    }
    EXPECT_EQ(Rows(library), 3);
    EXPECT_EQ(library->Model()->RowOf(chosen), -1);
    EXPECT_TRUE(library->StatusText().startsWith(QStringLiteral("3 entries")));
    EXPECT_NE(library->StatusText().indexOf(QStringLiteral("moved entry")), -1);
    // The entry after it is chosen now.
    EXPECT_EQ(library->View()->currentIndex().row(), 1);
    {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open());
        const std::optional<LibraryEntry> gone = store.Get(chosen);
        ASSERT_TRUE(gone);
        EXPECT_TRUE(gone->deleted.isValid());
    }

    // Back in the window once the question is answered.
    library->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(library));
    QTest::keyClick(library, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(library->TrashAction()->isChecked());
    ASSERT_EQ(Rows(library), 1);
    EXPECT_EQ(library->Model()->Entry(0).id, chosen);
    EXPECT_EQ(library->StatusText(), QStringLiteral("1 entry in the Trash (kept 30 days)"));
    EXPECT_FALSE(library->DeleteAction()->isEnabled());
    EXPECT_TRUE(library->RestoreAction()->isEnabled());
    QTest::keyClick(library->View(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Rows(library), 0);
    QTest::keyClick(library, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Rows(library), 4);
    EXPECT_NE(library->Model()->RowOf(chosen), -1);
    EXPECT_EQ(library->Model()->Entry(0).id, ids.back());
}

// Ctrl+F searches, Down and Enter go on from the search to the list, Tab walks the controls in
// order, Delete in the search field deletes a character, Escape closes the window.
TEST_P(LibraryWindowTest, EveryPathWorksFromTheKeyboard) {
    Fill(5);
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), library->SearchEdit());
    library->View()->setFocus();
    QTest::keyClick(library, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), library->SearchEdit());
    QTest::keyClicks(library->SearchEdit(), QStringLiteral("site 3x"));
    EXPECT_EQ(Rows(library), 0);
    QTest::keyClick(library->SearchEdit(), Qt::Key_Backspace);
    QTest::keyClick(library->SearchEdit(), Qt::Key_Home);
    QTest::keyClick(library->SearchEdit(), Qt::Key_Delete);
    EXPECT_EQ(library->SearchEdit()->text(), QStringLiteral("ite 3"));
    EXPECT_EQ(Rows(library), 1);
    QTest::keyClick(library->SearchEdit(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), library->View());
    EXPECT_EQ(library->View()->currentIndex().row(), 0);

    library->SearchEdit()->setFocus();
    QList<QWidget*> order;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    const QList<QWidget*> expected = {library->KindChooser(), library->SinceCheck(),
                                      library->UntilCheck(), library->View()};
    EXPECT_EQ(order.mid(0, 4), expected);
    // Then the buttons, first of them Open.
    auto* open = qobject_cast<QToolButton*>(order[4]);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->defaultAction(), library->OpenAction());

    QTest::keyClick(library, Qt::Key_Escape);
    EXPECT_FALSE(library->isVisible());
}

// Export writes the entry's table as Save does, and its report as the pages print it.
TEST_P(LibraryWindowTest, ExportWritesTheCsvAndThePdf) {
    Fill(1);
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    QStringList proposed;
    QString target;
    library->SetSavePathChooser([&](const QString& name, const QString&) {
        proposed << name;
        return target;
    });
    target = QString::fromStdString(m_store.Folder().File("out.csv"));
    QTest::keyClick(library, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(target.toStdString()), ReadFile(TestData("power_pass.csv")));
    target = QString::fromStdString(m_store.Folder().File("out.pdf"));
    QTest::keyClick(library, Qt::Key_P, Qt::ControlModifier);
    const std::string text = PdfText(target.toStdString(), 1);
    EXPECT_NE(text.find("Fibre & Co"), std::string::npos) << text;
    EXPECT_NE(text.find("-20.00dBm"), std::string::npos) << text;
    ASSERT_EQ(proposed.size(), 2);
    EXPECT_TRUE(proposed[0].endsWith(QStringLiteral(".csv")));
    EXPECT_TRUE(proposed[1].endsWith(QStringLiteral(".pdf")));
    // A chooser that cancels writes nothing.
    target.clear();
    QTest::keyClick(library, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(proposed.size(), 3);
}

// A library of a newer version is listed read-only, said in one line, and Delete is off.
TEST_P(LibraryWindowTest, ANewerLibraryIsListedReadOnly) {
    Fill(2);
    ASSERT_EQ(m_store.Run({"UPDATE meta SET value = '99' WHERE key = 'version'"}), "");
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(Rows(library), 2);
    EXPECT_NE(library->ProblemText().indexOf(QStringLiteral("read-only")), -1)
        << library->ProblemText().toStdString();
    EXPECT_EQ(library->ProblemText().indexOf(QLatin1Char('\n')), -1);
    EXPECT_TRUE(library->OpenAction()->isEnabled());
    EXPECT_FALSE(library->DeleteAction()->isEnabled());
    library->View()->setFocus();
    QTest::keyClick(library->View(), Qt::Key_Delete);
    EXPECT_EQ(Rows(library), 2);
}

INSTANTIATE_TEST_SUITE_P(Stores, LibraryWindowTest, testing::Values(SQLITE_STORE, POSTGRES_STORE),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// What is not a library, a damaged file, and a server that is not there: one line in the window,
// which stays usable, and the file left as it was.
TEST(LibraryWindowFaultTest, ALibraryThatCannotBeOpenedIsSaidInOneLine) {
    TempFolder folder;
    const std::string damaged = folder.File("damaged.sqlite");
    WriteFile(damaged,
              std::string("SQLite format 3") + std::string(1, '\0') + std::string(4000, '\x5a'));
    const struct {
        const char* name;
        QString url;
        const char* says;
    } cases[] = {
        {"damaged", QStringLiteral("sqlite:") + QString::fromStdString(damaged), "damaged.sqlite"},
        {"no server", QStringLiteral("postgresql://nobody@%2Fnonexistent/lumaro"),
         "could not be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = ReadFile(damaged);
        LibraryWindowHost host;
        host.url = [&c] { return ParseLibraryUrl(c.url); };
        LibraryWindow library(host);
        library.ShowAndRaise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
        EXPECT_NE(library.ProblemText().indexOf(QLatin1String(c.says)), -1)
            << library.ProblemText().toStdString();
        EXPECT_EQ(library.ProblemText().indexOf(QLatin1Char('\n')), -1);
        EXPECT_EQ(library.StatusText(), QStringLiteral("No library"));
        EXPECT_EQ(library.Model()->rowCount(), 0);
        EXPECT_FALSE(library.OpenAction()->isEnabled());
        EXPECT_FALSE(library.TrashAction()->isEnabled());
        // Still usable: typing a search and pressing keys do no harm.
        QTest::keyClicks(library.SearchEdit(), QStringLiteral("x"));
        QTest::keyClick(library.View(), Qt::Key_Delete);
        EXPECT_TRUE(library.isVisible());
        EXPECT_EQ(ReadFile(damaged), before);
    }
}

}  // namespace
