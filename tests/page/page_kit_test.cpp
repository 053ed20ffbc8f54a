// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page kit's threads: the call queue that carries a worker's calls to the GUI thread, the job
// runner that starts, hands on and joins the pages' jobs, and a page closed while its job waits
// on the user. Run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "page/page_call_queue.h"
#include "page/page_job_runner.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_page.h"
#include "ui/control_id.h"

namespace {

using namespace std::chrono_literals;

constexpr int WAIT_MS = 20000;

// Any page serves as the receiver of a queue; the power page is the plainer one.
class PageKitTest : public ::testing::Test {
  protected:
    std::unique_ptr<PowerPage> page = std::make_unique<PowerPage>();
    std::shared_ptr<PageCallQueue> queue = std::make_shared<PageCallQueue>(page.get());
};

TEST_F(PageKitTest, CallQueueKeepsTheWorkersOrder) {
    constexpr int CALLS = 2000;
    constexpr int ASK_EVERY = 97;
    const std::thread::id gui = std::this_thread::get_id();
    std::vector<int> ran;  // GUI thread only
    bool offGuiThread = false;
    std::vector<int> answers;  // worker only until it is joined
    std::thread worker([&] {
        for (int i = 0; i < CALLS; ++i) {
            if (i % ASK_EVERY == 0) {
                // An ask runs after every call posted before it, and its answer is the page's.
                answers.push_back(queue->Ask<int>([&, i](MeterPage& target) {
                    offGuiThread = offGuiThread || std::this_thread::get_id() != gui;
                    ran.push_back(i);
                    return &target == page.get() ? static_cast<int>(ran.size()) : -1;
                }));
            } else {
                queue->Post([&, i](MeterPage&) {
                    offGuiThread = offGuiThread || std::this_thread::get_id() != gui;
                    ran.push_back(i);
                });
            }
        }
    });
    ASSERT_TRUE(WaitFor([&] { return ran.size() == CALLS; }, WAIT_MS));
    worker.join();
    EXPECT_FALSE(offGuiThread);
    for (int i = 0; i < CALLS; ++i) {
        ASSERT_EQ(ran[static_cast<size_t>(i)], i);
    }
    ASSERT_EQ(answers.size(), static_cast<size_t>((CALLS + ASK_EVERY - 1) / ASK_EVERY));
    for (size_t n = 0; n < answers.size(); ++n) {
        EXPECT_EQ(answers[n], static_cast<int>(n) * ASK_EVERY + 1);
    }
}

// The GUI thread never answers here (it does not run its event loop until the end): only the
// abandon can end the wait.
TEST_F(PageKitTest, AbandonWakesAWaitingAsk) {
    std::atomic<bool> woken{false};
    std::atomic<bool> answered{false};
    std::thread worker([&] {
        try {
            queue->Ask<int>([](MeterPage&) { return 1; });
            answered = true;
        } catch (const JobAbandoned&) {
            woken = true;
        }
    });
    while (queue->WaitingCalls() == 0) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(woken);
    queue->Abandon();
    worker.join();
    EXPECT_TRUE(woken);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(queue->IsAbandoned());
}

TEST_F(PageKitTest, APostAfterTheAbandonIsRefused) {
    queue->Abandon();
    bool ran = false;
    std::atomic<int> refused{0};
    std::thread worker([&] {
        try {
            queue->Post([&](MeterPage&) { ran = true; });
        } catch (const JobAbandoned&) {
            ++refused;
        }
        try {
            queue->Ask<bool>([&](MeterPage&) { return ran = true; });
        } catch (const JobAbandoned&) {
            ++refused;
        }
    });
    worker.join();
    EXPECT_EQ(refused, 2);
    SpinEvents(50);
    EXPECT_FALSE(ran) << "a refused call was queued all the same";
}

// One job at a time; its result reaches one handler on the GUI thread, after the page was told
// that the job is no longer running.
TEST_F(PageKitTest, RunnerHandsTheResultToItsHandlerOnTheGuiThread) {
    const std::thread::id gui = std::this_thread::get_id();
    std::vector<std::string> told;
    PageJobRunner runner([&](bool running) { told.push_back(running ? "running" : "ended"); });
    std::thread::id workedOn;
    std::atomic<bool> release{false};
    const bool started = runner.Start<std::string>(
        queue,
        [&] {
            workedOn = std::this_thread::get_id();
            while (!release) {
                std::this_thread::sleep_for(1ms);
            }
            return std::string("result");
        },
        [&](std::string result) {
            EXPECT_EQ(std::this_thread::get_id(), gui);
            EXPECT_FALSE(runner.IsRunning());
            told.push_back("handler:" + result);
        });
    ASSERT_TRUE(started);
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_FALSE(runner.Start<int>(
        queue, [] { return 0; }, [&](int) { told.push_back("second"); }))
        << "a second job started while one runs";
    release = true;
    ASSERT_TRUE(WaitFor([&] { return told.size() >= 3; }, WAIT_MS));
    SpinEvents(20);
    EXPECT_EQ(told, (std::vector<std::string>{"running", "ended", "handler:result"}));
    EXPECT_NE(workedOn, gui);

    // The next job starts once the first has ended.
    int second = 0;
    auto next = std::make_shared<PageCallQueue>(page.get());
    ASSERT_TRUE(runner.Start<int>(
        next, [] { return 7; }, [&](int r) { second = r; }));
    ASSERT_TRUE(WaitFor([&] { return second == 7; }, WAIT_MS));
}

// Stop returns only when the worker has returned: a worker waiting on the page is woken by the
// abandon, one waiting elsewhere by the interrupt. Its result is handed to nobody.
TEST_F(PageKitTest, RunnerStopJoinsTheWorker) {
    for (const bool waitsOnThePage : {true, false}) {
        SCOPED_TRACE(waitsOnThePage ? "waiting on the page" : "waiting on the meter");
        auto jobQueue = std::make_shared<PageCallQueue>(page.get());
        PageJobRunner runner([](bool) {});
        std::atomic<bool> inside{false};
        std::atomic<bool> returned{false};
        std::mutex mutex;
        std::condition_variable interrupted;
        bool interrupt = false;
        bool handed = false;
        ASSERT_TRUE(runner.Start<int>(
            jobQueue,
            [&] {
                struct Returned {
                    std::atomic<bool>& flag;
                    ~Returned() {
                        std::this_thread::sleep_for(30ms);  // a slow unwind is still waited for
                        flag = true;
                    }
                } guard{returned};
                inside = true;
                if (waitsOnThePage) {
                    jobQueue->Ask<int>([](MeterPage&) { return 1; });
                } else {
                    std::unique_lock<std::mutex> lock(mutex);
                    interrupted.wait(lock, [&] { return interrupt; });
                }
                return 1;
            },
            [&](int) { handed = true; }));
        while (!inside) {
            std::this_thread::sleep_for(1ms);
        }
        runner.Stop([&] {
            std::lock_guard<std::mutex> lock(mutex);
            interrupt = true;
            interrupted.notify_all();
        });
        EXPECT_TRUE(returned) << "Stop returned before the worker did";
        EXPECT_FALSE(runner.IsRunning());
        SpinEvents(50);
        EXPECT_FALSE(handed);
    }
}

// RequestStop: the worker's queue says so from then on and the interrupt runs, but the job is not
// joined or dropped: it ends by itself and its result is handed on. The next job's queue starts
// unstopped; with no job running nothing happens.
TEST_F(PageKitTest, RunnerRequestStopFlagsTheRunningJobOnly) {
    PageJobRunner runner([](bool) {});
    EXPECT_FALSE(runner.RequestStop([] { ADD_FAILURE() << "interrupted without a job"; }));
    auto jobQueue = std::make_shared<PageCallQueue>(page.get());
    std::atomic<int> looks{0};
    int handed = -1;
    ASSERT_TRUE(runner.Start<int>(
        jobQueue,
        [&] {
            // A worker that looks before each of its exchanges.
            while (!jobQueue->IsStopRequested()) {
                ++looks;
                std::this_thread::sleep_for(1ms);
            }
            return static_cast<int>(looks);
        },
        [&](int result) { handed = result; }));
    ASSERT_TRUE(WaitFor([&] { return looks > 3; }, WAIT_MS));
    std::atomic<bool> interrupted{false};
    EXPECT_TRUE(runner.RequestStop([&] { interrupted = true; }));
    EXPECT_TRUE(interrupted);
    ASSERT_TRUE(WaitFor([&] { return handed >= 0; }, WAIT_MS));
    EXPECT_GT(handed, 3);
    EXPECT_FALSE(runner.IsRunning());

    auto next = std::make_shared<PageCallQueue>(page.get());
    bool nextStopped = true;
    ASSERT_TRUE(runner.Start<int>(
        next, [&] { return next->IsStopRequested() ? 1 : 0; },
        [&](int r) { nextStopped = r != 0; }));
    ASSERT_TRUE(WaitFor([&] { return !runner.IsRunning(); }, WAIT_MS));
    EXPECT_FALSE(nextStopped);
}

// A job of a real page ends the same way the user sees it: the buttons come back before the
// page tells of the result, and jobEnded follows.
TEST(PageKitJob, ResultReachesThePageSignalOnce) {
    PowerPage page;
    page.SetMeterPorts(FixedSerialPorts({}));
    auto* upload = FindControl<QPushButton>(&page, PowerControl::Upload);
    ASSERT_NE(upload, nullptr);
    std::vector<std::string> heard;
    QObject::connect(&page, &PowerPage::uploadFinished, [&](PowerUploadResult result) {
        heard.push_back(std::string("upload:") +
                        (result == PowerUploadResult::MeterNotFound ? "not found" : "other") +
                        (upload->isEnabled() ? ",enabled" : ",disabled"));
    });
    QObject::connect(&page, &MeterPage::jobEnded, [&] { heard.push_back("jobEnded"); });
    MessageAnswerer answerer;
    upload->click();
    ASSERT_TRUE(WaitFor([&] { return !page.IsJobRunning() && heard.size() >= 2; }, WAIT_MS));
    SpinEvents(50);
    EXPECT_EQ(heard, (std::vector<std::string>{"upload:not found,enabled", "jobEnded"}));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "Please check USB connection or state of meter!");
}

// The page is closed while its job waits for the user to close a message box: the box goes with
// the page, the worker is woken and joined, and nothing is told of a job that had no end.
TEST(PageKitJob, APageClosedUnderAnOpenMessageBoxEndsItsJob) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<MeterPage>()> make;
        ControlId button;
    };
    const Case cases[] = {
        {"power upload", [] { return std::make_unique<PowerPage>(); }, PowerControl::Upload},
        {"threshold upload", [] { return std::make_unique<ThresholdPage>(); },
         ThresholdControl::Upload},
        {"threshold set", [] { return std::make_unique<ThresholdPage>(); }, ThresholdControl::Set},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MeterPage> page = c.make();
        page->SetMeterPorts(FixedSerialPorts({}));  // "not found": a message box, then the end
        bool ended = false;
        QObject::connect(page.get(), &MeterPage::jobEnded, [&] { ended = true; });
        bool closed = false;
        WhenShown(ModalOfType<QMessageBox>(), [&](QWidget*) {
            EXPECT_TRUE(page->IsJobRunning());
            page.reset();
            closed = true;
        });
        FindControl<QPushButton>(page.get(), c.button)->click();
        ASSERT_TRUE(WaitFor([&] { return closed; }, WAIT_MS));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        SpinEvents(50);
        EXPECT_FALSE(ended);
    }
}

}  // namespace
