// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages during their uploads, shown offscreen: the gaps between ticks of a 1 ms timer on the
// GUI thread. The optical power page takes a full memory (900 records, instant delivery) with
// rows, progress and scrolling streaming in from the worker; the threshold page its ten sets read
// twice, the rows swapped in and checked; the window showing the Acceptance page, which judges
// every record of a paced full-memory upload as it comes. The same page (window) idle, in the
// same run, gives the gaps the machine shows anyway; the job's gaps are reported above them, a
// high percentile and the longest. Measuring ends with the job, as its closing message box is
// being built.

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "acceptance/acceptance_page.h"
#include "app/main_window.h"
#include "bench/bench.h"
#include "link/meter_discovery.h"
#include "power/power_page.h"
#include "sim/pty_meter.h"
#include "threshold/threshold_page.h"

namespace {

constexpr int BENCH_UPLOAD_LIMIT_MS = 300000;
constexpr int BENCH_IDLE_MS = 3000;
constexpr double BENCH_STALL_PERCENTILE = 0.99;
// When the slowed run stalls the GUI thread, after the job began.
constexpr int BENCH_SLOW_DOWN_AT_MS = 100;

// The gaps between the ticks of a 1 ms timer on the GUI thread, from Start until Stop; Stop
// counts the gap in progress up to that moment.
class GapMeter {
  public:
    GapMeter() {
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { Mark(); });
    }
    void Start() {
        m_clock.start();
        m_last = 0;
        m_running = true;
        m_tick.start(1);
    }
    void Stop() {
        if (m_running) {
            Mark();
            m_running = false;
            m_tick.stop();
        }
    }
    bool Running() const { return m_running; }
    double Percentile(double share) const {
        std::vector<double> sorted = m_gapsMs;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty()) {
            return 0.0;
        }
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
    }
    double Longest() const {
        return m_gapsMs.empty() ? 0.0 : *std::max_element(m_gapsMs.begin(), m_gapsMs.end());
    }
    size_t Count() const { return m_gapsMs.size(); }

  private:
    void Mark() {
        const qint64 now = m_clock.nsecsElapsed();
        m_gapsMs.push_back(static_cast<double>(now - m_last) / 1e6);
        m_last = now;
    }

    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    bool m_running = false;
    std::vector<double> m_gapsMs;
};

// Stops the meter the moment a widget is made a child of the page, the job's message box as it
// is being built (the box answered later tells whether it was that child).
class BoxWatch : public QObject {
  public:
    BoxWatch(QWidget& page, GapMeter& meter) : m_meter(meter) { page.installEventFilter(this); }
    const QObject* First() const { return m_first; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && m_first == nullptr &&
            static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            m_first = static_cast<QChildEvent*>(event)->child();
            m_meter.Stop();
        }
        return false;
    }

  private:
    GapMeter& m_meter;
    const QObject* m_first = nullptr;
};

struct StallFigures {
    bool finished = false;
    bool stoppedAtBox = false;
    double seconds = 0;
    double idleHighMs = 0;
    double idleLongestMs = 0;
    double jobHighMs = 0;
    double jobLongestMs = 0;
};

// Answers every message box with Ok as it comes up, telling first which box it was.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(std::function<void(QMessageBox*)> seen = {}) {
        QObject::connect(&m_timer, &QTimer::timeout, [seen = std::move(seen)] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (seen) {
                    seen(box);
                }
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start(20);
    }

  private:
    QTimer m_timer;
};

// Shows the widget idle, then starts the upload of page (shown or a part of it) and measures
// until its closing message box is being built; the box is answered at once. finished() tells
// when the page's job has ended.
StallFigures MeasureStall(QWidget& shown, QWidget& page, const std::function<void()>& start,
                          const std::function<bool()>& finished) {
    shown.show();
    QApplication::processEvents();

    GapMeter idle;
    idle.Start();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < BENCH_IDLE_MS) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    idle.Stop();

    GapMeter job;
    const BoxWatch watch(page, job);
    bool stoppedAtBox = false;
    const BoxAnswerer answer(
        [&](QMessageBox* box) { stoppedAtBox = stoppedAtBox || watch.First() == box; });
    if (BenchSlowDownMs() > 0) {
        QTimer::singleShot(BENCH_SLOW_DOWN_AT_MS, &page, [] { BenchInjectDelay(); });
    }
    clock.start();
    job.Start();
    start();
    while (!finished() && clock.elapsed() < BENCH_UPLOAD_LIMIT_MS) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    StallFigures figures;
    figures.stoppedAtBox = stoppedAtBox;
    job.Stop();
    figures.finished = finished();
    figures.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    figures.idleHighMs = idle.Percentile(BENCH_STALL_PERCENTILE);
    figures.idleLongestMs = idle.Longest();
    figures.jobHighMs = job.Percentile(BENCH_STALL_PERCENTILE);
    figures.jobLongestMs = job.Longest();
    return figures;
}

bool Report(const char* what, const StallFigures& f, bool succeeded) {
    const double highAbove = f.jobHighMs - f.idleHighMs;
    const double longestAbove = f.jobLongestMs - f.idleLongestMs;
    const bool measured = f.finished && succeeded && f.stoppedAtBox;
    const bool met = measured && highAbove <= BENCH_GUI_STALL_TARGET_MS &&
                     longestAbove <= BENCH_GUI_STALL_TARGET_MS;
    const char* outcome = !f.finished       ? "  upload did not finish"
                          : !succeeded      ? "  upload failed"
                          : !f.stoppedAtBox ? "  measuring did not end at its message box"
                          : met             ? ""
                                            : "  MISSED";
    std::printf(
        "gui stall: %s in %.1f s: idle p99 %.1f ms, longest %.1f ms; job p99 %.1f ms, "
        "longest %.1f ms; above idle p99 %+.1f ms, longest %+.1f ms (target <= %.0f "
        "ms)%s\n",
        what, f.seconds, f.idleHighMs, f.idleLongestMs, f.jobHighMs, f.jobLongestMs, highAbove,
        longestAbove, BENCH_GUI_STALL_TARGET_MS, outcome);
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
        page, page, [&] { page.upload(); }, [&] { return finished; });
    return Report(what, figures, result == success);
}

// Waits for the page's upload to end, its message box answered; false when it did not succeed.
template <typename Page, typename Result>
bool Upload(Page& page, Result success) {
    const BoxAnswerer answer;
    bool finished = false;
    Result result{};
    const QMetaObject::Connection connection =
        QObject::connect(&page, &Page::uploadFinished, [&](Result r) {
            finished = true;
            result = r;
        });
    page.upload();
    QElapsedTimer clock;
    clock.start();
    while (!finished && clock.elapsed() < BENCH_UPLOAD_LIMIT_MS) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QObject::disconnect(connection);
    return finished && result == success;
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

// The window showing the Acceptance page while the power page uploads a full memory from the
// paced meter: every record judged against set 0, the summary and the rows growing with them.
// The sets are uploaded first, unmeasured.
bool RunAcceptanceStallBench() {
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    PtyMeter meter(MeterImage::WithRecords(RECORD_SLOTS), paced);
    if (!meter.Start()) {
        std::printf("gui stall: no pseudo-terminal\n");
        return false;
    }
    MainWindow window;
    window.SetMeterPorts(FixedSerialPorts({meter.PortPath()}));
    auto* power = window.PageOf<PowerPage>();
    auto* acceptance = window.PageOf<AcceptancePage>();
    window.show();
    if (!Upload(*window.PageOf<ThresholdPage>(), ThresholdUploadResult::Success)) {
        std::printf("gui stall: the sets' upload failed\n");
        return false;
    }
    acceptance->Chooser()->setCurrentIndex(
        acceptance->Chooser()->findData(QStringLiteral("set:0")));
    acceptance->recheck();
    for (int tab = 0; window.Page(tab) != nullptr; ++tab) {
        if (window.Page(tab) == acceptance) {
            window.SelectTab(tab);
        }
    }
    bool finished = false;
    PowerUploadResult result{};
    QObject::connect(power, &PowerPage::uploadFinished, [&](PowerUploadResult r) {
        finished = true;
        result = r;
    });
    const StallFigures figures = MeasureStall(
        window, *power, [&] { acceptance->upload(); }, [&] { return finished; });
    const bool judged = acceptance->isVisible() && acceptance->Result().limits.name == "Set 0" &&
                        static_cast<int>(acceptance->Result().records.size()) == RECORD_SLOTS;
    if (!judged) {
        std::printf("gui stall: the Acceptance page did not judge the upload against set 0\n");
    }
    return Report("acceptance page, paced 900-record upload", figures,
                  judged && result == PowerUploadResult::Success);
}
