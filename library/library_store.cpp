// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LibraryStore: the library module opened with the first store, and every call handed to it.

#include "library/library_store.h"

#include <errno.h>
#include <mutex>
#include <string>

#include "frontend/program_module.h"
#include "library/library_backend.h"

namespace {

// Opened once for the process, from any thread (the window's writer has one of its own); a
// module that could not be opened is looked for again by the next store.
const LibrarySqlModule* SqlModule(QString* problem) {
    // The lock covers both the test and the opening, so two threads making their first store at
    // once open the module a single time; the second waits and finds the pointer set.
    static std::mutex mutex;
    static const LibrarySqlModule* module = nullptr;
    const std::lock_guard<std::mutex> lock(mutex);
    if (module == nullptr) {
        const OpenedModule<LibrarySqlModule> opened = OpenModule<LibrarySqlModule>(
            ProgramModuleFolder(), LIBRARY_SQL_MODULE_FILE, LIBRARY_SQL_MODULE_ENTRY,
            LIBRARY_SQL_MODULE_VERSION, program_invocation_short_name);
        // A null table leaves module null, which is what makes the next call try again. *problem
        // is written on a try and left alone when the module was open already.
        module = opened.table;
        *problem = QString::fromStdString(opened.problem);
    }
    return module;
}

// Notice() returns a reference, so its empty answer has to be an object that outlives the call; a
// temporary would leave the caller with a dangling reference.
const QString NO_TEXT;

}  // namespace

LibraryStore::LibraryStore(LibraryUrl url) : m_url(std::move(url)) {}

// Defined here, where LibraryBackend is a complete type: the header only declares it, and the
// unique_ptr needs its destructor to delete the store.
LibraryStore::~LibraryStore() = default;

// The calls that do work come through here, so a store whose module failed to open tries again on
// its next call. The pointer returned stays owned by m_backend; callers test it for null and
// answer false, nullopt or an empty value.
LibraryBackend* LibraryStore::Backend() {
    if (!m_backend) {
        if (const LibrarySqlModule* module = SqlModule(&m_error)) {
            m_backend.reset(module->makeStore(m_url));
        }
    }
    return m_backend.get();
}

bool LibraryStore::Open() {
    LibraryBackend* const store = Backend();
    return store != nullptr && store->Open();
}

// The const getters read m_backend as it is and do not make it: before the first working call a
// store answers not read-only, no notice and version 0.
bool LibraryStore::IsReadOnly() const {
    return m_backend && m_backend->IsReadOnly();
}

const QString& LibraryStore::Notice() const {
    return m_backend ? m_backend->Notice() : NO_TEXT;
}

// m_error holds the module's problem and counts only while there is no backend; from then on the
// backend's own error is the answer.
const QString& LibraryStore::Error() const {
    return m_backend ? m_backend->Error() : m_error;
}

int LibraryStore::Version() const {
    return m_backend ? m_backend->Version() : 0;
}

std::optional<qint64> LibraryStore::Add(const LibraryEntry& entry) {
    LibraryBackend* const store = Backend();
    return store ? store->Add(entry) : std::nullopt;
}

bool LibraryStore::SetEntryLabel(qint64 id, const QString& text) {
    LibraryBackend* const store = Backend();
    return store && store->SetEntryLabel(id, text);
}

bool LibraryStore::SetReadingLabel(qint64 id, int number, const QString& text) {
    LibraryBackend* const store = Backend();
    return store && store->SetReadingLabel(id, number, text);
}

std::vector<LabelEdit> LibraryStore::LabelHistory(qint64 id) {
    LibraryBackend* const store = Backend();
    return store ? store->LabelHistory(id) : std::vector<LabelEdit>();
}

bool LibraryStore::NameMeter(const QString& key, const QString& name) {
    LibraryBackend* const store = Backend();
    return store && store->NameMeter(key, name);
}

QString LibraryStore::MeterName(const QString& key) {
    LibraryBackend* const store = Backend();
    return store ? store->MeterName(key) : QString();
}

std::vector<LibraryEntry> LibraryStore::List(const LibraryFilter& filter, int limit,
                                             qint64 beforeId) {
    LibraryBackend* const store = Backend();
    return store ? store->List(filter, limit, beforeId) : std::vector<LibraryEntry>();
}

std::optional<qint64> LibraryStore::Count(const LibraryFilter& filter) {
    LibraryBackend* const store = Backend();
    return store ? store->Count(filter) : std::nullopt;
}

std::optional<LibraryEntry> LibraryStore::Get(qint64 id) {
    LibraryBackend* const store = Backend();
    return store ? store->Get(id) : std::nullopt;
}

std::optional<qint64> LibraryStore::FindTable(const QString& kind, const QByteArray& table) {
    LibraryBackend* const store = Backend();
    return store ? store->FindTable(kind, table) : std::nullopt;
}

bool LibraryStore::MoveToTrash(qint64 id) {
    LibraryBackend* const store = Backend();
    return store && store->MoveToTrash(id);
}

bool LibraryStore::Restore(qint64 id) {
    LibraryBackend* const store = Backend();
    return store && store->Restore(id);
}

bool LibraryStore::Check(QString* report) {
    LibraryBackend* const store = Backend();
    return store && store->Check(report);
}
