#include "page/page_call_queue.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "page/meter_page.h"

CPageCallQueue::CPageCallQueue(CMeterPage* page) : m_page(page) {}

void CPageCallQueue::Abandon() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bAbandoned = true;
    m_answered.notify_all();
}

bool CPageCallQueue::IsAbandoned() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bAbandoned;
}

void CPageCallQueue::ThrowIfAbandoned() const {
    if (IsAbandoned()) {
        throw CJobAbandoned{};
    }
}

void CPageCallQueue::Post(std::function<void(CMeterPage&)> call) {
    ThrowIfAbandoned();
    // Queued through the application object, which outlives the page: a page closed under an open
    // message box must not be the receiver of the event being delivered. The page abandons the
    // queue and joins the worker before it goes, so a call never runs on a page half destroyed.
    QPointer<CMeterPage> page = m_page;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [page, call = std::move(call)] {
            if (page) {
                call(*page);
            }
        },
        Qt::QueuedConnection);
}

void CPageCallQueue::PostAndWait(std::function<void(CMeterPage&)> call) {
    int ticket = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ticket = m_nAnswers + 1;
    }
    // The page may be gone by the time the call has run (closed under a message box): only the
    // queue, kept alive by this copy, is touched afterwards.
    std::weak_ptr<CPageCallQueue> self = weak_from_this();
    Post([self, call = std::move(call)](CMeterPage& page) {
        call(page);
        if (auto queue = self.lock()) {
            std::lock_guard<std::mutex> lock(queue->m_mutex);
            ++queue->m_nAnswers;
            queue->m_answered.notify_all();
        }
    });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_answered.wait(lock, [&] { return m_nAnswers >= ticket || m_bAbandoned; });
    if (m_nAnswers < ticket) {
        lock.unlock();
        throw CJobAbandoned{};
    }
}
