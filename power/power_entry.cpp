// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_entry.h"

#include <QStringList>
#include <algorithm>

#include "power/power_csv.h"

// Turns a power table into a library entry, with the table as CSV text and the rows read as
// separate readings, and maps an upload's result to how its entry ended.
LibraryEntry PowerTableEntry(const PowerTable& table, int rows, const PowerRawRecords& records) {
    const CellTextFn cellText = [&table](int column, int row) {
        return table.CellText(column, row);
    };
    LibraryEntry entry;
    entry.kind = QStringLiteral("power");
    entry.recordCount = table.recordCount;
    entry.readCount = rows;
    entry.table = QByteArray::fromStdString(FormatPowerCsv(cellText, table.recordCount));
    // The bound keeps the index inside records, which has POWER_ROWS elements. With a recordCount
    // of 120 and rows of 45, the CSV is formatted for 120 records but 45 readings are added; with
    // rows of 0, none are.
    for (int row = 0; row < std::min(rows, POWER_ROWS); ++row) {
        QStringList texts;
        for (int column = 0; column < POWER_COLUMNS; ++column) {
            texts << QString::fromStdString(table.CellText(column, row));
        }
        EntryReading reading;
        reading.number = row;
        reading.raw = records[static_cast<size_t>(row)];
        reading.texts = texts.join(QLatin1Char('\t'));
        entry.readings.push_back(std::move(reading));
    }
    return entry;
}

EntryEnd PowerUploadEnd(PowerUploadResult result) {
    switch (result) {
        case PowerUploadResult::Success:
            return EntryEnd::Complete;
        case PowerUploadResult::Stopped:
            return EntryEnd::Stopped;
        // A PowerUploadResult value added later also counts as interrupted until it gets its own
        // case.
        default:
            return EntryEnd::Interrupted;
    }
}
