// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_compare.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "power/power_table.h"

namespace {

// Pairs the readings of two entries and works out how far each level moved between them. A
// reading's tab-separated texts are split into cells, the cells in these columns are parsed into
// hundredths, and CompareEntries subtracts the levels of matched readings. Matching runs in two
// passes, by label and then by number; both mark bTaken, so a reading is paired at most once. The
// order of these columns is also the order of ComparedReading::difference.
constexpr std::array<int, COMPARED_WAVELENGTHS> LEVEL_COLUMNS = {
    POWER_COL_POWER_1310, POWER_COL_POWER_1490, POWER_COL_POWER_1550};

// A level as its cell shows it: "-18.25dBm" (absolute) or "-3.10dB" (against a reference).
struct Level {
    double hundredths = 0;
    bool relative = false;
};

std::optional<Level> LevelOf(const QString& text) {
    QString number = text;
    bool relative = false;
    if (number.endsWith(QLatin1String("dBm"))) {
        number.chop(3);
    } else if (number.endsWith(QLatin1String("dB"))) {
        number.chop(2);
        relative = true;
    } else {
        return std::nullopt;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    // Whole hundredths make later subtractions exact: "-18.25dBm" becomes -1825, absolute.
    return Level{std::round(value * 100), relative};
}

using Levels = std::array<std::optional<Level>, COMPARED_WAVELENGTHS>;

Levels LevelsOf(const EntryReading& reading) {
    const QStringList cells = reading.texts.split(QLatin1Char('\t'));
    Levels levels;
    for (int w = 0; w < COMPARED_WAVELENGTHS; ++w) {
        // A row with too few cells leaves that wavelength without a level.
        if (LEVEL_COLUMNS[w] < cells.size()) {
            levels[w] = LevelOf(cells[LEVEL_COLUMNS[w]]);
        }
    }
    return levels;
}

}  // namespace

std::vector<ComparedReading> CompareEntries(const LibraryEntry& then, const LibraryEntry& now,
                                            double dropDb) {
    const auto& a = then.readings;
    const auto& b = now.readings;
    std::vector<int> partnerOfA(a.size(), -1);
    std::vector<bool> bTaken(b.size(), false);
    std::vector<QString> matchedBy(a.size());
    // By label first: the first reading of each label in either entry.
    QHash<QString, int> bByLabel;
    // Backwards, because insert replaces an earlier value: the first reading of a label is the one
    // left in the hash.
    for (int j = static_cast<int>(b.size()) - 1; j >= 0; --j) {
        if (!b[j].label.isEmpty()) {
            bByLabel.insert(b[j].label, j);
        }
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto found = a[i].label.isEmpty() ? bByLabel.end() : bByLabel.find(a[i].label);
        // A second reading with the same label finds its partner taken and goes on to the pass by
        // number.
        if (found != bByLabel.end() && !bTaken[found.value()]) {
            partnerOfA[i] = found.value();
            bTaken[found.value()] = true;
            matchedBy[i] = a[i].label;
        }
    }
    // Then by number, among those left.
    QHash<int, int> bByNumber;
    for (size_t j = 0; j < b.size(); ++j) {
        if (!bTaken[j]) {
            bByNumber.insert(b[j].number, static_cast<int>(j));
        }
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (partnerOfA[i] >= 0) {
            continue;
        }
        const auto found = bByNumber.find(a[i].number);
        if (found != bByNumber.end() && !bTaken[found.value()]) {
            partnerOfA[i] = found.value();
            bTaken[found.value()] = true;
        }
    }

    std::vector<ComparedReading> rows;
    rows.reserve(a.size() + b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ComparedReading row;
        row.before = a[i].number;
        row.label = matchedBy[i];
        if (partnerOfA[i] >= 0) {
            const EntryReading& partner = b[partnerOfA[i]];
            row.after = partner.number;
            const Levels was = LevelsOf(a[i]);
            const Levels is = LevelsOf(partner);
            for (int w = 0; w < COMPARED_WAVELENGTHS; ++w) {
                if (was[w] && is[w] && was[w]->relative == is[w]->relative) {
                    // From -18.25dBm to -19.50dBm is -1950 - (-1825) = -125, stored as -1.25 dB.
                    // With dropDb 1.0 that is below -100 and counts as dropped; exactly -100 would
                    // not.
                    const double hundredths = is[w]->hundredths - was[w]->hundredths;
                    row.difference[w] = hundredths / 100;
                    // Compared in hundredths too, so that what is shown decides.
                    row.dropped = row.dropped || hundredths < -std::round(dropDb * 100);
                }
            }
        }
        rows.push_back(row);
    }
    // Readings of the second entry without a partner keep before at -1 and have no differences.
    for (size_t j = 0; j < b.size(); ++j) {
        if (!bTaken[j]) {
            ComparedReading row;
            row.after = b[j].number;
            rows.push_back(row);
        }
    }
    // The stable form keeps the order of the rows within each of the two parts.
    std::stable_partition(rows.begin(), rows.end(),
                          [](const ComparedReading& row) { return row.dropped; });
    return rows;
}
