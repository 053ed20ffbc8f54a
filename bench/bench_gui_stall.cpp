// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages during their uploads, shown offscreen: the longest gap between two ticks of a 1 ms
// timer on the GUI thread. The optical power page takes a full memory (900 records, instant
// delivery) with rows, progress and scrolling streaming in from the worker; the threshold page
// its ten sets read twice, the rows swapped in and checked. The window must stay responsive.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "bench/bench.h"
#include "link/meter_discovery.h"
#include "power/power_page.h"
#include "sim/pty_meter.h"
#include "threshold/threshold_page.h"

namespace {

constexpr int BENCH_UPLOAD_LIMIT_MS = 300000;

struct StallFigures {
    bool finished = false;
    double seconds = 0;
    double longestMs = 0;
};

// Shows the page, starts its upload and measures until the closing message box comes up; the box
// is answered at once. finished() tells when the page's job has ended.
StallFigures MeasureStall(QWidget& page, const std::function<void()>& start,
                          const std::function<bool()>& finished) {
    page.show();
    QApplication::processEvents();

    bool measuring = true;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            measuring = false;
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(20);

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (measuring && last != 0) {
            longest = std::max(longest, now - last);
        }
        last = now;
    });
    clock.start();
    tick.start(1);
    start();
    while (!finished() && clock.elapsed() < BENCH_UPLOAD_LIMIT_MS) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return {finished(), static_cast<double>(clock.elapsed()) / 1000.0,
            static_cast<double>(longest) / 1e6};
}

bool Report(const char* what, const StallFigures& figures, bool succeeded) {
    const bool met =
        figures.finished && succeeded && figures.longestMs <= BENCH_GUI_STALL_TARGET_MS;
    const char* outcome = !figures.finished ? " - upload did not finish"
                          : !succeeded      ? " - upload failed"
                                            : "";
    std::printf("gui stall: %s in %.1f s, longest GUI stall %.1f ms (target <= %.0f ms)%s\n", what,
                figures.seconds, figures.longestMs, BENCH_GUI_STALL_TARGET_MS, outcome);
    return met;
}

// The page's upload from a meter holding image, measured; success: the upload's good end.
template <typename Page, typename Result>
bool MeasurePage(const char* what, const MeterImage& image, Result success) {
    PtyMeter meter(image);
    if (!meter.Start()) {
        std::printf("gui stall: no pseudo-terminal\n");
        return false;
    }
    Page page;
    page.SetMeterPorts(FixedSerialPorts({meter.PortPath()}));
    bool finished = false;
    Result result{};
    QObject::connect(&page, &Page::uploadFinished, [&](Result r) {
        finished = true;
        result = r;
    });
    const StallFigures figures = MeasureStall(
        page, [&] { page.OnUpload(); }, [&] { return finished; });
    return Report(what, figures, result == success);
}

}  // namespace

bool RunGuiStallBench() {
    bool met =
        MeasurePage<PowerPage>("900-record power upload", MeterImage::WithRecords(RECORD_SLOTS),
                               PowerUploadResult::Success);
    met = MeasurePage<ThresholdPage>("threshold upload", MeterImage::Demo(),
                                     ThresholdUploadResult::Success) &&
          met;
    return met;
}
