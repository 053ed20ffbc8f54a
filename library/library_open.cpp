// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a store: what is not a library, or is damaged, refused and left as it was; a newer one
// only read; an older one brought forward in one transaction.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QStringList>
#include <initializer_list>

#include "library/library_query.h"
#include "library/library_sql.h"
#include "library/library_sql_store.h"

using library_sql::FORMAT_NAME;

namespace {

// The schema, one list of statements per version, each taking the one before it to its own; the
// same text for both drivers. Texts that may hold anything (a NUL too) are bytes; haystack is
// what a search looks in, folded to lower case.
const std::initializer_list<const char*> SCHEMA_STEPS[] = {
    // 1: the entries and their readings.
    {"CREATE TABLE meta (key VARCHAR(64) PRIMARY KEY, value TEXT NOT NULL)",
     "CREATE TABLE entries (id BIGINT PRIMARY KEY, when_ms BIGINT NOT NULL, "
     "kind VARCHAR(16) NOT NULL, source TEXT NOT NULL, company BYTEA NOT NULL, "
     "user_name BYTEA NOT NULL, note BYTEA NOT NULL, record_count INTEGER NOT NULL, "
     "read_count INTEGER NOT NULL, end_kind VARCHAR(16) NOT NULL, table_bytes BYTEA NOT NULL, "
     "haystack TEXT NOT NULL)",
     "CREATE INDEX entries_when ON entries (when_ms)",
     "CREATE TABLE readings (entry_id BIGINT NOT NULL, number INTEGER NOT NULL, "
     "raw BYTEA NOT NULL, texts BYTEA NOT NULL, PRIMARY KEY (entry_id, number))",
     "INSERT INTO meta (key, value) VALUES ('format', 'lumaro-library')",
     "INSERT INTO meta (key, value) VALUES ('version', '1')",
     "INSERT INTO meta (key, value) VALUES ('last_id', '0')"},
    // 2: the Trash.
    {"ALTER TABLE entries ADD COLUMN deleted_ms BIGINT"},
    // 3: labels and their history, meters and their names, which readings are new. The
    // readings of older entries count as new.
    {"ALTER TABLE entries ADD COLUMN label BYTEA NOT NULL DEFAULT ''",
     "ALTER TABLE entries ADD COLUMN meter_key TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE entries ADD COLUMN meter_name BYTEA NOT NULL DEFAULT ''",
     "ALTER TABLE entries ADD COLUMN new_count INTEGER NOT NULL DEFAULT 0",
     "UPDATE entries SET new_count = read_count WHERE kind = 'power'",
     "CREATE INDEX entries_meter ON entries (meter_key, id)",
     "ALTER TABLE readings ADD COLUMN label BYTEA NOT NULL DEFAULT ''",
     "ALTER TABLE readings ADD COLUMN is_new INTEGER NOT NULL DEFAULT 1",
     "CREATE INDEX readings_slot ON readings (number, raw)",
     "CREATE TABLE meters (meter_key TEXT PRIMARY KEY, name BYTEA NOT NULL)",
     "CREATE TABLE label_edits (entry_id BIGINT NOT NULL, seq INTEGER NOT NULL, "
     "reading INTEGER NOT NULL, old_text BYTEA NOT NULL, new_text BYTEA NOT NULL, "
     "when_ms BIGINT NOT NULL, login TEXT NOT NULL, PRIMARY KEY (entry_id, seq))"},
    // 4: the Trash's entries found by when they were deleted, not by reading every entry (as
    // each store does to empty the Trash of what is past its days); the others are not in it.
    {"CREATE INDEX entries_deleted ON entries (deleted_ms) WHERE deleted_ms IS NOT NULL"},
};
static_assert(std::size(SCHEMA_STEPS) == SqlStore::SCHEMA_VERSION);

// libpq's options for every connection to a server. A server that does not answer fails the
// connect in seconds; one that stops answering fails the call waiting on it within seconds, not
// when TCP gives up minutes later: keepalives probe a wait for an answer, data left unacknowledged
// ends the connection, and the server itself cancels a statement that waits too long (on a lock
// another client holds). Migrating and the whole check lift the last for what they do.
const char* const SERVER_OPTIONS =
    "connect_timeout=10;keepalives=1;keepalives_idle=3;keepalives_interval=1;keepalives_count=3;"
    "tcp_user_timeout=6000;options='-c statement_timeout=5000'";

// SQLite's result codes for a file that is no database, or a damaged one.
constexpr int SQLITE_CORRUPT_CODE = 11;
constexpr int SQLITE_NOTADB_CODE = 26;

//: The library, a version of it this program does not know, the version this program knows
const char* const NEWER_LIBRARY = QT_TRANSLATE_NOOP(
    "LibrarySqlStore",
    "%1 was written by a newer Lumaro (library version %2, this one knows %3); it is opened "
    "read-only");

bool IsNoDatabase(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == SQLITE_CORRUPT_CODE || code == SQLITE_NOTADB_CODE;
}

// Whether the library's folder has no room left: what an I/O error then means.
bool DiskIsFull(const QString& path) {
    constexpr qint64 NEARLY_NOTHING = 64 * 1024;
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.isReady() && disk.bytesAvailable() < NEARLY_NOTHING;
}

// The driver's error, and that the disk is full when it is.
QString WithDiskNote(const QString& error, const QString& path) {
    if (!DiskIsFull(path)) {
        return error;
    }
    //: An error of the library's file, then why it most likely came
    return QCoreApplication::translate("LibrarySqlStore", "%1; the disk is full").arg(error);
}

}  // namespace

bool SqlStore::Open() {
    m_error.clear();
    m_notice.clear();
    if (!m_url.error.isEmpty()) {
        // It says what is wrong with the URL, which has no store to name.
        m_error = m_url.error;
        return false;
    }
    return m_url.driver == LibraryUrl::Driver::Sqlite ? OpenSqlite() : OpenPostgres();
}

// *isLibrary false (and true returned) when the store holds no library, *empty when it holds no
// table at all (both from one look: another process may be making the library meanwhile); the
// store's version into m_version.
bool SqlStore::ReadMeta(bool* isLibrary, bool* empty) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    *isLibrary = false;
    // Looked up first: on a server a failed query would end the transaction it is in.
    const QStringList tables = db.tables(QSql::Tables);
    if (empty) {
        *empty = tables.isEmpty();
    }
    if (!tables.contains(QStringLiteral("meta"))) {
        return true;
    }
    library_sql::Query query(db);
    query.prepare(QStringLiteral("SELECT key, value FROM meta WHERE key IN ('format', 'version')"));
    if (!query.exec()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    QString format;
    while (query.next()) {
        if (query.value(0).toString() == QLatin1String("format")) {
            format = query.value(1).toString();
        } else {
            m_version = query.value(1).toString().toInt();
        }
    }
    *isLibrary = format == QLatin1String(FORMAT_NAME) && m_version > 0;
    return true;
}

bool SqlStore::OpenSqlite() {
    const QString& path = m_url.path;
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    const bool existed = info.exists();
    if (existed && !info.isFile()) {
        return Fail(name,
                    Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                         "not a library (not a file); it was left as it is")));
    }
    if (!existed && !QDir().mkpath(info.absolutePath())) {
        return Fail(name, Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "cannot create its folder")));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        return Fail(name, Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                               "the SQLite driver of Qt SQL is not installed")));
    }
    db.setDatabaseName(path);
    if (existed) {
        // Looked at read-only first: what is not ours is not touched. Reading a WAL file makes
        // its -wal and -shm files; those the look made are removed again when it is refused.
        const QString wal = path + QStringLiteral("-wal");
        const QString shm = path + QStringLiteral("-shm");
        const bool hadWal = QFileInfo::exists(wal);
        const bool hadShm = QFileInfo::exists(shm);
        const auto refuse = [&](const QString& why) {
            db.close();
            if (!hadWal && QFileInfo(wal).exists() && QFileInfo(wal).size() == 0) {
                QFile::remove(wal);
                if (!hadShm) {
                    QFile::remove(shm);
                }
            }
            return Fail(name, why);
        };
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            return refuse(WithDiskNote(db.lastError().text(), path));
        }
        library_sql::Query check(db);
        if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
            const QSqlError error = check.lastError();
            check.finish();
            // Only SQLite's "not a database" and "corrupt" say that much of the file; anything
            // else (an I/O error, no room for the files a read needs) is the disk's.
            if (!IsNoDatabase(error)) {
                return refuse(
                    (DiskIsFull(path)
                         ? Tr(QT_TRANSLATE_NOOP(
                               "LibrarySqlStore",
                               "cannot be read: %1; the disk is full; it was left as it is"))
                         : Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                                "cannot be read: %1; it was left as it is")))
                        .arg(error.text().simplified()));
            }
            return refuse(
                Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                     "not a library, or damaged (%1); it was left as it is"))
                    .arg(error.text()));
        }
        QStringList problems;
        while (check.next()) {
            problems << check.value(0).toString();
        }
        check.finish();
        if (problems != QStringList{QStringLiteral("ok")}) {
            return refuse(Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                               "the library is damaged (%1); it was left as it is"))
                              .arg(problems.mid(0, 3).join(QStringLiteral("; "))));
        }
        bool isLibrary = false;
        bool empty = false;
        if (!ReadMeta(&isLibrary, &empty)) {
            return refuse(m_error);
        }
        if (!isLibrary && !empty) {
            return refuse(
                Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "not a library; it was left as it is")));
        }
        if (m_version > SCHEMA_VERSION) {
            m_readOnly = true;
            m_notice = Tr(NEWER_LIBRARY).arg(name).arg(m_version).arg(SCHEMA_VERSION);
            return true;
        }
        db.close();
    }
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        return Fail(name, WithDiskNote(db.lastError().text(), path));
    }
    library_sql::Query pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        return Fail(name, WithDiskNote(pragma.lastError().text(), path));
    }
    return Migrate();
}

bool SqlStore::OpenPostgres() {
    const QString name = m_url.Display();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    if (!db.isValid()) {
        return Fail(name,
                    Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                         "the PostgreSQL driver of Qt SQL is not installed")));
    }
    db.setHostName(m_url.host);
    db.setUserName(m_url.user);
    db.setDatabaseName(m_url.database);
    if (m_url.port > 0) {
        db.setPort(m_url.port);
    }
    db.setConnectOptions(QString::fromLatin1(SERVER_OPTIONS));
    if (!db.open()) {
        return Fail(name, db.lastError().text());
    }
    bool isLibrary = false;
    bool empty = false;
    if (!ReadMeta(&isLibrary, &empty)) {
        return false;
    }
    if (!isLibrary && !empty) {
        return Fail(name, Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                               "the database holds tables that are not a "
                                               "library; it was left as it is")));
    }
    if (m_version > SCHEMA_VERSION) {
        m_readOnly = true;
        m_notice = Tr(NEWER_LIBRARY).arg(name).arg(m_version).arg(SCHEMA_VERSION);
    }
    return m_readOnly || Migrate();
}

// Brings the schema to this version in one transaction; a new store is made in it.
bool SqlStore::Migrate() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QString name = Name();
    if (!Begin()) {
        return false;
    }
    library_sql::Query query(db);
    // A big library's new indexes take their time, and so may another process migrating it.
    if (m_url.driver == LibraryUrl::Driver::Postgres &&
        (!query.exec(QStringLiteral("SET LOCAL statement_timeout = 0")) ||
         !query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(2207)")))) {
        Rollback();
        return Fail(name, query.lastError().text());
    }
    // Read again under the lock: another process may have made or migrated it meanwhile.
    bool isLibrary = false;
    m_version = 0;
    if (!ReadMeta(&isLibrary, nullptr)) {
        Rollback();
        return false;
    }
    if (m_version == SCHEMA_VERSION) {
        return Commit();
    }
    if (m_version > SCHEMA_VERSION) {
        Rollback();
        m_readOnly = true;
        return true;
    }
    if (m_version > 0 && m_url.driver == LibraryUrl::Driver::Sqlite) {
        // The copy first, outside the transaction (VACUUM INTO takes its own snapshot); then the
        // version read again, as another process may have migrated it meanwhile.
        const QString copy = m_url.path + QStringLiteral(".v%1").arg(m_version);
        library_sql::Query backup(db);
        backup.prepare(QStringLiteral("VACUUM INTO ?"));
        backup.addBindValue(copy);
        Rollback();
        if (!QFileInfo::exists(copy) && !backup.exec()) {
            return Fail(name, Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                                   "could not keep a copy before bringing it up "
                                                   "to date: %1"))
                                  .arg(backup.lastError().text()));
        }
        if (!Begin()) {
            return false;
        }
        m_version = 0;
        if (!ReadMeta(&isLibrary, nullptr)) {
            Rollback();
            return false;
        }
        if (m_version >= SCHEMA_VERSION) {
            return Commit();
        }
    }
    for (int step = m_version; step < SCHEMA_VERSION; ++step) {
        for (const char* statement : SCHEMA_STEPS[step]) {
            if (!query.exec(QString::fromLatin1(statement))) {
                const QString why = query.lastError().text();
                Rollback();
                return Fail(name,
                            Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                                 "could not bring the library to version %1: %2"))
                                .arg(step + 1)
                                .arg(why));
            }
        }
    }
    query.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'version'"));
    query.addBindValue(QString::number(SCHEMA_VERSION));
    if (!query.exec()) {
        const QString why = query.lastError().text();
        Rollback();
        return Fail(name, why);
    }
    if (!Commit()) {
        return false;
    }
    m_version = SCHEMA_VERSION;
    return true;
}
