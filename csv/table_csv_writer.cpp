// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/table_csv_writer.h"

namespace {

// Builds CSV text in memory and leaves saving to the caller. Table cells and free-form lines both
// pass through the same byte-wise ASCII conversion, but only free-form lines are quoted; header
// fields and the limit unit are appended unchanged.
constexpr char CSV_NON_ASCII = '?';
constexpr char CSV_SEPARATOR = ',';

char AsciiChar(char c) {
    return static_cast<unsigned char>(c) > 0x7F ? CSV_NON_ASCII : c;
}

void AppendAscii(std::string& out, const std::string& text) {
    for (const char c : text) {
        out += AsciiChar(c);
    }
}

void AppendHeaderLine(std::string& out, std::span<const std::string_view> fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += CSV_SEPARATOR;
        }
        out += fields[i];
    }
    out += CSV_LINE_END;
}

}  // namespace

std::string FormatTableCsv(const TableCsvFormat& format, int rows, const CellTextFn& cellText) {
    std::string out;
    AppendHeaderLine(out, format.firstHeader);
    AppendHeaderLine(out, format.secondHeader);
    const int columns = static_cast<int>(format.secondHeader.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0) {
                out += CSV_SEPARATOR;
            }
            // Nothing is quoted here, so a comma in a cell text would start another field.
            AppendAscii(out, cellText(column, row));
            // Column 0 is the row's NO.; every other field is a limit.
            if (column > 0) {
                out += format.limitUnit;
            }
        }
        out += CSV_LINE_END;
    }
    return out;
}

std::string FormatCsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += CSV_SEPARATOR;
        }
        const std::string& text = fields[i];
        const bool quoted = text.find_first_of(",\"") != std::string::npos;
        if (quoted) {
            line += '"';
        }
        for (const char c : text) {
            line += AsciiChar(c);
            // Doubling needs no check of quoted, since a quote in the text already set it: a"b
            // becomes "a""b".
            if (c == '"') {
                line += '"';
            }
        }
        if (quoted) {
            line += '"';
        }
    }
    return line + CSV_LINE_END;
}

std::string ProposedCsvName(const std::string& prefix, int year, int month, int day) {
    // 2025, 3, 7 gives "202537" after the prefix.
    return prefix + std::to_string(year) + std::to_string(month) + std::to_string(day) + ".csv";
}
