// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Trash: a deleted entry is kept TRASH_DAYS days, and can be restored until then.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "library/library_query.h"
#include "library/library_sql.h"
#include "library/library_sql_store.h"

using library_sql::DAY_MS;
using library_sql::Millis;

// Entries in the Trash longer than TRASH_DAYS go for good, with their readings and history;
// inside the caller's transaction.
bool SqlStore::PurgeTrash() {
    // The moment TRASH_DAYS days ago, in UTC milliseconds: at noon UTC on 31 March it is noon on 1
    // March. UTC has no clock changes to shift it.
    const qint64 before = Millis(QDateTime::currentDateTimeUtc()) - TRASH_DAYS * DAY_MS;
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    for (const char* statement : library_sql::PURGE_TRASH) {
        query.prepare(QString::fromLatin1(statement));
        query.addBindValue(before);
        // The first statement that fails ends the purge; SetTrash then rolls back, which undoes
        // the statements already run and the move itself.
        if (!query.exec()) {
            return Fail(m_url.Display(), query.lastError().text());
        }
    }
    return true;
}

bool SqlStore::SetTrash(qint64 id, bool deleted) {
    m_error.clear();
    if (!Writable(deleted ? QT_TRANSLATE_NOOP("LibrarySqlStore", "delete not done: %1")
                          : QT_TRANSLATE_NOOP("LibrarySqlStore", "restore not done: %1")) ||
        !Begin()) {
        return false;
    }
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    // The test on deleted_ms lets the update match only an entry on the expected side, so deleting
    // twice changes no row and does not renew the time its days count from.
    query.prepare(deleted ? QStringLiteral("UPDATE entries SET deleted_ms = ? WHERE id = ? AND "
                                           "deleted_ms IS NULL")
                          : QStringLiteral("UPDATE entries SET deleted_ms = NULL WHERE id = ? "
                                           "AND deleted_ms IS NOT NULL"));
    // Values bind by position: the delete takes the time before the id, the restore the id alone.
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
        m_error =
            (deleted ? Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "no entry %1 outside the Trash"))
                     : Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "no entry %1 in the Trash")))
                .arg(id);
        return false;
    }
    // Runs after the update, so an entry being restored already has deleted_ms NULL when old ones
    // are looked for.
    if (!PurgeTrash()) {
        Rollback();
        return false;
    }
    return Commit();
}

bool SqlStore::MoveToTrash(qint64 id) {
    return SetTrash(id, true);
}

bool SqlStore::Restore(qint64 id) {
    return SetTrash(id, false);
}
