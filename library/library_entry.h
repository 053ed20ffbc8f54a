// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One entry of the results library: an upload as it was read and shown.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

enum class EntryEnd { Complete, Stopped, Interrupted };

// One reading: the bytes the meter sent for it and the texts its row showed, tab-separated.
struct EntryReading {
    int number = 0;
    QByteArray raw;
    QString texts;
};

struct LibraryEntry {
    qint64 id = 0;   // given by the store
    QDateTime when;  // when the upload ended
    QString source;  // the port, or "opened FILE"
    QString kind;    // "power" or "thresholds"
    QString company, user, note;
    int recordCount = 0;  // what the meter said it holds
    int readCount = 0;    // what was read
    EntryEnd end = EntryEnd::Complete;
    QByteArray table;  // the table as its CSV file holds it
    std::vector<EntryReading> readings;
    QDateTime deleted;  // null unless in the Trash

    // "complete", "stopped at 12 of 40", "interrupted at 12 of 40".
    QString EndText() const;
};
