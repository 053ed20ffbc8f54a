// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A table's cell texts, asked for by column and row: what the CSV writer, the reports, the
// workers and the pages read a table through.

#include <functional>
#include <string>

using CellTextFn = std::function<std::string(int column, int row)>;
