// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results library on SQLite and on PostgreSQL (see bench_library_stores.h):
// - storing a 900-record power entry, made as an upload makes it (each record's bytes decoded
//   into its row, the row's texts made an entry), into a library that holds the meter's earlier
//   entries among 10 000 others, against 50 ms on SQLite (a server's figure is told beside it);
// - the comparison lumaro-cli's `library compare` makes of two such entries (both read back,
//   then compared), against 50 ms;
// - `lumaro-cli library list` of a generated library of 10 000 entries (see
//   bench_library_stores.h), the child's wall time, against 0.5 s;
// - a paced upload by lumaro-cli with that library on, against the same upload with
//   --no-library, in pairs: the wall times' ratio, against 1 % more.
// The timed figures count their worst run; the upload its pairs' median ratio.
// LUMARO_BENCH_LIBRARY_RECORDS sets the paced upload's records (300 unless set).

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_child.h"
#include "bench/bench_library_stores.h"
#include "library/library_compare.h"
#include "library/library_store.h"
#include "power/power_entry.h"

namespace {

constexpr int BENCH_STORE_RUNS = 7;
constexpr double BENCH_STORE_TARGET_MS = 50.0;
constexpr double BENCH_COMPARE_TARGET_MS = 50.0;
constexpr int BENCH_LIST_ENTRIES = 10000;
constexpr int BENCH_LIST_RUNS = 7;
constexpr double BENCH_LIST_TARGET_MS = 500.0;
constexpr int BENCH_UPLOAD_RECORDS = 300;
constexpr int BENCH_UPLOAD_PAIRS = 5;
constexpr double BENCH_UPLOAD_TARGET = 1.01;  // with the library, to the wall time without
// Of a run's entry, every BENCH_DROP_EVERY-th reading reads BENCH_DROP_DB lower than in the run
// before it: the compare of the two marks those, and only those, dropped.
constexpr int BENCH_DROP_EVERY = 5;
constexpr float BENCH_DROP_DB = 2.0f;
const char* const BENCH_METER_KEY = "BENCH-METER-1";

// The entry of a full memory read from one meter in the run'th upload: levels from -30 to
// -5 dBm at 1310 nm, the readings with number % 5 == run % 5 2 dB lower than the others.
LibraryEntry UploadEntry(int run) {
    auto table = std::make_unique<PowerTable>();
    PowerRawRecords raw;
    FillBenchFullMemory(
        [run](int row) {
            const float dbm = -30.0f + static_cast<float>(row % 26);
            return row % BENCH_DROP_EVERY == run % BENCH_DROP_EVERY ? dbm - BENCH_DROP_DB : dbm;
        },
        *table, &raw);
    LibraryEntry entry = PowerTableEntry(*table, RECORD_SLOTS, raw);
    entry.when = QDateTime::currentDateTimeUtc();
    entry.source = QStringLiteral("/dev/ttyUSB0");
    entry.meterKey = QString::fromLatin1(BENCH_METER_KEY);
    entry.company = QStringLiteral("Fibre & Co");
    entry.user = QStringLiteral("Ana");
    entry.note = QStringLiteral("street cabinet %1").arg(run);
    return entry;
}

// A timed figure's line: its median and its worst run, the worst as a ratio to its target; a
// figure without a target (0) is told as it is.
bool Report(const BenchStore& store, const char* what, const std::vector<double>& ms,
            double target) {
    const Spread spread = SpreadOf(ms);
    if (target <= 0.0) {
        std::printf("library   %-10s %-34s median %7.2f ms, worst %7.2f ms (no target)\n",
                    store.name, what, spread.median, spread.high);
        return !ms.empty();
    }
    const bool met = !ms.empty() && spread.high <= target;
    std::printf("library   %-10s %-34s median %7.2f ms, worst %7.2f ms (%.2f of %.0f ms)%s\n",
                store.name, what, spread.median, spread.high, spread.high / target, target,
                met ? "" : "  MISSED");
    return met;
}

bool Failed(const BenchStore& store, const QString& what) {
    std::printf("library   %-10s %s  MISSED\n", store.name, qPrintable(what));
    return false;
}

// Storing entries of the same meter one after another, then comparing each with the next as
// `library compare` does.
bool MeasureStoreAndCompare(const BenchStore& store, const LibraryUrl& url) {
    LibraryStore library(url);
    if (!library.Open()) {
        return Failed(store, "cannot open the library: " + library.Error());
    }
    std::vector<double> stores;
    std::vector<qint64> ids;
    for (int run = 0; run <= BENCH_STORE_RUNS; ++run) {
        const LibraryEntry entry = UploadEntry(run);
        QElapsedTimer clock;
        clock.start();
        const std::optional<qint64> id = library.Add(entry);
        BenchInjectDelay();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!id) {
            return Failed(store, "storing failed: " + library.Error());
        }
        ids.push_back(*id);
        // The first one stores the meter's first entry, and opens what the store keeps open.
        if (run > 0) {
            stores.push_back(ms);
        }
    }
    // The target is the embedded store's; a server's round trips are reported beside it.
    bool met = Report(store, "storing a 900-record entry", stores,
                      store.sqlite ? BENCH_STORE_TARGET_MS : 0.0);

    std::vector<double> compares;
    for (size_t run = 0; run + 1 < ids.size(); ++run) {
        QElapsedTimer clock;
        clock.start();
        const std::optional<LibraryEntry> then = library.Get(ids[run]);
        const std::optional<LibraryEntry> now = library.Get(ids[run + 1]);
        if (!then || !now) {
            return Failed(store, "reading an entry back failed: " + library.Error());
        }
        const std::vector<ComparedReading> rows = CompareEntries(*then, *now);
        BenchInjectDelay();
        compares.push_back(clock.nsecsElapsed() / 1e6);
        const auto dropped = std::count_if(rows.begin(), rows.end(),
                                           [](const ComparedReading& row) { return row.dropped; });
        if (rows.size() != static_cast<size_t>(RECORD_SLOTS) ||
            dropped != RECORD_SLOTS / BENCH_DROP_EVERY) {
            return Failed(store, QStringLiteral("the compare gave %1 rows, %2 dropped, not %3 "
                                                "and %4")
                                     .arg(rows.size())
                                     .arg(dropped)
                                     .arg(RECORD_SLOTS)
                                     .arg(RECORD_SLOTS / BENCH_DROP_EVERY));
        }
    }
    return Report(store, "comparing two 900-record entries", compares, BENCH_COMPARE_TARGET_MS) &&
           met;
}

// How many entries the library holds outside the Trash; -1 when it cannot be read.
qint64 EntryCount(const LibraryUrl& url) {
    LibraryStore library(url);
    const std::optional<qint64> count =
        library.Open() ? library.Count(LibraryFilter{}) : std::nullopt;
    return count.value_or(-1);
}

std::vector<std::string> CliArgs(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {BenchBinDir() + "/lumaro-cli"};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// `library list` of the library filled up to 10 000 entries, run by lumaro-cli.
bool MeasureList(const BenchStore& store, const LibraryUrl& url, const QString& urlText) {
    const qint64 held = EntryCount(url);
    if (held < 0 || held > BENCH_LIST_ENTRIES) {
        return Failed(store, QStringLiteral("the library to list holds %1 entries").arg(held));
    }
    if (store.throwAway) {
        SetCommitWaits(url, false);
    }
    const bool generated =
        GenerateLibrary("library", url, BENCH_LIST_ENTRIES - static_cast<int>(held));
    if (store.throwAway) {
        SetCommitWaits(url, true);
    }
    if (!generated) {
        return Failed(store, QStringLiteral("the library to list was not made"));
    }
    const std::vector<std::string> list =
        CliArgs({"--library", urlText.toStdString(), "library", "list"});
    // Once where its lines can be counted: the header's, and one an entry.
    QProcess check;
    check.start(QString::fromStdString(list[0]), {"--library", urlText, "library", "list"});
    check.waitForFinished(60000);
    const qsizetype lines = check.readAllStandardOutput().count('\n');
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0 ||
        lines != BENCH_LIST_ENTRIES + 1) {
        return Failed(store, QStringLiteral("library list printed %1 lines, not %2")
                                 .arg(lines)
                                 .arg(BENCH_LIST_ENTRIES + 1));
    }
    std::vector<double> lists;
    for (int run = 0; run < BENCH_LIST_RUNS; ++run) {
        const ChildCost cost = RunChild(list, true);
        if (!cost.ok) {
            return Failed(store, QStringLiteral("library list did not run to its end"));
        }
        lists.push_back(cost.wallMs);
    }
    return Report(store, "library list of 10 000 entries", lists, BENCH_LIST_TARGET_MS);
}

int UploadRecords() {
    bool ok = false;
    const int records = qEnvironmentVariableIntValue("LUMARO_BENCH_LIBRARY_RECORDS", &ok);
    return ok && records > 0 && records <= RECORD_SLOTS ? records : BENCH_UPLOAD_RECORDS;
}

// Paced uploads with the library on and with --no-library, in pairs, the first of a pair taking
// turns; each pair's ratio of wall times.
bool MeasureUpload(const BenchStore& store, const LibraryUrl& url, const QString& urlText) {
    QTemporaryDir folder;
    const std::string csv = folder.filePath(QStringLiteral("power.csv")).toStdString();
    const int records = UploadRecords();
    const qint64 before = EntryCount(url);
    std::vector<double> ratios, with, without;
    for (int pair = 0; pair < BENCH_UPLOAD_PAIRS; ++pair) {
        double wall[2] = {0, 0};
        for (const int library : pair % 2 == 0 ? std::vector{0, 1} : std::vector{1, 0}) {
            const std::vector<std::string> argv =
                library != 0 ? CliArgs({"--quiet", "--library", urlText.toStdString(), "--port",
                                        "PORT", "upload-power", "--csv", "FILE"})
                             : CliArgs({"--quiet", "--no-library", "--port", "PORT", "upload-power",
                                        "--csv", "FILE"});
            const ChildCost cost = RunPacedUpload(argv, records, csv, library != 0);
            if (!cost.ok) {
                return Failed(store, QStringLiteral("the upload did not run to its end"));
            }
            wall[library] = cost.wallMs;
        }
        without.push_back(wall[0]);
        with.push_back(wall[1]);
        ratios.push_back(wall[1] / wall[0]);
    }
    // Measured only if the library's uploads, and they alone, stored their entries.
    if (const qint64 after = EntryCount(url); after != before + BENCH_UPLOAD_PAIRS) {
        return Failed(store, QStringLiteral("the uploads stored %1 entries, not %2")
                                 .arg(after - before)
                                 .arg(BENCH_UPLOAD_PAIRS));
    }
    const Spread ratio = SpreadOf(ratios);
    const bool met = ratio.median <= BENCH_UPLOAD_TARGET;
    const std::string what = "paced " + std::to_string(records) + "-record upload, library on";
    std::printf(
        "library   %-10s %-34s %8.1f ms against %.1f ms: ratio %.4f (%.4f-%.4f) to %.2f "
        "target%s\n",
        store.name, what.c_str(), SpreadOf(with).median, SpreadOf(without).median, ratio.median,
        ratio.low, ratio.high, BENCH_UPLOAD_TARGET, met ? "" : "  MISSED");
    return met;
}

bool Measure(const BenchStore& store) {
    // Each figure on a library of 10 000 entries: listed, then stored into and uploaded into.
    if (!store.sqlite) {
        bool met = MeasureList(store, store.server, store.serverText);
        met = MeasureStoreAndCompare(store, store.server) && met;
        return MeasureUpload(store, store.server, store.serverText) && met;
    }
    // Made in memory, where its commits need not wait for a disk, then copied to the disk, where
    // the figures' commits do.
    QTemporaryDir memory(MemoryFolderTemplate());
    QTemporaryDir disk;
    if (!disk.isValid() || !memory.isValid()) {
        return Failed(store, QStringLiteral("no temporary folder"));
    }
    const QString made = memory.filePath(QStringLiteral("library.sqlite"));
    const QString kept = disk.filePath(QStringLiteral("library.sqlite"));
    bool met = MeasureList(store, ParseLibraryUrl("sqlite:" + made), "sqlite:" + made);
    if (!QFile::copy(made, kept)) {
        return Failed(store, QStringLiteral("the library could not be copied to ") + kept);
    }
    const QString url = QStringLiteral("sqlite:") + kept;
    met = MeasureStoreAndCompare(store, ParseLibraryUrl(url)) && met;
    return MeasureUpload(store, ParseLibraryUrl(url), url) && met;
}

}  // namespace

bool RunLibraryBench() {
    return MeasureOnEachStore("library", Measure);
}
