// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The acceptance page on the real window offscreen against a simulated meter of 900 records: it
// follows the upload live, its counts equal a count the test makes from the saved CSV, its
// verdict cells are coloured, the chooser switches the limits and is remembered, and an Open of a
// power table is judged.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "acceptance/acceptance_page.h"
#include "app/main_window.h"
#include "csv/table_csv_reader.h"
#include "grid/virtual_grid.h"
#include "link/meter_discovery.h"
#include "power/power_csv.h"
#include "power/power_page.h"
#include "sim/pty_meter.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_page.h"

namespace {

constexpr int JOB_WAIT_MS = 120000;

// Verdict counts made here from the texts alone, independently of the page's rule code.
struct Counts {
    int pass = 0, warn = 0, fail = 0, high = 0, none = 0;
};

Counts CountLevels(const TableCsv& power, int column, double pass, double warn, double fail) {
    Counts counts;
    for (int row = 0; row < power.RowCount(); ++row) {
        const std::string text = power.CellText(column, row);
        if (text.empty()) {
            continue;
        }
        if (text == "HI") {
            ++counts.high;
        } else if (text == "LO") {
            ++counts.fail;
        } else if (text.size() > 3 && text.compare(text.size() - 3, 3, "dBm") == 0) {
            const double level = std::strtod(text.c_str(), nullptr);
            level > pass    ? ++counts.high
            : level >= warn ? ++counts.pass
            : level >= fail ? ++counts.warn
                            : ++counts.fail;
        } else {
            ++counts.none;
        }
    }
    return counts;
}

// 900 records spread over the demo set 0's windows and past them at every wavelength, some LO,
// some measured against a reference.
MeterImage VariedRecords() {
    MeterImage image;
    image.thresholds = MeterImage::DemoThresholds();
    auto mw = [](double dbm) { return static_cast<float>(std::pow(10.0, dbm / 10.0)); };
    for (int n = 0; n < RECORD_SLOTS; ++n) {
        const double l1310 = 0.3 + (n * 37 % 600) / 100.0;
        const double l1490 = -29.0 + (n * 53 % 2300) / 100.0;
        const double l1550 = -9.0 + (n * 71 % 1200) / 100.0;
        const bool reference = n % 77 == 5;
        const std::array<float, 3> levels = {mw(l1310), n % 50 == 7 ? 0.0f : mw(l1490), mw(l1550)};
        image.PutRecord(n, static_cast<uint16_t>(n),
                        MakePowerRecord(reference ? 1 : 0, n % 3 == 0 ? 1 : 0, levels,
                                        reference ? std::array<float, 3>{1, 1, 1}
                                                  : std::array<float, 3>{0, 0, 0}));
    }
    image.recordCount = RECORD_SLOTS;
    return image;
}

class AcceptancePageTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.Ok());
        setenv("XDG_CONFIG_HOME", m_config.Path().c_str(), 1);
        QSettings().remove(AcceptancePage::CHOICE_SETTING);
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override {
        m_window.reset();
        if (m_meter) {
            m_meter->Stop();
        }
    }
    void StartMeter(MeterImage image, const SimOptions& options = {}) {
        m_meter = std::make_unique<PtyMeter>(std::move(image), options);
        ASSERT_TRUE(m_meter->Start());
        m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));
    }
    bool RunJob(MeterPage* page) {
        bool ended = false;
        QObject::connect(page, &MeterPage::jobEnded, [&] { ended = true; });
        MessageAnswerer answerer;
        page->upload();
        return WaitFor([&] { return ended; }, JOB_WAIT_MS);
    }
    AcceptancePage* Acceptance() const { return m_window->PageOf<AcceptancePage>(); }
    PowerPage* Power() const { return m_window->PageOf<PowerPage>(); }
    ThresholdPage* Thresholds() const { return m_window->PageOf<ThresholdPage>(); }
    QString SummaryCell(int row, int column) const {
        auto* table =
            Acceptance()->findChild<QTableWidget*>(ControlName(AcceptanceControl::Summary));
        return table && table->item(row, column) ? table->item(row, column)->text() : QString();
    }

    TempFolder m_config;
    TempFolder m_folder;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<PtyMeter> m_meter;
};

TEST_F(AcceptancePageTest, FollowsTheUploadAndCountsAsTheSavedFileDoes) {
    StartMeter(VariedRecords());
    ASSERT_TRUE(RunJob(Thresholds()));
    // The chooser names each set with its 1490 nm limits; the demo's set 4 is not in order.
    QComboBox* chooser = Acceptance()->Chooser();
    ASSERT_GE(chooser->count(), 12);
    EXPECT_TRUE(chooser->itemText(4).endsWith(QStringLiteral("(not in order)")))
        << chooser->itemText(4).toStdString();
    EXPECT_TRUE(chooser->itemText(0).startsWith(QStringLiteral("Set 0  (1490 nm Pass ")));
    EXPECT_TRUE(chooser->findText(QStringLiteral("Preset gpon-b+")) >= 0);

    std::vector<int> seen;
    QObject::connect(Acceptance(), &AcceptancePage::resultChanged,
                     [&] { seen.push_back(Acceptance()->Result().summary.records); });
    m_window->SelectTab(2);
    ASSERT_TRUE(RunJob(Acceptance()));
    ASSERT_FALSE(seen.empty());
    // The summary grew with the records, never back.
    EXPECT_LT(seen.front(), 900);
    EXPECT_EQ(seen.back(), 900);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]);
    }

    const std::string csv = m_folder.File("power.csv");
    Power()->SetSavePathChooser([&](const QString&) { return QString::fromStdString(csv); });
    Power()->save();
    const TableCsvFormat* const formats[] = {&POWER_CSV_FORMAT};
    const TableCsvReadResult read = ReadTableCsv(csv, formats);
    ASSERT_TRUE(read.table);
    const double limits[3][3] = {
        {Thresholds()->CellText(1, 0).toDouble(), Thresholds()->CellText(2, 0).toDouble(),
         Thresholds()->CellText(3, 0).toDouble()},
        {Thresholds()->CellText(4, 0).toDouble(), Thresholds()->CellText(5, 0).toDouble(),
         Thresholds()->CellText(6, 0).toDouble()},
        {Thresholds()->CellText(7, 0).toDouble(), Thresholds()->CellText(8, 0).toDouble(),
         Thresholds()->CellText(9, 0).toDouble()}};
    const int levelColumns[3] = {POWER_COL_POWER_1310, POWER_COL_POWER_1490, POWER_COL_POWER_1550};
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w);
        const Counts counts =
            CountLevels(*read.table, levelColumns[w], limits[w][0], limits[w][1], limits[w][2]);
        const WavelengthSummary& s = Acceptance()->Result().summary.wavelengths[w];
        EXPECT_EQ(s.pass, counts.pass);
        EXPECT_EQ(s.warn, counts.warn);
        EXPECT_EQ(s.fail, counts.fail);
        EXPECT_EQ(s.high, counts.high);
        EXPECT_EQ(s.noVerdict, counts.none);
        EXPECT_EQ(SummaryCell(w, 2), QString::number(counts.pass));
        EXPECT_EQ(SummaryCell(w, 4), QString::number(counts.fail));
    }
    auto* resultLine = Acceptance()->findChild<QLabel*>(ControlName(AcceptanceControl::ResultLine));
    ASSERT_NE(resultLine, nullptr);
    EXPECT_EQ(resultLine->text().toStdString(), SummaryLine(Acceptance()->Result().summary));

    // Every verdict cell says its word; Warn amber, Fail and High red, Pass none, on screen too.
    VirtualGrid* grid = Acceptance()->Grid();
    int sampled = 0;
    for (int row = 0; row < 900 && sampled < 3; ++row) {
        const QString word = Acceptance()->CellText(2, row);
        const std::optional<QColor> background = Acceptance()->CellBackground(2, row);
        if (word != "Warn" && word != "Fail" && word != "High") {
            EXPECT_FALSE(background) << word.toStdString();  // Pass, relative: the grid's own
            continue;
        }
        const QColor expected = word == "Warn" ? ACCEPTANCE_WARN_COLOR : ACCEPTANCE_FAIL_COLOR;
        ASSERT_TRUE(background) << word.toStdString();
        EXPECT_EQ(*background, expected);
        grid->SetScrollPos(row);
        SpinEvents(50);
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        if (!cell.isValid()) {
            continue;
        }
        const QImage image = GrabImage(grid->viewport());
        EXPECT_EQ(image.pixelColor(cell.right() - 3, cell.top() + 3), expected) << row;
        ++sampled;
    }
    EXPECT_GT(sampled, 0);
    // Told apart by lightness, not only by hue.
    EXPECT_GT(ACCEPTANCE_WARN_COLOR.lightness() - ACCEPTANCE_FAIL_COLOR.lightness(), 60);

    // Another set: other verdicts, and the choice remembered.
    const std::string before = SummaryLine(Acceptance()->Result().summary);
    const int gpon = chooser->findText(QStringLiteral("Preset gpon-c+"));
    chooser->setCurrentIndex(gpon);
    emit chooser->activated(gpon);
    EXPECT_EQ(Acceptance()->Result().limits.name, "gpon-c+");
    EXPECT_EQ(QSettings().value(AcceptancePage::CHOICE_SETTING).toString(),
              QStringLiteral("preset:gpon-c+"));
    EXPECT_EQ(SummaryCell(2, 0), QStringLiteral("no limit"));
    EXPECT_NE(SummaryLine(Acceptance()->Result().summary), before);
    const Counts plusC = CountLevels(*read.table, POWER_COL_POWER_1490, -8.0, -27.0, -30.0);
    EXPECT_EQ(Acceptance()->Result().summary.wavelengths[1].warn, plusC.warn);
    EXPECT_EQ(Acceptance()->Result().summary.wavelengths[1].pass, plusC.pass);
}

// An Open of a power table: the page judges it; its verdicts save as the acceptance CSV; a fresh
// window remembers the choice.
TEST_F(AcceptancePageTest, AnOpenedTableIsJudgedAndSavesAsTheGoldenFile) {
    StartMeter(MeterImage::Demo());
    ASSERT_TRUE(RunJob(Thresholds()));
    ASSERT_TRUE(m_window->OpenTableFile(QString::fromStdString(TestData("power_verdicts.csv"))));
    EXPECT_EQ(Acceptance()->Result().summary.records, 13);
    EXPECT_EQ(Acceptance()->Result().summary.fail, 4);
    const std::string saved = m_folder.File("acceptance.csv");
    Acceptance()->SetSavePathChooser([&](const QString&) { return QString::fromStdString(saved); });
    Acceptance()->save();
    EXPECT_EQ(ReadFile(saved), ReadFile(TestData("acceptance_verdicts_set0.csv")));

    QComboBox* chooser = Acceptance()->Chooser();
    chooser->setCurrentIndex(4);
    emit chooser->activated(4);
    // Set 4 is not in order at 1310 nm: no verdict there, and the status line says why.
    EXPECT_EQ(Acceptance()->Result().summary.wavelengths[0].noVerdict, 12);
    auto* status = Acceptance()->findChild<QLabel*>(ControlName(AcceptanceControl::Status));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->toolTip().startsWith(QStringLiteral("Set 4 is not in order at 1310 nm")))
        << status->toolTip().toStdString();
    // The limits in use, too long for their column there, are whole in the cell's tool tip.
    auto* summary = Acceptance()->findChild<QTableWidget*>(ControlName(AcceptanceControl::Summary));
    ASSERT_NE(summary, nullptr);
    const QTableWidgetItem* limits = summary->item(0, 0);
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->text(), QStringLiteral("5.00 / 0.50 / 1.00 (not in order)"));
    EXPECT_GT(summary->fontMetrics().horizontalAdvance(limits->text()), summary->columnWidth(0));
    EXPECT_EQ(limits->toolTip(), limits->text());

    m_window = std::make_unique<MainWindow>();
    EXPECT_EQ(Acceptance()->Chooser()->currentIndex(), 4);
}

// Before the threshold page holds sets of the meter, a file or the user, its placeholders are no
// limits: a set judges nothing and says why; a preset judges; an upload of the sets brings them.
TEST_F(AcceptancePageTest, NoSetJudgesBeforeTheSetsAreUploaded) {
    ASSERT_TRUE(m_window->OpenTableFile(QString::fromStdString(TestData("power_verdicts.csv"))));
    QComboBox* chooser = Acceptance()->Chooser();
    EXPECT_EQ(chooser->itemText(0), QStringLiteral("Set 0  (not uploaded)"));
    EXPECT_EQ(chooser->currentIndex(), 0);
    const AcceptanceSummary& unknown = Acceptance()->Result().summary;
    EXPECT_EQ(unknown.records, 13);
    EXPECT_EQ(unknown.pass + unknown.warn + unknown.fail, 0);
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(SummaryCell(w, 0), QStringLiteral("no limit"));
    }
    auto* status = Acceptance()->findChild<QLabel*>(ControlName(AcceptanceControl::Status));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisibleTo(Acceptance()));
    EXPECT_TRUE(status->toolTip().startsWith(QStringLiteral("No threshold sets yet")))
        << status->toolTip().toStdString();

    const int preset = chooser->findText(QStringLiteral("Preset gpon-b+"));
    chooser->setCurrentIndex(preset);
    emit chooser->activated(preset);
    EXPECT_GT(Acceptance()->Result().summary.fail, 0);
    EXPECT_FALSE(status->isVisibleTo(Acceptance()));

    chooser->setCurrentIndex(0);
    emit chooser->activated(0);
    StartMeter(MeterImage::Demo());
    ASSERT_TRUE(RunJob(Thresholds()));
    EXPECT_TRUE(chooser->itemText(0).startsWith(QStringLiteral("Set 0  (1490 nm Pass ")))
        << chooser->itemText(0).toStdString();
    EXPECT_EQ(Acceptance()->Result().summary.fail, 4);
}

// The upload the page shows is stopped from the page, as on the power page: Escape on its grid and
// Stop in its menu, enabled while the upload runs. The records read so far stay judged.
TEST_F(AcceptancePageTest, StopOnThePageStopsTheUploadItShows) {
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    StartMeter(MeterImage::WithRecords(900), paced);
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    m_window->SelectTab(2);
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Escape" : "the menu's Stop");
        EXPECT_FALSE(Acceptance()->StopAction()->isEnabled());
        MessageAnswerer answerer;
        // The table shown stays until the meter answers: the records counted are this upload's
        // once the count has gone back below what the last upload read.
        const int before = Acceptance()->Result().summary.records;
        bool restarted = before == 0;
        QObject watch;  // the connection ends with this pass of the loop
        QObject::connect(Acceptance(), &AcceptancePage::resultChanged, &watch, [&] {
            restarted = restarted || Acceptance()->Result().summary.records < before;
        });
        Acceptance()->upload();
        ASSERT_TRUE(WaitFor([&] { return restarted && Acceptance()->Result().summary.records > 3; },
                            JOB_WAIT_MS));
        EXPECT_TRUE(Acceptance()->StopAction()->isEnabled());
        if (byKey) {
            Acceptance()->Grid()->setFocus();
            QTest::keyClick(Acceptance()->Grid(), Qt::Key_Escape);
        } else {
            Acceptance()->StopAction()->trigger();
        }
        ASSERT_TRUE(WaitFor([&] { return !Power()->IsJobRunning(); }, 5000));
        SpinEvents(20);
        EXPECT_FALSE(Acceptance()->StopAction()->isEnabled());
        const int read = Acceptance()->Result().summary.records;
        EXPECT_GT(read, 3);
        EXPECT_LT(read, 900);
        EXPECT_TRUE(answerer.seen.empty());
        // The meter ends the reply it was sending before the next upload.
        SpinEvents(200);
    }
}

}  // namespace
