// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "job/queued_call.h"

#include <QCoreApplication>
#include <QEvent>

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

// A call crosses threads inside Qt's event queue, whose locks the thread sanitizer does not see
// (Qt is not built with it). These two tell it of the hand-over, so that what the poster wrote
// before posting (the event and all it carries) counts as seen where it is delivered; without
// them every queued call would be reported as a race, and a real one would hide among them.
// Elsewhere they do nothing.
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

class QueuedCall : public QEvent {
  public:
    static QEvent::Type Type() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    explicit QueuedCall(std::function<void()> call) : QEvent(Type()), m_call(std::move(call)) {}

    void Run() const { m_call(); }

  private:
    std::function<void()> m_call;
};

}  // namespace

QueuedCallReceiver::QueuedCallReceiver(QObject* parent) : QObject(parent) {
    QueuedCall::Type();  // registered here, on the receiver's thread
}

void QueuedCallReceiver::Post(std::function<void()> call) {
    auto* event = new QueuedCall(std::move(call));
    MarkPosted();
    QCoreApplication::postEvent(this, event);
}

bool QueuedCallReceiver::event(QEvent* event) {
    MarkDelivered();  // before the event is read at all
    if (event->type() != QueuedCall::Type()) {
        return QObject::event(event);
    }
    static_cast<QueuedCall*>(event)->Run();
    return true;
}
