// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worker side of a page: calls made on a worker thread run on the page, on the GUI thread, in
// the order they were made. Post does not wait; Ask waits for the call's answer (a message box
// closed, a cell text read). When the page goes, it abandons the queue: a worker waiting in Ask
// is woken, and every later call throws JobAbandoned, which only the job runner catches, so the
// worker unwinds at once and never waits on a page that no longer serves it.

#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class MeterPage;
class QueuedCallReceiver;

struct JobAbandoned {};

class PageCallQueue : public std::enable_shared_from_this<PageCallQueue> {
  public:
    // Made on the GUI thread, for one job.
    explicit PageCallQueue(MeterPage* page);

    // GUI thread: the page is going.
    void Abandon();
    bool IsAbandoned() const;
    // GUI thread: the user asked the job to stop; any thread may ask whether they did. The job
    // goes on serving the page: it ends by itself at its next look.
    void RequestStop() { m_stopRequested = true; }
    bool IsStopRequested() const { return m_stopRequested; }

    // Any thread: how many worker calls wait for their answer now (the tests' way to know that a
    // worker is in its wait).
    int WaitingCalls() const;

    // Worker thread.
    void Post(std::function<void(MeterPage&)> call);
    template <typename T>
    T Ask(std::function<T(MeterPage&)> call);

  private:
    void ThrowIfAbandoned() const;
    // Runs call on the GUI thread and waits until it has run; throws when the page went first.
    void PostAndWait(std::function<void(MeterPage&)> call);

    QPointer<MeterPage> m_page;
    QueuedCallReceiver* m_receiver;  // the application's, on the GUI thread
    mutable std::mutex m_mutex;
    std::condition_variable m_answered;
    bool m_abandoned = false;
    int m_answers = 0;  // counts the answers given, so that each Ask knows its own has come
    int m_waiting = 0;  // the calls in PostAndWait's wait
    std::atomic<bool> m_stopRequested{false};
};

template <typename T>
T PageCallQueue::Ask(std::function<T(MeterPage&)> call) {
    auto answer = std::make_shared<std::optional<T>>();
    PostAndWait([answer, call = std::move(call)](MeterPage& page) { *answer = call(page); });
    return std::move(**answer);
}
