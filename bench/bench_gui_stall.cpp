// The optical power page during a full-memory upload (900 records, instant delivery), shown
// offscreen: the longest gap between two ticks of a 1 ms timer on the GUI thread. Rows, progress
// and scrolling stream in from the worker; the window must stay responsive throughout.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "bench/bench.h"
#include "link/meter_discovery.h"
#include "power/power_page.h"
#include "sim/meter_sim.h"

namespace {

constexpr double BENCH_STALL_TARGET_MS = 50.0;
constexpr int BENCH_UPLOAD_LIMIT_MS = 300000;

}  // namespace

bool RunGuiStallBench() {
    CPtyMeter meter(MeterImage::WithRecords(RECORD_SLOTS));
    if (!meter.Start()) {
        std::printf("gui stall: no pseudo-terminal\n");
        return false;
    }
    SetSerialPortOverride({meter.PortPath()});

    bool met = false;
    {
        CThreshold page;
        page.show();
        QApplication::processEvents();

        bool finished = false;
        PowerUploadResult result{};
        QObject::connect(&page, &CThreshold::uploadFinished, [&](PowerUploadResult r) {
            finished = true;
            result = r;
        });

        // The closing message box ends the measurement; it is answered at once.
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
        page.OnUpload();
        while (!finished && clock.elapsed() < BENCH_UPLOAD_LIMIT_MS) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
        const double stallMs = static_cast<double>(longest) / 1e6;
        met = finished && result == PowerUploadResult::Success && stallMs <= BENCH_STALL_TARGET_MS;
        const char* outcome = !finished                              ? " - upload did not finish"
                              : result != PowerUploadResult::Success ? " - upload failed"
                                                                     : "";
        std::printf(
            "gui stall: 900-record upload in %.1f s, longest GUI stall %.1f ms "
            "(target <= %.0f ms)%s\n",
            seconds, stallMs, BENCH_STALL_TARGET_MS, outcome);
    }
    SetSerialPortOverride({});
    return met;
}
