#include "page/page_call_queue.h"

#include <QCoreApplication>
#include <QMetaObject>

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
// thread sanitizer does not see (Qt is not built with it). HandOver tells it of that hand-over,
// so that what the worker wrote before posting (the call and all it carries) counts as seen where
// the call runs; without it every queued call would be reported as a race, and a real one would
// hide among them. Elsewhere it is empty and does nothing.
struct HandOver {
    HandOver() = default;
    // The posted call is moved into Qt's event last of all its parts: from here on the worker
    // no longer writes it.
    HandOver(HandOver&&) noexcept { Mark(false); }
    HandOver& operator=(HandOver&&) = delete;
    // The call's first act on the GUI thread, before it reads any of its parts.
    void Delivered() const { Mark(true); }

  private:
    static void Mark([[maybe_unused]] bool delivered) {
#if LUMARO_TSAN
        static char posted;
        delivered ? __tsan_acquire(&posted) : __tsan_release(&posted);
#endif
    }
};

struct PostedCall {
    QPointer<MeterPage> page;
    std::function<void(MeterPage&)> call;
    HandOver handOver;  // last, so that it is moved after the rest

    void operator()() const {
        handOver.Delivered();
        if (page) {
            call(*page);
        }
    }
};

}  // namespace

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
    QMetaObject::invokeMethod(QCoreApplication::instance(),
                              PostedCall{m_page, std::move(call), HandOver{}},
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
