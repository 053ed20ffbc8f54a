#include "page/page_job_runner.h"

#include "page/page_call_queue.h"

CPageJobRunner::CPageJobRunner(RunningChanged onRunningChanged)
    : m_onRunningChanged(std::move(onRunningChanged)) {}

CPageJobRunner::~CPageJobRunner() {
    Stop([] {});
}

bool CPageJobRunner::Start(std::shared_ptr<CPageCallQueue> queue, std::function<void()> body) {
    if (m_bRunning) {
        return false;
    }
    // The worker of the job before has told its end and only returns from there on.
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_bRunning = true;
    m_queue = queue;
    if (m_onRunningChanged) {
        m_onRunningChanged(true);
    }
    m_worker = std::thread([this, queue = std::move(queue), body = std::move(body)] {
        try {
            body();
            queue->Post([this](CMeterPage&) { OnEnded(); });
        } catch (const CJobAbandoned&) {
            // The page is going; Stop joins this thread.
        }
    });
    return true;
}

void CPageJobRunner::OnEnded() {
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_queue.reset();
    m_bRunning = false;
    if (m_onRunningChanged) {
        m_onRunningChanged(false);
    }
}

void CPageJobRunner::Stop(const std::function<void()>& interrupt) {
    if (m_queue) {
        m_queue->Abandon();
    }
    if (m_worker.joinable()) {
        interrupt();
        m_worker.join();
    }
    m_queue.reset();
    m_bRunning = false;
}
