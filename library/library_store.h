// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LibraryStore: the results library on one store, SQLite or PostgreSQL, through Qt SQL.
//
// Opening never changes what it cannot read: a file that is not a library or is damaged is
// refused and left as it was; a library of a newer schema is opened read-only. An older schema
// is brought forward in one transaction (an SQLite file copied first, to FILE.vN). Every write is
// one transaction; every value is bound. The Trash keeps a deleted entry TRASH_DAYS days.
//
// The work is the library module's (library_backend.h), opened by the first store a program
// makes use of; a module that cannot be opened fails every call, Error() saying "MODULE: reason".

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "library/library_entry.h"
#include "library/library_url.h"

class LibraryBackend;

struct LibraryFilter {
    QDateTime since, until;  // null: no bound; until is exclusive
    QString search;          // any text of the entry's header, labels, meter and source, any case
    QString kind;            // "" for every kind
    bool trash = false;      // the Trash's entries instead of the others
};

class LibraryStore {
  public:
    static constexpr int SCHEMA_VERSION = 4;
    static constexpr int TRASH_DAYS = 30;
    // The reading of a LabelEdit that edited the entry's own label.
    static constexpr int ENTRY_LABEL = -1;

    explicit LibraryStore(LibraryUrl url);
    ~LibraryStore();
    LibraryStore(const LibraryStore&) = delete;
    LibraryStore& operator=(const LibraryStore&) = delete;

    // False when the store cannot be used at all; Error() says why in one line.
    bool Open();
    bool IsReadOnly() const;
    // Why it is read-only; "" when it is not.
    const QString& Notice() const;
    const QString& Error() const;
    int Version() const;
    const LibraryUrl& Url() const { return m_url; }

    // The entry stored in one transaction; its id, or nullopt with Error() set. Its meter's name
    // is looked up by entry.meterKey when entry.meter is ""; a power entry's readings that an
    // earlier power entry of the same meter key holds (same number, same raw bytes) are marked
    // not new (the isNew given is ignored). Labels given are stored as they are, no edit.
    std::optional<qint64> Add(const LibraryEntry& entry);

    // A label set, the edit kept in the entry's history with who edited it ($LOGNAME, else $USER,
    // else the account's name); the later edit wins.
    // False when there is no such entry (or reading), or the store failed.
    bool SetEntryLabel(qint64 id, const QString& text);
    bool SetReadingLabel(qint64 id, int number, const QString& text);
    // Every edit of the entry's labels, oldest first.
    std::vector<LabelEdit> LabelHistory(qint64 id);
    // The name of the meter behind key (a port's USB serial, else the port's path), for the
    // entries stored from now on; "" names it no more.
    bool NameMeter(const QString& key, const QString& name);
    // "" when it has none (or the store failed: Error() says so).
    QString MeterName(const QString& key);

    // A page of entries, newest first, below id beforeId (0: from the newest); without their
    // table and readings. An empty page with Error() set when the store failed.
    std::vector<LibraryEntry> List(const LibraryFilter& filter, int limit, qint64 beforeId = 0);
    // How many entries the filter takes; nullopt with Error() set when the store failed.
    std::optional<qint64> Count(const LibraryFilter& filter);
    // The whole entry, in the Trash or not; nullopt when there is none (Error() "" then) or the
    // store failed.
    std::optional<LibraryEntry> Get(qint64 id);
    // The newest entry outside the Trash of that kind whose table holds exactly these bytes;
    // nullopt when there is none (Error() "" then) or the store failed.
    std::optional<qint64> FindTable(const QString& kind, const QByteArray& table);
    // Into the Trash and out of it; false when there is no such entry there, or the store failed.
    bool MoveToTrash(qint64 id);
    bool Restore(qint64 id);
    // The whole store checked; *report says what was found.
    bool Check(QString* report);

  private:
    // The module's store, made the first time; none when the module cannot be opened (m_error
    // says why).
    LibraryBackend* Backend();

    LibraryUrl m_url;
    std::unique_ptr<LibraryBackend> m_backend;
    QString m_error;
};
