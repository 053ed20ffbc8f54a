// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding an entry by its table: an Open of a file whose content is already an entry stores none.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "library/library_query.h"
#include "library/library_sql_store.h"

std::optional<qint64> SqlStore::FindTable(const QString& kind, const QByteArray& table) {
    m_error.clear();
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The length first: both servers know a stored value's length without reading it whole.
    query.prepare(
        QStringLiteral("SELECT id FROM entries WHERE kind = ? AND deleted_ms IS NULL AND "
                       "length(table_bytes) = ? AND table_bytes = ? ORDER BY id DESC LIMIT 1"));
    query.addBindValue(kind);
    query.addBindValue(static_cast<qint64>(table.size()));
    query.addBindValue(table.isNull() ? QByteArray("") : table);
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        return std::nullopt;
    }
    if (!query.next()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}
