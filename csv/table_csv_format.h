// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one kind of table file looks like: two header lines, then one line per table row whose
// first field is the row's NO. Each page announces its own format next to its writer; the writer
// writes by it and the reader of saved tables accepts the formats it is given. Plain C++.

#include <span>
#include <string_view>

struct TableCsvFormat {
    // What the table holds, in messages: "a power table has at most 900 data lines".
    const char* name = "";
    // Header line 1, field by field. The reader tells the formats apart by its field count.
    std::span<const std::string_view> firstHeader;
    // Header line 2, field by field; every data line has as many fields.
    std::span<const std::string_view> secondHeader;
    int firstNumber = 0;  // NO. of the first data line
    int minRows = 0;
    int maxRows = 0;
    // When not empty: every field after NO. is a number with this unit right after it. The cell
    // texts are the numbers alone; the writer adds the unit and the reader takes it off (and
    // takes a bare number as one in this unit).
    std::string_view limitUnit;
    bool numbered = true;  // false: NO. is not checked (a file of one row, whatever its number)
    // The data lines end at an empty line; what follows it (a summary) is not read.
    bool endsAtEmptyLine = false;
};
