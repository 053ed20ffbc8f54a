// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page/page_job_runner.h"

#include "page/page_call_queue.h"

PageJobRunner::PageJobRunner(RunningChanged onRunningChanged)
    : m_onRunningChanged(std::move(onRunningChanged)) {}

PageJobRunner::~PageJobRunner() {
    Stop([] {});
}

bool PageJobRunner::StartWorker(std::shared_ptr<PageCallQueue> queue, Work work) {
    if (m_running) {
        return false;
    }
    m_running = true;
    m_queue = queue;
    const int job = ++m_job;
    if (m_onRunningChanged) {
        m_onRunningChanged(true);
    }
    m_worker = std::thread([this, job, queue = std::move(queue), work = std::move(work)] {
        try {
            std::function<void()> handOn = work();
            queue->Post(
                [this, job, handOn = std::move(handOn)](MeterPage&) { EndJob(job, handOn); });
        } catch (const JobAbandoned&) {
            // The page is going: Stop joins this thread.
        }
    });
    return true;
}

void PageJobRunner::EndJob(int job, const std::function<void()>& handOn) {
    if (job != m_job || !m_running) {
        return;
    }
    // The worker's last act was to post this call: it is returning, or has.
    m_worker.join();
    m_queue.reset();
    m_running = false;
    if (m_onRunningChanged) {
        m_onRunningChanged(false);
    }
    handOn();
}

bool PageJobRunner::RequestStop(const std::function<void()>& interrupt) {
    if (!m_running || !m_queue) {
        return false;
    }
    // The flag first: a worker that the interrupt wakes finds it set.
    m_queue->RequestStop();
    if (interrupt) {
        interrupt();
    }
    return true;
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
