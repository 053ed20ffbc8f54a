#include "csv/table_csv_writer.h"

namespace {

constexpr char CSV_NON_ASCII = '?';
constexpr char CSV_SEPARATOR = ',';

void AppendAscii(std::string& out, const std::string& text) {
    for (const char c : text) {
        out += static_cast<unsigned char>(c) > 0x7F ? CSV_NON_ASCII : c;
    }
}

}  // namespace

std::string JoinCsvFields(std::span<const std::string_view> fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += CSV_SEPARATOR;
        }
        line += fields[i];
    }
    return line;
}

std::string FormatTableCsv(const std::vector<std::string>& headerLines, int rows, int columns,
                           const CsvFieldFn& field) {
    std::string out;
    for (const std::string& line : headerLines) {
        out += line;
        out += CSV_LINE_END;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0) {
                out += CSV_SEPARATOR;
            }
            AppendAscii(out, field(column, row));
        }
        out += CSV_LINE_END;
    }
    return out;
}

std::string ProposedCsvName(const std::string& prefix, int year, int month, int day) {
    return prefix + std::to_string(year) + std::to_string(month) + std::to_string(day) + ".csv";
}
