// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LibraryOpening: one try at opening a store, on a thread of its own, so that a server that is
// down or does not answer holds up nobody. The store is opened (LibraryStore::Open, as a window
// or the writer opens it) on a connection made and dropped on that thread; what came of it is
// taken once, by Take, after waiting for it as long as the caller can afford, or when the
// answer given to the constructor says the try has ended.
//
// Threads: everything but the work on the owner's thread; the answer runs there once its events
// run, and not when the opening has gone by then. The destructor joins the thread: it waits for
// the try to end (a connect is bounded by the store's connect timeout).

#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "library/library_url.h"

class QueuedCallReceiver;

class LibraryOpening {
  public:
    LibraryOpening(LibraryUrl url, std::function<void()> ended);
    ~LibraryOpening();
    LibraryOpening(const LibraryOpening&) = delete;
    LibraryOpening& operator=(const LibraryOpening&) = delete;

    const LibraryUrl& Url() const { return m_url; }
    // What came of the try once it has ended within wait: "" when the store opened, else why not
    // in one line. Nullopt while it goes on, or when it was taken already.
    std::optional<QString> Take(std::chrono::milliseconds wait = {});
    // Whether what came of it was taken already (not while the try goes on).
    bool Taken() const { return m_taken; }

  private:
    const LibraryUrl m_url;
    std::mutex m_mutex;
    std::condition_variable m_endedWake;
    bool m_ended = false;
    QString m_error;
    bool m_taken = false;  // the owner's
    const std::unique_ptr<QueuedCallReceiver> m_answers;
    std::thread m_thread;
};
