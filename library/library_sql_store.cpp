// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The store's transactions, its check, and the module's entry.

#include "library/library_sql_store.h"

#include <pwd.h>
#include <unistd.h>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "library/library_query.h"
#include "library/library_sql.h"

namespace {

// Keeps a store's connection, transactions and error text, checks a library's soundness and
// exports the module's entry. Each SqlStore has a connection name of its own, numbered by an
// atomic counter so that stores made on different threads never share one; methods look the
// connection up by that name, and the destructor removes it. Failed statements leave their message
// in m_error through Fail. The exported function returns MODULE, whose MakeStore creates the
// stores.
QString NextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("lumaro-library-%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

SqlStore::SqlStore(LibraryUrl url) : m_url(std::move(url)), m_connection(NextConnectionName()) {}

SqlStore::~SqlStore() {
    if (QSqlDatabase::contains(m_connection)) {
        // The handle is a temporary, gone by the end of this line: Qt wants no handle left when
        // removeDatabase runs. The false keeps the lookup from opening a closed connection.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString SqlStore::LoginName() {
    for (const char* variable : {"LOGNAME", "USER"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            return name;
        }
    }
    // Reached when both variables are unset or empty. A uid without an account gives null, and the
    // name is then, say, uid 1000.
    const passwd* account = ::getpwuid(::getuid());
    return account ? QString::fromLocal8Bit(account->pw_name)
                   : QStringLiteral("uid %1").arg(::getuid());
}

// The store as messages name it: the file, or the server's URL (which never holds a password).
QString SqlStore::Name() const {
    return m_url.driver == LibraryUrl::Driver::Sqlite ? QDir::toNativeSeparators(m_url.path)
                                                      : m_url.Display();
}

QString SqlStore::Tr(const char* text) {
    return QCoreApplication::translate("LibrarySqlStore", text);
}

// Returns false so that callers can fail in one return statement. Passing both texts to a single
// arg call keeps a %1 or %2 inside a path from being replaced, and simplified folds a driver's
// line breaks into one line.
bool SqlStore::Fail(const QString& what, const QString& why) {
    //: The library's file or server, then what went wrong with it
    m_error = Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "%1: %2")).arg(what, why.simplified());
    return false;
}

bool SqlStore::Begin() {
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    // SQLite: the write lock at once, so that two writers wait for each other rather than fail.
    const bool sqlite = m_url.driver == LibraryUrl::Driver::Sqlite;
    if (!query.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    return true;
}

bool SqlStore::Commit() {
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("COMMIT"))) {
        Fail(m_url.Display(), query.lastError().text());
        // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
        // The error is recorded first, and Rollback leaves m_error alone.
        Rollback();
        return false;
    }
    return true;
}

void SqlStore::Rollback() {
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    query.exec(QStringLiteral("ROLLBACK"));
}

// notDone is a translatable text whose %1 takes m_notice.
bool SqlStore::Writable(const char* notDone) {
    if (!m_readOnly) {
        return true;
    }
    m_error = Tr(notDone).arg(m_notice);
    return false;
}

// Stops at the first problem and returns false with it in m_error; *report is written only when
// every step has passed.
bool SqlStore::Check(QString* report) {
    m_error.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    library_sql::Query query(db);
    // Reading every reading of a big library takes longer than a server lets one statement run.
    struct Unbounded {
        QSqlDatabase db;
        // Runs on every return below. db stays invalid unless the timeout was lifted, so SQLite
        // never gets the RESET.
        ~Unbounded() {
            if (db.isValid()) {
                QSqlQuery(db).exec(QStringLiteral("RESET statement_timeout"));
            }
        }
    } unbounded;
    if (m_url.driver == LibraryUrl::Driver::Postgres) {
        if (!query.exec(QStringLiteral("SET statement_timeout = 0"))) {
            return Fail(m_url.Display(), query.lastError().text());
        }
        unbounded.db = db;
    }
    if (m_url.driver == LibraryUrl::Driver::Sqlite) {
        if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
            return Fail(m_url.Display(), query.lastError().text());
        }
        QStringList problems;
        while (query.next()) {
            problems << query.value(0).toString();
        }
        // A sound file gives the single row ok; otherwise each row is a problem, and the message
        // quotes the first three at most.
        if (problems != QStringList{QStringLiteral("ok")}) {
            //: What SQLite's check found wrong with the file
            return Fail(m_url.Display(), Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "damaged: %1"))
                                             .arg(problems.mid(0, 3).join(QStringLiteral("; "))));
        }
    }
    // Needs a query of its own: the next one goes through the entries and would not see readings
    // whose entry is gone.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM readings WHERE entry_id NOT IN "
                                   "(SELECT id FROM entries)")) ||
        !query.next()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    if (query.value(0).toLongLong() != 0) {
        return Fail(m_url.Display(),
                    Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "%1 readings belong to no entry"))
                        .arg(query.value(0).toLongLong()));
    }
    // Nothing half-written: every entry holds the readings it counts.
    if (!query.exec(
            QStringLiteral("SELECT COUNT(*) FROM entries WHERE read_count <> "
                           "(SELECT COUNT(*) FROM readings WHERE entry_id = entries.id)")) ||
        !query.next()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    if (query.value(0).toLongLong() != 0) {
        return Fail(m_url.Display(),
                    Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "%1 entries lack readings"))
                        .arg(query.value(0).toLongLong()));
    }
    // COUNT(deleted_ms) skips NULLs, so it counts the Trash: five entries, two of them deleted,
    // give 5 and 2.
    if (!query.exec(QStringLiteral("SELECT COUNT(*), COUNT(deleted_ms) FROM entries")) ||
        !query.next()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    //: lumaro-cli's check of a sound library: its URL, version, entries, entries in the Trash
    *report =
        Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                             "%1: ok, library version %2, %3 entries, %4 of them in the Trash"))
            .arg(m_url.Display())
            .arg(m_version)
            .arg(query.value(0).toLongLong())
            .arg(query.value(1).toLongLong());
    return true;
}

namespace {

// The caller owns the new store.
LibraryBackend* MakeStore(const LibraryUrl& url) {
    return new SqlStore(url);
}

const LibrarySqlModule MODULE = {LIBRARY_SQL_MODULE_VERSION, MakeStore};

}  // namespace

// C linkage keeps the symbol's name unmangled, so it can be looked up as written, and default
// visibility exports it even from a build that hides symbols. MODULE is static, so the pointer
// holds while the module stays loaded.
extern "C" __attribute__((visibility("default"))) const LibrarySqlModule*
lumaro_library_sql_module() {
    return &MODULE;
}
