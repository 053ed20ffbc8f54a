// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// SqlStore: LibraryStore's work on one store, SQLite or PostgreSQL, through Qt SQL; the library
// module's own (library_backend.h), as LibraryStore documents it.
//
// The pieces: opening and the schema (library_open.cpp), storing and editing (library_write.cpp),
// reading (library_read.cpp, library_find.cpp), the Trash (library_trash.cpp), transactions, the
// check and the module's entry (library_sql_store.cpp).

#include "library/library_backend.h"

class SqlStore final : public LibraryBackend {
  public:
    static constexpr int SCHEMA_VERSION = LibraryStore::SCHEMA_VERSION;
    static constexpr int TRASH_DAYS = LibraryStore::TRASH_DAYS;
    static constexpr int ENTRY_LABEL = LibraryStore::ENTRY_LABEL;

    explicit SqlStore(LibraryUrl url);
    ~SqlStore() override;
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    bool Open() override;
    bool IsReadOnly() const override { return m_readOnly; }
    const QString& Notice() const override { return m_notice; }
    const QString& Error() const override { return m_error; }
    int Version() const override { return m_version; }

    std::optional<qint64> Add(const LibraryEntry& entry) override;
    bool SetEntryLabel(qint64 id, const QString& text) override;
    bool SetReadingLabel(qint64 id, int number, const QString& text) override;
    std::vector<LabelEdit> LabelHistory(qint64 id) override;
    bool NameMeter(const QString& key, const QString& name) override;
    QString MeterName(const QString& key) override;

    std::vector<LibraryEntry> List(const LibraryFilter& filter, int limit,
                                   qint64 beforeId) override;
    std::optional<qint64> Count(const LibraryFilter& filter) override;
    std::optional<LibraryEntry> Get(qint64 id) override;
    std::optional<qint64> FindTable(const QString& kind, const QByteArray& table) override;
    bool MoveToTrash(qint64 id) override;
    bool Restore(qint64 id) override;
    bool Check(QString* report) override;

  private:
    // Who edits: $LOGNAME, else $USER, else the account's name.
    static QString LoginName();
    QString Name() const;
    bool OpenSqlite();
    bool OpenPostgres();
    bool ReadMeta(bool* isLibrary, bool* empty);
    bool Migrate();
    bool Begin();
    bool Commit();
    void Rollback();
    // The store's texts in the language in use (context "LibrarySqlStore"), as a user reads them
    // in the window and from lumaro-cli.
    static QString Tr(const char* text);
    bool Fail(const QString& what, const QString& why);
    // notDone says, with %1 for why, what is not done when the store is read-only.
    bool Writable(const char* notDone);
    bool PurgeTrash();
    bool SetTrash(qint64 id, bool deleted);
    bool SetLabel(qint64 id, int reading, const QString& text);
    bool MarkNewReadings(qint64 id, const QString& meterKey);
    bool UpdateHaystack(qint64 id);

    LibraryUrl m_url;
    QString m_connection;
    bool m_readOnly = false;
    int m_version = 0;
    QString m_notice;
    QString m_error;
};
