// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The table registry: every table the program knows, in the order lumaro-cli's help lists their
// console jobs. The window's page table, lumaro-cli's command table, its report command and the
// readers of saved tables loop over it; a new table is its folder and one row here.

#include <span>
#include <vector>

#include "csv/table_csv_reader.h"
#include "tables/table_kind.h"

std::span<const TableKind* const> TableKinds();

// The table whose files have this format, or nullptr.
const TableKind* TableKindOfFormat(const TableCsvFormat* format);

// Every table's format, for the reader of saved tables.
TableCsvFormats TableFormats();

// The console job of that name, or nullptr.
const ConsoleJob* ConsoleJobNamed(std::string_view name);
