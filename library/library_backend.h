// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What stands behind LibraryStore: the store itself, over Qt SQL, in a module of its own
// (frontend/program_module.h) that a program opens with its first use of the library, so that
// every start, and every run that keeps no library, goes without the database libraries. The
// calls are LibraryStore's, as it documents them; nothing but Qt Core's types crosses.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "library/library_entry.h"
#include "library/library_store.h"
#include "library/library_url.h"

class LibraryBackend {
  public:
    virtual ~LibraryBackend() = default;

    virtual bool Open() = 0;
    virtual bool IsReadOnly() const = 0;
    virtual const QString& Notice() const = 0;
    virtual const QString& Error() const = 0;
    virtual int Version() const = 0;

    virtual std::optional<qint64> Add(const LibraryEntry& entry) = 0;
    virtual bool SetEntryLabel(qint64 id, const QString& text) = 0;
    virtual bool SetReadingLabel(qint64 id, int number, const QString& text) = 0;
    virtual std::vector<LabelEdit> LabelHistory(qint64 id) = 0;
    virtual bool NameMeter(const QString& key, const QString& name) = 0;
    virtual QString MeterName(const QString& key) = 0;

    virtual std::vector<LibraryEntry> List(const LibraryFilter& filter, int limit,
                                           qint64 beforeId) = 0;
    virtual std::optional<qint64> Count(const LibraryFilter& filter) = 0;
    virtual std::optional<LibraryEntry> Get(qint64 id) = 0;
    virtual std::optional<qint64> FindTable(const QString& kind, const QByteArray& table) = 0;
    virtual bool MoveToTrash(qint64 id) = 0;
    virtual bool Restore(qint64 id) = 0;
    virtual bool Check(QString* report) = 0;
};

// Raised whenever the table or LibraryBackend changes: a module of another build is refused.
inline constexpr int LIBRARY_SQL_MODULE_VERSION = 1;
inline constexpr char LIBRARY_SQL_MODULE_FILE[] = "library-sql.so";
inline constexpr char LIBRARY_SQL_MODULE_ENTRY[] = "lumaro_library_sql_module";

struct LibrarySqlModule {
    int version = 0;  // first, so that any module's can be read
    // The store at url, not opened yet; the caller owns it.
    LibraryBackend* (*makeStore)(const LibraryUrl& url) = nullptr;
};
