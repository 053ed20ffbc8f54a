// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Library window over a generated library of 10 000 entries, on SQLite and on PostgreSQL:
// from making the window to its first screen painted (the store opened, the matches counted,
// the first page read and shown, the visible power entries judged), against 300 ms; and each
// keystroke of a search typed into it, to the list painted anew, against 50 ms. The worst run
// counts. PostgreSQL: the server LUMARO_TEST_POSTGRES names, else a throw-away one that
// tests/library/with_postgres.sh starts for a run of this suite in a child.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "acceptance/acceptance_check.h"
#include "bench/bench.h"
#include "bench/bench_library_stores.h"
#include "library/library_list_model.h"
#include "library/library_store.h"
#include "library/library_window.h"

namespace {

constexpr int BENCH_LIBRARY_ENTRIES = 10000;
constexpr double BENCH_FIRST_SCREEN_TARGET_MS = 300.0;
constexpr double BENCH_KEYSTROKE_TARGET_MS = 50.0;
constexpr int BENCH_FIRST_SCREEN_RUNS = 5;
const char* const BENCH_SEARCH = "site 12";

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
    if (!GenerateLibrary("libwindow", url, BENCH_LIBRARY_ENTRIES)) {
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

}  // namespace

bool RunLibraryWindowBench() {
    return MeasureOnEachStore("libwindow", [](const BenchStore& store) {
        if (!store.sqlite) {
            if (store.throwAway) {
                SetCommitWaits(store.server, false);
            }
            return Measure(store.name, store.server);
        }
        // In memory where there is a place for it: generating is not what is measured, and
        // every entry's commit syncs the disk.
        QTemporaryDir folder(MemoryFolderTemplate());
        if (!folder.isValid()) {
            std::printf("libwindow no temporary folder\n");
            return false;
        }
        return Measure(store.name,
                       ParseLibraryUrl(QStringLiteral("sqlite:") +
                                       folder.filePath(QStringLiteral("library.sqlite"))));
    });
}
