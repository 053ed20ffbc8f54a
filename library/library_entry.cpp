// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How an entry ended, in words: what the store keeps, and what the programs show.

#include "library/library_entry.h"

#include "library/library_sql.h"

namespace library_sql {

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

}  // namespace library_sql

QString LibraryEntry::EndText() const {
    if (end == EntryEnd::Complete) {
        return QStringLiteral("complete");
    }
    return QStringLiteral("%1 at %2 of %3")
        .arg(QLatin1String(library_sql::EndName(end)))
        .arg(readCount)
        .arg(recordCount);
}
