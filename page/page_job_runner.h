// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One per page: runs the page's meter jobs (upload, set) on a worker thread, one at a time, and
// hands each job's result to its handler on the GUI thread. While a job runs the page's job
// buttons are disabled, so the user sees that no other can start.
//
// Threads: Start, Stop and the handlers run on the GUI thread; the work runs on the worker. The
// worker is joined in exactly two places: when the job has ended (the worker's last act was to
// post that, so the join waits only for its return) and in Stop, when the page goes (its queue
// abandoned first, so a worker waiting on the page wakes and unwinds). No worker outlives the page.

#include <functional>
#include <memory>
#include <thread>
#include <utility>

class PageCallQueue;

class PageJobRunner {
  public:
    // Told on the GUI thread when a job starts (true) and when it has ended (false), before the
    // job's result is handed on.
    using RunningChanged = std::function<void(bool running)>;

    explicit PageJobRunner(RunningChanged onRunningChanged);
    ~PageJobRunner();
    PageJobRunner(const PageJobRunner&) = delete;
    PageJobRunner& operator=(const PageJobRunner&) = delete;

    bool IsRunning() const { return m_running; }

    // GUI thread: runs work on a new worker thread, its calls to the page going through queue,
    // and once it has returned hands its result to onEnded on the GUI thread. False (and nothing
    // started) while another job runs. A job whose page went first hands nothing on.
    template <typename Result>
    bool Start(std::shared_ptr<PageCallQueue> queue, std::function<Result()> work,
               std::function<void(Result)> onEnded) {
        return StartWorker(
            std::move(queue), [work = std::move(work), onEnded = std::move(onEnded)]() mutable {
                return std::function<void()>(
                    [onEnded = std::move(onEnded), result = work()]() { onEnded(result); });
            });
    }

    // GUI thread, the page is going: a worker waiting on the page is woken, interrupt() ends a
    // wait on the meter, and the worker is joined.
    void Stop(const std::function<void()>& interrupt);
    // GUI thread, the user stops the running job: its port answers StopRequested() true from
    // now on, then interrupt() (may be empty) ends a wait on the meter. The worker is not
    // joined: it ends by itself and its result is handed on as usual. False when no job runs.
    bool RequestStop(const std::function<void()>& interrupt);

  private:
    // The work returns what is to run on the GUI thread once it has ended.
    using Work = std::function<std::function<void()>()>;

    bool StartWorker(std::shared_ptr<PageCallQueue> queue, Work work);
    void EndJob(int job, const std::function<void()>& handOn);

    RunningChanged m_onRunningChanged;
    std::thread m_worker;
    std::shared_ptr<PageCallQueue> m_queue;
    bool m_running = false;
    // Counts the jobs started, so that the end of a job that Stop already joined is ignored.
    int m_job = 0;
};
