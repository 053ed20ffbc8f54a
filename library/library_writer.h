// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LibraryWriter: the window's way into the results library. What it is handed runs in order on a
// thread of its own, over one store opened at the first call (a Qt SQL connection belongs to the
// thread that made it) and kept for the writer's life, so that a slow, locked or unreachable store
// never holds up the window. A call that fails drops the store; the next one opens it again (a
// server back up, a folder made writable).
//
// Threads: the calls and the destructor on the owner's thread; the work on the writer's. Each
// answer runs on the owner's thread, in the order of the calls, once the owner's events run; a
// context is an object of the owner's thread that may go at any time: the answer of a call whose
// context has gone is not given (its work is done all the same). The destructor lets every call
// handed over run first, then joins the thread: nothing handed over is lost by closing. The
// answers not given by then are dropped, as the owner that would hear them is going too.

#include <QObject>
#include <QPointer>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "library/library_entry.h"
#include "library/library_url.h"

class LibraryStore;
class QueuedCallReceiver;

// What became of one call.
struct StoreOutcome {
    qint64 id = 0;      // the entry stored, or the one that held the table already
    bool held = false;  // nothing was stored: entry id holds the same table
    int newCount = -1;  // of a power entry's readings, those no earlier entry of its meter holds
    QString text;       // what a reading work read (a meter's name)
    QString error;      // why nothing was done, one line; "" when it was done
};

class LibraryWriter {
  public:
    using Answer = std::function<void(const StoreOutcome&)>;
    // What runs on the writer's thread, over the open store.
    using Work = std::function<StoreOutcome(LibraryStore&)>;

    explicit LibraryWriter(LibraryUrl url);
    ~LibraryWriter();
    LibraryWriter(const LibraryWriter&) = delete;
    LibraryWriter& operator=(const LibraryWriter&) = delete;

    const LibraryUrl& Url() const { return m_url; }

    // The entry stored in one transaction.
    void Add(LibraryEntry entry, QObject* context, Answer answer);
    // The same unless an entry of its kind outside the Trash holds the same table.
    void AddUnlessHeld(LibraryEntry entry, QObject* context, Answer answer);
    // Any work over the store, in turn with the entries.
    void Run(Work work, QObject* context, Answer answer);

  private:
    struct Call {
        Work work;
        QPointer<QObject> context;  // read on the owner's thread only
        Answer answer;
    };

    void Serve();
    StoreOutcome RunOnStore(const Work& work);

    const LibraryUrl m_url;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Call> m_calls;
    bool m_ending = false;
    // The writer's thread's own.
    std::unique_ptr<LibraryStore> m_store;
    // Gives the answers on the owner's thread.
    const std::unique_ptr<QueuedCallReceiver> m_answers;
    std::thread m_thread;
};
