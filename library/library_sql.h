// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the pieces of the store share inside the library module: how values go in and out of
// the store. Texts that may hold anything (a NUL too) are stored as their UTF-8 bytes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "library/library_entry.h"

namespace library_sql {

inline constexpr const char* FORMAT_NAME = "lumaro-library";
inline constexpr qint64 DAY_MS = 24LL * 60 * 60 * 1000;
inline constexpr const char* POWER_KIND = "power";

// Bound as bytes even when empty: a null QByteArray would be NULL.
inline QByteArray Bytes(const QByteArray& bytes) {
    return bytes.isNull() ? QByteArray("") : bytes;
}
inline QByteArray Bytes(const QString& text) {
    return Bytes(text.toUtf8());
}

// A text column's value: "" rather than NULL for a null QString.
inline QString Plain(const QString& text) {
    return text.isNull() ? QString(QLatin1String("")) : text;
}

inline QString Text(const QVariant& value) {
    return QString::fromUtf8(value.toByteArray());
}

inline qint64 Millis(const QDateTime& time) {
    return time.toMSecsSinceEpoch();
}

inline QDateTime FromMillis(const QVariant& value) {
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

// What empties the Trash of the entries deleted before a time (the one value each binds): their
// readings, their labels' history, the entries. Each finds them by the index on deleted_ms.
inline constexpr const char* PURGE_TRASH[] = {
    "DELETE FROM readings WHERE entry_id IN (SELECT id FROM entries WHERE deleted_ms < ?)",
    "DELETE FROM label_edits WHERE entry_id IN (SELECT id FROM entries WHERE deleted_ms < ?)",
    "DELETE FROM entries WHERE deleted_ms < ?",
};

const char* EndName(EntryEnd end);
EntryEnd EndFromName(const QString& name);

}  // namespace library_sql
