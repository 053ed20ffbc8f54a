// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page/page_call_queue.h"

#include <QCoreApplication>
#include <QPointer>

#include "job/queued_call.h"
#include "page/meter_page.h"

namespace {

// Runs the posted calls on the GUI thread. One for the application, its child, so that it
// outlives every page: a page closed under an open message box must not be the receiver of the
// event being delivered.
QueuedCallReceiver* GuiReceiver() {
    static QPointer<QueuedCallReceiver> receiver;
    if (!receiver) {
        receiver = new QueuedCallReceiver(QCoreApplication::instance());
    }
    return receiver;
}

}  // namespace

PageCallQueue::PageCallQueue(MeterPage* page) : m_page(page), m_receiver(GuiReceiver()) {}

void PageCallQueue::Abandon() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_abandoned = true;
    m_answered.notify_all();
}

bool PageCallQueue::IsAbandoned() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_abandoned;
}

int PageCallQueue::WaitingCalls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting;
}

void PageCallQueue::ThrowIfAbandoned() const {
    if (IsAbandoned()) {
        throw JobAbandoned{};
    }
}

void PageCallQueue::Post(std::function<void(MeterPage&)> call) {
    ThrowIfAbandoned();
    // The page abandons the queue and joins the worker before it goes, so a call never runs on a
    // page half destroyed.
    m_receiver->Post([page = m_page, call = std::move(call)] {
        if (page) {
            call(*page);
        }
    });
}

void PageCallQueue::PostAndWait(std::function<void(MeterPage&)> call) {
    int ticket = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ticket = m_answers + 1;
    }
    // The page may be gone by the time the call has run (closed under a message box): only the
    // queue, kept alive by this copy, is touched afterwards.
    std::weak_ptr<PageCallQueue> self = weak_from_this();
    Post([self, call = std::move(call)](MeterPage& page) {
        call(page);
        if (auto queue = self.lock()) {
            std::lock_guard<std::mutex> lock(queue->m_mutex);
            ++queue->m_answers;
            queue->m_answered.notify_all();
        }
    });
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_waiting;
    m_answered.wait(lock, [&] { return m_answers >= ticket || m_abandoned; });
    --m_waiting;
    if (m_answers < ticket) {
        lock.unlock();
        throw JobAbandoned{};
    }
}
