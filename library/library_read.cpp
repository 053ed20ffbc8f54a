// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the library: pages of entries, one whole entry, its labels' history, meters' names.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include "library/library_query.h"
#include "library/library_sql.h"
#include "library/library_sql_store.h"

using library_sql::FromMillis;
using library_sql::Millis;
using library_sql::Text;

namespace {

// Reads the library over the store's named connection and writes nothing to it. Pages and single
// entries share one column list and one row decoder; List and Count share one WHERE builder, so
// both take a filter the same way. Each SqlStore method here clears m_error first and sets it
// through Fail when a query fails, so an empty result with m_error empty means that nothing was
// found. Pages carry summaries alone; Get adds the table bytes and the readings.
const char* const SUMMARY_COLUMNS =
    "SELECT id, when_ms, kind, source, company, user_name, note, record_count, read_count, "
    "end_kind, deleted_ms, label, meter_key, meter_name, new_count FROM entries";

// Reads by position: the numbers follow the order of SUMMARY_COLUMNS, so a column added or moved
// there must change here too.
LibraryEntry SummaryFrom(const QSqlQuery& query) {
    LibraryEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.when = FromMillis(query.value(1));
    entry.kind = query.value(2).toString();
    entry.source = query.value(3).toString();
    entry.company = Text(query.value(4));
    entry.user = Text(query.value(5));
    entry.note = Text(query.value(6));
    entry.recordCount = query.value(7).toInt();
    entry.readCount = query.value(8).toInt();
    entry.end = library_sql::EndFromName(query.value(9).toString());
    // NULL marks an entry outside the Trash. Converted regardless, it would read as 0 and give a
    // deletion time in 1970.
    if (!query.value(10).isNull()) {
        entry.deleted = FromMillis(query.value(10));
    }
    entry.label = Text(query.value(11));
    entry.meterKey = query.value(12).toString();
    entry.meter = Text(query.value(13));
    entry.newCount = query.value(14).toInt();
    return entry;
}

// text inside a LIKE pattern as itself.
QString LikeEscaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        // The backslash needs escaping too, being the ESCAPE character of the LIKE: 5%_a becomes
        // 5\%\_a.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) {
            escaped += QLatin1Char('\\');
        }
        escaped += c;
    }
    return escaped;
}

}  // namespace

namespace {

// " WHERE ..." of the entries the filter takes, below id beforeId (0: no bound); its values in
// order into *values.
QString WhereClause(const LibraryFilter& filter, qint64 beforeId, QVariantList* values) {
    // Both cases give a condition, so the later ones can all start with AND. Each ? is added along
    // with its value, which keeps the positional binds in step.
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
        // Exclusive, while since is inclusive: an entry exactly on the border of two adjoining
        // ranges falls in the later one alone.
        sql += QStringLiteral(" AND when_ms < ?");
        *values << Millis(filter.until);
    }
    if (!filter.kind.isEmpty()) {
        sql += QStringLiteral(" AND kind = ?");
        *values << filter.kind;
    }
    if (!filter.search.isEmpty()) {
        sql += QStringLiteral(" AND haystack LIKE ? ESCAPE '\\'");
        // Folded and stripped before the escaping. PostgreSQL text cannot hold a NUL, so none may
        // reach the pattern. A search for 50% binds %50\%%.
        QString search = filter.search.toLower();
        search.remove(QChar(0));
        *values << QStringLiteral("%") + LikeEscaped(search) + QStringLiteral("%");
    }
    return sql;
}

}  // namespace

// Pages by id rather than by offset, highest id first. With ids 9, 8, 7, 6 and a limit of 2, the
// first page is 9, 8; passing 8 as beforeId gives 7, 6, even when entry 10 has arrived meanwhile.
std::vector<LibraryEntry> SqlStore::List(const LibraryFilter& filter, int limit, qint64 beforeId) {
    m_error.clear();
    QVariantList values;
    const QString sql = QString::fromLatin1(SUMMARY_COLUMNS) +
                        WhereClause(filter, beforeId, &values) +
                        QStringLiteral(" ORDER BY id DESC LIMIT ?");
    // The LIMIT's ? comes after those of WhereClause, so its value must be appended last.
    values << limit;
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The result needs no check here: Query remembers a failed prepare, and exec then returns
    // false with that error.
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

std::optional<qint64> SqlStore::Count(const LibraryFilter& filter) {
    m_error.clear();
    QVariantList values;
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // 0 leaves out the id bound, so the count covers the whole filter and not just what lies below
    // some page.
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

std::optional<LibraryEntry> SqlStore::Get(qint64 id) {
    m_error.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    library_sql::Query query(db);
    query.setForwardOnly(true);
    query.prepare(QString::fromLatin1(SUMMARY_COLUMNS) + QStringLiteral(" WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        return std::nullopt;
    }
    // No such entry is not a failure: m_error stays empty, which tells this nullopt from the
    // others.
    if (!query.next()) {
        return std::nullopt;
    }
    LibraryEntry entry = SummaryFrom(query);
    // Preparing the same query again drops its current row, so the summary had to be copied out
    // before this.
    query.prepare(QStringLiteral("SELECT table_bytes FROM entries WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next()) {
        Fail(m_url.Display(), query.lastError().text());
        return std::nullopt;
    }
    entry.table = query.value(0).toByteArray();
    query.prepare(QStringLiteral(
        "SELECT number, raw, texts, label, is_new FROM readings WHERE entry_id = ? ORDER BY "
        "number"));
    query.addBindValue(id);
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        return std::nullopt;
    }
    // No rows is fine here: the entry is returned with no readings.
    while (query.next()) {
        entry.readings.push_back({query.value(0).toInt(), query.value(1).toByteArray(),
                                  Text(query.value(2)), Text(query.value(3)),
                                  query.value(4).toInt() != 0});
    }
    return entry;
}

// Gives the edits in the order of seq. An empty vector means either no edits or a failed query;
// m_error tells which.
std::vector<LabelEdit> SqlStore::LabelHistory(qint64 id) {
    m_error.clear();
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT reading, old_text, new_text, when_ms, login FROM label_edits "
                       "WHERE entry_id = ? ORDER BY seq"));
    query.addBindValue(id);
    std::vector<LabelEdit> edits;
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        return edits;
    }
    while (query.next()) {
        edits.push_back({query.value(0).toInt(), Text(query.value(1)), Text(query.value(2)),
                         FromMillis(query.value(3)), query.value(4).toString()});
    }
    return edits;
}

QString SqlStore::MeterName(const QString& key) {
    m_error.clear();
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT name FROM meters WHERE meter_key = ?"));
    // A null key would bind as NULL, and a comparison with NULL is never true; Plain binds an
    // empty text instead.
    query.addBindValue(library_sql::Plain(key));
    if (!query.exec()) {
        Fail(m_url.Display(), query.lastError().text());
        return {};
    }
    return query.next() ? Text(query.value(0)) : QString();
}
