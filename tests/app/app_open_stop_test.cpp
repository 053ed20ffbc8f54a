// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Open a saved table (Ctrl+O, a drop, the right-click menu) and Stop a running upload (Escape,
// the menu), on the real window offscreen against the simulated meter.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "app/page_tabs.h"
#include "csv/table_csv_reader.h"
#include "grid/virtual_grid.h"
#include "link/meter_discovery.h"
#include "power/power_csv.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "sim/pty_meter.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_page.h"
#include "threshold/threshold_upload.h"
#include "ui/control_id.h"

namespace {

constexpr int JOB_WAIT_MS = 60000;
constexpr int STOP_WAIT_MS = 2000;

// A threshold table whose every limit reads limit.
std::string ThresholdsOf(const char* limit) {
    return FormatThresholdCsv([limit](int column, int row) {
        return column == 0 ? std::to_string(row) : std::string(limit);
    });
}

// A power table of three records whose every other cell reads "x".
std::string ThreeRecordsOfX() {
    return FormatPowerCsv(
        [](int column, int row) {
            return column == 0 ? std::to_string(row + 1) : std::string("x");
        },
        3);
}

// True once any cell of the row after NO. has a text.
bool RowFilled(const MeterPage* page, int row) {
    for (int column = 1; column < POWER_COLUMNS; ++column) {
        if (!page->CellText(column, row).isEmpty()) {
            return true;
        }
    }
    return false;
}

// The status line's whole text: a text too long for the line is elided there, and whole in its
// tool tip.
QString StatusOf(MeterPage* page, ControlId id) {
    auto* label = page->findChild<QLabel*>(ControlName(id));
    if (!label || !label->isVisible()) {
        return QStringLiteral("<hidden>");
    }
    return label->text().endsWith(QChar(0x2026)) ? label->toolTip() : label->text();
}

class OpenStopTest : public testing::Test {
  protected:
    void SetUp() override {
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
    void TearDown() override {
        m_window.reset();
        if (m_meter) {
            m_meter->Stop();
        }
    }

    void StartMeter(const MeterImage& image, const SimOptions& options = {}) {
        m_meter = std::make_unique<PtyMeter>(image, options);
        m_meter->SetRequestObserver([this](const MeterFrame& frame) {
            if (frame[FRAME_COMMAND] == CMD_READ_INDEX_BLOCK) {
                ++m_indexRequests;
            }
            ++m_requests;
        });
        ASSERT_TRUE(m_meter->Start());
        m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));
    }

    PowerPage* Power() const { return m_window->PageOf<PowerPage>(); }
    ThresholdPage* Threshold() const { return m_window->PageOf<ThresholdPage>(); }

    // Ctrl+O pressed on target, the chooser answering path.
    void OpenWithKeys(QWidget* target, const QString& path) {
        m_window->SetOpenPathChooser([path] { return path; });
        target->setFocus();
        QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
        SpinEvents(20);
    }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<PtyMeter> m_meter;
    std::atomic<int> m_indexRequests{0};
    std::atomic<int> m_requests{0};
    TempFolder m_folder;
};

// A power table uploaded and saved, opened again on a fresh window through Ctrl+O on the
// threshold page's grid (whose key filter holds letters back): the power page is shown with the
// same rows and count, saves the same file and its report counts the rows.
TEST_F(OpenStopTest, EachKindOpensOnItsPageAndSavesTheSameFile) {
    StartMeter(MeterImage::Demo());
    struct Kind {
        MeterPage* page;
        ControlId statusId;
        std::string file;
    };
    const Kind kinds[] = {{Power(), PowerControl::Status, m_folder.File("power.csv")},
                          {Threshold(), ThresholdControl::Status, m_folder.File("threshold.csv")}};
    {
        MessageAnswerer answerer;
        for (const Kind& kind : kinds) {
            bool ended = false;
            QObject::connect(kind.page, &MeterPage::jobEnded, [&] { ended = true; });
            kind.page->upload();
            ASSERT_TRUE(WaitFor([&] { return ended; }, JOB_WAIT_MS));
            kind.page->SetSavePathChooser(
                [&](const QString&) { return QString::fromStdString(kind.file); });
            kind.page->save();
        }
    }
    const int count = Power()->Table().recordCount;
    ASSERT_GT(count, 0);

    m_window = std::make_unique<MainWindow>();
    m_window->show();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    const Kind opened[] = {{Power(), PowerControl::Status, kinds[0].file},
                           {Threshold(), ThresholdControl::Status, kinds[1].file}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(opened[i].file);
        m_window->SelectTab(1 - m_window->Tabs()->currentIndex());  // from the other page
        QWidget* from = m_window->Page(m_window->Tabs()->currentIndex())->Grid();
        OpenWithKeys(from, QString::fromStdString(opened[i].file));
        EXPECT_TRUE(opened[i].page->isVisible());
        EXPECT_EQ(
            StatusOf(opened[i].page, opened[i].statusId),
            QStringLiteral("Opened: ") + QString::fromStdString(opened[i].file).section('/', -1));
        const std::string again = m_folder.File("again.csv");
        opened[i].page->SetSavePathChooser(
            [&](const QString&) { return QString::fromStdString(again); });
        opened[i].page->save();
        EXPECT_EQ(ReadFile(again), ReadFile(opened[i].file));
    }
    EXPECT_EQ(Power()->CountLabelText(), QString::number(count));
    // The demo meter's set 4 is out of order: coloured as after an upload.
    EXPECT_EQ(Threshold()->CellBackground(1, 4), THRESHOLD_INCONSISTENT_COLOR);
    // The report of the opened power page prints its rows.
    m_window->SelectTab(1);
    EXPECT_EQ(m_window->MakeReportSource().rowCount, count);
}

// A bad file is refused with its line and field, whatever page it would be for; no page changes.
TEST_F(OpenStopTest, ABadFileNamesLineAndFieldAndChangesNothing) {
    const std::string good = ThresholdsOf("-1.00");
    std::string bad = good;
    bad.replace(bad.find("-1.00dBm", bad.find("\n3,")), 8, "abc");
    const std::string path = m_folder.File("bad.csv");
    WriteFile(path, bad);
    const QString before = Threshold()->CellText(1, 3);
    MessageAnswerer answerer;
    OpenWithKeys(Power()->Grid(), QString::fromStdString(path));
    ASSERT_TRUE(WaitFor([&] { return !answerer.seen.empty(); }, 5000));
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("line 6, field 2")))
        << answerer.seen[0].text.toStdString();
    // A warning box named after the program, that says what became of the file.
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.seen[0].title, QApplication::applicationName());
    EXPECT_FALSE(answerer.seen[0].title.isEmpty());
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QString::fromStdString(path) +
                                                 QStringLiteral(" could not be opened: line 6")))
        << answerer.seen[0].text.toStdString();
    EXPECT_EQ(Threshold()->CellText(1, 3), before);
    EXPECT_EQ(StatusOf(Threshold(), ThresholdControl::Status), QStringLiteral("<hidden>"));
}

// A status too long for what the window shows of the line (here a long file name) is elided
// with "…" before the window's edge, not cut off there; the tool tip names the file whole.
TEST_F(OpenStopTest, ALongStatusEndsElidedInsideTheWindow) {
    const std::string path =
        m_folder.File("thresholds_saved_from_the_meter_in_the_field_on_a_long_day_of_work.csv");
    WriteFile(path, ThresholdsOf("-3.00"));
    ASSERT_TRUE(m_window->OpenTableFile(QString::fromStdString(path)));
    auto* status = Threshold()->findChild<QLabel*>(ControlName(ThresholdControl::Status));
    ASSERT_TRUE(status && status->isVisible());
    const QString shown = status->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    const int end = status->mapTo(m_window.get(), status->contentsRect().topLeft()).x() +
                    status->fontMetrics().horizontalAdvance(shown);
    EXPECT_LE(end, m_window->width());
    EXPECT_EQ(status->toolTip(), QString::fromStdString(path));
}

// After an Open, by Ctrl+O, the menu or a drop, the keyboard is on the grid of the page that
// shows the table, wherever it was before (Company Name, the other page's grid).
TEST_F(OpenStopTest, AfterAnOpenTheFocusIsOnThePagesGrid) {
    const std::string power = m_folder.File("p.csv");
    const std::string threshold = m_folder.File("t.csv");
    WriteFile(power, ThreeRecordsOfX());
    WriteFile(threshold, ThresholdsOf("-3.00"));
    QWidget* company = FindControl(m_window.get(), WindowControl::CompanyEdit);
    struct Case {
        const char* name;
        std::function<QWidget*()> from;
        std::string file;
        std::function<MeterPage*()> page;
        bool byMenu;
    };
    const Case cases[] = {
        {"threshold from Company Name", [&] { return company; }, threshold,
         [this] { return static_cast<MeterPage*>(Threshold()); }, false},
        {"power from Company Name", [&] { return company; }, power,
         [this] { return static_cast<MeterPage*>(Power()); }, false},
        {"threshold from the power grid", [this] { return Power()->Grid(); }, threshold,
         [this] { return static_cast<MeterPage*>(Threshold()); }, false},
        {"power by the menu", [&] { return company; }, power,
         [this] { return static_cast<MeterPage*>(Power()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* from = c.from();
        if (from == Power()->Grid()) {
            m_window->SelectTab(m_window->TabOfFormat(&Power()->TableFormat()));
        }
        if (c.byMenu) {
            m_window->SetOpenPathChooser([&] { return QString::fromStdString(c.file); });
            from->setFocus();
            m_window->open();
            SpinEvents(20);
        } else {
            OpenWithKeys(from, QString::fromStdString(c.file));
        }
        ASSERT_TRUE(c.page()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), c.page()->Grid())
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("no focus"));
    }
}

// A CSV file dropped on the window opens; the right-click menu lists Open, the page's actions and
// About last.
TEST_F(OpenStopTest, ADroppedFileOpensAndTheMenuOffersOpenAndStop) {
    const std::string path = m_folder.File("drop.csv");
    WriteFile(path, ThresholdsOf("-7.25"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &drop);
    ASSERT_TRUE(
        WaitFor([&] { return Threshold()->CellText(5, 9) == QStringLiteral("-7.25"); }, 2000));

    QStringList items;
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [&](QWidget* menu) {
                  for (QAction* action : menu->actions()) {
                      if (!action->isSeparator()) {
                          items << action->text();
                      }
                  }
                  QTest::keyClick(menu, Qt::Key_Escape);
              });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Threshold()->mapToGlobal(at));
    QApplication::sendEvent(Threshold(), &event);
    SpinEvents(30);
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items.first(), QStringLiteral("&Open..."));
    // The page's items end with Stop; the window's Language and About come last.
    EXPECT_EQ(items[items.size() - 3], QStringLiteral("S&top"));
    EXPECT_EQ(items[items.size() - 2], QStringLiteral("Lan&guage"));
    EXPECT_EQ(items.last(), QStringLiteral("&About Lumaro..."));
}

// While an upload runs on a page, a table for that page is refused; the other page opens its own.
TEST_F(OpenStopTest, OpeningIsRefusedWhileAJobRunsOnThatPage) {
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    StartMeter(MeterImage::WithRecords(900), paced);
    const std::string power = m_folder.File("p.csv");
    const std::string threshold = m_folder.File("t.csv");
    WriteFile(power, ThreeRecordsOfX());
    WriteFile(threshold, ThresholdsOf("-3.00"));
    MessageAnswerer answerer;
    m_window->SelectTab(1);
    Power()->upload();
    ASSERT_TRUE(WaitFor([&] { return m_indexRequests > 0; }, JOB_WAIT_MS));
    ASSERT_TRUE(m_window->OpenTableFile(QString::fromStdString(threshold)));
    EXPECT_EQ(Threshold()->CellText(1, 0), QStringLiteral("-3.00"));
    EXPECT_FALSE(m_window->OpenTableFile(QString::fromStdString(power)));
    ASSERT_FALSE(answerer.seen.empty());
    EXPECT_EQ(answerer.seen.back().text,
              QStringLiteral(
                  "Lumaro is busy with the meter on this page: open the file once it is done."));
    EXPECT_NE(Power()->CellText(1, 0), QStringLiteral("x"));
    Power()->StopAction()->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Power()->IsJobRunning(); }, STOP_WAIT_MS));
}

// Stop at each point of a power upload (Escape on the grid, or the menu's Stop): the job ends at
// once without a failure message, the rows read so far stay and save, and the next upload works.
TEST_F(OpenStopTest, StoppingAPowerUploadKeepsItsRowsAndTheLinkServesTheNext) {
    enum class When { Count, Index, Records };
    struct Case {
        const char* name;
        When when;
        bool escape;
    };
    const Case cases[] = {{"index", When::Index, false},
                          {"records", When::Records, true},
                          {"count", When::Count, true}};
    SimOptions slow;
    slow.delivery = SimDelivery::Paced;
    StartMeter(MeterImage::WithRecords(900), slow);
    m_window->SelectTab(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimOptions options = slow;
        if (c.when == When::Count) {
            options.fault = SimFault::SlowFirstByte;
            options.slowFirstByteMs = 3000;
            // The link stayed open after the last stop: the count is the next request, and slow.
            options.faultAfter = m_requests;
        }
        m_meter->SetOptions(options);
        m_indexRequests = 0;
        const int requestsBefore = m_requests;
        MessageAnswerer answerer;
        bool ended = false;
        auto connection = QObject::connect(Power(), &MeterPage::jobEnded, [&] { ended = true; });
        Power()->upload();
        switch (c.when) {
            case When::Count:
                ASSERT_TRUE(WaitFor([&] { return m_requests > requestsBefore; }, JOB_WAIT_MS));
                break;
            case When::Index:
                ASSERT_TRUE(WaitFor([&] { return m_indexRequests > 0; }, JOB_WAIT_MS));
                break;
            case When::Records:
                ASSERT_TRUE(WaitFor([&] { return RowFilled(Power(), 20); }, JOB_WAIT_MS))
                    << StatusOf(Power(), PowerControl::Status).toStdString() << " "
                    << answerer.seen.size() << " " << m_requests << " "
                    << Power()->Table().recordCount;
                break;
        }
        if (c.escape) {
            Power()->Grid()->setFocus();
            QTest::keyClick(Power()->Grid(), Qt::Key_Escape);
        } else {
            Power()->StopAction()->trigger();
        }
        QElapsedTimer stopped;
        stopped.start();
        ASSERT_TRUE(WaitFor([&] { return ended; }, STOP_WAIT_MS));
        EXPECT_LT(stopped.elapsed(), 1000);
        QObject::disconnect(connection);
        EXPECT_TRUE(answerer.seen.empty())
            << (answerer.seen.empty() ? "" : answerer.seen[0].text.toStdString());
        const QString status = StatusOf(Power(), PowerControl::Status);
        if (c.when == When::Records) {
            int rows = 0;
            while (rows < 900 && RowFilled(Power(), rows)) {
                ++rows;
            }
            EXPECT_GT(rows, 20);
            EXPECT_EQ(status, QString::asprintf("Upload stopped: %d of 900 records read", rows));
            const std::string saved = m_folder.File("stopped.csv");
            Power()->SetSavePathChooser(
                [&](const QString&) { return QString::fromStdString(saved); });
            Power()->save();
            const TableCsvReadResult read = ReadTableCsv(saved, {{&POWER_CSV_FORMAT}});
            ASSERT_TRUE(read.table);
            EXPECT_EQ(read.table->RowCount(), 900);
            for (int column = 0; column < POWER_COLUMNS; ++column) {
                EXPECT_EQ(read.table->CellText(column, rows - 1),
                          Power()->CellText(column, rows - 1).toStdString());
            }
        } else if (c.when == When::Index) {
            EXPECT_EQ(status, QStringLiteral("Upload stopped: 0 of 900 records read"));
        } else {
            EXPECT_EQ(status, QStringLiteral("Upload stopped: no records read"));
        }
        EXPECT_FALSE(Power()->StopAction()->isEnabled());
        // The meter finishes the reply it was sending when the link stopped listening.
        SpinEvents(300);
    }
    // The interrupt of the last stop is undone: a whole upload works on the same page.
    m_meter->SetOptions({});
    SpinEvents(3500);  // the slow count reply of the last case has gone out
    MessageAnswerer answerer;
    bool ended = false;
    QObject::connect(Power(), &MeterPage::jobEnded, [&] { ended = true; });
    Power()->upload();
    ASSERT_TRUE(WaitFor([&] { return ended; }, JOB_WAIT_MS));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Upload all the data successfully!"));
}

// Escape on the threshold page (through its key filter) stops its upload; the sets stay as they
// were, never half replaced.
TEST_F(OpenStopTest, StoppingAThresholdUploadKeepsTheSetsAsTheyWere) {
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    StartMeter(MeterImage::Demo(), paced);
    const QString before = Threshold()->CellText(1, 0);
    MessageAnswerer answerer;
    bool ended = false;
    QObject::connect(Threshold(), &MeterPage::jobEnded, [&] { ended = true; });
    Threshold()->upload();
    // Well into the second pass, whose sets the page would swap in at its end.
    ASSERT_TRUE(WaitFor([&] { return m_requests >= 14; }, JOB_WAIT_MS));
    Threshold()->Grid()->setFocus();
    QTest::keyClick(Threshold()->Grid(), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return ended; }, STOP_WAIT_MS));
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_EQ(Threshold()->CellText(1, 0), before);
    EXPECT_EQ(StatusOf(Threshold(), ThresholdControl::Status),
              QString::fromLatin1(STATUS_THRESHOLD_STOPPED));
}

// With no job running, Escape does nothing on either page: no job, no status, no table change.
TEST_F(OpenStopTest, EscapeWithoutAJobDoesNothing) {
    for (MeterPage* page :
         {static_cast<MeterPage*>(Threshold()), static_cast<MeterPage*>(Power())}) {
        const QString cell = page->CellText(1, 0);
        page->Grid()->setFocus();
        QTest::keyClick(page->Grid(), Qt::Key_Escape);
        QTest::keyClick(page, Qt::Key_Escape);
        SpinEvents(20);
        EXPECT_FALSE(page->IsJobRunning());
        EXPECT_FALSE(page->StopAction()->isEnabled());
        EXPECT_EQ(page->CellText(1, 0), cell);
    }
}

}  // namespace
