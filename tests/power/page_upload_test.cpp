// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Upload and Save on the page, against the simulated meter on a pseudo-terminal.
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "files/safe_save.h"
#include "link/meter_discovery.h"
#include "sim/pty_meter.h"
#include "tests/power/page_fixture.h"

namespace {

// Presses the page's Upload and Save buttons while a simulated meter serves a MeterImage, then
// compares the grid, labels, message boxes and saved file with what that image should give. An
// upload test names the ports, creates a MessageAnswerer and calls RunUpload, which clicks the
// button and runs the event loop until uploadFinished arrives. The answerer comes before the click
// so that it is in place when the page raises its box. Save tests install a path chooser that
// returns a path in a temporary folder.
constexpr int UPLOAD_TIMEOUT_MS = 120000;

class PageUploadTest : public PageTest {
  protected:
    // The page goes first, so a worker still running ends while the meter is there to talk to.
    // Either pointer may already be empty, as when a test has destroyed the page itself or never
    // started a meter.
    void TearDown() override {
        page.reset();
        meter.reset();
    }

    // ASSERT_TRUE returns from this helper only: if the meter does not start, the failure is
    // recorded, the ports are not set, and the calling test runs on.
    void StartMeter(const MeterImage& image, const SimOptions& options = {}) {
        meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(meter->Start());
        page->SetMeterPorts(FixedSerialPorts({meter->PortPath()}));
    }

    // Presses Upload and waits for the worker's end; notes what the page showed meanwhile.
    PowerUploadResult RunUpload() {
        bool finished = false;
        PowerUploadResult result{};
        // Connected before the click, so that an upload that fails at once is not missed.
        QObject::connect(page.get(), &PowerPage::uploadFinished,
                         [&](PowerUploadResult r) { finished = true, result = r; });
        auto* upload = Control<QPushButton>(PowerControl::Upload);
        QTest::mouseClick(upload, Qt::LeftButton);
        // The event loop has not run since the click, so the page must disable the button within
        // the click handler itself.
        EXPECT_FALSE(upload->isEnabled());
        // The status text and the progress bar show only for a while, so they are polled. The
        // timer fires only while WaitFor runs the event loop, and each flag stays set once its
        // state has been seen.
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            sawPreparing = sawPreparing ||
                           (Control<QLabel>(PowerControl::Status)->isVisible() &&
                            Control<QLabel>(PowerControl::Status)->text() == "Data preparing……");
            sawProgress = sawProgress || Control<QProgressBar>(PowerControl::Progress)->isVisible();
            // Save is meant to stay enabled during an upload, so the test of a full upload expects
            // this flag to remain false.
            if (!upload->isEnabled() && !Control<QPushButton>(PowerControl::Save)->isEnabled()) {
                saveDisabledWhileRunning = true;
            }
        });
        sampler.start(2);
        // On a timeout the failure is recorded here and the value-initialised result is returned,
        // so the caller's own comparison says nothing about the upload in that case.
        EXPECT_TRUE(WaitFor([&] { return finished; }, UPLOAD_TIMEOUT_MS));
        return result;
    }

    // Rows the grid shows with data, checked against the decoded image up to `rows`.
    void ExpectGridRows(const PowerTable& expected, int rows) {
        // All 900 rows are checked, not just the filled ones. From `rows` on, the grid must match
        // an empty table even where `expected` holds data: with 7 of 30 records read, rows 7 to 29
        // must show only their numbers.
        for (int row = 0; row < 900; ++row) {
            for (int column = 0; column < 8; ++column) {
                const std::string want = row < rows ? expected.CellText(column, row)
                                                    : PowerTable{}.CellText(column, row);
                ASSERT_EQ(Grid()->CellText(column, row).toStdString(), want)
                    << column << "," << row;
            }
        }
    }

    std::unique_ptr<PtyMeter> meter;
    // Set by RunUpload's sampler and not cleared between calls; googletest makes a new fixture
    // object for each test, so they start out false.
    bool sawPreparing = false;
    bool sawProgress = false;
    bool saveDisabledWhileRunning = false;
};

}  // namespace

TEST_F(PageUploadTest, UploadFillsTheGridFromTheMeter) {
    const MeterImage image = MeterImage::Demo();
    StartMeter(image);
    // The progress bar is hidden again by the time RunUpload returns, so its final state can only
    // be caught while the box is up.
    MessageAnswerer answerer(ProgressSnapshot());
    EXPECT_EQ(RunUpload(), PowerUploadResult::Success);

    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "Upload all the data successfully!");
    EXPECT_EQ(answerer.seen[0].title, "Lumaro");
    // Shown, full, at the count.
    EXPECT_EQ(answerer.seen[0].snapshot,
              (std::vector<int>{1, image.recordCount, image.recordCount}));
    EXPECT_TRUE(sawPreparing);
    EXPECT_TRUE(sawProgress);
    EXPECT_FALSE(saveDisabledWhileRunning);

    const PowerTable expected = DecodeImage(image);
    ExpectGridRows(expected, image.recordCount);
    EXPECT_EQ(page->Table().recordCount, image.recordCount);
    EXPECT_EQ(Control<QLabel>(PowerControl::Count)->text(), QString::number(image.recordCount));
    EXPECT_FALSE(Control<QLabel>(PowerControl::Count)->isVisible());
    EXPECT_FALSE(Control<QProgressBar>(PowerControl::Progress)->isVisible());
    EXPECT_FALSE(Control<QLabel>(PowerControl::Status)->isVisible());
    EXPECT_TRUE(Control<QPushButton>(PowerControl::Upload)->isEnabled());
    EXPECT_FALSE(page->IsJobRunning());
    // The grid followed the rows: the last scroll went to a multiple of 13.
    EXPECT_EQ(Grid()->ScrollPos(), (image.recordCount - 1) / 13 * 13);
}

TEST_F(PageUploadTest, UnplugDuringTheRecordsKeepsTheRowsReadAndShowsTheHint) {
    const MeterImage image = MeterImage::WithRecords(30);
    constexpr int RECORDS_SERVED = 7;
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    // The sum counts the exchanges up to the fault, so records 0 to 6 arrive and the eighth does
    // not. If the upload gains or loses an exchange ahead of the records, this sum must change
    // with it.
    options.faultAfter = 1 + 1 + INDEX_BLOCKS + RECORDS_SERVED;  // probe, count, index, records
    StartMeter(image, options);
    MessageAnswerer answerer(ProgressSnapshot());
    EXPECT_EQ(RunUpload(), PowerUploadResult::RecordFailed);

    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "Please check the USB connection or the meter!");
    EXPECT_EQ(answerer.seen[0].snapshot.at(0), 0) << "the progress bar is hidden";
    auto* status = Control<QLabel>(PowerControl::Status);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), "Data is interrupted,please upload again!");
    EXPECT_FALSE(Control<QProgressBar>(PowerControl::Progress)->isVisible());
    EXPECT_TRUE(Control<QPushButton>(PowerControl::Upload)->isEnabled());
    // The label holds the count the meter announced, not the 7 records that were read.
    EXPECT_EQ(Control<QLabel>(PowerControl::Count)->text(), "30");
    ExpectGridRows(DecodeImage(image), RECORDS_SERVED);
}

TEST_F(PageUploadTest, NoMeterShowsTheMessageThenTheProbeHint) {
    const std::vector<std::string> ports = {
        QDir::temp().filePath("lumaro-no-such-port").toStdString()};
    page->SetMeterPorts(FixedSerialPorts(ports));
    ProbeReport report;
    // The same ports are probed directly to get the expected hint, so the test does not depend on
    // its wording.
    ASSERT_EQ(ProbeMeterPort(ports, &report), "");
    const std::string hint = ProbeHint(report);
    ASSERT_FALSE(hint.empty());

    MessageAnswerer answerer(ProgressSnapshot());
    EXPECT_EQ(RunUpload(), PowerUploadResult::MeterNotFound);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "Please check USB connection or state of meter!");
    auto* status = Control<QLabel>(PowerControl::Status);
    EXPECT_TRUE(status->isVisible());
    // The hint fits the status line, elided if need be; the tool tip holds all of it.
    const QString shown = status->text();
    EXPECT_LE(status->fontMetrics().horizontalAdvance(shown), status->width());
    QString stem = shown;
    // U+2026 is the ellipsis that ends a shortened text. Without it, what is left must be the
    // beginning of the full hint.
    if (stem.endsWith(QChar(0x2026))) {
        stem.chop(1);
    }
    EXPECT_TRUE(QString::fromStdString(hint).startsWith(stem)) << shown.toStdString();
    EXPECT_EQ(status->toolTip().toStdString(), hint);
    EXPECT_TRUE(Control<QPushButton>(PowerControl::Upload)->isEnabled());
    // "Static" is the label's text from before any upload, so the count was not touched.
    EXPECT_EQ(Control<QLabel>(PowerControl::Count)->text(), "Static");
    ExpectGridRows(PowerTable{}, 0);
}

TEST_F(PageUploadTest, ClosingThePageMidUploadEndsTheWorkerPromptly) {
    // With 200 records, the upload is still far from its end when the progress bar reaches 3.
    StartMeter(MeterImage::WithRecords(200));
    MessageAnswerer answerer;
    QTest::mouseClick(Control<QPushButton>(PowerControl::Upload), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return Control<QProgressBar>(PowerControl::Progress)->value() >= 3; },
                        UPLOAD_TIMEOUT_MS));
    EXPECT_TRUE(page->IsJobRunning());
    QElapsedTimer clock;
    clock.start();
    // Only the destruction of the page is timed, and it has to include the end of the worker.
    page.reset();
    // One exchange at most is still under way; its wait is far below this.
    EXPECT_LT(clock.elapsed(), 3000);
    // Delivers whatever the worker left in the queue; none of it may raise a message box for a
    // page that is gone.
    QApplication::processEvents();
    EXPECT_TRUE(answerer.seen.empty());
}

TEST_F(PageUploadTest, SaveWritesWhatTheGridShows) {
    const MeterImage image = MeterImage::Demo();
    StartMeter(image);
    {
        MessageAnswerer answerer(ProgressSnapshot());
        ASSERT_EQ(RunUpload(), PowerUploadResult::Success);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("power.csv");
    QString proposedSeen;
    // Takes the place of the file dialog: it notes the proposed name and sends the data to the
    // temporary folder.
    page->SetSavePathChooser([&](const QString& proposed) {
        proposedSeen = proposed;
        return path;
    });
    QTest::mouseClick(Control<QPushButton>(PowerControl::Save), Qt::LeftButton);

    const QDate today = QDate::currentDate();
    // Month and day are not padded, so month 3 and day 5 come out as "35".
    EXPECT_EQ(proposedSeen, QString::asprintf("Optical Power data%d%d%d.csv", today.year(),
                                              today.month(), today.day()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const PowerTable expected = DecodeImage(image);
    // The expected text is put together here rather than by the CSV formatter, so a mistake in the
    // formatter cannot hide in both.
    std::string want =
        ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n"
        "NO.,REF,Power,CW/Burst,REF,Power,REF,Power\r\n";
    for (int row = 0; row < image.recordCount; ++row) {
        for (int column = 0; column < 8; ++column) {
            want += (column ? "," : "") + expected.CellText(column, row);
        }
        want += "\r\n";
    }
    // The file was opened without the Text flag, so the \r\n line ends are compared as they stand
    // on disk.
    EXPECT_EQ(file.readAll().toStdString(), want);
}

TEST_F(PageUploadTest, SaveCancelledOrRefusedLeavesTheFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("held.csv");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents\r\n");
    }
    struct Case {
        QString chosen;
        bool holdLock;
        const char* message;  // nullptr: no message box
    };
    // In turn: no path chosen, which must pass silently; the existing file while another
    // descriptor holds a lock on it; and a path in a folder that does not exist.
    const Case cases[] = {
        {QString(), false, nullptr},
        {path, true, SAVE_MSG_LOCKED},
        {dir.filePath("no-such-folder/x.csv"), false, SAVE_MSG_CANNOT_WRITE},
    };
    for (const Case& c : cases) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        if (c.holdLock) {
            // A flock lock belongs to the open file description, so it also holds off another open
            // of the file within this same process. Closing fd releases it before the next case.
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        }
        page->SetSavePathChooser([&](const QString&) { return c.chosen; });
        MessageAnswerer answerer(ProgressSnapshot());
        QTest::mouseClick(Control<QPushButton>(PowerControl::Save), Qt::LeftButton);
        ::close(fd);
        if (c.message) {
            ASSERT_EQ(answerer.seen.size(), 1u) << c.message;
            EXPECT_EQ(answerer.seen[0].text, c.message);
        } else {
            EXPECT_TRUE(answerer.seen.empty());
        }
        // Checked after every case, so a save that emptied or replaced the file before giving up
        // would show.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old contents\r\n");
    }
}
