// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/table_csv_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <utility>

#include "files/file_kind.h"
#include "files/safe_save.h"
#include "files/translated_text.h"

namespace {

constexpr char FIELD_SEPARATOR = ',';
constexpr char FIELD_QUOTE = '"';
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char LAST_PRINTABLE = 0x7E;
constexpr int HEADER_LINES = 2;
// Quoted field texts in messages are cut here, so that a message stays one readable line.
constexpr size_t QUOTE_LIMIT = 40;

constexpr const char* TABLE_CSV_READER = "TableCsvReader";
constexpr const char* TABLE_CSV_FORMAT = "TableCsvFormat";

// The formats' names, which the pages give their formats, for the translations.
[[maybe_unused]] constexpr const char* FORMAT_NAMES[] = {
    //: The kind of a table file, in "a %1 table".
    QT_TRANSLATE_NOOP("TableCsvFormat", "power"),
    //: The kind of a table file, in "a %1 table".
    QT_TRANSLATE_NOOP("TableCsvFormat", "threshold"),
    //: The kind of a table file, in "a %1 table".
    QT_TRANSLATE_NOOP("TableCsvFormat", "verdict"),
};

std::string Text(const char* source, std::initializer_list<std::string_view> args = {},
                 int count = -1) {
    return TranslatedText(TABLE_CSV_READER, source, args, count);
}

std::string FormatName(const TableCsvFormat& format) {
    return TranslatedText(TABLE_CSV_FORMAT, format.name);
}

using Fields = std::vector<std::string>;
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

// Takes the next line off rest as its fields. Read as spreadsheets and editors write CSV: the
// line ends in CR LF, in LF alone, or with the file; a field may be quoted ("..." with "" for a
// quote inside it), and its text is then what stands between the quotes. Every character of a
// field must be printable ASCII (a CR is one only right before the LF that ends its line).
Failure TakeLine(std::string_view& rest, int number, Fields& fields) {
    fields.assign(1, std::string());
    bool inQuotes = false;
    bool quoteClosed = false;  // the field's closing quote is behind us
    size_t i = 0;
    size_t lineBreak = 0;  // the bytes that end the line
    for (; i < rest.size(); ++i) {
        const char c = rest[i];
        const bool lastOfLine = i + 1 == rest.size() || rest[i + 1] == '\n';
        std::string& field = fields.back();
        const int fieldNumber = static_cast<int>(fields.size());
        if (inQuotes) {
            if (c == FIELD_QUOTE) {
                if (i + 1 < rest.size() && rest[i + 1] == FIELD_QUOTE) {
                    field += FIELD_QUOTE;
                    ++i;
                } else {
                    inQuotes = false;
                    quoteClosed = true;
                }
                continue;
            }
            if (c == '\n' || (c == '\r' && lastOfLine)) {
                return TableCsvError{
                    number, fieldNumber,
                    Text(QT_TRANSLATE_NOOP("TableCsvReader", "the quoted field is not closed"))};
            }
        } else if (c == '\n' || (c == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n')) {
            lineBreak = c == '\n' ? 1 : 2;
            break;
        } else if (c == FIELD_SEPARATOR) {
            fields.emplace_back();
            quoteClosed = false;
            continue;
        } else if (quoteClosed) {
            return TableCsvError{
                number, fieldNumber,
                Text(QT_TRANSLATE_NOOP("TableCsvReader", "there is more after the closing quote"))};
        } else if (c == FIELD_QUOTE && field.empty()) {
            inQuotes = true;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < FIRST_PRINTABLE || byte > LAST_PRINTABLE) {
            return TableCsvError{
                number, fieldNumber,
                Text(QT_TRANSLATE_NOOP("TableCsvReader", "character %1 is not printable ASCII"),
                     {Hex(byte)})};
        }
        field += c;
    }
    if (inQuotes) {
        return TableCsvError{
            number, static_cast<int>(fields.size()),
            Text(QT_TRANSLATE_NOOP("TableCsvReader", "the quoted field is not closed"))};
    }
    rest.remove_prefix(i + lineBreak);
    return std::nullopt;
}

// Whether the line has the given number of fields, or more that are all empty: a spreadsheet
// writes every line as wide as its widest one.
bool FitsWidth(const Fields& fields, size_t width) {
    if (fields.size() < width) {
        return false;
    }
    for (size_t i = width; i < fields.size(); ++i) {
        if (!fields[i].empty()) {
            return false;
        }
    }
    return true;
}

// Empty fields past the expected ones are dropped.
Failure CheckFieldCount(Fields& fields, size_t expected, int number) {
    if (FitsWidth(fields, expected)) {
        fields.resize(expected);
    } else {
        //: %n fields the line has, %1 the fields it should have.
        return TableCsvError{
            number, 0,
            Text(QT_TRANSLATE_N_NOOP("TableCsvReader", "the line has %n fields, %1 expected"),
                 {std::to_string(expected)}, static_cast<int>(fields.size()))};
    }
    return std::nullopt;
}

Failure CheckHeader(Fields& fields, std::span<const std::string_view> expected, int number) {
    if (Failure failure = CheckFieldCount(fields, expected.size(), number)) {
        return failure;
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        if (fields[i] != expected[i]) {
            return TableCsvError{
                number, static_cast<int>(i) + 1,
                //: %1 is the header in the file, %2 the one expected.
                Text(QT_TRANSLATE_NOOP("TableCsvReader", "the header is %1, %2 expected"),
                     {Quote(fields[i]), Quote(expected[i])})};
        }
    }
    return std::nullopt;
}

// The first header line tells the table apart by its field count, then must match exactly.
Failure IdentifyTable(Fields& fields, TableCsvFormats formats, const TableCsvFormat*& format) {
    for (const TableCsvFormat* candidate : formats) {
        if (FitsWidth(fields, candidate->firstHeader.size())) {
            format = candidate;
            return CheckHeader(fields, candidate->firstHeader, 1);
        }
    }
    // "...; a power table has 8, a threshold table 10"
    std::string what = Text(QT_TRANSLATE_N_NOOP("TableCsvReader", "the header line has %n fields"),
                            {}, static_cast<int>(fields.size()));
    for (size_t i = 0; i < formats.size(); ++i) {
        const std::string name = FormatName(*formats[i]);
        const std::string count = std::to_string(formats[i]->firstHeader.size());
        //: After "the header line has 9 fields": %1 is the kind of table, %2 its fields.
        what +=
            i == 0 ? Text(QT_TRANSLATE_NOOP("TableCsvReader", "; a %1 table has %2"), {name, count})
                   //: After "; a power table has 8": %1 is the kind of table, %2 its fields.
                   : Text(QT_TRANSLATE_NOOP("TableCsvReader", ", a %1 table %2"), {name, count});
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

Failure ReadDataLine(Fields& fields, const TableCsvFormat& format, int rowIndex, int number,
                     std::vector<std::string>& row) {
    if (Failure failure = CheckFieldCount(fields, format.secondHeader.size(), number)) {
        return failure;
    }
    const std::string expectedNumber = std::to_string(format.firstNumber + rowIndex);
    if (format.numbered && fields[0] != expectedNumber) {
        //: NO. is the table's number column, as its header names it.
        return TableCsvError{number, 1,
                             Text(QT_TRANSLATE_NOOP("TableCsvReader", "NO. is %1, %2 expected"),
                                  {Quote(fields[0]), expectedNumber})};
    }
    row.assign(fields.begin(), fields.end());
    const std::string_view unit = format.limitUnit;
    if (unit.empty()) {
        return std::nullopt;
    }
    // A spreadsheet writes a cell the user typed a number into as the bare number: it is in the
    // table's unit too.
    for (size_t i = 1; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        const bool hasUnit = field.size() > unit.size() && field.ends_with(unit);
        const std::string_view limit =
            hasUnit ? field.substr(0, field.size() - unit.size()) : field;
        if (!IsNumber(limit)) {
            return TableCsvError{
                number, static_cast<int>(i) + 1,
                //: %1 is the field, %2 the unit (dBm).
                Text(QT_TRANSLATE_NOOP("TableCsvReader", "%1 is not a number in %2"),
                     {Quote(field), unit})};
        }
        row[i] = std::string(limit);
    }
    return std::nullopt;
}

// Whether what is left of the file is empty lines only (or lines of empty fields), as an editor
// or a spreadsheet may leave after the last row.
bool OnlyEmptyLines(std::string_view rest) {
    return rest.find_first_not_of(",\r\n") == std::string_view::npos;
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
    const std::string line = std::to_string(error.line);
    if (error.field > 0) {
        //: %1 is the line, %2 the field, %3 what is wrong there.
        return Text(QT_TRANSLATE_NOOP("TableCsvReader", "line %1, field %2: %3"),
                    {line, std::to_string(error.field), error.what});
    }
    //: %1 is the line, %2 what is wrong there.
    return Text(QT_TRANSLATE_NOOP("TableCsvReader", "line %1: %2"), {line, error.what});
}

TableCsvReadResult ParseTableCsv(std::string_view bytes, TableCsvFormats formats) {
    if (bytes.size() > TABLE_CSV_MAX_BYTES) {
        return Refused(
            {0, 0,
             Text(QT_TRANSLATE_NOOP("TableCsvReader", "the file is larger than any table file"))});
    }
    // What some editors put before the text of a UTF-8 file.
    if (bytes.starts_with(BYTE_ORDER_MARK)) {
        bytes.remove_prefix(BYTE_ORDER_MARK.size());
    }
    if (bytes.empty()) {
        return Refused({1, 0, Text(QT_TRANSLATE_NOOP("TableCsvReader", "the file is empty"))});
    }
    std::string_view rest = bytes;
    Fields fields;
    const TableCsvFormat* format = nullptr;
    for (int number = 1; number <= HEADER_LINES; ++number) {
        if (rest.empty()) {
            return Refused(
                {number, 0,
                 Text(QT_TRANSLATE_NOOP("TableCsvReader", "the second header line is missing"))});
        }
        if (Failure failure = TakeLine(rest, number, fields)) {
            return Refused(*failure);
        }
        Failure failure = number == 1 ? IdentifyTable(fields, formats, format)
                                      : CheckHeader(fields, format->secondHeader, number);
        if (failure) {
            return Refused(*failure);
        }
    }

    TableCsv table;
    table.format = format;
    for (int rowIndex = 0; !OnlyEmptyLines(rest); ++rowIndex) {
        const int number = HEADER_LINES + 1 + rowIndex;
        //: %1 is the kind of table.
        const TableCsvError tooMany{
            number, 0,
            Text(QT_TRANSLATE_N_NOOP("TableCsvReader", "a %1 table has at most %n data lines"),
                 {FormatName(*format)}, format->maxRows)};
        if (rowIndex == format->maxRows && !format->endsAtEmptyLine) {
            return Refused(tooMany);
        }
        if (Failure failure = TakeLine(rest, number, fields)) {
            return Refused(*failure);
        }
        if (format->endsAtEmptyLine && FitsWidth(fields, 0)) {
            break;
        }
        if (rowIndex == format->maxRows) {
            return Refused(tooMany);
        }
        std::vector<std::string> row;
        if (Failure failure = ReadDataLine(fields, *format, rowIndex, number, row)) {
            return Refused(*failure);
        }
        table.rows.push_back(std::move(row));
    }
    if (table.RowCount() < format->minRows) {
        return Refused(
            {HEADER_LINES + 1 + table.RowCount(), 0,
             //: %1 is the kind of table.
             Text(QT_TRANSLATE_N_NOOP("TableCsvReader",
                                      "the file ends here; a %1 table has %n data lines"),
                  {FormatName(*format)}, format->minRows)});
    }
    return {std::move(table), {}};
}

TableCsvReadResult ReadTableCsv(const std::string& path, TableCsvFormats formats) {
    // A pipe would keep the program waiting for a writer, a device might never end.
    if (const std::string kind = NonFileAt(path); !kind.empty()) {
        return Refused({0, 0,
                        Text(QT_TRANSLATE_NOOP("TableCsvReader", "the path names %1, not a file"),
                             {ShownKind(kind)})});
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Refused({0, 0,
                        //: %1 is the system's reason.
                        Text(QT_TRANSLATE_NOOP("TableCsvReader", "the file cannot be opened: %1"),
                             {std::strerror(errno)})});
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Refused({0, 0, Text(QT_TRANSLATE_NOOP("TableCsvReader", "the path names no file"))});
    }
    // One byte past the limit is enough to know the file is too big. Room for what the file
    // holds by its size and a byte more, grown while it holds more (a file still written to, one
    // whose size says nothing): a table of a few lines takes no buffer of the limit's size.
    constexpr size_t ENOUGH = TABLE_CSV_MAX_BYTES + 1;
    const size_t told = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    std::string bytes(std::min(told, TABLE_CSV_MAX_BYTES) + 1, '\0');
    size_t done = 0;
    while (done < ENOUGH) {
        if (done == bytes.size()) {
            bytes.resize(std::min(ENOUGH, 2 * bytes.size()));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Refused({0, 0,
                            //: %1 is the system's reason.
                            Text(QT_TRANSLATE_NOOP("TableCsvReader", "the file cannot be read: %1"),
                                 {std::strerror(error)})});
        }
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return ParseTableCsv(bytes, formats);
}
