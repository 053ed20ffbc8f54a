// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Open and Stop on the real window, activated (offscreen unless a display was given). Open: the
// longest the GUI thread is busy while a 900-record power table is opened from a file (read,
// checked whole, swapped in and repainted), against one frame at 60 Hz. Stop: from Escape during a
// paced 900-record upload to the page's job having ended (the table usable: Save, Print, Upload
// enabled), against 100 ms.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "app/main_window.h"
#include "bench/bench.h"
#include "grid/virtual_grid.h"
#include "link/meter_discovery.h"
#include "power/power_csv.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "sim/pty_meter.h"

namespace {

constexpr double BENCH_STOP_TARGET_MS = 100.0;
constexpr int BENCH_OPEN_RUNS = 20;
constexpr int BENCH_STOP_RUNS = 5;

bool Wait(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double MeasureOpen(MainWindow& window, const std::string& path) {
    double longest = 0;
    for (int run = 0; run < BENCH_OPEN_RUNS; ++run) {
        QElapsedTimer clock;
        clock.start();
        window.OpenTableFile(QString::fromStdString(path));
        // The repaint the open asked for.
        QApplication::processEvents();
        BenchInjectDelay();
        longest = std::max(longest, clock.nsecsElapsed() / 1e6);
    }
    return longest;
}

}  // namespace

bool RunOpenStopBench() {
    MainWindow window;
    window.show();
    // Escape reaches the page only in the active window; without a window manager nothing
    // activates it but this.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::printf("openstop the window could not be made active\n");
        return false;
    }
    QApplication::processEvents();
    PowerPage* page = window.PageOf<PowerPage>();

    const std::string path =
        "/tmp/lumaro-bench-open-" + std::to_string(QCoreApplication::applicationPid()) + ".csv";
    std::ofstream(path, std::ios::binary) << FormatPowerCsv(
        [](int column, int row) {
            return column == 0 ? std::to_string(row + 1) : std::string("-12.34");
        },
        POWER_ROWS);
    const double openMs = MeasureOpen(window, path);
    std::remove(path.c_str());
    const bool openMet = openMs <= BENCH_GUI_STALL_TARGET_MS;
    std::printf(
        "open a 900-record power table: GUI busy %.2f ms at most, repaint included (%.2f of one "
        "frame)%s\n",
        openMs, openMs / BENCH_GUI_STALL_TARGET_MS, openMet ? "" : "  MISSED");

    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    PtyMeter meter(MeterImage::WithRecords(POWER_ROWS), paced);
    if (!meter.Start()) {
        std::printf("stop: no pseudo-terminal\n");
        return false;
    }
    window.SetMeterPorts(FixedSerialPorts({meter.PortPath()}));
    window.SelectTab(1);
    auto* progress = page->findChild<QProgressBar*>(ControlName(PowerControl::Progress));
    double longestStop = 0;
    bool stopped = true;
    for (int run = 0; run < BENCH_STOP_RUNS && stopped; ++run) {
        page->upload();
        // Stopped a little later each run, inside the records.
        const int row = 5 + 7 * run;
        // The bar counts the records read by this upload (the grid still holds the opened table
        // until the count came).
        stopped = Wait([&] { return progress->isVisible() && progress->value() > row; }, 60000);
        page->Grid()->setFocus();
        // Usable: the job buttons enabled again, the moment Stop is disabled. What the page's
        // end-of-job handlers do after that is shown apart.
        QElapsedTimer clock;
        double usableMs = -1;
        auto connection = QObject::connect(page->StopAction(), &QAction::changed, [&] {
            if (!page->StopAction()->isEnabled() && usableMs < 0) {
                usableMs = clock.nsecsElapsed() / 1e6;
            }
        });
        clock.start();
        BenchInjectDelay();
        if (run % 2 == 0) {
            page->StopAction()->trigger();  // Stop in the menu
        } else {
            QTest::keyClick(page->Grid(), Qt::Key_Escape);
        }
        stopped = stopped && Wait([&] { return !page->IsJobRunning(); }, 5000);
        const double endedMs = clock.nsecsElapsed() / 1e6;
        QObject::disconnect(connection);
        std::printf("  stopped after row %d: usable after %.2f ms, handlers done after %.2f ms\n",
                    row, usableMs, endedMs);
        longestStop = std::max(longestStop, usableMs < 0 ? endedMs : usableMs);
        QApplication::processEvents();
        Wait([] { return false; }, 100);  // the meter ends the reply it was sending
    }
    meter.Stop();
    if (!stopped) {
        std::printf("stop: an upload did not reach its records or did not end when stopped\n");
    }
    const bool stopMet = stopped && longestStop <= BENCH_STOP_TARGET_MS;
    std::printf(
        "stop a paced 900-record upload: usable again after %.2f ms at most (%.2f of "
        "%.0f ms)%s\n",
        longestStop, longestStop / BENCH_STOP_TARGET_MS, BENCH_STOP_TARGET_MS,
        stopMet ? "" : "  MISSED");
    return openMet && stopMet;
}
