// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Library window over a generated library of 10 000 entries, on SQLite and on PostgreSQL:
// from making the window to its first screen painted (the store opened, the matches counted,
// the first page read and shown, the visible power entries judged), against 300 ms; and each
// keystroke of a search typed into it, to the list painted anew, against 50 ms. The worst run
// counts. PostgreSQL: the server LUMARO_TEST_POSTGRES names, else a throw-away one that
// tests/library/with_postgres.sh starts for a run of this suite in a child.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "acceptance/acceptance_check.h"
#include "bench/bench.h"
#include "library/library_list_model.h"
#include "library/library_store.h"
#include "library/library_window.h"
#include "power/power_csv.h"
#include "threshold/threshold_csv.h"

namespace {

constexpr int BENCH_LIBRARY_ENTRIES = 10000;
constexpr int BENCH_LIBRARY_RECORDS = 12;
constexpr double BENCH_FIRST_SCREEN_TARGET_MS = 300.0;
constexpr double BENCH_KEYSTROKE_TARGET_MS = 50.0;
constexpr int BENCH_FIRST_SCREEN_RUNS = 5;
const char* const BENCH_SEARCH = "site 12";
// "postgresql" in the child that measures the throw-away server; "sqlite" for SQLite alone.
const char* const BENCH_STORE_VARIABLE = "LUMARO_BENCH_LIBRARY_STORE";
constexpr int BENCH_CHILD_TIMEOUT_MS = 600000;

// 10 000 entries as uploads store them: two power entries of 12 records to one of thresholds,
// a day's uploads a minute apart, the notes naming sites.
bool Generate(const LibraryUrl& url) {
    LibraryStore store(url);
    if (!store.Open()) {
        std::printf("libwindow cannot open %s: %s\n", qPrintable(url.Display()),
                    qPrintable(store.Error()));
        return false;
    }
    const QByteArray power = QByteArray::fromStdString(FormatPowerCsv(
        [](int column, int row) {
            if (column == 0) {
                return std::to_string(row + 1);
            }
            return column == 3 ? std::string("CW") : "-1" + std::to_string(row % 10) + ".25dBm";
        },
        BENCH_LIBRARY_RECORDS));
    const QByteArray thresholds = QByteArray::fromStdString(FormatThresholdCsv(
        [](int column, int row) { return column == 0 ? std::to_string(row) : "-1.00"; }));
    QElapsedTimer clock;
    clock.start();
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-60);
    for (int n = 0; n < BENCH_LIBRARY_ENTRIES; ++n) {
        LibraryEntry entry;
        entry.when = start.addSecs(60LL * n);
        entry.kind = n % 3 == 2 ? QStringLiteral("thresholds") : QStringLiteral("power");
        entry.source = QStringLiteral("/dev/ttyUSB%1").arg(n % 4);
        entry.company = QStringLiteral("Contractor %1").arg(n % 7);
        entry.user = QStringLiteral("Technician %1").arg(n % 13);
        entry.note = QStringLiteral("site %1").arg(n);
        entry.recordCount = BENCH_LIBRARY_RECORDS;
        entry.readCount = BENCH_LIBRARY_RECORDS;
        entry.table = entry.kind == QLatin1String("power") ? power : thresholds;
        for (int r = 0; entry.kind == QLatin1String("power") && r < BENCH_LIBRARY_RECORDS; ++r) {
            EntryReading reading;
            reading.number = r;
            reading.raw = QByteArray(30, static_cast<char>(r));
            reading.texts = QStringLiteral("%1\t-\t-1%2.25dBm\tCW").arg(r + 1).arg(r % 10);
            entry.readings.push_back(reading);
        }
        if (!store.Add(entry)) {
            std::printf("libwindow generating the library failed: %s\n", qPrintable(store.Error()));
            return false;
        }
    }
    std::printf("libwindow %s: %d entries generated in %.1f s\n", qPrintable(url.Display()),
                BENCH_LIBRARY_ENTRIES, clock.elapsed() / 1000.0);
    return true;
}

// The throw-away server's database commits without waiting for its disk from the next
// connection on: the 10 000 entries are made in seconds, and reading is as it was.
void CommitWithoutWaiting(const LibraryUrl& url) {
    const QString name = QStringLiteral("bench-generate");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(url.host);
        db.setUserName(url.user);
        db.setDatabaseName(url.database);
        if (db.open()) {
            QSqlQuery(db).exec(QStringLiteral("ALTER DATABASE %1 SET synchronous_commit TO off")
                                   .arg(url.database));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

LibraryWindowHost HostOf(const LibraryUrl& url) {
    LibraryWindowHost host;
    host.url = [url] { return url; };
    host.open = [](const LibraryEntry&, QString*) { return true; };
    host.limits = [] {
        AcceptanceLimits limits;
        limits.name = "Set 0";
        for (WavelengthLimits& wavelength : limits.wavelengths) {
            wavelength = {true, "-8.00", "-15.00", "-18.00"};
        }
        return std::optional<AcceptanceLimits>(limits);
    };
    return host;
}

// Paints the whole window now.
void PaintNow(LibraryWindow& window) {
    window.repaint();
    QApplication::processEvents();
}

// Paints what changed, as the next frame would.
void PaintChanges() {
    QApplication::processEvents();
    QApplication::processEvents();
}

bool Report(const char* store, const char* what, double ms, double target) {
    const bool met = ms <= target;
    std::printf("libwindow %-10s %s: %.2f ms at most (%.2f of %.0f ms)%s\n", store, what, ms,
                ms / target, target, met ? "" : "  MISSED");
    return met;
}

bool Measure(const char* store, const LibraryUrl& url) {
    if (!Generate(url)) {
        return false;
    }
    double firstScreen = 0;
    bool shown = true;
    for (int run = 0; run < BENCH_FIRST_SCREEN_RUNS && shown; ++run) {
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<LibraryWindow>(HostOf(url));
        window->ShowAndRaise();
        PaintNow(*window);
        BenchInjectDelay();
        firstScreen = std::max(firstScreen, clock.nsecsElapsed() / 1e6);
        shown =
            window->Store() != nullptr && window->Model()->MatchCount() == BENCH_LIBRARY_ENTRIES &&
            window->Model()->rowCount() == LibraryListModel::PAGE_ROWS &&
            !window->Model()->index(0, LibraryListModel::Acceptance).data().toString().isEmpty();
    }
    if (!shown) {
        std::printf("libwindow %s: the window did not show the library's first page\n", store);
        return false;
    }
    const bool firstMet =
        Report(store, "first screen of 10 000 entries", firstScreen, BENCH_FIRST_SCREEN_TARGET_MS);

    LibraryWindow window(HostOf(url));
    window.ShowAndRaise();
    PaintNow(window);
    double keystroke = 0;
    const QString search = QString::fromLatin1(BENCH_SEARCH);
    for (const QChar c : search) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.SearchEdit(), c.toLatin1());
        PaintChanges();
        BenchInjectDelay();
        keystroke = std::max(keystroke, clock.nsecsElapsed() / 1e6);
    }
    for (int n = 0; n < 3; ++n) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.SearchEdit(), Qt::Key_Backspace);
        PaintChanges();
        BenchInjectDelay();
        keystroke = std::max(keystroke, clock.nsecsElapsed() / 1e6);
    }
    // "site 12", "site 120".."site 129", "site 1200".."site 1299": then "site" for all.
    if (window.SearchEdit()->text() != QStringLiteral("site") ||
        window.Model()->MatchCount() != BENCH_LIBRARY_ENTRIES) {
        std::printf("libwindow %s: the search did not narrow the list as typed\n", store);
        return false;
    }
    const bool keyMet = Report(store, "search keystroke", keystroke, BENCH_KEYSTROKE_TARGET_MS);
    return firstMet && keyMet;
}

// This suite again in a child beside a throw-away server; its lines are this suite's.
bool MeasureOnThrowAwayServer() {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(BENCH_STORE_VARIABLE), QStringLiteral("postgresql"));
    child.setProcessEnvironment(environment);
    QStringList args{QStringLiteral(LUMARO_WITH_POSTGRES), QApplication::applicationFilePath()};
    if (BenchSlowDownMs() > 0) {
        args << QStringLiteral("--slow-down") << QString::number(BenchSlowDownMs());
    }
    args << QStringLiteral("libwindow");
    std::fflush(stdout);
    child.start(QStringLiteral("/bin/sh"), args);
    if (!child.waitForFinished(BENCH_CHILD_TIMEOUT_MS)) {
        child.kill();
        child.waitForFinished();
        std::printf("libwindow postgresql: the run beside a throw-away server did not end\n");
        return false;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::printf("libwindow postgresql: not met, or no server could be started (exit %d)\n",
                    child.exitCode());
        return false;
    }
    return true;
}

}  // namespace

bool RunLibraryWindowBench() {
    // "sqlite" or "postgresql" measures that store alone.
    const QString only = qEnvironmentVariable(BENCH_STORE_VARIABLE);
    const QString server = qEnvironmentVariable("LUMARO_TEST_POSTGRES");
    bool met = true;
    if (only.isEmpty() || only == QLatin1String("sqlite")) {
        // In memory where there is a place for it: generating is not what is measured, and
        // every entry's commit syncs the disk.
        QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/lumaro-bench-XXXXXX")
                                 : QString());
        if (!folder.isValid()) {
            std::printf("libwindow no temporary folder\n");
            return false;
        }
        met = Measure("sqlite", ParseLibraryUrl(QStringLiteral("sqlite:") +
                                                folder.filePath(QStringLiteral("library.sqlite"))));
    }
    if (only == QLatin1String("sqlite")) {
        return met;
    }
    if (!server.isEmpty()) {
        const LibraryUrl url = ParseLibraryUrl(server);
        if (!only.isEmpty()) {
            CommitWithoutWaiting(url);
        }
        return Measure("postgresql", url) && met;
    }
    return MeasureOnThrowAwayServer() && met;
}
