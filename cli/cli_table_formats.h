// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The table files lumaro-cli reads back (report, write-thresholds): the formats the pages save.

#include "csv/table_csv_reader.h"
#include "power/power_csv.h"
#include "threshold/threshold_csv.h"

inline constexpr const TableCsvFormat* CLI_TABLE_FORMATS[] = {&POWER_CSV_FORMAT,
                                                              &THRESHOLD_CSV_FORMAT};
