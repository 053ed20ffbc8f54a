// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Two power entries compared, "then against now": per reading, the difference in dB of its level
// at each wavelength. Readings are matched by label where both entries have a reading of that
// label, the others by number. The rows whose level dropped by more than a given figure at any
// wavelength come first, marked. Plain functions over entries as the store reads them.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "library/library_entry.h"

inline constexpr double DEFAULT_DROP_DB = 1.0;
inline constexpr int COMPARED_WAVELENGTHS = 3;  // 1310, 1490, 1550 nm

struct ComparedReading {
    int before = -1;  // the reading's number in the first entry, -1 when it has none
    int after = -1;   // and in the second
    QString label;    // what matched them; "" when matched by number
    // now - then, in dB, rounded to hundredths as the levels are shown; none where either has
    // no level there (an empty cell, HI, LO, ERR) or one is absolute and the other relative.
    std::array<std::optional<double>, COMPARED_WAVELENGTHS> difference;
    bool dropped = false;  // some difference is below -drop
};

// Every reading of both entries once: the dropped rows first, then the others, each part in the
// first entry's order and then the second's readings that matched none.
std::vector<ComparedReading> CompareEntries(const LibraryEntry& then, const LibraryEntry& now,
                                            double dropDb = DEFAULT_DROP_DB);
