#include "power/power_csv.h"

#include <algorithm>

#include "power/power_table.h"

namespace {

constexpr const char* CSV_LINE_END = "\r\n";
constexpr const char* CSV_HEADER_WAVELENGTHS = ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm";
constexpr const char* CSV_HEADER_FIELDS = "NO.,REF,Power,CW/Burst,REF,Power,REF,Power";
constexpr char CSV_NON_ASCII = '?';

void AppendAscii(std::string& out, const std::string& text) {
    for (const char c : text) {
        out += static_cast<unsigned char>(c) > 0x7F ? CSV_NON_ASCII : c;
    }
}

}  // namespace

std::string ProposedPowerCsvName(int year, int month, int day) {
    return "Optical Power data" + std::to_string(year) + std::to_string(month) +
           std::to_string(day) + ".csv";
}

std::string FormatPowerCsv(const PowerCellTextFn& cellText, int recordCount) {
    std::string out;
    out += CSV_HEADER_WAVELENGTHS;
    out += CSV_LINE_END;
    out += CSV_HEADER_FIELDS;
    out += CSV_LINE_END;
    const int rows = std::clamp(recordCount, 0, POWER_ROWS);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < POWER_COLUMNS; ++column) {
            if (column > 0) {
                out += ',';
            }
            AppendAscii(out, cellText(column, row));
        }
        out += CSV_LINE_END;
    }
    return out;
}
