// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_entry.h"

#include <QStringList>

#include "threshold/threshold_csv.h"

namespace {

// Turns threshold rows into library entries: SetsEntry supplies the kind and the CSV table,
// SetReading the reading of one set, and the two public functions add counts and readings. Table
// and reading texts both come from ThresholdRowsCellText, so they agree. The set number indexes
// the rows unchecked and must lie in 0 to THRESHOLD_ROWS - 1.
EntryReading SetReading(const ThresholdRows& rows, int set) {
    const ThresholdLimits& limits = rows[static_cast<size_t>(set)].values;
    QStringList texts;
    for (int column = 0; column < THRESHOLD_COLUMNS; ++column) {
        texts << QString::fromStdString(ThresholdRowsCellText(rows, column, set));
    }
    EntryReading reading;
    reading.number = set;
    // Copies the floats' bytes in the machine's own byte order: 36 for nine limits.
    reading.raw =
        QByteArray(reinterpret_cast<const char*>(limits.data()), sizeof(float) * limits.size());
    reading.texts = texts.join(QLatin1Char('\t'));
    return reading;
}

LibraryEntry SetsEntry(const ThresholdRows& rows) {
    LibraryEntry entry;
    entry.kind = QStringLiteral("thresholds");
    entry.table = QByteArray::fromStdString(FormatThresholdCsv(
        [&rows](int column, int row) { return ThresholdRowsCellText(rows, column, row); }));
    return entry;
}

}  // namespace

LibraryEntry ThresholdTableEntry(const ThresholdRows& rows) {
    LibraryEntry entry = SetsEntry(rows);
    entry.recordCount = THRESHOLD_ROWS;
    entry.readCount = THRESHOLD_ROWS;
    for (int set = 0; set < THRESHOLD_ROWS; ++set) {
        entry.readings.push_back(SetReading(rows, set));
    }
    return entry;
}

LibraryEntry ThresholdWriteEntry(const ThresholdRows& shown, const ThresholdSetsOutcome& outcome,
                                 const QString& port) {
    LibraryEntry entry = SetsEntry(shown);
    entry.source = QStringLiteral("written to ") + port;
    entry.recordCount = static_cast<int>(outcome.sets.size());
    entry.readCount = outcome.confirmed;
    // The confirmed sets are taken from the front of outcome.sets: with ten sets and confirmed at
    // 3, positions 0 to 2 become readings. So confirmed must not exceed the size of sets.
    for (int i = 0; i < outcome.confirmed; ++i) {
        entry.readings.push_back(SetReading(shown, outcome.sets[static_cast<size_t>(i)]));
    }
    if (outcome.result == ThresholdSetResult::Success) {
        entry.end = EntryEnd::Complete;
    } else {
        entry.end = outcome.result == ThresholdSetResult::Stopped ? EntryEnd::Stopped
                                                                  : EntryEnd::Interrupted;
    }
    return entry;
}
