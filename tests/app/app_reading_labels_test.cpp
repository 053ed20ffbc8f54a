// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readings' labels on the window, offscreen, over a real SQLite library: an entry whose
// readings carry labels, opened from the Library window, shows them in a last column of the
// power page's grid (the whole text in the tool tip) and in the power and acceptance reports;
// an entry without labels, an Open of a file and an upload from the simulated meter leave the
// grid and the reports exactly as without them, and Save writes the table's file as it was.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "acceptance/acceptance_page.h"
#include "app/main_window.h"
#include "app/page_kind.h"
#include "grid/virtual_grid.h"
#include "library/library_list_model.h"
#include "library/library_store.h"
#include "library/library_url.h"
#include "library/library_window.h"
#include "link/meter_discovery.h"
#include "power/power_page.h"
#include "power/power_report.h"
#include "report/report_pdf.h"
#include "sim/meter_image.h"
#include "sim/pty_meter.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/pdf_text.h"
#include "tests/support/short_pauses.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

constexpr int JOB_WAIT_MS = 60000;
const QString LONG_LABEL = QString::fromUtf8(
    "Cabinet 12, feeder 3, splitter 1:32 port 17, ONT ZTEG-C8A1B2C3, 14 rue des Tilleuls, "
    "appartement 3B \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xf0\x9f\x99\x82 END");

// An entry as an upload of the golden file's table stores it, with a reading per row.
LibraryEntry PowerEntry(const QString& note) {
    LibraryEntry entry;
    entry.when = QDateTime::currentDateTimeUtc();
    entry.kind = QStringLiteral("power");
    entry.source = QStringLiteral("/dev/ttyUSB0");
    entry.note = note;
    entry.table = QByteArray::fromStdString(ReadFile(TestData("power_pass.csv")));
    entry.recordCount = entry.readCount = 3;
    for (int row = 0; row < 3; ++row) {
        entry.readings.push_back({row, QByteArray(RECORD_BYTES, char(row)), QString()});
    }
    return entry;
}

class ReadingLabelsWindow : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.Ok());
        m_url = QStringLiteral("sqlite:") + QString::fromStdString(m_folder.File("library.sqlite"));
        LibraryStore store(ParseLibraryUrl(m_url));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        const std::optional<qint64> labelled = store.Add(PowerEntry(QStringLiteral("labelled")));
        ASSERT_TRUE(labelled) << store.Error().toStdString();
        ASSERT_TRUE(store.SetReadingLabel(*labelled, 0, QStringLiteral("ONT-4711")));
        ASSERT_TRUE(store.SetReadingLabel(*labelled, 2, LONG_LABEL));
        ASSERT_TRUE(store.Add(PowerEntry(QStringLiteral("plain"))));  // the newest, listed first

        m_meter = std::make_unique<PtyMeter>(MeterImage::Demo(), SimOptions{});
        ASSERT_TRUE(m_meter->Start());
        m_window = std::make_unique<MainWindow>();
        m_window->SetLibrary(ParseLibraryUrl(m_url));
        for (int tab = 0; m_window->Page(tab); ++tab) {
            m_window->Page(tab)->Link().SetTiming(ShortPauses());
        }
        m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        for (int column = 0; column < Grid()->ColumnCount(); ++column) {
            m_widths.push_back(Grid()->ColumnWidth(column));
        }
    }
    void TearDown() override {
        m_window.reset();
        if (m_meter) {
            m_meter->Stop();
        }
    }

    PowerPage* Power() const { return m_window->PageOf<PowerPage>(); }
    VirtualGrid* Grid() const { return Power()->Grid(); }

    // Opens the entry on that row of the Library window's list (newest first), from the keys.
    void OpenListed(int row) {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier);
        LibraryWindow* library = m_window->LibraryListWindow();
        ASSERT_NE(library, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(library));
        ASSERT_TRUE(WaitFor([&] { return library->Model()->rowCount() == 2; }, 5000));
        library->View()->setFocus();
        library->View()->setCurrentIndex(library->Model()->index(row, 0));
        QTest::keyClick(library->View(), Qt::Key_Return);
        library->close();
    }

    // The grid as it is without labels: the table's columns at their widths.
    void ExpectPlainGrid() {
        ASSERT_EQ(Grid()->ColumnCount(), static_cast<int>(m_widths.size()));
        for (int column = 0; column < Grid()->ColumnCount(); ++column) {
            EXPECT_EQ(Grid()->ColumnWidth(column), m_widths[static_cast<size_t>(column)]);
        }
        EXPECT_TRUE(Power()->Labels().empty());
    }

    // The power page's report as print and preview draw it, written to a PDF: its first page.
    std::string PowerReportText(const std::string& name) {
        const PageKind& kind = PageKinds()[static_cast<size_t>(PageTabNamed("power"))];
        const std::string path = m_folder.File(name);
        EXPECT_EQ(WriteReportPdf(path, kind.report(*Power()), {}, "12/19/2026").result,
                  ReportPdfResult::Ok);
        return PdfText(path, 1);
    }
    std::string AcceptanceReportText(const std::string& name) {
        const std::string path = m_folder.File(name);
        EXPECT_EQ(
            WriteReportPdf(path, m_window->PageOf<AcceptancePage>()->Report(), {}, "12/19/2026")
                .result,
            ReportPdfResult::Ok);
        return PdfText(path, 1);
    }

    TempFolder m_folder;
    QString m_url;
    std::unique_ptr<PtyMeter> m_meter;
    std::unique_ptr<MainWindow> m_window;
    std::vector<int> m_widths;
};

TEST_F(ReadingLabelsWindow, ALabelledEntryShowsItsLabelsUntilTheTableIsReplaced) {
    ASSERT_EQ(m_widths.size(), static_cast<size_t>(POWER_COLUMNS));

    OpenListed(1);
    ASSERT_EQ(Grid()->ColumnCount(), POWER_COLUMNS + 1);
    for (int column = 0; column < POWER_COLUMNS; ++column) {
        EXPECT_EQ(Grid()->ColumnWidth(column), m_widths[static_cast<size_t>(column)]) << column;
    }
    const QAbstractItemModel* model = Grid()->model();
    EXPECT_EQ(model->headerData(PowerPage::LABEL_COLUMN, Qt::Horizontal).toString(), "Label");
    EXPECT_EQ(Grid()->CellText(PowerPage::LABEL_COLUMN, 0), QStringLiteral("ONT-4711"));
    EXPECT_EQ(Grid()->CellText(PowerPage::LABEL_COLUMN, 1), QString());
    EXPECT_EQ(Grid()->CellText(PowerPage::LABEL_COLUMN, 2), LONG_LABEL);
    EXPECT_EQ(model->index(2, PowerPage::LABEL_COLUMN).data(Qt::ToolTipRole).toString(),
              LONG_LABEL);
    EXPECT_FALSE(model->index(1, PowerPage::LABEL_COLUMN).data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model->index(0, POWER_COL_POWER_1310).data(Qt::ToolTipRole).isValid());
    // The long label is cut in its cell, not carried into a column beyond.
    EXPECT_LT(Grid()->ColumnWidth(PowerPage::LABEL_COLUMN),
              Grid()->fontMetrics().horizontalAdvance(LONG_LABEL));
    EXPECT_EQ(Grid()->textElideMode(), Qt::ElideRight);

    // The reports carry them in their own column; the table's file does not.
    const std::string power = PowerReportText("power.pdf");
    for (const char* expected : {"Label", "ONT-4711", "Cabinet 12", "\xe2\x80\xa6"}) {
        EXPECT_NE(power.find(expected), std::string::npos) << expected << "\n" << power;
    }
    EXPECT_EQ(power.find("END"), std::string::npos) << power;
    const std::string acceptance = AcceptanceReportText("acceptance.pdf");
    for (const char* expected : {"Acceptance Report", "Label", "ONT-4711", "Cabinet 12"}) {
        EXPECT_NE(acceptance.find(expected), std::string::npos) << expected << "\n" << acceptance;
    }
    const std::string saved = m_folder.File("saved.csv");
    Power()->SetSavePathChooser([&](const QString&) { return QString::fromStdString(saved); });
    Power()->save();
    EXPECT_EQ(ReadFile(saved), ReadFile(TestData("power_pass.csv")));

    // An entry without labels: the grid and the reports as ever.
    OpenListed(0);
    ExpectPlainGrid();
    EXPECT_EQ(PowerReportText("plain.pdf").find("Label"), std::string::npos);
    EXPECT_EQ(AcceptanceReportText("plain-acceptance.pdf").find("Label"), std::string::npos);
    EXPECT_EQ(PageKinds()[static_cast<size_t>(PageTabNamed("power"))].report(*Power()).layout,
              &PowerReportLayout());

    // An Open of a file drops the entry's labels.
    OpenListed(1);
    ASSERT_EQ(Grid()->ColumnCount(), POWER_COLUMNS + 1);
    ASSERT_TRUE(m_window->OpenTableFile(QString::fromStdString(TestData("power_pass.csv"))));
    ExpectPlainGrid();

    // So does an upload, once the meter has answered.
    OpenListed(1);
    ASSERT_EQ(Grid()->ColumnCount(), POWER_COLUMNS + 1);
    MessageAnswerer answerer;
    bool ended = false;
    QObject::connect(Power(), &MeterPage::jobEnded, [&] { ended = true; });
    Power()->upload();
    ASSERT_TRUE(WaitFor([&] { return ended; }, JOB_WAIT_MS));
    EXPECT_EQ(Power()->Table().recordCount, MeterImage::Demo().recordCount);
    ExpectPlainGrid();
    EXPECT_EQ(PowerReportText("uploaded.pdf").find("ONT-4711"), std::string::npos);
}

}  // namespace
