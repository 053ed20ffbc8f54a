#include "threshold/threshold_csv.h"

namespace {

constexpr const char* CSV_LINE_END = "\r\n";
constexpr const char* CSV_HEADER_WAVELENGTHS =
    ",1310nm,1310nm,1310nm,1490nm,1490nm,1490nm,1550nm,1550nm,1550nm";
constexpr const char* CSV_HEADER_FIELDS = "NO.,PASS,WARN,FAIL,PASS,WARN,FAIL,PASS,WARN,FAIL";
constexpr const char* CSV_LIMIT_UNIT = "dBm";
constexpr unsigned char ASCII_LAST = 0x7F;
constexpr char CSV_NON_ASCII = '?';

void AppendAscii(std::string& out, const std::string& text) {
    for (const char c : text) {
        out += static_cast<unsigned char>(c) > ASCII_LAST ? CSV_NON_ASCII : c;
    }
}

}  // namespace

std::string ProposedThresholdCsvName(int year, int month, int day) {
    return "Threshold data" + std::to_string(year) + std::to_string(month) + std::to_string(day) +
           ".csv";
}

std::string FormatThresholdCsv(const ThresholdCellTextFn& cellText) {
    std::string out;
    out += CSV_HEADER_WAVELENGTHS;
    out += CSV_LINE_END;
    out += CSV_HEADER_FIELDS;
    out += CSV_LINE_END;
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        AppendAscii(out, cellText(THRESHOLD_COL_NUMBER, row));
        for (int column = THRESHOLD_COL_FIRST_LIMIT; column < THRESHOLD_COLUMNS; ++column) {
            out += ',';
            AppendAscii(out, cellText(column, row));
            out += CSV_LIMIT_UNIT;
        }
        out += CSV_LINE_END;
    }
    return out;
}
