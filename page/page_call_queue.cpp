// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page/page_call_queue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include "page/meter_page.h"

#if defined(__SANITIZE_THREAD__)
#define LUMARO_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LUMARO_TSAN 1
#endif
#endif

#if LUMARO_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// A call crosses from the worker to the GUI thread inside Qt's event queue, whose locks the
// thread sanitizer does not see (Qt is not built with it). These two tell it of the hand-over, so
// that what the worker wrote before posting (the event and all it carries) counts as seen where
// it is delivered; without them every queued call would be reported as a race, and a real one
// would hide among them. Elsewhere they do nothing.
#if LUMARO_TSAN
char g_handOver;
#endif

void MarkPosted() {
#if LUMARO_TSAN
    __tsan_release(&g_handOver);
#endif
}

void MarkDelivered() {
#if LUMARO_TSAN
    __tsan_acquire(&g_handOver);
#endif
}

// One call of a worker, on its way to the GUI thread. The worker makes it and posts it and never
// touches it again; the GUI thread runs it and Qt deletes it there.
class PostedCall : public QEvent {
  public:
    static QEvent::Type Type() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    PostedCall(QPointer<MeterPage> page, std::function<void(MeterPage&)> call)
        : QEvent(Type()), m_page(std::move(page)), m_call(std::move(call)) {}

    void Run() const {
        if (m_page) {
            m_call(*m_page);
        }
    }

  private:
    QPointer<MeterPage> m_page;
    std::function<void(MeterPage&)> m_call;
};

// Receives the posted calls on the GUI thread. One for the application, its child, so that it
// outlives every page: a page closed under an open message box must not be the receiver of the
// event being delivered.
class PostedCallReceiver : public QObject {
  public:
    using QObject::QObject;

    // GUI thread.
    static QObject* Instance() {
        static QPointer<PostedCallReceiver> receiver;
        if (!receiver) {
            receiver = new PostedCallReceiver(QCoreApplication::instance());
        }
        return receiver;
    }

    bool event(QEvent* event) override {
        MarkDelivered();  // before the event is read at all
        if (event->type() != PostedCall::Type()) {
            return QObject::event(event);
        }
        static_cast<PostedCall*>(event)->Run();
        return true;
    }
};

}  // namespace

PageCallQueue::PageCallQueue(MeterPage* page)
    : m_page(page), m_receiver(PostedCallReceiver::Instance()) {
    PostedCall::Type();  // registered here, on the GUI thread
}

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
    auto* event = new PostedCall(m_page, std::move(call));
    MarkPosted();
    QCoreApplication::postEvent(m_receiver, event);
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
