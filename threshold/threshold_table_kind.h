// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold table's row of the table registry: the threshold CSV, the threshold report,
// upload-thresholds, set-threshold and write-thresholds.

#include "tables/table_kind.h"

extern const TableKind THRESHOLD_TABLE_KIND;
