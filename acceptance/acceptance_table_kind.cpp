// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_table_kind.h"

#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_report.h"

const TableKind ACCEPTANCE_TABLE_KIND = {
    &ACCEPTANCE_CSV_FORMAT, ProposedAcceptanceCsvName, AcceptanceTableReportSource, {}};
