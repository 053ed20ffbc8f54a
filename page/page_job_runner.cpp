#include "page/page_job_runner.h"

#include "page/page_call_queue.h"

PageJobRunner::PageJobRunner(RunningChanged onRunningChanged)
    : m_onRunningChanged(std::move(onRunningChanged)) {}

PageJobRunner::~PageJobRunner() {
    Stop([] {});
}

bool PageJobRunner::Start(std::shared_ptr<PageCallQueue> queue, std::function<void()> body) {
    if (m_running) {
        return false;
    }
    // The worker of the job before has told its end and only returns from there on.
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_running = true;
    m_queue = queue;
    if (m_onRunningChanged) {
        m_onRunningChanged(true);
    }
    m_worker = std::thread([this, queue = std::move(queue), body = std::move(body)] {
        try {
            body();
            queue->Post([this](MeterPage&) { OnEnded(); });
        } catch (const JobAbandoned&) {
            // The page is going; Stop joins this thread.
        }
    });
    return true;
}

void PageJobRunner::OnEnded() {
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_queue.reset();
    m_running = false;
    if (m_onRunningChanged) {
        m_onRunningChanged(false);
    }
}

void PageJobRunner::Stop(const std::function<void()>& interrupt) {
    if (m_queue) {
        m_queue->Abandon();
    }
    if (m_worker.joinable()) {
        interrupt();
        m_worker.join();
    }
    m_queue.reset();
    m_running = false;
}
