#include "csv/table_csv_reader.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <utility>

namespace {

constexpr char FIELD_SEPARATOR = ',';
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char LAST_PRINTABLE = 0x7E;
constexpr int HEADER_LINES = 2;
// Quoted field texts in messages are cut here, so that a message stays one readable line.
constexpr size_t QUOTE_LIMIT = 40;

using Fields = std::vector<std::string_view>;
using Failure = std::optional<TableCsvError>;

std::string Quote(std::string_view text) {
    if (text.size() > QUOTE_LIMIT) {
        return "\"" + std::string(text.substr(0, QUOTE_LIMIT)) + "...\"";
    }
    return "\"" + std::string(text) + "\"";
}

std::string Hex(unsigned char byte) {
    constexpr const char* DIGITS = "0123456789ABCDEF";
    return std::string("0x") + DIGITS[byte >> 4] + DIGITS[byte & 0x0F];
}

int FieldAt(std::string_view line, size_t position) {
    int field = 1;
    for (size_t i = 0; i < position; ++i) {
        field += line[i] == FIELD_SEPARATOR ? 1 : 0;
    }
    return field;
}

// Takes the next line off rest, without its CR LF, after checking its ending and characters.
Failure TakeLine(std::string_view& rest, int number, std::string_view& line) {
    const size_t lineFeed = rest.find('\n');
    const std::string_view body =
        rest.substr(0, lineFeed == std::string_view::npos ? rest.size() : lineFeed);
    for (size_t i = 0; i < body.size(); ++i) {
        const auto byte = static_cast<unsigned char>(body[i]);
        const bool lastCarriageReturn = byte == '\r' && i + 1 == body.size();
        if ((byte < FIRST_PRINTABLE || byte > LAST_PRINTABLE) && !lastCarriageReturn) {
            return TableCsvError{number, FieldAt(body, i),
                                 "character " + Hex(byte) + " is not printable ASCII"};
        }
    }
    if (lineFeed == std::string_view::npos) {
        return TableCsvError{number, 0, "the line does not end with CR LF"};
    }
    if (body.empty() || body.back() != '\r') {
        return TableCsvError{number, 0, "the line ends with LF alone, not CR LF"};
    }
    line = body.substr(0, body.size() - 1);
    rest.remove_prefix(lineFeed + 1);
    return std::nullopt;
}

Fields SplitFields(std::string_view line) {
    Fields fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(FIELD_SEPARATOR, start);
        fields.push_back(
            line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

Failure CheckFieldCount(const Fields& fields, size_t expected, int number) {
    if (fields.size() != expected) {
        return TableCsvError{number, 0,
                             "the line has " + std::to_string(fields.size()) + " fields, " +
                                 std::to_string(expected) + " expected"};
    }
    return std::nullopt;
}

Failure CheckHeader(const Fields& fields, std::span<const std::string_view> expected, int number) {
    if (Failure failure = CheckFieldCount(fields, expected.size(), number)) {
        return failure;
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        if (fields[i] != expected[i]) {
            return TableCsvError{
                number, static_cast<int>(i) + 1,
                "the header is " + Quote(fields[i]) + ", " + Quote(expected[i]) + " expected"};
        }
    }
    return std::nullopt;
}

// The first header line tells the table apart by its field count, then must match exactly.
Failure IdentifyTable(const Fields& fields, TableCsvFormats formats,
                      const TableCsvFormat*& format) {
    for (const TableCsvFormat* candidate : formats) {
        if (fields.size() == candidate->firstHeader.size()) {
            format = candidate;
            return CheckHeader(fields, candidate->firstHeader, 1);
        }
    }
    // "...; a power table has 8, a threshold table 10"
    std::string what = "the header line has " + std::to_string(fields.size()) + " fields";
    for (size_t i = 0; i < formats.size(); ++i) {
        what += std::string(i == 0 ? "; a " : ", a ") + formats[i]->name + " table " +
                (i == 0 ? "has " : "") + std::to_string(formats[i]->firstHeader.size());
    }
    return TableCsvError{1, 0, what};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number as the grid writes it: an optional minus, digits, optionally a point and
// more digits; or one of the texts the grid shows for a limit that has no logarithm (a meter
// that holds 0 mW shows -inf).
bool IsNumber(std::string_view text) {
    for (std::string_view special : {"inf", "-inf", "nan", "-nan"}) {
        if (text == special) {
            return true;
        }
    }
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    if (i == integerStart) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        const size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i == fractionStart) {
            return false;
        }
    }
    return i == text.size();
}

Failure ReadDataLine(const Fields& fields, const TableCsvFormat& format, int rowIndex, int number,
                     std::vector<std::string>& row) {
    if (Failure failure = CheckFieldCount(fields, format.secondHeader.size(), number)) {
        return failure;
    }
    const std::string expectedNumber = std::to_string(format.firstNumber + rowIndex);
    if (fields[0] != expectedNumber) {
        return TableCsvError{number, 1,
                             "NO. is " + Quote(fields[0]) + ", " + expectedNumber + " expected"};
    }
    row.assign(fields.begin(), fields.end());
    const std::string_view unit = format.limitUnit;
    if (unit.empty()) {
        return std::nullopt;
    }
    for (size_t i = 1; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        const bool hasUnit = field.size() > unit.size() && field.ends_with(unit);
        const std::string_view limit = field.substr(0, field.size() - unit.size());
        if (!hasUnit || !IsNumber(limit)) {
            return TableCsvError{
                number, static_cast<int>(i) + 1,
                Quote(field) + " is not a number followed by " + std::string(unit)};
        }
        row[i] = std::string(limit);
    }
    return std::nullopt;
}

TableCsvReadResult Refused(TableCsvError error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

std::string TableCsv::CellText(int column, int row) const {
    if (row < 0 || row >= RowCount() || column < 0 ||
        column >= static_cast<int>(rows[static_cast<size_t>(row)].size())) {
        return {};
    }
    return rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

std::string DescribeTableCsvError(const TableCsvError& error) {
    if (error.line == 0) {
        return error.what;
    }
    std::string where = "line " + std::to_string(error.line);
    if (error.field > 0) {
        where += ", field " + std::to_string(error.field);
    }
    return where + ": " + error.what;
}

TableCsvReadResult ParseTableCsv(std::string_view bytes, TableCsvFormats formats) {
    if (bytes.size() > TABLE_CSV_MAX_BYTES) {
        return Refused({0, 0, "the file is larger than any table file"});
    }
    if (bytes.empty()) {
        return Refused({1, 0, "the file is empty"});
    }
    std::string_view rest = bytes;
    std::string_view line;
    const TableCsvFormat* format = nullptr;
    for (int number = 1; number <= HEADER_LINES; ++number) {
        if (rest.empty()) {
            return Refused({number, 0, "the second header line is missing"});
        }
        if (Failure failure = TakeLine(rest, number, line)) {
            return Refused(*failure);
        }
        const Fields fields = SplitFields(line);
        Failure failure = number == 1 ? IdentifyTable(fields, formats, format)
                                      : CheckHeader(fields, format->secondHeader, number);
        if (failure) {
            return Refused(*failure);
        }
    }

    TableCsv table;
    table.format = format;
    for (int rowIndex = 0; !rest.empty(); ++rowIndex) {
        const int number = HEADER_LINES + 1 + rowIndex;
        if (rowIndex == format->maxRows) {
            return Refused({number, 0,
                            std::string("a ") + format->name + " table has at most " +
                                std::to_string(format->maxRows) + " data lines"});
        }
        if (Failure failure = TakeLine(rest, number, line)) {
            return Refused(*failure);
        }
        std::vector<std::string> row;
        if (Failure failure = ReadDataLine(SplitFields(line), *format, rowIndex, number, row)) {
            return Refused(*failure);
        }
        table.rows.push_back(std::move(row));
    }
    if (table.RowCount() < format->minRows) {
        return Refused({HEADER_LINES + 1 + table.RowCount(), 0,
                        std::string("the file ends here; a ") + format->name + " table has " +
                            std::to_string(format->minRows) + " data lines"});
    }
    return {std::move(table), {}};
}

TableCsvReadResult ReadTableCsv(const std::string& path, TableCsvFormats formats) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        return Refused({0, 0, "the path names a folder, not a file"});
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Refused({0, 0, "the file cannot be opened"});
    }
    // One byte past the limit is enough to know the file is too big.
    std::string bytes(TABLE_CSV_MAX_BYTES + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        return Refused({0, 0, "the file cannot be read"});
    }
    bytes.resize(static_cast<size_t>(in.gcount()));
    return ParseTableCsv(bytes, formats);
}
