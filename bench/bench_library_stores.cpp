// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_library_stores.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>

#include "bench/bench.h"
#include "library/library_store.h"
#include "power/power_csv.h"
#include "threshold/threshold_csv.h"

namespace {

// Runs a suite's measuring function against the chosen databases and prepares the libraries it
// measures. When no PostgreSQL server is named, the same program is started again through a shell
// script, and STORE_VARIABLE in the child's environment keeps SQLite from being measured twice;
// the child's exit code then becomes the PostgreSQL result. The other functions are called by the
// suites from inside their measuring function: one fills a library, one switches a database's
// commit waits, one picks where temporary files go.
constexpr int GENERATED_RECORDS = 12;
const char* const STORE_VARIABLE = "LUMARO_BENCH_LIBRARY_STORE";
// 20 minutes, for the whole child run: starting the server, generating the library and measuring.
constexpr int CHILD_TIMEOUT_MS = 1200000;

// The suite again in a child beside a throw-away server; its lines are the suite's.
bool MeasureOnThrowAwayServer(const char* suite) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(STORE_VARIABLE), QStringLiteral("postgresql"));
    child.setProcessEnvironment(environment);
    QStringList args{QStringLiteral(LUMARO_WITH_POSTGRES), QCoreApplication::applicationFilePath()};
    // Passed on so that the child's figures are slowed by the same delay as this process's.
    if (BenchSlowDownMs() > 0) {
        args << QStringLiteral("--slow-down") << QString::number(BenchSlowDownMs());
    }
    args << QString::fromLatin1(suite);
    // The child writes straight to the same output, so lines still buffered here must go out first
    // or they would appear after the child's.
    std::fflush(stdout);
    child.start(QStringLiteral("/bin/sh"), args);
    if (!child.waitForFinished(CHILD_TIMEOUT_MS)) {
        child.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        child.waitForFinished();
        std::printf("%-9s postgresql: the run beside a throw-away server did not end\n", suite);
        return false;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::printf("%-9s postgresql: not met, or no server could be started (exit %d)\n", suite,
                    child.exitCode());
        return false;
    }
    return true;
}

}  // namespace

bool MeasureOnEachStore(const char* suite, const std::function<bool(const BenchStore&)>& measure) {
    const QString only = qEnvironmentVariable(STORE_VARIABLE);
    const QString server = qEnvironmentVariable("LUMARO_TEST_POSTGRES");
    bool met = true;
    // With the variable unset both stores are measured; "postgresql" skips this branch, "sqlite"
    // returns just below.
    if (only.isEmpty() || only == QLatin1String("sqlite")) {
        met = measure(BenchStore{});
    }
    if (only == QLatin1String("sqlite")) {
        return met;
    }
    if (server.isEmpty()) {
        // The child run stands left of && so that a miss on SQLite does not skip PostgreSQL.
        return MeasureOnThrowAwayServer(suite) && met;
    }
    BenchStore postgres;
    postgres.name = "postgresql";
    postgres.sqlite = false;
    postgres.serverText = server;
    postgres.server = ParseLibraryUrl(server);
    postgres.throwAway = !only.isEmpty();
    return measure(postgres) && met;
}

// The two CSV tables are formatted once and shared by the entries, which differ in time, source,
// people and note. A count of 0 adds nothing and succeeds; the first failed Add ends the run, with
// no removal of the entries added before it.
bool GenerateLibrary(const char* suite, const LibraryUrl& url, int count) {
    LibraryStore store(url);
    if (!store.Open()) {
        std::printf("%-9s cannot open %s: %s\n", suite, qPrintable(url.Display()),
                    qPrintable(store.Error()));
        return false;
    }
    const QByteArray power = QByteArray::fromStdString(FormatPowerCsv(
        [](int column, int row) {
            if (column == 0) {
                return std::to_string(row + 1);
            }
            // Row 3 gives "-13.25dBm", the same level that reading 3 gets in its texts below.
            return column == 3 ? std::string("CW") : "-1" + std::to_string(row % 10) + ".25dBm";
        },
        GENERATED_RECORDS));
    const QByteArray thresholds = QByteArray::fromStdString(FormatThresholdCsv(
        [](int column, int row) { return column == 0 ? std::to_string(row) : "-1.00"; }));
    QElapsedTimer clock;
    clock.start();
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-60);
    for (int n = 0; n < count; ++n) {
        LibraryEntry entry;
        // 10 000 entries span just under 7 days, so starting 60 days back keeps them all in the
        // past.
        entry.when = start.addSecs(60LL * n);
        // n = 0 and 1 are power, 2 is thresholds, and so on: 6667 to 3333 in 10 000.
        entry.kind = n % 3 == 2 ? QStringLiteral("thresholds") : QStringLiteral("power");
        entry.source = QStringLiteral("/dev/ttyUSB%1").arg(n % 4);
        entry.company = QStringLiteral("Contractor %1").arg(n % 7);
        entry.user = QStringLiteral("Technician %1").arg(n % 13);
        entry.note = QStringLiteral("site %1").arg(n);
        entry.recordCount = GENERATED_RECORDS;
        entry.readCount = GENERATED_RECORDS;
        entry.table = entry.kind == QLatin1String("power") ? power : thresholds;
        // The kind is tested in the loop condition, so a thresholds entry gets no readings.
        for (int r = 0; entry.kind == QLatin1String("power") && r < GENERATED_RECORDS; ++r) {
            EntryReading reading;
            // Counted from 0, while the text shows r + 1: reading 3 is displayed as "4".
            reading.number = r;
            reading.raw = QByteArray(30, static_cast<char>(r));
            reading.texts = QStringLiteral("%1\t-\t-1%2.25dBm\tCW").arg(r + 1).arg(r % 10);
            entry.readings.push_back(reading);
        }
        if (!store.Add(entry)) {
            std::printf("%-9s generating the library failed: %s\n", suite,
                        qPrintable(store.Error()));
            return false;
        }
    }
    std::printf("%-9s %s: %d entries generated in %.1f s\n", suite, qPrintable(url.Display()),
                count, clock.elapsed() / 1000.0);
    return true;
}

// Changes the database's stored default, which PostgreSQL applies when a session starts;
// connections already open keep their setting, so call it before opening the library.
void SetCommitWaits(const LibraryUrl& url, bool waits) {
    const QString name = QStringLiteral("bench-commit-waits");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(url.host);
        db.setUserName(url.user);
        db.setDatabaseName(url.database);
        if (url.port > 0) {
            db.setPort(url.port);
        }
        if (db.open()) {
            QSqlQuery(db).exec(
                waits
                    ? QStringLiteral("ALTER DATABASE %1 RESET synchronous_commit").arg(url.database)
                    : QStringLiteral("ALTER DATABASE %1 SET synchronous_commit "
                                     "TO off")
                          .arg(url.database));
        }
        db.close();
    }
    // Qt wants no QSqlDatabase or query still using the connection when it is removed, hence the
    // inner block that destroys them first.
    QSqlDatabase::removeDatabase(name);
}

QString MemoryFolderTemplate() {
    // QTemporaryDir replaces the XXXXXX with characters that make the folder's name unique.
    return QDir(QStringLiteral("/dev/shm")).exists()
               ? QStringLiteral("/dev/shm/lumaro-bench-XXXXXX")
               : QString();
}
