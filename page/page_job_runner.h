#pragma once
// One per page: runs the page's meter jobs (upload, set) on a worker thread, one at a time. While
// a job runs the page's job buttons are disabled, so the user sees that no other can start; the
// job has ended once its worker returned and the page heard of it on the GUI thread. When the
// page goes, the runner abandons the job and joins its worker, so no worker outlives the page.

#include <functional>
#include <memory>
#include <thread>

class PageCallQueue;

class PageJobRunner {
  public:
    // Told on the GUI thread when a job starts (true) and when it has ended (false).
    using RunningChanged = std::function<void(bool running)>;

    explicit PageJobRunner(RunningChanged onRunningChanged);
    ~PageJobRunner();
    PageJobRunner(const PageJobRunner&) = delete;
    PageJobRunner& operator=(const PageJobRunner&) = delete;

    bool IsRunning() const { return m_running; }
    // GUI thread: runs body on a new worker thread, its calls to the page going through queue;
    // false (and nothing started) while another job runs.
    bool Start(std::shared_ptr<PageCallQueue> queue, std::function<void()> body);
    // GUI thread, the page is going: a worker waiting on the page is woken, interrupt() ends a
    // wait on the meter, and the worker is joined.
    void Stop(const std::function<void()>& interrupt);

  private:
    void OnEnded();

    RunningChanged m_onRunningChanged;
    std::thread m_worker;
    std::shared_ptr<PageCallQueue> m_queue;
    bool m_running = false;
};
