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
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "acceptance/acceptance_page.h"
#include "app/main_window.h"
#include "app/page_tabs.h"
#include "grid/virtual_grid.h"
#include "library/library_compare_window.h"
#include "library/library_entry_chooser.h"
#include "library/library_labels_dialog.h"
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

// A power reading as the page shows its row: number, then REF, Power, CW/Burst at 1310 nm, REF and
// Power at 1490 nm and at 1550 nm.
EntryReading PowerReading(int number, const char* l1310, const char* l1490, const char* l1550,
                          const char* label = "") {
    EntryReading reading;
    reading.number = number;
    reading.raw = QByteArray(30, static_cast<char>('a' + number));
    reading.texts =
        QStringList{QString::number(number + 1), "-", l1310, "CW", "-", l1490, "-", l1550}.join(
            QLatin1Char('\t'));
    reading.label = QString::fromUtf8(label);
    return reading;
}

// A power entry of those readings, its table the one of power_pass.csv.
LibraryEntry PowerEntry(const QDateTime& when, const QString& note,
                        std::vector<EntryReading> readings) {
    LibraryEntry entry;
    entry.when = when;
    entry.kind = QStringLiteral("power");
    entry.source = QStringLiteral("/dev/ttyUSB0");
    entry.note = note;
    entry.table = QByteArray::fromStdString(ReadFile(TestData("power_pass.csv")));
    entry.readings = std::move(readings);
    entry.recordCount = static_cast<int>(entry.readings.size());
    entry.readCount = entry.recordCount;
    return entry;
}

// Keys to whatever has the focus, as a user types them.
void TypeIntoFocus(const QString& text) {
    for (const QChar c : text) {
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
}
void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Acts on a modal dialog of type T once it is shown and active. One left open by act fails the
// test and is closed, so that nothing waits for it.
template <typename T>
void OnDialog(std::function<void(T*)> act) {
    WhenShown(ModalOfType<T>(), [act](QWidget* shown) {
        auto* dialog = static_cast<T*>(shown);
        if (WaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 5000)) {
            act(dialog);
        } else {
            ADD_FAILURE() << "the dialog is not the active window";
        }
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->reject();
        }
    });
}

// The class of the widget with the focus, for a failure's message.
std::string FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->metaObject()->className() + (" " + focus->objectName().toStdString())
                 : "nothing";
}

// The texts of a table's row, cell by cell.
QStringList RowTexts(const QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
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

// A language of the test's own for the library's texts: every text of a context "Library..."
// in brackets, its %1 and %n kept; the others as written. Installed, it sends every widget a
// LanguageChange as a language switch in the window does.
class BracketLanguage : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (*source == '\0' || !QByteArray(context).startsWith("Library")) {
            return {};
        }
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

// Installed for a scope; removed (English again) when it ends.
class InstalledLanguage {
  public:
    InstalledLanguage() {
        QCoreApplication::installTranslator(&m_language);
        Deliver();
    }
    ~InstalledLanguage() {
        QCoreApplication::removeTranslator(&m_language);
        Deliver();
    }

  private:
    // The windows are told by a posted event, as after a switch in the menu.
    static void Deliver() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

    BracketLanguage m_language;
};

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
    EXPECT_TRUE(status.startsWith(QString::fromLatin1(STATUS_OPENED_FROM_LIBRARY).arg(QString())))
        << status.toStdString();
    EXPECT_EQ(
        PageStatusTip(thresholds, ThresholdControl::Status),
        QString::fromLatin1(STATUS_OPENED_FROM_LIBRARY).arg(EntryName(library->Model()->Entry(0))));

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
                    .startsWith(QString::fromLatin1(STATUS_OPENED_FROM_LIBRARY).arg(QString())));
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

// An entry whose readings carry labels prints them in its report's last column, as the pages do.
TEST_P(LibraryWindowTest, ExportPrintsTheReadingsLabels) {
    {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        ASSERT_TRUE(store.Add(
            PowerEntry(QDateTime::currentDateTime(), QStringLiteral("labelled"),
                       {PowerReading(0, "-20.00dBm", "-19.00dBm", "-18.00dBm", "ONT 4411"),
                        PowerReading(1, "-21.00dBm", "-19.50dBm", "-18.50dBm")})))
            << store.Error().toStdString();
    }
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    const QString target = QString::fromStdString(m_store.Folder().File("labelled.pdf"));
    library->SetSavePathChooser([&](const QString&, const QString&) { return target; });
    QTest::keyClick(library, Qt::Key_P, Qt::ControlModifier);
    const std::string text = PdfText(target.toStdString(), 1);
    EXPECT_NE(text.find("Label"), std::string::npos) << text;
    EXPECT_NE(text.find("ONT 4411"), std::string::npos) << text;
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

// Each entry's meter and label are listed, and for a power entry how many of its readings no
// earlier upload of its meter held; the search finds the meter's name and the labels.
TEST_P(LibraryWindowTest, TheListShowsMeterLabelAndNewReadings) {
    const QDateTime now = QDateTime::currentDateTime();
    {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        ASSERT_TRUE(store.NameMeter(QStringLiteral("usb-7F3A"), QStringLiteral("Van 3 meter")));
        LibraryEntry first = PowerEntry(now.addDays(-2), QStringLiteral("first"),
                                        {PowerReading(0, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
                                         PowerReading(1, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
                                         PowerReading(2, "-18.00dBm", "-20.00dBm", "-9.00dBm")});
        first.meterKey = QStringLiteral("usb-7F3A");
        first.label = QStringLiteral("Rue Haute 12");
        ASSERT_TRUE(store.Add(first)) << store.Error().toStdString();
        // Readings 1 and 2 held already; 3 changed since, 4 is new.
        LibraryEntry second = PowerEntry(now.addDays(-1), QStringLiteral("second"),
                                         {PowerReading(0, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
                                          PowerReading(1, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
                                          PowerReading(2, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
                                          PowerReading(3, "-18.00dBm", "-20.00dBm", "-9.00dBm")});
        second.readings[2].raw = QByteArray(30, 'z');
        second.meterKey = first.meterKey;
        ASSERT_TRUE(store.Add(second)) << store.Error().toStdString();
        LibraryEntry sets =
            EntryOf("thresholds", "threshold_demo.csv", now, QStringLiteral("sets"));
        sets.meterKey = first.meterKey;
        ASSERT_TRUE(store.Add(sets)) << store.Error().toStdString();
    }
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(Rows(library), 3);
    const LibraryListModel* model = library->Model();
    const auto heading = [model](int column) {
        return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(heading(LibraryListModel::Meter), QStringLiteral("Meter"));
    EXPECT_EQ(heading(LibraryListModel::Label), QStringLiteral("Label"));
    EXPECT_EQ(heading(LibraryListModel::New), QStringLiteral("New"));
    const auto cells = [model](int row) {
        return QStringList{model->index(row, LibraryListModel::Meter).data().toString(),
                           model->index(row, LibraryListModel::Label).data().toString(),
                           model->index(row, LibraryListModel::Count).data().toString(),
                           model->index(row, LibraryListModel::New).data().toString()};
    };
    // Newest first: the sets, then the second upload, then the first.
    EXPECT_EQ(cells(0), (QStringList{"Van 3 meter", "", "3", ""}));
    EXPECT_EQ(cells(1), (QStringList{"Van 3 meter", "", "4", "2 of 4"}));
    EXPECT_EQ(cells(2), (QStringList{"Van 3 meter", "Rue Haute 12", "3", "3 of 3"}));

    QTest::keyClicks(library->SearchEdit(), QStringLiteral("van 3"));
    EXPECT_EQ(Rows(library), 3);
    library->SearchEdit()->clear();
    QTest::keyClicks(library->SearchEdit(), QStringLiteral("haute"));
    ASSERT_EQ(Rows(library), 1);
    EXPECT_EQ(library->Model()->Entry(0).note, QStringLiteral("first"));
}

// Edit labels... (F2): the entry's label and its readings' labels typed with the keyboard, Enter
// saves; each change is stored as one edit of the history under the login name, the list shows
// the new label and the search finds it; the dialog shows the history, newest first.
TEST_P(LibraryWindowTest, EditLabelsStoresEachChangeWithItsHistory) {
    const QByteArray login = qgetenv("LOGNAME");
    qputenv("LOGNAME", "ana.tech");
    qint64 id = 0;
    {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        const std::optional<qint64> added = store.Add(
            PowerEntry(QDateTime::currentDateTime(), QStringLiteral("site 1"),
                       {PowerReading(0, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
                        PowerReading(1, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
                        PowerReading(2, "-18.00dBm", "-20.00dBm", "-9.00dBm", "old port")}));
        ASSERT_TRUE(added) << store.Error().toStdString();
        id = *added;
    }
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    library->View()->setFocus();
    ASSERT_TRUE(library->LabelsAction()->isEnabled());

    QStringList firstRow;
    OnDialog<LibraryLabelsDialog>([&](LibraryLabelsDialog* dialog) {
        EXPECT_EQ(dialog->History()->rowCount(), 0);
        ASSERT_EQ(dialog->Readings()->rowCount(), 3);
        firstRow = RowTexts(dialog->Readings(), 0);
        EXPECT_EQ(RowTexts(dialog->Readings(), 2)[2], QStringLiteral("old port"));
        EXPECT_EQ(QApplication::focusWidget(), dialog->EntryLabelEdit()) << FocusName();
        TypeIntoFocus(QStringLiteral("Rue Haute 12"));
        PressOnFocus(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->Readings()) << FocusName();
        // Typing edits the chosen reading's label; Down goes on, the label kept.
        TypeIntoFocus(QStringLiteral("ONT 4411"));
        PressOnFocus(Qt::Key_Down);
        PressOnFocus(Qt::Key_Down);
        TypeIntoFocus(QStringLiteral("cabinet 3 port 2"));
        PressOnFocus(Qt::Key_Return);
    });
    QTest::keyClick(library->View(), Qt::Key_F2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(firstRow, (QStringList{"1", "-  -18.00dBm  CW  -  -20.00dBm  -  -9.00dBm", ""}));

    const auto stored = [this, id] {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        EXPECT_TRUE(store.Open()) << store.Error().toStdString();
        const std::optional<LibraryEntry> entry = store.Get(id);
        EXPECT_TRUE(entry) << store.Error().toStdString();
        return std::pair(entry.value_or(LibraryEntry{}), store.LabelHistory(id));
    };
    {
        const auto [entry, history] = stored();
        EXPECT_EQ(entry.label, QStringLiteral("Rue Haute 12"));
        ASSERT_EQ(entry.readings.size(), 3u);
        EXPECT_EQ(entry.readings[0].label, QStringLiteral("ONT 4411"));
        EXPECT_EQ(entry.readings[1].label, QString());
        EXPECT_EQ(entry.readings[2].label, QStringLiteral("cabinet 3 port 2"));
        ASSERT_EQ(history.size(), 3u);
        const struct {
            int reading;
            const char* was;
            const char* now;
        } edits[] = {{LibraryStore::ENTRY_LABEL, "", "Rue Haute 12"},
                     {0, "", "ONT 4411"},
                     {2, "old port", "cabinet 3 port 2"}};
        for (size_t n = 0; n < history.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(history[n].reading, edits[n].reading);
            EXPECT_EQ(history[n].oldText, QString::fromLatin1(edits[n].was));
            EXPECT_EQ(history[n].newText, QString::fromLatin1(edits[n].now));
            EXPECT_EQ(history[n].login, QStringLiteral("ana.tech"));
        }
    }
    EXPECT_EQ(library->Model()->index(0, LibraryListModel::Label).data().toString(),
              QStringLiteral("Rue Haute 12"));
    EXPECT_NE(library->StatusText().indexOf(QStringLiteral("3 labels of entry")), -1)
        << library->StatusText().toStdString();

    // Again: the history newest first; a new entry label typed over the old, Enter in its field.
    QList<QStringList> shownHistory;
    OnDialog<LibraryLabelsDialog>([&](LibraryLabelsDialog* dialog) {
        for (int row = 0; row < dialog->History()->rowCount(); ++row) {
            shownHistory << RowTexts(dialog->History(), row).mid(1);
        }
        EXPECT_EQ(dialog->EntryLabelEdit()->text(), QStringLiteral("Rue Haute 12"));
        PressOnFocus(Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(QStringLiteral("Rue Haute 14"));
        PressOnFocus(Qt::Key_Return);
    });
    library->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(library));
    library->View()->setFocus();
    QTest::keyClick(library->View(), Qt::Key_F2);
    EXPECT_EQ(shownHistory, (QList<QStringList>{
                                {"ana.tech", "reading 3", "old port \u2192 cabinet 3 port 2"},
                                {"ana.tech", "reading 1", "(none) \u2192 ONT 4411"},
                                {"ana.tech", "entry", "(none) \u2192 Rue Haute 12"},
                            }));
    {
        const auto [entry, history] = stored();
        EXPECT_EQ(entry.label, QStringLiteral("Rue Haute 14"));
        ASSERT_EQ(history.size(), 4u);
        EXPECT_EQ(history[3].oldText, QStringLiteral("Rue Haute 12"));
        EXPECT_EQ(history[3].newText, QStringLiteral("Rue Haute 14"));
        EXPECT_EQ(entry.readings[0].label, QStringLiteral("ONT 4411"));
    }
    EXPECT_EQ(library->Model()->index(0, LibraryListModel::Label).data().toString(),
              QStringLiteral("Rue Haute 14"));
    for (const char* search : {"ont 4411", "cabinet 3", "haute 14"}) {
        library->SearchEdit()->clear();
        QTest::keyClicks(library->SearchEdit(), QString::fromLatin1(search));
        EXPECT_EQ(Rows(library), 1) << search;
    }
    if (login.isNull()) {
        qunsetenv("LOGNAME");
    } else {
        qputenv("LOGNAME", login);
    }
}

// Escape cancels the labels dialog, from the entry's field or while a reading's label is typed:
// nothing is stored, the history stays empty.
TEST_P(LibraryWindowTest, EscapeInTheLabelsDialogStoresNothing) {
    const std::vector<qint64> ids = Fill(1);
    {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(store.Add(
            PowerEntry(QDateTime::currentDateTime(), QStringLiteral("labelled"),
                       {PowerReading(0, "-18.00dBm", "-20.00dBm", "-9.00dBm", "port 1")})));
    }
    const struct {
        const char* name;
        bool inReadings;
    } cases[] = {{"from the entry's field", false}, {"while a reading's label is typed", true}};
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool typed = false;
        OnDialog<LibraryLabelsDialog>([&](LibraryLabelsDialog* dialog) {
            TypeIntoFocus(QStringLiteral("job 9"));
            if (c.inReadings) {
                PressOnFocus(Qt::Key_Tab);
                TypeIntoFocus(QStringLiteral("ONT"));
                // The cell's editor has the focus.
                typed = QApplication::focusWidget() != dialog->Readings() &&
                        dialog->Readings()->isAncestorOf(QApplication::focusWidget());
            } else {
                typed = dialog->EntryLabelEdit()->text() == QStringLiteral("job 9");
            }
            PressOnFocus(Qt::Key_Escape);
        });
        library->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(library));
        library->View()->setFocus();
        QTest::keyClick(library->View(), Qt::Key_F2);
        EXPECT_TRUE(typed);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open());
        const std::optional<LibraryEntry> entry = store.Get(library->Model()->Entry(0).id);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->label, QString());
        ASSERT_EQ(entry->readings.size(), 1u);
        EXPECT_EQ(entry->readings[0].label, QStringLiteral("port 1"));
        EXPECT_TRUE(store.LabelHistory(entry->id).empty());
        EXPECT_TRUE(store.LabelHistory(ids[0]).empty());
    }
}

// Compare with... (Ctrl+M): the other power entry chosen from the library, by Enter on the one
// proposed or found by a search; the older is "then" whichever was chosen first. Readings match
// by label, else by number; the dropped rows come first, marked, their dropped levels too; a
// higher figure drops fewer. Escape closes the window.
TEST_P(LibraryWindowTest, CompareWithPutsTheDroppedReadingsFirstAndMarksThem) {
    const QDateTime now = QDateTime::currentDateTime();
    {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        ASSERT_TRUE(
            store.Add(PowerEntry(now.addDays(-2), QStringLiteral("then"),
                                 {PowerReading(0, "-18.00dBm", "-20.00dBm", "-9.00dBm", "ONT A"),
                                  PowerReading(1, "-18.00dBm", "-20.00dBm", "-9.00dBm"),
                                  PowerReading(2, "-18.00dBm", "-20.00dBm", "-9.00dBm")})));
        ASSERT_TRUE(store.Add(
            PowerEntry(now.addDays(-1), QStringLiteral("now"),
                       {PowerReading(0, "-18.50dBm", "-20.00dBm", "-9.00dBm"),
                        PowerReading(1, "-18.10dBm", "-21.60dBm", "-9.00dBm"),
                        PowerReading(2, "-19.50dBm", "-20.00dBm", "-7.75dBm", "ONT A")})));
        ASSERT_TRUE(
            store.Add(EntryOf("thresholds", "threshold_demo.csv", now, QStringLiteral("sets"))));
    }
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(Rows(library), 3);
    library->View()->setFocus();
    // The sets are no power entry.
    EXPECT_FALSE(library->CompareAction()->isEnabled());

    const QString dash = QStringLiteral("\u2013");
    const QList<QStringList> dropFirst = {
        {LibraryCompareWindow::DroppedText(), "1", "3", "ONT A", "-1.50 dB", "0.00 dB", "+1.25 dB"},
        {LibraryCompareWindow::DroppedText(), "2", "2", "", "-0.10 dB", "-1.60 dB", "0.00 dB"},
        {"", "3", dash, "", dash, dash, dash},
        {"", dash, "1", "", dash, dash, dash},
    };
    const struct {
        const char* name;
        int row;             // the entry chosen in the list
        const char* search;  // typed into the chooser, "" to take the one proposed
    } cases[] = {{"the newer against the one proposed", 1, ""},
                 {"the older against one searched for", 2, "now"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        library->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(library));
        library->View()->setFocus();
        library->View()->setCurrentIndex(library->Model()->index(c.row, 0));
        ASSERT_TRUE(library->CompareAction()->isEnabled());
        int listed = 0;
        OnDialog<LibraryEntryChooser>([&](LibraryEntryChooser* chooser) {
            listed = chooser->View()->model()->rowCount();
            if (*c.search != '\0') {
                chooser->SearchEdit()->setFocus();
                TypeIntoFocus(QString::fromLatin1(c.search));
                PressOnFocus(Qt::Key_Down);
            }
            PressOnFocus(Qt::Key_Return);
        });
        QTest::keyClick(library->View(), Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(listed, 2);
        LibraryCompareWindow* compared = nullptr;
        ASSERT_TRUE(WaitFor(
            [&] { return (compared = library->findChild<LibraryCompareWindow*>()) != nullptr; },
            5000));
        QPointer<LibraryCompareWindow> window(compared);
        ASSERT_TRUE(QTest::qWaitForWindowActive(compared));
        QTableWidget* table = compared->Table();
        ASSERT_EQ(table->rowCount(), dropFirst.size());
        for (int row = 0; row < table->rowCount(); ++row) {
            EXPECT_EQ(RowTexts(table, row), dropFirst[row]) << row;
        }
        const auto marked = [table](int row, int column) {
            return table->item(row, column)->background().color() != QColor() &&
                   table->item(row, column)->background().style() != Qt::NoBrush;
        };
        const int first = LibraryCompareWindow::FIRST_DIFFERENCE;
        EXPECT_TRUE(marked(0, first));
        EXPECT_FALSE(marked(0, first + 2));
        EXPECT_FALSE(marked(1, first));
        EXPECT_TRUE(marked(1, first + 1));
        EXPECT_FALSE(marked(2, first));
        EXPECT_EQ(compared->SummaryText(),
                  QStringLiteral("4 rows; 2 dropped by more than 1.00 dB"));

        // Alt+D to the figure: 1.55 dB leaves only the 1.60 dB drop.
        QTest::keyClick(compared, Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), compared->DropEdit());
        PressOnFocus(Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(QStringLiteral("1.55"));
        EXPECT_DOUBLE_EQ(compared->DropEdit()->value(), 1.55);
        EXPECT_EQ(RowTexts(table, 0)[0], LibraryCompareWindow::DroppedText());
        EXPECT_EQ(RowTexts(table, 0)[1], QStringLiteral("2"));
        EXPECT_EQ(RowTexts(table, 1)[0], QString());
        EXPECT_EQ(RowTexts(table, 1)[1], QStringLiteral("1"));
        EXPECT_EQ(compared->SummaryText(),
                  QStringLiteral("4 rows; 1 dropped by more than 1.55 dB"));
        PressOnFocus(Qt::Key_Escape);
        EXPECT_TRUE(WaitFor([&] { return window.isNull(); }, 5000));
    }
}

// A language switched while the window, the comparison and the labels dialog are open: every text
// they show, the list's headings and cells and the status line's note of the last action
// included, is in it at once; switched back, every text is as it was, byte for byte.
TEST_P(LibraryWindowTest, AnotherLanguageChangesEveryTextAtOnce) {
    const QDateTime now = QDateTime::currentDateTime();
    {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        ASSERT_TRUE(store.Add(PowerEntry(now.addDays(-2), QStringLiteral("then"),
                                         {PowerReading(0, "-18.00dBm", "-20.00dBm", "-9.00dBm")})));
        LibraryEntry later = PowerEntry(now.addDays(-1), QStringLiteral("now"),
                                        {PowerReading(0, "-19.50dBm", "-20.00dBm", "-9.00dBm")});
        later.source = QStringLiteral("opened /data/site.csv");
        later.end = EntryEnd::Stopped;
        later.recordCount = 3;
        ASSERT_TRUE(store.Add(later));
    }
    LibraryWindow* library = ShowLibrary();
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(Rows(library), 2);
    library->View()->setFocus();
    ASSERT_TRUE(library->OpenAction()->isEnabled());
    library->OpenAction()->trigger();
    const LibraryEntry newest = library->Model()->Entry(0);
    ASSERT_EQ(library->StatusText(),
              QStringLiteral("2 entries \u2014 opened ") + EntryName(newest));

    library->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(library));
    library->View()->setFocus();
    OnDialog<LibraryEntryChooser>([](LibraryEntryChooser*) { PressOnFocus(Qt::Key_Return); });
    QTest::keyClick(library->View(), Qt::Key_M, Qt::ControlModifier);
    LibraryCompareWindow* compared = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (compared = library->findChild<LibraryCompareWindow*>()) != nullptr; }, 5000));
    std::optional<LibraryEntry> whole = library->Store()->Get(newest.id);
    ASSERT_TRUE(whole);
    LibraryLabelsDialog labels(
        *whole, {LabelEdit{-1, QString(), QStringLiteral("Van 3"), now, QStringLiteral("ana")}});

    const LibraryListModel* model = library->Model();
    const auto texts = [&] {
        QStringList all{library->windowTitle(), library->StatusText()};
        for (QAction* action : library->actions()) {
            all << action->text();
        }
        for (int item = 0; item < library->KindChooser()->count(); ++item) {
            all << library->KindChooser()->itemText(item);
        }
        all << library->SearchEdit()->placeholderText() << library->SinceCheck()->text()
            << library->UntilCheck()->text();
        for (int column = 0; column < LibraryListModel::COLUMNS; ++column) {
            all << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        for (const int column : {LibraryListModel::Kind, LibraryListModel::Source,
                                 LibraryListModel::New, LibraryListModel::End}) {
            all << model->index(0, column).data().toString();
        }
        all << compared->windowTitle() << compared->SummaryText()
            << compared->Table()->item(0, LibraryCompareWindow::Mark)->text();
        for (const int column : {LibraryCompareWindow::Then, LibraryCompareWindow::Label}) {
            all << compared->Table()->horizontalHeaderItem(column)->text();
        }
        all << labels.windowTitle() << labels.EntryLabelEdit()->placeholderText();
        for (int column = 0; column < labels.History()->columnCount(); ++column) {
            all << labels.History()->horizontalHeaderItem(column)->text();
        }
        all << labels.History()->item(0, 2)->text() << labels.History()->item(0, 3)->text();
        return all;
    };
    const QStringList english = texts();
    EXPECT_EQ(
        english.mid(0, 2),
        (QStringList{"Library", QStringLiteral("2 entries \u2014 opened ") + EntryName(newest)}));
    const QString numbers = model->index(0, LibraryListModel::New).data().toString();
    {
        const InstalledLanguage bracketed;
        const QStringList shown = texts();
        ASSERT_EQ(shown.size(), english.size());
        for (int n = 0; n < shown.size(); ++n) {
            // Every text in the other language; a text made of others has theirs inside.
            EXPECT_TRUE(shown[n].startsWith(QLatin1Char('[')) && shown[n].endsWith(']'))
                << n << ": " << shown[n].toStdString() << " (was " << english[n].toStdString()
                << ")";
        }
        EXPECT_EQ(shown[1], QStringLiteral("[[%n entries] \u2014 [opened [entry %1 of %2 from "
                                           "[opened %3]]]]")
                                .replace(QStringLiteral("%n"), QStringLiteral("2"))
                                .arg(newest.id)
                                .arg(EntryWhenText(newest), QStringLiteral("/data/site.csv")));
        EXPECT_EQ(model->index(0, LibraryListModel::End).data().toString(),
                  QStringLiteral("[stopped at 1 of 3]"));
        EXPECT_EQ(model->index(0, LibraryListModel::New).data().toString(),
                  QLatin1Char('[') + numbers + QLatin1Char(']'));
        // Numbers and units stay in the meter's form.
        EXPECT_EQ(compared->Table()->item(0, LibraryCompareWindow::FIRST_DIFFERENCE)->text(),
                  QStringLiteral("-1.50 dB"));
        EXPECT_EQ(
            compared->Table()->horizontalHeaderItem(LibraryCompareWindow::FIRST_DIFFERENCE)->text(),
            QStringLiteral("1310 nm"));
        EXPECT_EQ(compared->SummaryText(),
                  QStringLiteral("[1 row; 1 dropped by more than 1.00 dB]"));
    }
    EXPECT_EQ(texts(), english);
    compared->close();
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

// The store's and the URL's messages are made in the language in use, where lumaro-cli reads
// them too: the library module's texts go through the program's translations.
TEST(LibraryTextsTest, TheStoresMessagesAreInTheLanguageInUse) {
    TempFolder folder;
    const QString notAFile = QString::fromStdString(folder.File("folder"));
    ASSERT_TRUE(QDir().mkpath(notAFile));
    const auto messages = [&] {
        LibraryStore store(ParseLibraryUrl(QStringLiteral("sqlite:") + notAFile));
        EXPECT_FALSE(store.Open());
        return QStringList{ParseLibraryUrl(QStringLiteral("ftp://x")).error,
                           ParseLibraryUrl(QStringLiteral("postgresql://ana@db:port/lumaro")).error,
                           store.Error()};
    };
    const QStringList english = messages();
    EXPECT_EQ(english[1], QStringLiteral("not a library URL: postgresql://ana@db:port/lumaro (the "
                                         "port is not a number)"));
    EXPECT_EQ(english[2], notAFile + QStringLiteral(": not a library (not a file); it was left "
                                                    "as it is"));
    {
        const InstalledLanguage bracketed;
        EXPECT_EQ(messages(),
                  (QStringList{QStringLiteral("[not a library URL: ftp://x (sqlite:PATH or "
                                              "postgresql://user@host[:port]/database)]"),
                               QStringLiteral("[not a library URL: postgresql://ana@db:port/lumaro "
                                              "([the port is not a number])]"),
                               QStringLiteral("[%1: [not a library (not a file); it was left as "
                                              "it is]]")
                                   .arg(notAFile)}));
    }
    EXPECT_EQ(messages(), english);
}

}  // namespace
