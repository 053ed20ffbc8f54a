// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The verdict table's row of the table registry: the acceptance CSV, the acceptance report,
// check and presets.

#include "tables/table_kind.h"

extern const TableKind ACCEPTANCE_TABLE_KIND;
