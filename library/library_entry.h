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
    int number = 0;  // its row in the page, from 0
    QByteArray raw;
    QString texts;
    // Given defaults, so that {number, raw, texts} still makes one.
    QString label{};    // the user's (port, ONT serial, address); "" for none
    bool isNew = true;  // set by the store: no earlier power entry of the meter holds it
};

struct LibraryEntry {
    qint64 id = 0;   // given by the store
    QDateTime when;  // when the upload ended
    QString source;  // the port, or "opened FILE"
    QString kind;    // "power" or "thresholds"
    // The meter: the key it is named by (the port's USB serial, else the port) and its name then;
    // the store fills the name in from the key when it is "".
    QString meterKey, meter;
    QString label;  // the user's (job, site, customer); "" for none
    QString company, user, note;
    int recordCount = 0;  // what the meter said it holds
    int readCount = 0;    // what was read
    EntryEnd end = EntryEnd::Complete;
    QByteArray table;  // the table as its CSV file holds it
    std::vector<EntryReading> readings;
    int newCount = 0;   // of its readings, those no earlier entry of its meter holds
    QDateTime deleted;  // null unless in the Trash

    // "complete", "stopped at 12 of 40", "interrupted at 12 of 40".
    QString EndText() const;
};

// The key a meter is named by: the USB serial of its port where the port has one, else the port.
inline QString MeterKey(const QString& usbSerial, const QString& port) {
    return usbSerial.isEmpty() ? port : usbSerial;
}
// The key of the built-in simulated meter (--demo), whatever terminal it is on.
inline const QString DEMO_METER_KEY = QStringLiteral("demo");

// One edit of a label, as the entry's history keeps it.
struct LabelEdit {
    int reading = -1;  // the reading's number, or -1 for the entry's own label
    QString oldText, newText;
    QDateTime when;
    QString login;  // who edited it
};
