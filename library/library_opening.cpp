// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_opening.h"

#include "job/queued_call.h"
#include "library/library_store.h"

// Runs one LibraryStore::Open on a thread of its own and hands the result over in m_error and
// m_ended, both guarded by m_mutex. The thread sets them, wakes Take, then posts the callback; the
// destructor joins it before the members go.
LibraryOpening::LibraryOpening(LibraryUrl url, std::function<void()> ended)
    : m_url(std::move(url)), m_answers(std::make_unique<QueuedCallReceiver>()) {
    m_thread = std::thread([this, ended = std::move(ended)] {
        QString error;
        {
            // Its connection goes here, on the thread that made it.
            LibraryStore store(m_url);
            if (!store.Open()) {
                error = store.Error();
            }
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_error = std::move(error);
            m_ended = true;
        }
        m_endedWake.notify_all();
        if (ended) {
            m_answers->Post(ended);
        }
    });
}

LibraryOpening::~LibraryOpening() {
    m_thread.join();
}

std::optional<QString> LibraryOpening::Take(std::chrono::milliseconds wait) {
    if (m_taken) {
        return std::nullopt;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_endedWake.wait_for(lock, wait, [this] { return m_ended; })) {
        return std::nullopt;
    }
    // Set only once the wait has succeeded, so a call that timed out can be repeated; after this,
    // calls return nullopt at once.
    m_taken = true;
    return m_error;
}
