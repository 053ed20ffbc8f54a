// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The labels of an entry's readings as a page and a report show them: by row, "" where a reading
// has none.

#include <algorithm>
#include <string>
#include <vector>

#include "csv/table_csv_reader.h"
#include "library/library_entry.h"
#include "report/reading_labels.h"
#include "tables/table_kinds.h"

inline std::vector<std::string> EntryReadingLabels(const LibraryEntry& entry) {
    std::vector<std::string> labels;
    for (const EntryReading& reading : entry.readings) {
        if (reading.label.isEmpty() || reading.number < 0) {
            continue;
        }
        const auto row = static_cast<size_t>(reading.number);
        labels.resize(std::max(labels.size(), row + 1));
        labels[row] = reading.label.toStdString();
    }
    return labels;
}

// The report of an entry's table, of the kind its format names, as the pages print it: the
// readings' labels in a last column where any is set. The table must outlive the report, which
// reads its cells as it draws.
inline ReportSource EntryReport(const LibraryEntry& entry, const TableCsv& table,
                                const TableKind& kind) {
    const auto cells = [&table](int column, int row) { return table.CellText(column, row); };
    return WithReadingLabels(kind.report(table.RowCount(), cells), EntryReadingLabels(entry));
}
