// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window stores into the results library: the real window offscreen, its pages uploading
// through the real serial layer from the simulated meter on a pseudo-terminal, real SQLite files
// in a temporary folder and the test's own PostgreSQL server. Every upload, stop, interruption,
// write and Open is kept once; a store that fails keeps the page's data and says why; a store
// that waits never holds up the window.

#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "grid/virtual_grid.h"
#include "library/library_store.h"
#include "library/library_url.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "sim/meter_image.h"
#include "sim/pty_meter.h"
#include "tests/library/fresh_store.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/short_pauses.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_page.h"
#include "ui/control_id.h"

namespace {

constexpr int JOB_WAIT_MS = 60000;
// A store waits up to five seconds for a lock before it gives up.
constexpr int NOTE_WAIT_MS = 20000;
// After a job's own text; alone on the line they start with a capital.
const QString KEPT = QStringLiteral("kept in the library as entry ");
const QString HELD = QStringLiteral("already in the library as entry ");
const QString NOT_STORED = QStringLiteral("not stored in the library: ");
const QString KEPT_ALONE = QStringLiteral("Kept in the library as entry ");
// The requests of a power upload before its first record: the probe, the count, the index.
constexpr int REQUESTS_BEFORE_RECORDS = 2 + INDEX_BLOCKS;

// What the note of a power upload adds: how many of its readings no earlier entry of the meter
// holds.
QString NewOf(int fresh, int readings) {
    return QStringLiteral(", %1 of %2 readings new").arg(fresh).arg(readings);
}

// The 30 raw bytes the meter holds for the record with sequence number n.
QByteArray RecordOf(const MeterImage& image, int n) {
    for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
        if (image.index[slot] == n) {
            return QByteArray(reinterpret_cast<const char*>(image.recordSlots[slot].data()),
                              RECORD_BYTES);
        }
    }
    return {};
}

// A page's row as the entry keeps its texts: its cells, tab-separated.
QString RowTexts(const MeterPage& page, int columns, int row) {
    QStringList texts;
    for (int column = 0; column < columns; ++column) {
        texts << page.CellText(column, row);
    }
    return texts.join(QLatin1Char('\t'));
}

class WindowStore : public testing::Test {
  protected:
    void TearDown() override {
        m_window.reset();
        if (m_meter) {
            m_meter->Stop();
        }
    }

    // A fresh window over the given library (or none).
    void OpenWindow(const QString& url) {
        m_window = std::make_unique<MainWindow>();
        if (!url.isEmpty()) {
            m_window->SetLibrary(ParseLibraryUrl(url));
        }
        for (int tab = 0; m_window->Page(tab); ++tab) {
            m_window->Page(tab)->Link().SetTiming(ShortPauses());
        }
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        if (m_meter) {
            m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));
        }
    }
    void StartMeter(const MeterImage& image, const SimOptions& options = {}) {
        m_image = image;
        m_meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
        if (m_window) {
            m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));
        }
    }
    PowerPage* Power() const { return m_window->PageOf<PowerPage>(); }
    ThresholdPage* Threshold() const { return m_window->PageOf<ThresholdPage>(); }

    // Runs a job of the page to its end, every message box answered with OK.
    void RunJob(MeterPage* page, const std::function<void()>& start) {
        MessageAnswerer answerer;
        bool ended = false;
        const auto connection = QObject::connect(page, &MeterPage::jobEnded, [&] { ended = true; });
        start();
        ASSERT_TRUE(WaitFor([&] { return ended; }, JOB_WAIT_MS));
        QObject::disconnect(connection);
    }
    // The page's whole status text, once it says what became of the entry.
    static QString Status(MeterPage* page) {
        for (const ControlId id :
             {ControlId(PowerControl::Status), ControlId(ThresholdControl::Status)}) {
            if (const auto* label = page->findChild<QLabel*>(ControlName(id))) {
                return label->isHidden() ? QString() : label->toolTip();
            }
        }
        return {};
    }
    static QString WaitForNote(MeterPage* page) {
        WaitFor(
            [page] {
                const QString status = Status(page);
                return status.contains(KEPT, Qt::CaseInsensitive) ||
                       status.contains(HELD, Qt::CaseInsensitive) ||
                       status.contains(NOT_STORED, Qt::CaseInsensitive);
            },
            NOTE_WAIT_MS);
        return Status(page);
    }
    // The page's table as Save writes it.
    std::string Saved(MeterPage* page, const std::string& name) {
        const std::string path = m_folder.File(name);
        page->SetSavePathChooser([path](const QString&) { return QString::fromStdString(path); });
        page->save();
        return ReadFile(path);
    }
    void TypeHeader() {
        const WindowControl edits[] = {WindowControl::CompanyEdit, WindowControl::UserEdit,
                                       WindowControl::NoteEdit};
        const char* texts[] = {"Fibre & Co", "Ana \"O'Neil\"", "Cabinet 7, \u00e9tage 2"};
        for (int i = 0; i < 3; ++i) {
            m_window->findChild<QLineEdit*>(ControlName(edits[i]))
                ->setText(QString::fromUtf8(texts[i]));
        }
    }

    // Every entry of the store, whole, oldest first.
    static std::vector<LibraryEntry> Entries(const QString& url) {
        LibraryStore store(ParseLibraryUrl(url));
        EXPECT_TRUE(store.Open()) << store.Error().toStdString();
        std::vector<LibraryEntry> entries;
        for (const LibraryEntry& summary : store.List({}, 1000)) {
            const std::optional<LibraryEntry> entry = store.Get(summary.id);
            EXPECT_TRUE(entry) << store.Error().toStdString();
            if (entry) {
                entries.insert(entries.begin(), *entry);
            }
        }
        return entries;
    }

    TempFolder m_folder;
    MeterImage m_image;
    std::unique_ptr<PtyMeter> m_meter;
    std::unique_ptr<MainWindow> m_window;
};

class WindowStoreKinds : public WindowStore, public testing::WithParamInterface<const char*> {};

// A power and a threshold upload are each kept once, as they were shown: the meter's raw bytes,
// the rows' texts, the table Save writes, the header texts, the port and the time.
TEST_P(WindowStoreKinds, AnUploadIsKeptOnceWithItsRawBytesAndTexts) {
    FreshStore library(GetParam());
    ASSERT_TRUE(library.Ok()) << library.Why();
    StartMeter(MeterImage::Demo());
    OpenWindow(library.Url());
    TypeHeader();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    RunJob(Power(), [this] { Power()->upload(); });
    const QString powerNote = WaitForNote(Power());
    EXPECT_EQ(powerNote,
              KEPT_ALONE + QStringLiteral("1") + NewOf(m_image.recordCount, m_image.recordCount))
        << powerNote.toStdString();
    RunJob(Threshold(), [this] { Threshold()->upload(); });
    EXPECT_EQ(WaitForNote(Threshold()), KEPT_ALONE + QStringLiteral("2"));

    const std::vector<LibraryEntry> entries = Entries(library.Url());
    ASSERT_EQ(entries.size(), 2u);
    const LibraryEntry& power = entries[0];
    EXPECT_EQ(power.kind, QStringLiteral("power"));
    EXPECT_EQ(power.source.toStdString(), m_meter->PortPath());
    EXPECT_EQ(power.company, QStringLiteral("Fibre & Co"));
    EXPECT_EQ(power.user, QStringLiteral("Ana \"O'Neil\""));
    EXPECT_EQ(power.note, QString::fromUtf8("Cabinet 7, \u00e9tage 2"));
    EXPECT_GE(power.when, before);
    EXPECT_LE(power.when, QDateTime::currentDateTimeUtc());
    EXPECT_EQ(power.end, EntryEnd::Complete);
    EXPECT_EQ(power.recordCount, m_image.recordCount);
    ASSERT_EQ(power.readings.size(), static_cast<size_t>(m_image.recordCount));
    for (const EntryReading& reading : power.readings) {
        EXPECT_EQ(reading.raw, RecordOf(m_image, reading.number)) << reading.number;
        EXPECT_EQ(reading.texts, RowTexts(*Power(), POWER_COLUMNS, reading.number));
    }
    EXPECT_EQ(power.table.toStdString(), Saved(Power(), "power.csv"));

    const LibraryEntry& sets = entries[1];
    EXPECT_EQ(sets.kind, QStringLiteral("thresholds"));
    EXPECT_EQ(sets.source.toStdString(), m_meter->PortPath());
    EXPECT_EQ(sets.company, QStringLiteral("Fibre & Co"));
    EXPECT_EQ(sets.end, EntryEnd::Complete);
    ASSERT_EQ(sets.readings.size(), static_cast<size_t>(THRESHOLD_ROWS));
    for (const EntryReading& reading : sets.readings) {
        const ThresholdLimits& limits = Threshold()->Table().Rows()[reading.number].values;
        ASSERT_EQ(reading.raw.size(), static_cast<qsizetype>(sizeof limits));
        EXPECT_EQ(std::memcmp(reading.raw.constData(), limits.data(), sizeof limits), 0);
        EXPECT_EQ(reading.texts, RowTexts(*Threshold(), THRESHOLD_COLUMNS, reading.number));
    }
    EXPECT_EQ(sets.table.toStdString(), Saved(Threshold(), "sets.csv"));
}

INSTANTIATE_TEST_SUITE_P(Stores, WindowStoreKinds, testing::Values(SQLITE_STORE, POSTGRES_STORE),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// A stopped upload, one the meter broke off (pulled out after five records) and one the window's
// close ended are kept with the rows read and how they ended; the status line keeps the job's own
// text and adds the note.
TEST_F(WindowStore, StoppedAndInterruptedUploadsAreKeptWithTheirEnd) {
    FreshStore library(SQLITE_STORE);
    ASSERT_TRUE(library.Ok());
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    StartMeter(MeterImage::WithRecords(900), paced);
    OpenWindow(library.Url());
    RunJob(Power(), [this] {
        Power()->upload();
        ASSERT_TRUE(WaitFor([this] { return !Power()->CellText(2, 20).isEmpty(); }, JOB_WAIT_MS));
        Power()->stop();
    });
    const QString stopped = WaitForNote(Power());
    int read = 0;
    while (read < POWER_ROWS && !Power()->CellText(2, read).isEmpty()) {
        ++read;
    }
    EXPECT_EQ(stopped, QStringLiteral("Upload stopped: %1 of 900 records read \u2014 ").arg(read) +
                           KEPT + QStringLiteral("1") + NewOf(read, read));

    m_window.reset();
    m_meter->Stop();
    SimOptions unplug;
    unplug.fault = SimFault::UnplugAfter;
    unplug.faultAfter = REQUESTS_BEFORE_RECORDS + 5;
    StartMeter(MeterImage::WithRecords(40), unplug);
    OpenWindow(library.Url());
    RunJob(Power(), [this] { Power()->upload(); });
    // Whether its five readings count as new depends on whether the simulator got the same
    // terminal as before: a meter without a USB serial is known by its port.
    const QString interruptedNote = WaitForNote(Power());
    EXPECT_TRUE(interruptedNote.contains(QStringLiteral("upload again! \u2014 ") + KEPT +
                                         QStringLiteral("2, ")) &&
                interruptedNote.endsWith(QStringLiteral(" of 5 readings new")))
        << interruptedNote.toStdString();

    const std::string interrupted = Saved(Power(), "interrupted.csv");

    // The window closed in the middle of an upload: what it had read is kept as stopped.
    m_window.reset();
    m_meter->Stop();
    StartMeter(MeterImage::WithRecords(900), paced);
    OpenWindow(library.Url());
    Power()->upload();
    ASSERT_TRUE(WaitFor([this] { return !Power()->CellText(2, 20).isEmpty(); }, JOB_WAIT_MS));
    m_window.reset();

    const std::vector<LibraryEntry> entries = Entries(library.Url());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].end, EntryEnd::Stopped);
    EXPECT_EQ(entries[0].EndText(), QStringLiteral("stopped at %1 of 900").arg(read));
    EXPECT_EQ(entries[0].readings.size(), static_cast<size_t>(read));
    EXPECT_EQ(entries[1].end, EntryEnd::Interrupted);
    EXPECT_EQ(entries[1].EndText(), QStringLiteral("interrupted at 5 of 40"));
    ASSERT_EQ(entries[1].readings.size(), 5u);
    EXPECT_EQ(entries[1].readings[4].raw, RecordOf(MeterImage::WithRecords(40), 4));
    EXPECT_EQ(entries[1].table.toStdString(), interrupted);
    EXPECT_EQ(entries[2].end, EntryEnd::Stopped);
    EXPECT_GE(entries[2].readings.size(), 21u);
    EXPECT_EQ(entries[2].EndText(),
              QStringLiteral("stopped at %1 of 900").arg(entries[2].readings.size()));
}

// An Open is kept as "opened FILE" once; the same content again (the same file, or the saved
// table of an upload already kept) stores nothing and says which entry holds it.
TEST_F(WindowStore, AnOpenIsKeptOnceAndNotAgainForTheSameContent) {
    FreshStore library(SQLITE_STORE);
    ASSERT_TRUE(library.Ok());
    StartMeter(MeterImage::Demo());
    OpenWindow(library.Url());
    RunJob(Power(), [this] { Power()->upload(); });
    ASSERT_TRUE(WaitForNote(Power()).startsWith(KEPT_ALONE + QStringLiteral("1, ")));
    const std::string uploaded = m_folder.File("uploaded.csv");
    Saved(Power(), "uploaded.csv");
    // An edited copy: three records fewer.
    std::string fewer = ReadFile(uploaded);
    for (int i = 0; i < 3; ++i) {
        fewer.erase(fewer.rfind('\n', fewer.size() - 2) + 1);
    }
    const std::string edited = m_folder.File("edited.csv");
    WriteFile(edited, fewer);

    struct Case {
        std::string path;
        QString note;
    };
    const Case cases[] = {{uploaded, HELD + QStringLiteral("1")},
                          {edited, KEPT + QStringLiteral("2")},
                          {edited, HELD + QStringLiteral("2")}};
    for (const Case& c : cases) {
        ASSERT_TRUE(m_window->OpenTableFile(QString::fromStdString(c.path)));
        EXPECT_EQ(WaitForNote(Power()), QStringLiteral("Opened: ") +
                                            QString::fromStdString(c.path).section('/', -1) +
                                            QStringLiteral(" \u2014 ") + c.note);
        // The note is not taken for the next case's.
        Power()->SetStatusText("");
    }
    const std::vector<LibraryEntry> entries = Entries(library.Url());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].source, QStringLiteral("opened ") + QString::fromStdString(edited));
    EXPECT_EQ(entries[1].table.toStdString(), fewer);
    EXPECT_EQ(entries[1].readings.size(), static_cast<size_t>(Power()->Table().RowCount()));
    EXPECT_EQ(entries[1].end, EntryEnd::Complete);
}

// A Set keeps the set it wrote as the meter confirmed it, a Set all the ten.
TEST_F(WindowStore, ASetAndASetAllAreKeptAsWritten) {
    FreshStore library(SQLITE_STORE);
    ASSERT_TRUE(library.Ok());
    StartMeter(MeterImage::Demo());
    OpenWindow(library.Url());
    m_window->SelectTab(0);
    Threshold()->CellEdited(2, 3, QStringLiteral("-8.5"));
    ASSERT_TRUE(Threshold()->Grid()->SetFocusedCell(2, 3));
    RunJob(Threshold(), [this] { Threshold()->set(); });
    EXPECT_EQ(WaitForNote(Threshold()), KEPT_ALONE + QStringLiteral("1"));
    RunJob(Threshold(), [this] { Threshold()->setAll(); });
    EXPECT_EQ(WaitForNote(Threshold()), KEPT_ALONE + QStringLiteral("2"));

    const std::vector<LibraryEntry> entries = Entries(library.Url());
    ASSERT_EQ(entries.size(), 2u);
    const std::string written = "written to " + m_meter->PortPath();
    EXPECT_EQ(entries[0].source.toStdString(), written);
    EXPECT_EQ(entries[0].EndText(), QStringLiteral("complete"));
    ASSERT_EQ(entries[0].readings.size(), 1u);
    EXPECT_EQ(entries[0].readings[0].number, 3);
    EXPECT_EQ(entries[0].readings[0].texts.section(QLatin1Char('\t'), 2, 2),
              QStringLiteral("-8.50"));
    const float warn = -8.5f;
    EXPECT_EQ(entries[0].readings[0].raw.mid(sizeof(float), sizeof(float)),
              QByteArray(reinterpret_cast<const char*>(&warn), sizeof warn));
    EXPECT_EQ(entries[1].source.toStdString(), written);
    EXPECT_EQ(entries[1].readings.size(), static_cast<size_t>(THRESHOLD_ROWS));
    EXPECT_EQ(entries[1].table.toStdString(), Saved(Threshold(), "sets.csv"));
}

// A store that cannot be used: the upload stays on the page and saves as it would, the status
// line says the entry was not stored and why, naming the store, and the store is left as it was.
TEST_F(WindowStore, AFailingStoreKeepsThePageAndSaysWhy) {
    StartMeter(MeterImage::Demo());
    OpenWindow(QString());
    RunJob(Power(), [this] { Power()->upload(); });
    const std::string reference = Saved(Power(), "reference.csv");

    // The folder the library would be made in cannot be written: permissions, or for root, whom
    // they do not stop, a folder where no one makes files.
    const std::string readOnly = m_folder.File("read-only");
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string unwritable =
        ::geteuid() == 0 ? "/proc/lumaro-library" : readOnly + "/library";
    std::string damaged = "SQLite format 3";
    damaged.push_back('\0');
    damaged += std::string(4000, '\x5a');
    WriteFile(m_folder.File("damaged.sqlite"), damaged);
    FreshStore newer(SQLITE_STORE);
    ASSERT_TRUE(newer.Ok());
    {
        LibraryStore store(ParseLibraryUrl(newer.Url()));
        ASSERT_TRUE(store.Open());
    }
    ASSERT_EQ(newer.Run({QStringLiteral("UPDATE meta SET value = '99' WHERE key = 'version'")}),
              "");
    const std::string newerBytes = ReadFile(newer.Path());

    const struct {
        const char* name;
        std::string url;
        std::string named;  // what the line names
    } cases[] = {
        {"read-only folder", "sqlite:" + unwritable + "/library.sqlite", unwritable},
        {"damaged file", "sqlite:" + m_folder.File("damaged.sqlite"), "damaged.sqlite"},
        {"newer library", newer.Url().toStdString(), "read-only"},
        {"server down", "postgresql://lumaro_tech@%2Fnonexistent-socket-folder/lumaro_library",
         "postgresql://lumaro_tech@/nonexistent-socket-folder/lumaro_library"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWindow(QString::fromStdString(c.url));
        RunJob(Power(), [this] { Power()->upload(); });
        const QString status = WaitForNote(Power());
        EXPECT_TRUE(status.startsWith(QStringLiteral("Not stored in the library: ")))
            << status.toStdString();
        EXPECT_TRUE(status.contains(QString::fromStdString(c.named))) << status.toStdString();
        EXPECT_FALSE(status.contains(QLatin1Char('\n'))) << status.toStdString();
        EXPECT_EQ(Saved(Power(), std::string(c.name) + ".csv"), reference);
        EXPECT_EQ(Power()->Table().recordCount, m_image.recordCount);
    }
    EXPECT_EQ(ReadFile(m_folder.File("damaged.sqlite")), damaged);
    EXPECT_EQ(ReadFile(newer.Path()), newerBytes);
    EXPECT_FALSE(std::filesystem::exists(readOnly + "/library"));
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

// While another connection holds the library locked, the store waits on its own thread: the
// window goes on serving events, the page shows its upload, and once the lock goes the entry is
// kept.
TEST_F(WindowStore, AStoreThatWaitsForALockDoesNotHoldUpTheWindow) {
    FreshStore library(SQLITE_STORE);
    ASSERT_TRUE(library.Ok());
    {
        LibraryStore store(ParseLibraryUrl(library.Url()));
        ASSERT_TRUE(store.Open());
    }
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
    holder.setDatabaseName(QString::fromStdString(library.Path()));
    ASSERT_TRUE(holder.open());
    {
        QSqlQuery lock(holder);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    StartMeter(MeterImage::Demo());
    OpenWindow(library.Url());
    RunJob(Power(), [this] { Power()->upload(); });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    // The store is waiting for the lock meanwhile: it has said nothing yet.
    SpinEvents(500);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(Status(Power()), QString());
    EXPECT_EQ(Power()->Table().recordCount, m_image.recordCount);
    {
        QSqlQuery unlock(holder);
        ASSERT_TRUE(unlock.exec(QStringLiteral("ROLLBACK")));
    }
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");
    EXPECT_TRUE(WaitForNote(Power()).startsWith(KEPT_ALONE + QStringLiteral("1, ")));
    EXPECT_EQ(Entries(library.Url()).size(), 1u);
}

// The user names the meter once (the right-click menu's "Name this meter...", offered once the
// page has found a meter): the entries from then on carry the name, and a second upload of the
// same records says none of them is new.
TEST_F(WindowStore, AMeterNamedOnceNamesTheEntriesAfter) {
    FreshStore library(SQLITE_STORE);
    ASSERT_TRUE(library.Ok());
    StartMeter(MeterImage::Demo());
    OpenWindow(library.Url());
    m_window->SelectTab(1);
    QAction* name = m_window->findChild<QAction*>(QStringLiteral("nameMeterAction"));
    ASSERT_NE(name, nullptr);
    // No meter found yet: nothing to name.
    EXPECT_FALSE(name->isEnabled());

    RunJob(Power(), [this] { Power()->upload(); });
    const int count = m_image.recordCount;
    EXPECT_EQ(WaitForNote(Power()), KEPT_ALONE + QStringLiteral("1") + NewOf(count, count));
    EXPECT_TRUE(name->isEnabled());
    // Offered for the page shown only.
    m_window->SelectTab(0);
    EXPECT_FALSE(name->isEnabled()) << "the threshold page has found no meter yet";
    m_window->SelectTab(1);
    WhenShown(ModalOfType<QInputDialog>(), [](QWidget* dialog) {
        auto* input = static_cast<QInputDialog*>(dialog);
        EXPECT_EQ(input->textValue(), QString());
        input->setTextValue(QStringLiteral("Van 3 \u00b7 OPM"));
        input->accept();
    });
    // The upload's message box took the activation with it.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    Power()->Grid()->setFocus();
    QTest::keyClick(Power()->Grid(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(WaitFor([this] { return Status(Power()).contains(QStringLiteral("named")); },
                        NOTE_WAIT_MS));
    EXPECT_EQ(Status(Power()),
              QStringLiteral("Kept in the library as entry 1") + NewOf(count, count) +
                  QStringLiteral(" \u2014 the meter is named \"Van 3 \u00b7 OPM\" in the library"));
    RunJob(Power(), [this] { Power()->upload(); });
    EXPECT_EQ(WaitForNote(Power()), KEPT_ALONE + QStringLiteral("2") + NewOf(0, count));

    const std::vector<LibraryEntry> entries = Entries(library.Url());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].meter, QString());
    EXPECT_EQ(entries[1].meter, QStringLiteral("Van 3 \u00b7 OPM"));
    EXPECT_EQ(entries[1].meterKey.toStdString(), m_meter->PortPath());
    EXPECT_EQ(entries[1].newCount, 0);
    // The name is offered again as it is.
    bool asked = false;
    WhenShown(ModalOfType<QInputDialog>(), [&asked](QWidget* dialog) {
        auto* input = static_cast<QInputDialog*>(dialog);
        EXPECT_EQ(input->textValue(), QStringLiteral("Van 3 \u00b7 OPM"));
        input->reject();
        asked = true;
    });
    name->trigger();
    EXPECT_TRUE(WaitFor([&asked] { return asked; }, NOTE_WAIT_MS));
}

// The lumaro program: its library chosen by --library, LUMARO_LIBRARY, the setting in its
// settings file, or nothing with --no-library; lumaro-cli finds the same one the same way.
TEST(WindowStoreProgram, TheProgramsChooseTheSameLibraryTheSameWay) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const QString config = QString::fromStdString(folder.File("config"));
    QDir().mkpath(config + QStringLiteral("/lumaro"));
    const QString fromSetting = QString::fromStdString(folder.File("setting.sqlite"));
    const QString fromVariable = QString::fromStdString(folder.File("variable.sqlite"));
    const QString fromOption = QString::fromStdString(folder.File("option.sqlite"));
    WriteFile(folder.File("config/lumaro/Lumaro.conf"),
              "[General]\nlibrary=sqlite:" + fromSetting.toStdString() + "\n");
    const struct {
        const char* name;
        QStringList options;
        QString variable;
        QString chosen;  // "" for none
    } cases[] = {
        {"setting", {}, QString(), fromSetting},
        {"variable", {}, QStringLiteral("sqlite:") + fromVariable, fromVariable},
        {"option",
         {QStringLiteral("--library"), QStringLiteral("sqlite:") + fromOption},
         QStringLiteral("sqlite:") + fromVariable,
         fromOption},
        {"none", {QStringLiteral("--no-library")}, QString(), QString()},
    };
    const QString bin = qEnvironmentVariable("LUMARO_BIN_DIR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& file : {fromSetting, fromVariable, fromOption}) {
            QFile::remove(file);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(folder.Path()));
        environment.remove(QStringLiteral("LUMARO_LIBRARY"));
        if (!c.variable.isEmpty()) {
            environment.insert(QStringLiteral("LUMARO_LIBRARY"), c.variable);
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess lumaro;
        lumaro.setProcessEnvironment(environment);
        lumaro.start(bin + QStringLiteral("/lumaro"),
                     c.options + QStringList{QStringLiteral("--demo"), QStringLiteral("--tab"),
                                             QStringLiteral("power"), QStringLiteral("--upload"),
                                             QStringLiteral("--screenshot"),
                                             QString::fromStdString(folder.File("shot.png"))});
        ASSERT_TRUE(lumaro.waitForFinished(JOB_WAIT_MS));
        EXPECT_EQ(lumaro.exitCode(), 0) << lumaro.readAllStandardError().toStdString();
        for (const QString& file : {fromSetting, fromVariable, fromOption}) {
            EXPECT_EQ(QFile::exists(file), file == c.chosen) << file.toStdString();
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.File("lumaro/library.sqlite"))));
        if (c.chosen.isEmpty()) {
            continue;
        }
        // The window has closed: its entry is there, and lumaro-cli lists it.
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.start(bin + QStringLiteral("/lumaro-cli"),
                  c.options + QStringList{QStringLiteral("library"), QStringLiteral("list")});
        ASSERT_TRUE(cli.waitForFinished(JOB_WAIT_MS));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\t"))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("\tpower\t"))) << lines[1].toStdString();
    }
}

}  // namespace
