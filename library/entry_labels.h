// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The labels of an entry's readings as a page and a report show them: by row, "" where a reading
// has none.

#include <algorithm>
#include <string>
#include <vector>

#include "library/library_entry.h"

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
