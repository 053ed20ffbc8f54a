// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/table_kinds.h"

#include <array>
#include <iterator>

#include "acceptance/acceptance_table_kind.h"
#include "power/power_table_kind.h"
#include "threshold/threshold_table_kind.h"

namespace {

// One row a table.
const TableKind* const TABLE_KINDS[] = {&POWER_TABLE_KIND, &THRESHOLD_TABLE_KIND,
                                        &ACCEPTANCE_TABLE_KIND};

// Keeps the fixed list of the program's tables and finds entries in it by format or by console job
// name. Both lookups take the first match in list order and return pointers into the table kinds
// themselves, so callers free nothing.
std::array<const TableCsvFormat*, std::size(TABLE_KINDS)> FormatsOf() {
    std::array<const TableCsvFormat*, std::size(TABLE_KINDS)> formats{};
    for (size_t i = 0; i < formats.size(); ++i) {
        formats[i] = TABLE_KINDS[i]->format;
    }
    return formats;
}

}  // namespace

std::span<const TableKind* const> TableKinds() {
    return TABLE_KINDS;
}

const TableKind* TableKindOfFormat(const TableCsvFormat* format) {
    for (const TableKind* kind : TABLE_KINDS) {
        if (kind->format == format) {
            return kind;
        }
    }
    return nullptr;
}

TableCsvFormats TableFormats() {
    // Filled on the first call, not at program start, so the format pointers are not read during
    // static initialisation.
    static const auto formats = FormatsOf();
    return formats;
}

const ConsoleJob* ConsoleJobNamed(std::string_view name) {
    for (const TableKind* kind : TABLE_KINDS) {
        for (const ConsoleJob& job : kind->consoleJobs) {
            // Compares characters, not addresses, because name is a string_view.
            if (job.name == name) {
                return &job;
            }
        }
    }
    return nullptr;
}
