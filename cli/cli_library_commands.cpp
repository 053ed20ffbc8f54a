// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli library label, name-meter, compare and export: the entries' labels edited, a meter
// named, two power entries compared, an entry's report written as a PDF.

#include <QCoreApplication>
#include <cmath>
#include <cstdio>

#include "cli/cli_interrupt.h"
#include "cli/cli_library_parts.h"
#include "cli/cli_output.h"
#include "cli/cli_report_pdf.h"
#include "library/entry_labels.h"
#include "library/library_compare.h"
#include "tables/table_kinds.h"

namespace {

// Carries out the library subcommands that edit labels and meter names, compare entries or export
// a report. LibraryEditRules supplies the option rules for a command, and RunLibraryEditCommand
// passes the parsed options to its handler. Handlers check operands and option values before they
// open the store, so a mistyped command line ends in CliUsageError with the library still
// unopened. Later failures are told in one line and return LIBRARY_FAILED.
const OptionRule READING_OPTION = {"--reading", 0, true};
// The 0 means the option has no short letter, and true that a value follows it.
const OptionRule DROP_OPTION = {"--drop", 0, true};
const OptionRule PDF_OPTION = {CLI_PDF_OPTION, 0, true};

const char* const LABEL_COMMAND = "label";
const char* const NAME_METER_COMMAND = "name-meter";
const char* const COMPARE_COMMAND = "compare";
const char* const EXPORT_COMMAND = "export";

int LabelCommand(const CommandOptions& options) {
    qint64 id = 0;
    if (options.operands.size() != 2 || !ReadLibraryId(options.operands[0], &id)) {
        return CliUsageError(ConsoleText(QCoreApplication::translate(
            "CliLibraryCommands", "library label needs the ID of one entry and the label's text")));
    }
    // Stays in place unless --reading is given, and later selects the entry's own label instead of
    // one reading's.
    int number = LibraryStore::ENTRY_LABEL;
    if (options.Has(READING_OPTION.name)) {
        bool ok = false;
        // Users count readings from 1 and the store from 0, so "--reading 3" gives 2. Both "0" and
        // a word that is no number give -1 and are refused below.
        number = QString::fromStdString(options.Value(READING_OPTION.name)).toInt(&ok) - 1;
        if (!ok || number < 0) {
            return CliUsageError(
                "library label: " +
                ConsoleText(QCoreApplication::translate(
                    "CliLibraryCommands", "--reading is the reading's number, from 1")));
        }
    }
    const std::unique_ptr<LibraryStore> store = OpenChosenLibrary();
    if (!store) {
        return LIBRARY_FAILED;
    }
    const QString text = QString::fromStdString(options.operands[1]);
    // Nothing here checks that the entry has a reading with this number; only the store's answer
    // decides whether the edit succeeded.
    const bool done = number == LibraryStore::ENTRY_LABEL
                          ? store->SetEntryLabel(id, text)
                          : store->SetReadingLabel(id, number, text);
    if (!done) {
        PrintLibraryFailure(store->Error());
        return LIBRARY_FAILED;
    }
    return 0;
}

// An empty key is refused, but an empty name goes through, because that is how a meter is unnamed.
int NameMeterCommand(const CommandOptions& options) {
    if (options.operands.size() != 2 || options.operands[0].empty()) {
        return CliUsageError(ConsoleText(QCoreApplication::translate(
            "CliLibraryCommands",
            "library name-meter needs the meter's key (its port's USB serial, or the port) and "
            "its name")));
    }
    const std::unique_ptr<LibraryStore> store = OpenChosenLibrary();
    if (!store) {
        return LIBRARY_FAILED;
    }
    if (!store->NameMeter(QString::fromStdString(options.operands[0]),
                          QString::fromStdString(options.operands[1]))) {
        PrintLibraryFailure(store->Error());
        return LIBRARY_FAILED;
    }
    return 0;
}

// A reading's number as show prints it (from 1), or "-" for none.
std::string ReadingText(int number) {
    return number < 0 ? std::string("-") : std::to_string(number + 1);
}

// Differences carry their sign and two decimals: 0.5 becomes "+0.50" and -1.234 becomes "-1.23". A
// missing one becomes an empty field, so it cannot be taken for a difference of zero and the later
// columns keep their place.
std::string DifferenceText(const std::optional<double>& difference) {
    if (!difference) {
        return {};
    }
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f", *difference);
    return text;
}

// The order of the IDs matters: the first entry fills the "then" column and the second the "now"
// column.
int CompareCommand(const CommandOptions& options) {
    qint64 ids[2] = {0, 0};
    // The size test has to come first, as it keeps the reads of operands[0] and operands[1] within
    // the list.
    if (options.operands.size() != 2 || !ReadLibraryId(options.operands[0], &ids[0]) ||
        !ReadLibraryId(options.operands[1], &ids[1])) {
        return CliUsageError(ConsoleText(QCoreApplication::translate(
            "CliLibraryCommands", "library compare needs the IDs of two power entries")));
    }
    double drop = DEFAULT_DROP_DB;
    if (options.Has(DROP_OPTION.name)) {
        bool ok = false;
        drop = QString::fromStdString(options.Value(DROP_OPTION.name)).toDouble(&ok);
        // NaN compares false with everything, so "drop < 0" alone would let it through; isfinite
        // stops it, and infinity too. Zero is accepted.
        if (!ok || !std::isfinite(drop) || drop < 0) {
            return CliUsageError("library compare: " +
                                 ConsoleText(QCoreApplication::translate(
                                     "CliLibraryCommands", "--drop is a figure in dB, 0 or more")));
        }
    }
    const std::unique_ptr<LibraryStore> store = OpenChosenLibrary();
    if (!store) {
        return LIBRARY_FAILED;
    }
    std::optional<LibraryEntry> entries[2];
    // Both entries are loaded and their kinds checked before the header is printed, so a failure
    // here leaves no partial table on standard output.
    for (int i = 0; i < 2; ++i) {
        entries[i] = GetEntryOrTell(*store, ids[i]);
        if (!entries[i]) {
            return LIBRARY_FAILED;
        }
        if (entries[i]->kind != QLatin1String("power")) {
            //: %2 is the entry's kind as the library names it: thresholds
            PrintLibraryFailure(QCoreApplication::translate("CliLibraryCommands",
                                                            "entry %1 holds %2, not power readings")
                                    .arg(ids[i])
                                    .arg(entries[i]->kind));
            return LIBRARY_FAILED;
        }
    }
    std::fputs("then\tnow\tlabel\t1310 nm\t1490 nm\t1550 nm\tdropped\n", stdout);
    for (const ComparedReading& row : CompareEntries(*entries[0], *entries[1], drop)) {
        // The strings behind these c_str() calls are temporaries that live until the whole printf
        // statement ends. LibraryField escapes tabs and line breaks in the label, which keeps each
        // row at seven fields on one line.
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\n", ReadingText(row.before).c_str(),
                    ReadingText(row.after).c_str(), LibraryField(row.label).c_str(),
                    DifferenceText(row.difference[0]).c_str(),
                    DifferenceText(row.difference[1]).c_str(),
                    DifferenceText(row.difference[2]).c_str(), row.dropped ? "dropped" : "");
    }
    return 0;
}

int ExportCommand(const CommandOptions& options) {
    qint64 id = 0;
    if (options.operands.size() != 1 || !ReadLibraryId(options.operands[0], &id)) {
        return CliUsageError(
            ConsoleText(QCoreApplication::translate("CliLibrary", "%1 needs the ID of one entry"),
                        {"library export"}));
    }
    const std::string pdfPath = options.Value(PDF_OPTION.name);
    if (pdfPath.empty()) {
        return CliUsageError(ConsoleText(
            QCoreApplication::translate("CliLibraryCommands", "library export needs --pdf FILE")));
    }
    if (pdfPath == CLI_STDOUT_NAME) {
        return CliUsageError(
            std::string("library export: ") +
            ConsoleText(QCoreApplication::translate(
                "CliReportCommand",
                "--pdf -: the report cannot go to standard output; give a file name")));
    }
    // Checked before the library is opened, so an unusable target is told without reading the
    // entry. The command line itself was understood, hence LIBRARY_FAILED and not a usage error.
    if (const std::string problem = PdfTargetProblem(pdfPath); !problem.empty()) {
        PrintCliLine(problem);
        return LIBRARY_FAILED;
    }
    const std::optional<ChosenEntry> chosen = OpenChosenEntry(id);
    if (!chosen) {
        return LIBRARY_FAILED;
    }
    // A reference into chosen, which must stay in scope for as long as entry is used; table below
    // depends on read in the same way.
    const LibraryEntry& entry = chosen->entry;
    // The table as its file holds it, read back as a saved table is: its report.
    const TableCsvReadResult read = ParseTableCsv(entry.table.toStdString(), TableFormats());
    if (!read.table) {
        PrintLibraryFailure(
            QCoreApplication::translate("CliLibraryCommands",
                                        "entry %1 holds no table a report is made of: %2")
                .arg(id)
                .arg(QString::fromStdString(DescribeTableCsvError(read.error))));
        return LIBRARY_FAILED;
    }
    const TableCsv& table = *read.table;
    // The dereference relies on TableKindOfFormat knowing every format that ParseTableCsv accepts
    // from TableFormats().
    const ReportSource source = EntryReport(entry, table, *TableKindOfFormat(table.format));
    const ReportHeader header{entry.company.toStdString(), entry.user.toStdString(),
                              entry.note.toStdString()};
    return WriteCliReportPdfUntilStopped(pdfPath, source, header, CliVerbosity::Notes,
                                         LIBRARY_FAILED);
}

}  // namespace

// A new command has to be added here, in RunLibraryEditCommand and, if it takes options, in
// LibraryEditRules.
bool IsLibraryEditCommand(const std::string& command) {
    return command == LABEL_COMMAND || command == NAME_METER_COMMAND ||
           command == COMPARE_COMMAND || command == EXPORT_COMMAND;
}

std::vector<OptionRule> LibraryEditRules(const std::string& command) {
    if (command == LABEL_COMMAND) {
        return {READING_OPTION};
    }
    if (command == COMPARE_COMMAND) {
        return {DROP_OPTION};
    }
    if (command == EXPORT_COMMAND) {
        return {PDF_OPTION};
    }
    // name-meter ends here as well, so an empty list does not mean that the command is unknown.
    return {};
}

int RunLibraryEditCommand(const std::string& command, const CommandOptions& options) {
    if (command == LABEL_COMMAND) {
        return LabelCommand(options);
    }
    if (command == NAME_METER_COMMAND) {
        return NameMeterCommand(options);
    }
    if (command == COMPARE_COMMAND) {
        return CompareCommand(options);
    }
    // Any name not matched above is run as export, so callers should pass only names that
    // IsLibraryEditCommand accepts.
    return ExportCommand(options);
}
