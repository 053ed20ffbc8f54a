// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The acceptance CSV: the verdict table (its own two header lines, then one line per record: the
// levels as the power page shows them and their verdicts), an empty line, then what they were
// judged by and what came of it: the set or preset with its nine limits, the rule's name and
// words, the summary per wavelength and the result line. The reader of saved tables reads the
// records and stops at the empty line. CR LF after every line, ASCII only; a field that holds a
// comma or a quote is quoted.

#include <string>

#include "acceptance/acceptance_check.h"
#include "csv/table_csv_format.h"

// The verdict table: NO. | 1310 nm Power, CW/Burst, Verdict | 1490 nm Power, Verdict | 1550 nm
// Power, Verdict | the record's overall verdict.
extern const TableCsvFormat ACCEPTANCE_CSV_FORMAT;
inline constexpr int ACCEPTANCE_COLUMNS = 9;
// The verdict table's columns of each wavelength's verdict, and of the record's.
inline constexpr int ACCEPTANCE_COL_VERDICT_1310 = 3;
inline constexpr int ACCEPTANCE_COL_VERDICT_1490 = 5;
inline constexpr int ACCEPTANCE_COL_VERDICT_1550 = 7;
inline constexpr int ACCEPTANCE_COL_OVERALL = 8;

// "Acceptance data20261219.csv".
std::string ProposedAcceptanceCsvName(int year, int month, int day);

// What a record's overall verdict cell says: the verdict's word, or "none".
const char* OverallText(Verdict overall);

// A cell of the verdict table of result, whose records are the power table's rows.
std::string AcceptanceCellText(const CellTextFn& powerCells, const AcceptanceResult& result,
                               int column, int row);

// The whole file.
std::string FormatAcceptanceCsv(const CellTextFn& powerCells, const AcceptanceResult& result);
