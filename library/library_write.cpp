// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Storing an entry, editing its labels, naming meters: each one transaction, every value bound.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "library/library_query.h"
#include "library/library_sql.h"
#include "library/library_sql_store.h"

using library_sql::Bytes;
using library_sql::Millis;
using library_sql::Plain;
using library_sql::Text;

namespace {

// What a search looks in: every text given, folded to lower case, without NULs.
QString Haystack(const QStringList& texts) {
    // The newline between texts keeps a one-line search from matching across two of them: "Ab" and
    // "Cd" become "ab\ncd", in which "bc" is not found.
    QString text = texts.join(QLatin1Char('\n')).toLower();
    // PostgreSQL text cannot hold a NUL, so one left in would make the statement that stores the
    // haystack fail.
    text.remove(QChar(0));
    return text;
}

}  // namespace

// Takes the next id, then writes the entry's row, its readings, which of them are new and how
// many, all in one transaction. The id is returned only after the commit; on nullopt after a
// failed step the rollback takes back the rows and the raised counter together, so a failed add
// uses up no id.
std::optional<qint64> SqlStore::Add(const LibraryEntry& entry) {
    m_error.clear();
    if (!Writable(QT_TRANSLATE_NOOP("LibrarySqlStore", "storing the entry not done: %1")) ||
        !Begin()) {
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    library_sql::Query query(db);
    // Reports whatever statement the shared query ran last, so it fits only failures of that
    // query. Steps that run a query of their own report for themselves and need just the rollback.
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
    // The counter is kept as text: "41" is cast to a number, raised and written back as "42", and
    // this entry gets id 42. Ids therefore rise in the order of adding, which MarkNewReadings
    // relies on to tell earlier entries from this one.
    const qint64 id = query.value(0).toString().toLongLong();
    // A name given with the entry wins; otherwise the one stored for its key is looked up, and
    // stays empty when there is none. The name is copied into the entry's row, so a later
    // NameMeter leaves this row as it is.
    QString meter = entry.meter;
    if (meter.isEmpty() && !entry.meterKey.isEmpty()) {
        query.prepare(QStringLiteral("SELECT name FROM meters WHERE meter_key = ?"));
        query.addBindValue(Plain(entry.meterKey));
        if (!query.exec()) {
            return failed();
        }
        if (query.next()) {
            meter = Text(query.value(0));
        }
    }
    // UpdateHaystack gathers these same texts from the stored row. A text added here must be added
    // there too, or the first label edit would drop it from the search.
    QStringList haystack = {entry.source, entry.company, entry.user, entry.note,
                            entry.kind,   entry.label,   meter};
    for (const EntryReading& reading : entry.readings) {
        if (!reading.label.isEmpty()) {
            haystack << reading.label;
        }
    }
    // Values are bound by position, so the calls below must follow the column order. new_count
    // starts at 0 because the readings are not stored yet; it is set once they have been compared.
    query.prepare(QStringLiteral(
        "INSERT INTO entries (id, when_ms, kind, source, company, user_name, note, record_count, "
        "read_count, end_kind, table_bytes, haystack, label, meter_key, meter_name, new_count) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
    query.addBindValue(id);
    query.addBindValue(Millis(entry.when));
    query.addBindValue(Plain(entry.kind));
    query.addBindValue(Plain(entry.source));
    query.addBindValue(Bytes(entry.company));
    query.addBindValue(Bytes(entry.user));
    query.addBindValue(Bytes(entry.note));
    query.addBindValue(entry.recordCount);
    query.addBindValue(entry.readCount);
    query.addBindValue(QString::fromLatin1(library_sql::EndName(entry.end)));
    query.addBindValue(Bytes(entry.table));
    query.addBindValue(Haystack(haystack));
    query.addBindValue(Bytes(entry.label));
    query.addBindValue(Plain(entry.meterKey));
    query.addBindValue(Bytes(meter));
    if (!query.exec()) {
        return failed();
    }
    // Each reading goes in as new, and MarkNewReadings then clears the mark where an earlier entry
    // holds the same one. The statement is prepared once and run again with fresh values for each
    // reading.
    query.prepare(
        QStringLiteral("INSERT INTO readings (entry_id, number, raw, texts, label, is_new) "
                       "VALUES (?, ?, ?, ?, ?, 1)"));
    for (const EntryReading& reading : entry.readings) {
        query.addBindValue(id);
        query.addBindValue(reading.number);
        query.addBindValue(Bytes(reading.raw));
        query.addBindValue(Bytes(reading.texts));
        query.addBindValue(Bytes(reading.label));
        if (!query.exec()) {
            return failed();
        }
    }
    // Entries of another kind, or without a meter key, have nothing to be compared with, so their
    // readings all stay new. The readings must be stored before this call, since it updates their
    // rows.
    if (entry.kind == QLatin1String(library_sql::POWER_KIND) && !entry.meterKey.isEmpty() &&
        !MarkNewReadings(id, entry.meterKey)) {
        Rollback();
        return std::nullopt;
    }
    // Counted after the comparison: of 5 readings with 3 already held by earlier entries,
    // new_count becomes 2.
    query.prepare(
        QStringLiteral("UPDATE entries SET new_count = (SELECT COUNT(*) FROM readings WHERE "
                       "entry_id = ? AND is_new = 1) WHERE id = ?"));
    query.addBindValue(id);
    query.addBindValue(id);
    if (!query.exec()) {
        return failed();
    }
    // Part of the same transaction, so when the purge fails the new entry is not kept either.
    if (!PurgeTrash()) {
        Rollback();
        return std::nullopt;
    }
    if (!Commit()) {
        return std::nullopt;
    }
    return id;
}

// The readings of entry id that an earlier power entry of the same meter holds, in the same
// slot with the same bytes, marked not new; inside the caller's transaction.
bool SqlStore::MarkNewReadings(qint64 id, const QString& meterKey) {
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    // A reading loses its mark only when number and raw bytes both agree: the same bytes under
    // number 4 do not make number 3 old. The bound on older.entry_id keeps the entry from being
    // compared with itself, which would leave no reading new.
    query.prepare(QStringLiteral(
        "UPDATE readings SET is_new = 0 WHERE entry_id = ? AND EXISTS (SELECT 1 FROM readings "
        "older JOIN entries earlier ON earlier.id = older.entry_id WHERE older.number = "
        "readings.number AND older.raw = readings.raw AND older.entry_id < ? AND "
        "earlier.meter_key = ? AND earlier.kind = ?)"));
    // The id is bound twice, first to pick the readings to mark and then as the upper bound for
    // earlier entries.
    query.addBindValue(id);
    query.addBindValue(id);
    query.addBindValue(meterKey);
    query.addBindValue(QString::fromLatin1(library_sql::POWER_KIND));
    if (!query.exec()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    return true;
}

// The entry's search text made again from what it holds now; inside the caller's transaction.
bool SqlStore::UpdateHaystack(qint64 id) {
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        QStringLiteral("SELECT source, company, user_name, note, kind, label, meter_name FROM "
                       "entries WHERE id = ?"));
    query.addBindValue(id);
    // A missing entry counts as failure too, so the caller rolls back instead of committing an
    // edit without its search text.
    if (!query.exec() || !query.next()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    // Columns that Add bound with Bytes are read back with Text, while source and kind, bound with
    // Plain, are read as they are.
    QStringList texts = {query.value(0).toString(), Text(query.value(1)),      Text(query.value(2)),
                         Text(query.value(3)),      query.value(4).toString(), Text(query.value(5)),
                         Text(query.value(6))};
    query.prepare(QStringLiteral(
        "SELECT label FROM readings WHERE entry_id = ? AND LENGTH(label) > 0 ORDER BY number"));
    query.addBindValue(id);
    if (!query.exec()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    // The rows are all copied out before the query is prepared again below, which discards its
    // result.
    while (query.next()) {
        texts << Text(query.value(0));
    }
    query.prepare(QStringLiteral("UPDATE entries SET haystack = ? WHERE id = ?"));
    query.addBindValue(Haystack(texts));
    query.addBindValue(id);
    if (!query.exec()) {
        return Fail(m_url.Display(), query.lastError().text());
    }
    return true;
}

// Reads the old text, stores the new one, adds a row to the history and rebuilds the search text,
// all or nothing. The entry's own label and a reading's share this path; reading is ENTRY_LABEL
// for the former.
bool SqlStore::SetLabel(qint64 id, int reading, const QString& text) {
    m_error.clear();
    if (!Writable(QT_TRANSLATE_NOOP("LibrarySqlStore", "the label edit not done: %1")) ||
        !Begin()) {
        return false;
    }
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    const auto failed = [&] {
        Fail(m_url.Display(), query.lastError().text());
        Rollback();
        return false;
    };
    // The entry's row held until the end: two edits of its labels follow one another, each
    // keeping the text the other left.
    const bool server = m_url.driver == LibraryUrl::Driver::Postgres;
    // The entry's row is locked even when a reading's label is edited, so edits to two different
    // readings of one entry also wait for each other. Both write the entry's haystack and take the
    // next number in its history.
    query.prepare(QStringLiteral("SELECT label FROM entries WHERE id = ?") +
                  (server ? QStringLiteral(" FOR UPDATE") : QString()));
    query.addBindValue(id);
    if (!query.exec()) {
        return failed();
    }
    // Finding no row is not a query error, so the message is made here rather than taken from the
    // query.
    if (!query.next()) {
        Rollback();
        m_error = Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "no entry %1")).arg(id);
        return false;
    }
    QString oldText = Text(query.value(0));
    if (reading != ENTRY_LABEL) {
        query.prepare(
            QStringLiteral("SELECT label FROM readings WHERE entry_id = ? AND number = ?"));
        query.addBindValue(id);
        query.addBindValue(reading);
        if (!query.exec()) {
            return failed();
        }
        // Readings are numbered from 0 in the store and from 1 in the message: a missing number 4
        // is reported as reading 5.
        if (!query.next()) {
            Rollback();
            m_error = Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "entry %1 has no reading %2"))
                          .arg(id)
                          .arg(reading + 1);
            return false;
        }
        oldText = Text(query.value(0));
    }
    // An unchanged text is a success that leaves no row in the history. Nothing has been written
    // yet, so the rollback merely ends the transaction and frees the row.
    if (oldText == text) {
        Rollback();
        return true;
    }
    if (reading == ENTRY_LABEL) {
        query.prepare(QStringLiteral("UPDATE entries SET label = ? WHERE id = ?"));
        query.addBindValue(Bytes(text));
        query.addBindValue(id);
    } else {
        query.prepare(
            QStringLiteral("UPDATE readings SET label = ? WHERE entry_id = ? AND number = ?"));
        query.addBindValue(Bytes(text));
        query.addBindValue(id);
        query.addBindValue(reading);
    }
    if (!query.exec()) {
        return failed();
    }
    // Numbered after the entry's last edit: its row is held, so no other edit takes the number.
    query.prepare(
        QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM label_edits WHERE entry_id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next()) {
        return failed();
    }
    // With no edits yet COALESCE gives 0 and the first edit gets 1; after edits 1 and 2 the next
    // is 3.
    const qint64 seq = query.value(0).toLongLong() + 1;
    query.prepare(QStringLiteral(
        "INSERT INTO label_edits (entry_id, seq, reading, old_text, new_text, when_ms, login) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(seq);
    query.addBindValue(reading);
    query.addBindValue(Bytes(oldText));
    query.addBindValue(Bytes(text));
    query.addBindValue(Millis(QDateTime::currentDateTimeUtc()));
    query.addBindValue(Plain(LoginName()));
    if (!query.exec()) {
        return failed();
    }
    // Must come after the label's UPDATE, because it reads the labels back from the tables within
    // this transaction.
    if (!UpdateHaystack(id)) {
        Rollback();
        return false;
    }
    return Commit();
}

bool SqlStore::SetEntryLabel(qint64 id, const QString& text) {
    return SetLabel(id, ENTRY_LABEL, text);
}

bool SqlStore::SetReadingLabel(qint64 id, int number, const QString& text) {
    // Refused here so that a negative number cannot reach SetLabel, where ENTRY_LABEL stands for
    // the entry's own label instead of a reading.
    if (number < 0) {
        m_error = Tr(QT_TRANSLATE_NOOP("LibrarySqlStore", "entry %1 has no reading %2"))
                      .arg(id)
                      .arg(number + 1);
        return false;
    }
    return SetLabel(id, number, text);
}

// Replaces the name by deleting the key's row and inserting a new one, so it works alike for a
// known and an unknown key. An empty name stops after the delete, leaving the meter unnamed.
// Entries already stored are not touched.
bool SqlStore::NameMeter(const QString& key, const QString& name) {
    m_error.clear();
    // Add takes an empty key to mean that no meter is known, so a name stored under it would not
    // be looked up.
    if (key.isEmpty()) {
        m_error = Tr(QT_TRANSLATE_NOOP("LibrarySqlStore",
                                       "a meter is named by its port's USB serial, or its port"));
        return false;
    }
    if (!Writable(QT_TRANSLATE_NOOP("LibrarySqlStore", "naming the meter not done: %1")) ||
        !Begin()) {
        return false;
    }
    library_sql::Query query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM meters WHERE meter_key = ?"));
    query.addBindValue(Plain(key));
    bool done = query.exec();
    if (done && !name.isEmpty()) {
        query.prepare(QStringLiteral("INSERT INTO meters (meter_key, name) VALUES (?, ?)"));
        query.addBindValue(Plain(key));
        query.addBindValue(Bytes(name));
        done = query.exec();
    }
    // The insert is skipped when the delete fails, so the query's last error belongs to the
    // statement that failed. The rollback then brings back the old name.
    if (!done) {
        Fail(m_url.Display(), query.lastError().text());
        Rollback();
        return false;
    }
    return Commit();
}
