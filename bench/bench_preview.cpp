// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The print preview of the 900-record power report, on the main window offscreen: the longest
// stall of the GUI thread (the longest gap between two ticks of a 1 ms timer) from the press of
// PrintPreview until its first page is on the screen; what drawing a preview page costs; and the
// longest stall while a full-memory upload streams in under an open preview, which redraws its
// page as the rows arrive.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "app/main_window.h"
#include "app/page_kind.h"
#include "app/page_tabs.h"
#include "app/report_preview_view.h"
#include "app/report_preview_window.h"
#include "app/report_print_host.h"
#include "bench/bench.h"
#include "link/meter_discovery.h"
#include "power/power_page.h"
#include "power/power_record.h"
#include "power/power_table.h"
#include "report/device_figures.h"
#include "report/report_job.h"
#include "sim/pty_meter.h"

namespace {

// One frame at 60 Hz, for opening the preview and for an upload streaming in under it.
constexpr double BENCH_PREVIEW_STALL_TARGET_MS = BENCH_GUI_STALL_TARGET_MS;
constexpr double BENCH_UPLOAD_STALL_TARGET_MS = BENCH_GUI_STALL_TARGET_MS;
// How long the window is watched after the preview's first paint.
constexpr int BENCH_SETTLE_MS = 300;
constexpr int BENCH_PAGE_RUNS = 50;
constexpr int BENCH_WAIT_LIMIT_MS = 300000;

using BenchClock = std::chrono::steady_clock;

// The longest gap between ticks of a 1 ms timer on the GUI thread while it runs.
class StallMeter {
  public:
    StallMeter() {
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last != 0) {
                m_longest = std::max(m_longest, now - m_last);
            }
            m_last = now;
        });
        m_clock.start();
        m_tick.start(1);
    }
    double LongestMs() const { return static_cast<double>(m_longest) / 1e6; }
    bool Ticking() const { return m_last != 0; }

  private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count() const { return m_paints; }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        m_paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

  private:
    int m_paints = 0;
};

void RunEventsUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// The page as a full-memory upload leaves it.
void FillFullMemory(PowerPage& page) {
    const MeterImage image = MeterImage::WithRecords(RECORD_SLOTS);
    auto table = std::make_unique<PowerTable>();
    page.ClearTable();
    page.SetRecordCount(RECORD_SLOTS);
    for (int row = 0; row < RECORD_SLOTS; ++row) {
        DecodePowerRecord(image.recordSlots[static_cast<size_t>(row)].data(), row, *table);
        page.StoreRow(row, table->Row(row));
    }
    page.RefreshGrid();
}

const char* Verdict(bool met) {
    return met ? "" : "  MISSED";
}

}  // namespace

bool RunPreviewBench() {
    MainWindow window;
    window.show();
    window.Tabs()->tabBar()->setCurrentIndex(PageTabNamed("power"));
    PowerPage& page = *window.PageOf<PowerPage>();
    FillFullMemory(page);
    QApplication::processEvents();
    ReportPrintHost& host = *window.PrintHost();
    ReportPreviewView& view = *host.PreviewWindow()->View();
    PaintCounter paints(view.viewport());

    bool met = true;
    double openStallMs = 0.0;
    {
        StallMeter stalls;
        RunEventsUntil([&] { return stalls.Ticking(); }, BENCH_WAIT_LIMIT_MS);
        const auto start = BenchClock::now();
        window.printPreview();
        BenchInjectDelay();
        RunEventsUntil([&] { return paints.Count() > 0; }, BENCH_WAIT_LIMIT_MS);
        const double firstPaintMs =
            std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
        RunEventsUntil([] { return false; }, BENCH_SETTLE_MS);
        const double stallMs = stalls.LongestMs();
        openStallMs = stallMs;
        const bool openMet = paints.Count() > 0 && stallMs <= BENCH_PREVIEW_STALL_TARGET_MS;
        met = met && openMet;
        std::printf(
            "preview  open %3d pages  first page shown after %6.1f ms, longest GUI stall %5.1f ms"
            "  ratio %.2f to %.0f ms target%s\n",
            view.PageCount(), firstPaintMs, stallMs, stallMs / BENCH_PREVIEW_STALL_TARGET_MS,
            BENCH_PREVIEW_STALL_TARGET_MS, Verdict(openMet));
    }

    // One repaint of the page in sight, as every refresh of an open preview costs.
    double oneMs = 0.0;
    for (const bool twoPages : {false, true}) {
        if (twoPages != view.IsTwoPageMode()) {
            view.toggleTwoPages();
        }
        const auto start = BenchClock::now();
        for (int run = 0; run < BENCH_PAGE_RUNS; ++run) {
            view.viewport()->repaint();
        }
        const double ms =
            std::chrono::duration<double, std::milli>(BenchClock::now() - start).count() /
            BENCH_PAGE_RUNS;
        oneMs = twoPages ? oneMs : ms;
        std::printf("preview  repaint %d page%s %7.2f ms\n", view.PagesShown(),
                    view.PagesShown() == 1 ? " " : "s", ms);
    }
    view.toggleTwoPages();
    std::printf(
        "preview  refresh at most every %d ms while a table changes: %.2f%% of the GUI thread\n",
        ReportPrintHost::PREVIEW_REFRESH_MS, 100.0 * oneMs / ReportPrintHost::PREVIEW_REFRESH_MS);

    // A full-memory upload under the open preview.
    PtyMeter meter(MeterImage::WithRecords(RECORD_SLOTS));
    if (!meter.Start()) {
        std::printf("preview  upload: no pseudo-terminal\n");
        return false;
    }
    page.SetMeterPorts(FixedSerialPorts({meter.PortPath()}));
    bool finished = false;
    PowerUploadResult result{};
    QObject::connect(&page, &PowerPage::uploadFinished, [&](PowerUploadResult r) {
        finished = true;
        result = r;
    });
    // The closing message box ends the measurement; it is answered at once.
    std::unique_ptr<StallMeter> stalls = std::make_unique<StallMeter>();
    RunEventsUntil([&] { return stalls->Ticking(); }, BENCH_WAIT_LIMIT_MS);
    double uploadStallMs = -1.0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (uploadStallMs < 0.0) {
                uploadStallMs = stalls->LongestMs();
            }
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(20);
    const int paintsBefore = paints.Count();
    page.upload();
    RunEventsUntil([&] { return finished; }, BENCH_WAIT_LIMIT_MS);
    const int refreshes = paints.Count() - paintsBefore;
    const bool uploadMet = finished && result == PowerUploadResult::Success &&
                           uploadStallMs >= 0.0 && uploadStallMs <= BENCH_UPLOAD_STALL_TARGET_MS;
    met = met && uploadMet;
    std::printf(
        "preview  900-record upload under it: %d repaints, longest GUI stall %5.1f ms"
        "  ratio %.2f to %.0f ms target%s\n",
        refreshes, uploadStallMs, uploadStallMs / BENCH_UPLOAD_STALL_TARGET_MS,
        BENCH_UPLOAD_STALL_TARGET_MS, Verdict(uploadMet));
    host.closePreview();

    // For comparison: Qt's QPrintPreviewWidget, which draws every page of the job before
    // it shows the first.
    const std::unique_ptr<QPrinter> printer = host.Settings().MakePrinter();
    QPrintPreviewWidget widget(printer.get());
    QObject::connect(&widget, &QPrintPreviewWidget::paintRequested, [&](QPrinter* target) {
        const ReportJob job(
            ReportScaleOnto(*target), [&] { return window.MakeReportSource(); },
            [&] { return window.Header(); });
        std::vector<int> pages(static_cast<size_t>(job.PageCount()));
        std::iota(pages.begin(), pages.end(), 1);
        PrintReportJob(*target, job, pages);
    });
    StallMeter widgetStalls;
    RunEventsUntil([&] { return widgetStalls.Ticking(); }, BENCH_WAIT_LIMIT_MS);
    widget.show();
    RunEventsUntil([&] { return widget.pageCount() > 0; }, BENCH_WAIT_LIMIT_MS);
    RunEventsUntil([] { return false; }, BENCH_SETTLE_MS);
    std::printf(
        "preview  (a QPrintPreviewWidget of the same %d pages stalls %5.1f ms, %.1f times as"
        " long)\n",
        widget.pageCount(), widgetStalls.LongestMs(),
        widgetStalls.LongestMs() / std::max(openStallMs, 1e-3));
    return met;
}
