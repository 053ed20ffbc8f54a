// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_store.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

namespace {

const char* const FORMAT_NAME = "lumaro-library";
constexpr qint64 DAY_MS = 24LL * 60 * 60 * 1000;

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
};
static_assert(std::size(SCHEMA_STEPS) == LibraryStore::SCHEMA_VERSION);

const char* EndName(EntryEnd end) {
    switch (end) {
        case EntryEnd::Complete:
            return "complete";
        case EntryEnd::Stopped:
            return "stopped";
        case EntryEnd::Interrupted:
            return "interrupted";
    }
    return "complete";
}

EntryEnd EndFromName(const QString& name) {
    if (name == QLatin1String("stopped")) {
        return EntryEnd::Stopped;
    }
    return name == QLatin1String("interrupted") ? EntryEnd::Interrupted : EntryEnd::Complete;
}

QByteArray Bytes(const QString& text) {
    QByteArray bytes = text.toUtf8();
    // Bound as bytes even when empty: a null QByteArray would be NULL.
    if (bytes.isNull()) {
        bytes = QByteArray("");
    }
    return bytes;
}

QString Text(const QVariant& value) {
    return QString::fromUtf8(value.toByteArray());
}

QString Haystack(const LibraryEntry& entry) {
    QString text = QStringList{entry.source, entry.company, entry.user, entry.note, entry.kind}
                       .join(QLatin1Char('\n'))
                       .toLower();
    text.remove(QChar(0));
    return text;
}

// text inside a LIKE pattern as itself.
QString LikeEscaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) {
            escaped += QLatin1Char('\\');
        }
        escaped += c;
    }
    return escaped;
}

QString NextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("lumaro-library-%1").arg(counter.fetchAndAddRelaxed(1));
}

qint64 Millis(const QDateTime& time) {
    return time.toMSecsSinceEpoch();
}

}  // namespace

QString LibraryEntry::EndText() const {
    if (end == EntryEnd::Complete) {
        return QStringLiteral("complete");
    }
    return QStringLiteral("%1 at %2 of %3")
        .arg(QLatin1String(EndName(end)))
        .arg(readCount)
        .arg(recordCount);
}

LibraryStore::LibraryStore(LibraryUrl url)
    : m_url(std::move(url)), m_connection(NextConnectionName()) {}

LibraryStore::~LibraryStore() {
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool LibraryStore::Fail(const QString& what, const QString& why) {
    m_error = QStringLiteral("%1: %2").arg(what, why.simplified());
    return false;
}

bool LibraryStore::Open() {
    m_error.clear();
    m_notice.clear();
    if (!m_url.error.isEmpty()) {
        return Fail(QStringLiteral("the library"), m_url.error);
    }
    return m_url.driver == LibraryUrl::Driver::Sqlite ? OpenSqlite() : OpenPostgres();
}

// *isLibrary false (and true returned) when the store holds no library, *empty when it holds no
// table at all (both from one look: another process may be making the library meanwhile); the
// store's version into m_version.
bool LibraryStore::ReadMeta(bool* isLibrary, bool* empty) {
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
    QSqlQuery query(db);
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

bool LibraryStore::OpenSqlite() {
    const QString& path = m_url.path;
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    const bool existed = info.exists();
    if (existed && !info.isFile()) {
        return Fail(name, QStringLiteral("not a library (not a file); it was left as it is"));
    }
    if (!existed && !QDir().mkpath(info.absolutePath())) {
        return Fail(name, QStringLiteral("cannot create its folder"));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        return Fail(name, QStringLiteral("the SQLite driver of Qt SQL is not installed"));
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
            return refuse(db.lastError().text());
        }
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
            const QString why = check.lastError().text();
            check.finish();
            return refuse(
                QStringLiteral("not a library, or damaged (%1); it was left as it is").arg(why));
        }
        QStringList problems;
        while (check.next()) {
            problems << check.value(0).toString();
        }
        check.finish();
        if (problems != QStringList{QStringLiteral("ok")}) {
            return refuse(QStringLiteral("the library is damaged (%1); it was left as it is")
                              .arg(problems.mid(0, 3).join(QStringLiteral("; "))));
        }
        bool isLibrary = false;
        bool empty = false;
        if (!ReadMeta(&isLibrary, &empty)) {
            return refuse(m_error);
        }
        if (!isLibrary && !empty) {
            return refuse(QStringLiteral("not a library; it was left as it is"));
        }
        if (m_version > SCHEMA_VERSION) {
            m_readOnly = true;
            m_notice = QStringLiteral(
                           "%1 was written by a newer Lumaro (library version %2, this "
                           "one knows %3); it is opened read-only")
                           .arg(name)
                           .arg(m_version)
                           .arg(SCHEMA_VERSION);
            return true;
        }
        db.close();
    }
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        return Fail(name, db.lastError().text());
    }
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        return Fail(name, pragma.lastError().text());
    }
    return Migrate();
}

bool LibraryStore::OpenPostgres() {
    const QString name = m_url.Display();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    if (!db.isValid()) {
        return Fail(name, QStringLiteral("the PostgreSQL driver of Qt SQL is not installed"));
    }
    db.setHostName(m_url.host);
    db.setUserName(m_url.user);
    db.setDatabaseName(m_url.database);
    if (m_url.port > 0) {
        db.setPort(m_url.port);
    }
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db.open()) {
        return Fail(name, db.lastError().text());
    }
    bool isLibrary = false;
    bool empty = false;
    if (!ReadMeta(&isLibrary, &empty)) {
        return false;
    }
    if (!isLibrary && !empty) {
        return Fail(name, QStringLiteral("the database holds tables that are not a library; "
                                         "it was left as it is"));
    }
    if (m_version > SCHEMA_VERSION) {
        m_readOnly = true;
        m_notice = QStringLiteral(
                       "%1 was written by a newer Lumaro (library version %2, this one "
                       "knows %3); it is opened read-only")
                       .arg(name)
                       .arg(m_version)
                       .arg(SCHEMA_VERSION);
    }
    return m_readOnly || Migrate();
}

bool LibraryStore::Begin() {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // SQLite: the write lock at once, so that two writers wait for each other rather than fail.
    const bool sqlite = m_url.driver == LibraryUrl::Driver::Sqlite;
    if (!query.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    return true;
}

bool LibraryStore::Commit() {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("COMMIT"))) {
        Fail(m_url.Display(), query.lastError().text());
        Rollback();
        return false;
    }
    return true;
}

void LibraryStore::Rollback() {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.exec(QStringLiteral("ROLLBACK"));
}

// Brings the schema to this version in one transaction; a new store is made in it.
bool LibraryStore::Migrate() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QString name = m_url.driver == LibraryUrl::Driver::Sqlite
                             ? QDir::toNativeSeparators(m_url.path)
                             : m_url.Display();
    if (!Begin()) {
        return false;
    }
    QSqlQuery query(db);
    if (m_url.driver == LibraryUrl::Driver::Postgres &&
        !query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(2207)"))) {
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
        QSqlQuery backup(db);
        backup.prepare(QStringLiteral("VACUUM INTO ?"));
        backup.addBindValue(copy);
        Rollback();
        if (!QFileInfo::exists(copy) && !backup.exec()) {
            return Fail(name, QStringLiteral("could not keep a copy before bringing it up to "
                                             "date: %1")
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
                return Fail(name, QStringLiteral("could not bring the library to version %1: %2")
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

bool LibraryStore::Writable(const char* what) {
    if (!m_readOnly) {
        return true;
    }
    m_error = QStringLiteral("%1 not done: %2").arg(QLatin1String(what), m_notice);
    return false;
}

// Entries in the Trash longer than TRASH_DAYS go for good; inside the caller's transaction.
bool LibraryStore::PurgeTrash() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const qint64 before = Millis(QDateTime::currentDateTimeUtc()) - TRASH_DAYS * DAY_MS;
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("DELETE FROM readings WHERE entry_id IN "
                       "(SELECT id FROM entries WHERE deleted_ms < ?)"));
    query.addBindValue(before);
    if (!query.exec()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    query.prepare(QStringLiteral("DELETE FROM entries WHERE deleted_ms < ?"));
    query.addBindValue(before);
    if (!query.exec()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    return true;
}

std::optional<qint64> LibraryStore::Add(const LibraryEntry& entry) {
    m_error.clear();
    if (!Writable("storing the entry") || !Begin()) {
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    const auto failed = [&]() -> std::optional<qint64> {
        Fail(m_url.Display(), query.lastError().text());
        Rollback();
        return std::nullopt;
    };
    // The counter's row taken first: two writers on a server wait for each other here.
    if (!query.exec(QStringLiteral("UPDATE meta SET value = CAST(CAST(value AS BIGINT) + 1 AS "
                                   "TEXT) WHERE key = 'last_id'")) ||
        !query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'last_id'")) ||
        !query.next()) {
        return failed();
    }
    const qint64 id = query.value(0).toString().toLongLong();
    query.prepare(QStringLiteral(
        "INSERT INTO entries (id, when_ms, kind, source, company, user_name, note, record_count, "
        "read_count, end_kind, table_bytes, haystack) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?)"));
    query.addBindValue(id);
    query.addBindValue(Millis(entry.when));
    query.addBindValue(entry.kind);
    query.addBindValue(entry.source);
    query.addBindValue(Bytes(entry.company));
    query.addBindValue(Bytes(entry.user));
    query.addBindValue(Bytes(entry.note));
    query.addBindValue(entry.recordCount);
    query.addBindValue(entry.readCount);
    query.addBindValue(QString::fromLatin1(EndName(entry.end)));
    query.addBindValue(entry.table.isNull() ? QByteArray("") : entry.table);
    query.addBindValue(Haystack(entry));
    if (!query.exec()) {
        return failed();
    }
    query.prepare(
        QStringLiteral("INSERT INTO readings (entry_id, number, raw, texts) VALUES (?, ?, ?, ?)"));
    for (const EntryReading& reading : entry.readings) {
        query.addBindValue(id);
        query.addBindValue(reading.number);
        query.addBindValue(reading.raw.isNull() ? QByteArray("") : reading.raw);
        query.addBindValue(Bytes(reading.texts));
        if (!query.exec()) {
            return failed();
        }
    }
    if (!PurgeTrash()) {
        Rollback();
        return std::nullopt;
    }
    if (!Commit()) {
        return std::nullopt;
    }
    return id;
}

namespace {

const char* const SUMMARY_COLUMNS =
    "SELECT id, when_ms, kind, source, company, user_name, note, record_count, read_count, "
    "end_kind, deleted_ms FROM entries";

LibraryEntry SummaryFrom(const QSqlQuery& query) {
    LibraryEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.when = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
    entry.kind = query.value(2).toString();
    entry.source = query.value(3).toString();
    entry.company = Text(query.value(4));
    entry.user = Text(query.value(5));
    entry.note = Text(query.value(6));
    entry.recordCount = query.value(7).toInt();
    entry.readCount = query.value(8).toInt();
    entry.end = EndFromName(query.value(9).toString());
    if (!query.value(10).isNull()) {
        entry.deleted = QDateTime::fromMSecsSinceEpoch(query.value(10).toLongLong(), Qt::UTC);
    }
    return entry;
}

}  // namespace

namespace {

// " WHERE ..." of the entries the filter takes, below id beforeId (0: no bound); its values in
// order into *values.
QString WhereClause(const LibraryFilter& filter, qint64 beforeId, QVariantList* values) {
    QString sql = filter.trash ? QStringLiteral(" WHERE deleted_ms IS NOT NULL")
                               : QStringLiteral(" WHERE deleted_ms IS NULL");
    if (beforeId > 0) {
        sql += QStringLiteral(" AND id < ?");
        *values << beforeId;
    }
    if (filter.since.isValid()) {
        sql += QStringLiteral(" AND when_ms >= ?");
        *values << Millis(filter.since);
    }
    if (filter.until.isValid()) {
        sql += QStringLiteral(" AND when_ms < ?");
        *values << Millis(filter.until);
    }
    if (!filter.kind.isEmpty()) {
        sql += QStringLiteral(" AND kind = ?");
        *values << filter.kind;
    }
    if (!filter.search.isEmpty()) {
        sql += QStringLiteral(" AND haystack LIKE ? ESCAPE '\\'");
        QString search = filter.search.toLower();
        search.remove(QChar(0));
        *values << QStringLiteral("%") + LikeEscaped(search) + QStringLiteral("%");
    }
    return sql;
}

}  // namespace

std::vector<LibraryEntry> LibraryStore::List(const LibraryFilter& filter, int limit,
                                             qint64 beforeId) {
    m_error.clear();
    QVariantList values;
    const QString sql = QString::fromLatin1(SUMMARY_COLUMNS) +
                        WhereClause(filter, beforeId, &values) +
                        QStringLiteral(" ORDER BY id DESC LIMIT ?");
    values << limit;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    std::vector<LibraryEntry> page;
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        return page;
    }
    while (query.next()) {
        page.push_back(SummaryFrom(query));
    }
    return page;
}

std::optional<qint64> LibraryStore::Count(const LibraryFilter& filter) {
    m_error.clear();
    QVariantList values;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM entries") + WhereClause(filter, 0, &values));
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec() || !query.next()) {
        Fail(m_url.Display(), query.lastError().text());
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

std::optional<LibraryEntry> LibraryStore::Get(qint64 id) {
    m_error.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QString::fromLatin1(SUMMARY_COLUMNS) + QStringLiteral(" WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        return std::nullopt;
    }
    if (!query.next()) {
        return std::nullopt;
    }
    LibraryEntry entry = SummaryFrom(query);
    query.prepare(QStringLiteral("SELECT table_bytes FROM entries WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next()) {
        Fail(m_url.Display(), query.lastError().text());
        return std::nullopt;
    }
    entry.table = query.value(0).toByteArray();
    query.prepare(QStringLiteral(
        "SELECT number, raw, texts FROM readings WHERE entry_id = ? ORDER BY number"));
    query.addBindValue(id);
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        return std::nullopt;
    }
    while (query.next()) {
        entry.readings.push_back(
            {query.value(0).toInt(), query.value(1).toByteArray(), Text(query.value(2))});
    }
    return entry;
}

bool LibraryStore::SetTrash(qint64 id, bool deleted) {
    m_error.clear();
    if (!Writable(deleted ? "delete" : "restore") || !Begin()) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(deleted ? QStringLiteral("UPDATE entries SET deleted_ms = ? WHERE id = ? AND "
                                           "deleted_ms IS NULL")
                          : QStringLiteral("UPDATE entries SET deleted_ms = NULL WHERE id = ? "
                                           "AND deleted_ms IS NOT NULL"));
    if (deleted) {
        query.addBindValue(Millis(QDateTime::currentDateTimeUtc()));
    }
    query.addBindValue(id);
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        Rollback();
        return false;
    }
    if (query.numRowsAffected() != 1) {
        Rollback();
        m_error = deleted ? QStringLiteral("no entry %1 outside the Trash").arg(id)
                          : QStringLiteral("no entry %1 in the Trash").arg(id);
        return false;
    }
    if (!PurgeTrash()) {
        Rollback();
        return false;
    }
    return Commit();
}

bool LibraryStore::MoveToTrash(qint64 id) {
    return SetTrash(id, true);
}

bool LibraryStore::Restore(qint64 id) {
    return SetTrash(id, false);
}

bool LibraryStore::Check(QString* report) {
    m_error.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (m_url.driver == LibraryUrl::Driver::Sqlite) {
        if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
            return Fail(m_url.Display(), query.lastError().text());
        }
        QStringList problems;
        while (query.next()) {
            problems << query.value(0).toString();
        }
        if (problems != QStringList{QStringLiteral("ok")}) {
            return Fail(m_url.Display(), QStringLiteral("damaged: ") +
                                             problems.mid(0, 3).join(QStringLiteral("; ")));
        }
    }
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM readings WHERE entry_id NOT IN "
                                   "(SELECT id FROM entries)")) ||
        !query.next()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    if (query.value(0).toLongLong() != 0) {
        return Fail(
            m_url.Display(),
            QStringLiteral("%1 readings belong to no entry").arg(query.value(0).toLongLong()));
    }
    if (!query.exec(QStringLiteral("SELECT COUNT(*), COUNT(deleted_ms) FROM entries")) ||
        !query.next()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    *report = QStringLiteral("%1: ok, library version %2, %3 entries, %4 of them in the Trash")
                  .arg(m_url.Display())
                  .arg(m_version)
                  .arg(query.value(0).toLongLong())
                  .arg(query.value(1).toLongLong());
    return true;
}
