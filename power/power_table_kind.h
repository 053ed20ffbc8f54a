// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The power table's row of the table registry: the power CSV, the power report, upload-power.

#include "tables/table_kind.h"

extern const TableKind POWER_TABLE_KIND;
