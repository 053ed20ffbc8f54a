#include "page/page_call_queue.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "page/meter_page.h"

PageCallQueue::PageCallQueue(MeterPage* page) : m_page(page) {}

void PageCallQueue::Abandon() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_abandoned = true;
    m_answered.notify_all();
}

bool PageCallQueue::IsAbandoned() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_abandoned;
}

void PageCallQueue::ThrowIfAbandoned() const {
    if (IsAbandoned()) {
        throw JobAbandoned{};
    }
}

void PageCallQueue::Post(std::function<void(MeterPage&)> call) {
    ThrowIfAbandoned();
    // Queued through the application object, which outlives the page: a page closed under an open
    // message box must not be the receiver of the event being delivered. The page abandons the
    // queue and joins the worker before it goes, so a call never runs on a page half destroyed.
    QPointer<MeterPage> page = m_page;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [page, call = std::move(call)] {
            if (page) {
                call(*page);
            }
        },
        Qt::QueuedConnection);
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
    m_answered.wait(lock, [&] { return m_answers >= ticket || m_abandoned; });
    if (m_answers < ticket) {
        lock.unlock();
        throw JobAbandoned{};
    }
}
