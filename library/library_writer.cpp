// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_writer.h"

#include "job/queued_call.h"
#include "library/library_store.h"

namespace {

// The entry stored, and how many of its readings are new (which the store knows once it has it).
StoreOutcome AddEntry(LibraryStore& store, const LibraryEntry& entry) {
    StoreOutcome outcome;
    if (const std::optional<qint64> id = store.Add(entry)) {
        outcome.id = *id;
        // Only a power entry is read back for its count. For another kind, or when the read gives
        // nothing, newCount keeps its -1 and the outcome still counts as stored.
        if (entry.kind == QLatin1String("power")) {
            if (const std::optional<LibraryEntry> stored = store.Get(*id)) {
                outcome.newCount = stored->newCount;
            }
        }
    } else {
        outcome.error = store.Error();
    }
    return outcome;
}

}  // namespace

LibraryWriter::LibraryWriter(LibraryUrl url)
    : m_url(std::move(url)), m_answers(std::make_unique<QueuedCallReceiver>()) {
    // Started in the body, when the other members are built, because Serve uses the mutex, the
    // queue and m_answers from its first moment.
    m_thread = std::thread([this] { Serve(); });
}

LibraryWriter::~LibraryWriter() {
    {
        // Set under the lock so that Serve cannot test its wait condition, miss the flag and then
        // sleep through the notify.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void LibraryWriter::Add(LibraryEntry entry, QObject* context, Answer answer) {
    Run([entry = std::move(entry)](LibraryStore& store) { return AddEntry(store, entry); }, context,
        std::move(answer));
}

void LibraryWriter::AddUnlessHeld(LibraryEntry entry, QObject* context, Answer answer) {
    Run(
        [entry = std::move(entry)](LibraryStore& store) {
            StoreOutcome outcome;
            // FindTable gives nothing both when no entry holds the table and when the lookup
            // failed; the error text tells the two apart, so that a failed lookup does not lead to
            // a second copy.
            if (const std::optional<qint64> held = store.FindTable(entry.kind, entry.table)) {
                outcome.id = *held;
                outcome.held = true;
            } else if (!store.Error().isEmpty()) {
                outcome.error = store.Error();
            } else {
                outcome = AddEntry(store, entry);
            }
            return outcome;
        },
        context, std::move(answer));
}

void LibraryWriter::Run(Work work, QObject* context, Answer answer) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back({std::move(work), context, std::move(answer)});
    }
    m_wake.notify_one();
}

StoreOutcome LibraryWriter::RunOnStore(const Work& work) {
    if (!m_store) {
        // Kept in m_store only once open, so a failed Open leaves it null and the next call tries
        // afresh.
        auto store = std::make_unique<LibraryStore>(m_url);
        if (!store->Open()) {
            StoreOutcome outcome;
            outcome.error = store->Error();
            return outcome;
        }
        m_store = std::move(store);
    }
    StoreOutcome outcome = work(*m_store);
    if (!outcome.error.isEmpty()) {
        m_store.reset();
    }
    return outcome;
}

void LibraryWriter::Serve() {
    for (;;) {
        Call call;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_ending || !m_calls.empty(); });
            // The wait ends with an empty queue only when m_ending is set. With three calls still
            // queued at that moment, the loop runs all three before it gets here.
            if (m_calls.empty()) {
                break;
            }
            call = std::move(m_calls.front());
            m_calls.pop_front();
        }
        // Runs without the lock, so handing over a call does not wait for the store.
        StoreOutcome outcome = RunOnStore(call.work);
        if (call.answer) {
            // The context is only moved here and tested inside the posted call: tested on this
            // thread, it could go between the test and the answer.
            m_answers->Post([context = std::move(call.context), answer = std::move(call.answer),
                             outcome = std::move(outcome)] {
                if (context) {
                    answer(outcome);
                }
            });
        }
    }
    // The connection goes on the thread that made it.
    m_store.reset();
}
