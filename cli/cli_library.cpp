// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_library.h"

#include <QCoreApplication>

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli/cli_library_parts.h"
#include "cli/cli_options.h"
#include "files/safe_save.h"
#include "library/library_store.h"
#include "link/meter_discovery.h"

namespace {

// ListCommand asks the store for this many entries at a time and takes a shorter page for the last
// one. With 1200 entries the pages hold 500, 500 and 200; with exactly 1000, a third, empty page
// ends the list.
constexpr int PAGE_ROWS = 500;

// One constant for each option of library list, so that the rules RunLibraryCommand parses by and
// the names ListCommand looks up cannot drift apart.
const OptionRule SINCE_OPTION = {"--since", 0, true};
const OptionRule UNTIL_OPTION = {"--until", 0, true};
const OptionRule SEARCH_OPTION = {"--search", 0, true};
const OptionRule KIND_OPTION = {"--kind", 0, true};
const OptionRule JSON_OPTION = {"--json", 0, false};
const OptionRule TRASH_OPTION = {"--trash", 0, false};

// Parsed anew on each call, so a change to CliLibrary().url counts for the next store opened, not
// for one already open.
LibraryUrl ChosenUrl() {
    return ParseLibraryUrl(CliLibrary().url);
}

// "2026-12-01" (local midnight; for --until the day is included) or an ISO 8601 date and time.
bool ReadDate(const std::string& text, bool endOfDay, QDateTime* when) {
    const QString value = QString::fromStdString(text);
    const QDate date = QDate::fromString(value, Qt::ISODate);
    // A bare date stands for a midnight: 2026-12-01 gives 2026-12-01T00:00 for --since, and with
    // endOfDay 2026-12-02T00:00, the midnight that closes the day.
    if (date.isValid()) {
        *when = QDateTime(endOfDay ? date.addDays(1) : date, QTime(0, 0));
        return true;
    }
    *when = QDateTime::fromString(value, Qt::ISODate);
    // *when has been overwritten even if this is false, so the caller must drop it, as ListCommand
    // does by returning a usage error.
    return when->isValid();
}

// One entry as list --json prints it. QJsonObject keeps its keys sorted, so the order written here
// is not the order in the output. Readers must allow for "new" and "deleted" being absent.
QJsonObject EntryJson(const LibraryEntry& entry) {
    QJsonObject object{{"id", entry.id},
                       {"when", QString::fromStdString(LibraryWhenText(entry.when))},
                       {"kind", entry.kind},
                       {"source", entry.source},
                       {"records", entry.recordCount},
                       {"read", entry.readCount},
                       {"end", entry.EndText()},
                       {"company", entry.company},
                       {"user", entry.user},
                       {"note", entry.note},
                       {"label", entry.label},
                       {"meter", entry.meter},
                       {"meterKey", entry.meterKey}};
    // Only a power entry counts new readings. Other kinds leave the key out, where the
    // tab-separated list prints an empty last column.
    if (entry.kind == QLatin1String("power")) {
        object.insert("new", entry.newCount);
    }
    if (entry.deleted.isValid()) {
        object.insert("deleted", QString::fromStdString(LibraryWhenText(entry.deleted)));
    }
    return object;
}

// All options are checked before the library is opened and before anything goes to standard
// output, so a usage error leaves no half-begun list behind.
int ListCommand(const CommandOptions& options) {
    LibraryFilter filter;
    // ReadDate fills the filter directly. An option that was not given skips its call and leaves
    // that end of the range as LibraryFilter sets it up.
    if ((options.Has(SINCE_OPTION.name) &&
         !ReadDate(options.Value(SINCE_OPTION.name), false, &filter.since)) ||
        (options.Has(UNTIL_OPTION.name) &&
         !ReadDate(options.Value(UNTIL_OPTION.name), true, &filter.until))) {
        return CliUsageError("library list: " +
                             ConsoleText(QCoreApplication::translate(
                                 "CliLibrary", "a date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS")));
    }
    filter.search = QString::fromStdString(options.Value(SEARCH_OPTION.name));
    filter.kind = QString::fromStdString(options.Value(KIND_OPTION.name));
    // An empty kind passes and means no restriction, which is also how a command without --kind
    // gets through. Any other word is refused here rather than giving a list that is empty for no
    // visible reason.
    if (!filter.kind.isEmpty() && filter.kind != "power" && filter.kind != "thresholds") {
        return CliUsageError("library list: " +
                             ConsoleText(QCoreApplication::translate(
                                 "CliLibrary", "--kind is power or thresholds")));
    }
    filter.trash = options.Has(TRASH_OPTION.name);
    const std::unique_ptr<LibraryStore> store = OpenChosenLibrary();
    if (!store) {
        return LIBRARY_FAILED;
    }
    const bool json = options.Has(JSON_OPTION.name);
    // The JSON array is opened by hand and filled entry by entry, so the whole library never has
    // to be held in memory. The tab-separated header must keep the same column order as the row
    // printed in the loop.
    std::fputs(
        json ? "["
             : "id\twhen\tkind\tsource\trecords\tend\tcompany\tuser\tnote\tmeter\tlabel\tnew\n",
        stdout);
    // Stays outside the page loop because the comma between two entries is also needed where one
    // page ends and the next begins.
    bool first = true;
    // 0 asks for the first page. ReadLibraryId accepts no ID below 1, so it cannot be mistaken for
    // an entry.
    qint64 below = 0;
    for (;;) {
        const std::vector<LibraryEntry> page = store->List(filter, PAGE_ROWS, below);
        // An empty page alone does not tell a failure from the end of the list, so the error is
        // looked at after each call. Earlier pages are already printed by then, and the exit
        // status is what marks the list as cut short.
        if (!store->Error().isEmpty()) {
            PrintLibraryFailure(store->Error());
            return LIBRARY_FAILED;
        }
        for (const LibraryEntry& entry : page) {
            if (json) {
                // The separator goes before an entry, not after it, since the loop does not know
                // which one is last. Two entries come out as "[", newline, first, ",", newline,
                // second, and the closing line follows the loop.
                std::printf(
                    "%s\n%s", first ? "" : ",",
                    QJsonDocument(EntryJson(entry)).toJson(QJsonDocument::Compact).constData());
            } else {
                std::printf("%lld\t%s\t%s\t%s\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n",
                            static_cast<long long>(entry.id), LibraryWhenText(entry.when).c_str(),
                            LibraryField(entry.kind).c_str(), LibraryField(entry.source).c_str(),
                            entry.recordCount, entry.EndText().toStdString().c_str(),
                            LibraryField(entry.company).c_str(), LibraryField(entry.user).c_str(),
                            LibraryField(entry.note).c_str(), LibraryField(entry.meter).c_str(),
                            LibraryField(entry.label).c_str(), NewReadingsText(entry).c_str());
            }
            first = false;
        }
        // Leaving here on a short page also guarantees that the page is not empty when back() is
        // called below.
        if (static_cast<int>(page.size()) < PAGE_ROWS) {
            break;
        }
        // The next call continues from the last ID printed, not from a count of rows.
        below = page.back().id;
    }
    if (json) {
        // With no entries the output is "[]" on one line; otherwise the bracket gets a line of its
        // own after the last entry.
        std::fputs(first ? "]\n" : "\n]\n", stdout);
    }
    return 0;
}

int ShowCommand(const CommandOptions& options) {
    qint64 id = 0;
    // The count is tested first, so front() is never called on an empty list.
    if (options.operands.size() != 1 || !ReadLibraryId(options.operands.front(), &id)) {
        return CliUsageError(
            ConsoleText(QCoreApplication::translate("CliLibrary", "%1 needs the ID of one entry"),
                        {"library show"}));
    }
    const std::string csvPath = options.Value(CLI_CSV_OPTION);
    // An absent --csv and an empty file name both read as "", and only Has tells them apart.
    // Without this test, --csv "" would print the text form as if no file had been asked for.
    if (options.Has(CLI_CSV_OPTION) && csvPath.empty()) {
        return CliUsageError(
            "library show: " +
            ConsoleText(QCoreApplication::translate(
                "CliLibrary", "--csv needs a file name, or - for standard output")));
    }
    const std::optional<ChosenEntry> chosen = OpenChosenEntry(id);
    if (!chosen) {
        return LIBRARY_FAILED;
    }
    // A reference into chosen, which also keeps the store open for the label history read further
    // down.
    const LibraryEntry& entry = chosen->entry;
    const std::string table = entry.table.toStdString();
    if (csvPath == CLI_STDOUT_NAME) {
        // Written by length and with nothing added, so the output has the stored table's exact
        // bytes, even past a zero byte.
        std::fwrite(table.data(), 1, table.size(), stdout);
        return 0;
    }
    if (!csvPath.empty()) {
        const SaveResult saved = SaveWhole(csvPath, table).result;
        if (saved != SaveResult::Ok) {
            PrintCliLine(SaveFailureMessage(saved));
            return LIBRARY_FAILED;
        }
        return 0;
    }
    std::printf(
        "id\t%lld\nwhen\t%s\nkind\t%s\nsource\t%s\nmeter\t%s\nmeter-key\t%s\nlabel\t%s\n"
        "company\t%s\nuser\t%s\nnote\t%s\nrecords\t%d\nend\t%s\n",
        static_cast<long long>(entry.id), LibraryWhenText(entry.when).c_str(),
        LibraryField(entry.kind).c_str(), LibraryField(entry.source).c_str(),
        LibraryField(entry.meter).c_str(), LibraryField(entry.meterKey).c_str(),
        LibraryField(entry.label).c_str(), LibraryField(entry.company).c_str(),
        LibraryField(entry.user).c_str(), LibraryField(entry.note).c_str(), entry.recordCount,
        entry.EndText().toStdString().c_str());
    const bool power = entry.kind == QLatin1String("power");
    if (power) {
        std::printf("new\t%s\n", NewReadingsText(entry).c_str());
    }
    if (entry.deleted.isValid()) {
        std::printf("deleted\t%s\n", LibraryWhenText(entry.deleted).c_str());
    }
    // The readings as their rows showed them; after them, for a power entry whether the reading
    // is new, and the reading's label where it has one.
    std::fputs("\n", stdout);
    for (const EntryReading& reading : entry.readings) {
        std::string line = reading.texts.toStdString();
        // Only power entries have this column, so a reading's label comes one column earlier for
        // the other kinds.
        if (power) {
            line += reading.isNew ? "\tnew" : "\tseen";
        }
        if (!reading.label.isEmpty()) {
            line += "\t" + LibraryField(reading.label);
        }
        std::printf("%s\n", line.c_str());
    }
    const std::vector<LabelEdit> history = chosen->store->LabelHistory(id);
    if (!history.empty()) {
        std::fputs("\n", stdout);
    }
    for (const LabelEdit& edit : history) {
        // Readings are numbered from 0 in the store and from 1 on the console: an edit with
        // reading 0 prints as "reading 1". ENTRY_LABEL is the special value for the label of the
        // entry itself.
        const std::string what = edit.reading == LibraryStore::ENTRY_LABEL
                                     ? std::string("entry")
                                     : "reading " + std::to_string(edit.reading + 1);
        std::printf("edit\t%s\t%s\t%s\t%s\t%s\n", LibraryWhenText(edit.when).c_str(),
                    LibraryField(edit.login).c_str(), what.c_str(),
                    LibraryField(edit.oldText).c_str(), LibraryField(edit.newText).c_str());
    }
    return 0;
}

// Serves both delete and restore. Any sub other than "delete" restores, so the caller must let no
// other word through.
int TrashCommand(const std::string& sub, const CommandOptions& options) {
    qint64 id = 0;
    if (options.operands.size() != 1 || !ReadLibraryId(options.operands.front(), &id)) {
        return CliUsageError(
            ConsoleText(QCoreApplication::translate("CliLibrary", "%1 needs the ID of one entry"),
                        {"library " + sub}));
    }
    const std::unique_ptr<LibraryStore> store = OpenChosenLibrary();
    if (!store) {
        return LIBRARY_FAILED;
    }
    const bool done = sub == "delete" ? store->MoveToTrash(id) : store->Restore(id);
    if (!done) {
        PrintLibraryFailure(store->Error());
        return LIBRARY_FAILED;
    }
    const std::string entry = std::to_string(id);
    const std::string line =
        sub == "delete"
            ? ConsoleText(QCoreApplication::translate("CliLibrary",
                                                      "entry %1 moved to the Trash (kept %2 days)"),
                          {entry, std::to_string(LibraryStore::TRASH_DAYS)})
            : ConsoleText(QCoreApplication::translate("CliLibrary", "entry %1 restored"), {entry});
    std::printf("%s\n", line.c_str());
    return 0;
}

int CheckCommand(const CommandOptions& options) {
    if (!options.operands.empty()) {
        return CliTakesNoArgument("library check", options.operands.front());
    }
    const std::unique_ptr<LibraryStore> store = OpenChosenLibrary();
    if (!store) {
        return LIBRARY_FAILED;
    }
    QString report;
    if (!store->Check(&report)) {
        PrintLibraryFailure(store->Error());
        return LIBRARY_FAILED;
    }
    std::printf("%s\n", report.toStdString().c_str());
    return 0;
}

}  // namespace

// On nullptr the reason has already been printed, so callers only return their failure status.
std::unique_ptr<LibraryStore> OpenChosenLibrary() {
    auto store = std::make_unique<LibraryStore>(ChosenUrl());
    if (!store->Open()) {
        PrintLibraryFailure(store->Error());
        return nullptr;
    }
    // A store that opened read-only is still handed out, with its notice printed, so that commands
    // which only read can go on.
    if (store->IsReadOnly()) {
        PrintLibraryFailure(store->Notice());
    }
    return store;
}

void PrintLibraryFailure(const QString& why) {
    //: A failure of the results library: %1 says what failed
    PrintCliLine(
        ConsoleText(QCoreApplication::translate("CliLibrary", "library: %1"), {why.toStdString()}));
}

std::optional<LibraryEntry> GetEntryOrTell(LibraryStore& store, qint64 id) {
    std::optional<LibraryEntry> entry = store.Get(id);
    if (!entry) {
        // Get gives nothing both for an unknown ID and for a failed read. An empty error text
        // means the former.
        PrintLibraryFailure(store.Error().isEmpty()
                                ? QCoreApplication::translate("CliLibrary", "no entry %1").arg(id)
                                : store.Error());
    }
    return entry;
}

std::optional<ChosenEntry> OpenChosenEntry(qint64 id) {
    std::unique_ptr<LibraryStore> store = OpenChosenLibrary();
    if (!store) {
        return std::nullopt;
    }
    std::optional<LibraryEntry> entry = GetEntryOrTell(*store, id);
    if (!entry) {
        return std::nullopt;
    }
    // The store moves into the result along with the entry, so a caller can go on asking it about
    // that entry.
    return ChosenEntry{std::move(store), std::move(*entry)};
}

// Makes a text fit for one column of one line. The backslash is doubled so the escaping can be
// undone: a real tab becomes \t, while a typed backslash and t become \\t. Going byte by byte is
// sound because toStdString gives UTF-8, where no byte of a multi-byte character equals one of
// these.
std::string LibraryField(const QString& text) {
    std::string field;
    for (const char c : text.toStdString()) {
        switch (c) {
            case '\\':
                field += "\\\\";
                break;
            case '\t':
                field += "\\t";
                break;
            case '\n':
                field += "\\n";
                break;
            case '\r':
                field += "\\r";
                break;
            // The results are printed through %s, which would end the text at a raw zero byte.
            case '\0':
                field += "\\0";
                break;
            default:
                field += c;
        }
    }
    return field;
}

std::string LibraryWhenText(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    // Qt writes no offset for a plain local time in ISO format, hence the change to a fixed
    // offset. 09:00 UTC on a machine one hour ahead prints as 10:00:00+01:00.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

bool ReadLibraryId(const std::string& text, qint64* id) {
    bool ok = false;
    *id = QString::fromStdString(text).toLongLong(&ok);
    // "12x" fails the conversion, while "0" and "-3" convert but are refused as IDs. *id is
    // written in each case and counts only when this is true.
    return ok && *id > 0;
}

// For example "3 of 12" for 3 new among 12 read. Other kinds give an empty text, which keeps the
// column in place in the list.
std::string NewReadingsText(const LibraryEntry& entry) {
    if (entry.kind != QLatin1String("power")) {
        return {};
    }
    return std::to_string(entry.newCount) + " of " + std::to_string(entry.readCount);
}

// The one choice the whole process shares. It is handed out by reference, so setting it through
// one call is seen by ChosenUrl and StoreUploadEntry.
LibraryChoice& CliLibrary() {
    static LibraryChoice choice;
    return choice;
}

bool& CliMeterIsDemo() {
    static bool demo = false;
    return demo;
}

EntryEnd UploadEntryEnd(bool complete, int stoppedBy) {
    // A stop wins over completeness: a signal that came just as the last record went through still
    // marks the entry as stopped. stoppedBy follows RunStoppable's result, 0 for no signal.
    if (stoppedBy != 0) {
        return EntryEnd::Stopped;
    }
    return complete ? EntryEnd::Complete : EntryEnd::Interrupted;
}

// Takes the entry by value because it fills in the time, the meter key and the header's texts
// itself. It returns nothing, so a failure to store is printed but cannot change the upload's
// outcome through a result.
void StoreUploadEntry(LibraryEntry entry, const std::string& portPath, CliVerbosity verbosity,
                      const ReportHeader* header) {
    if (!CliLibrary().enabled) {
        return;
    }
    // Kept in UTC; LibraryWhenText turns it into local time only for display.
    entry.when = QDateTime::currentDateTimeUtc();
    const QString port = QString::fromStdString(portPath);
    // The demo meter has a fixed key, so no USB serial number is looked up for it.
    entry.meterKey = CliMeterIsDemo()
                         ? DEMO_METER_KEY
                         : MeterKey(QString::fromStdString(UsbSerialNumberOfPort(portPath)), port);
    // Without a header, the company, user and note stay as the caller set them.
    if (header) {
        entry.company = QString::fromStdString(header->companyName);
        entry.user = QString::fromStdString(header->userName);
        entry.note = QString::fromStdString(header->note);
    }
    LibraryStore store(ChosenUrl());
    // A failed Open and a failed Add both end as nullopt, and the store's error text tells which
    // it was.
    const std::optional<qint64> id = store.Open() ? store.Add(entry) : std::nullopt;
    if (!id) {
        PrintCliLine(ConsoleText(QCoreApplication::translate(
                                     "CliLibrary", "the entry was not stored in the library: %1"),
                                 {store.Error().toStdString()}));
        return;
    }
    PrintCliNote(verbosity, ConsoleText(QCoreApplication::translate(
                                            "CliLibrary", "kept in the library as entry %1"),
                                        {std::to_string(*id)}));
}

int RunLibraryCommand(const std::vector<std::string>& args) {
    // args[0] is the word before the subcommand, so two elements are the least that can name one.
    if (args.size() < 2) {
        return CliUsageError(ConsoleText(QCoreApplication::translate(
            "CliLibrary",
            "library needs a command: list, show, label, name-meter, compare, export, delete, "
            "restore or check")));
    }
    const std::string sub = args[1];
    // delete, restore and check leave this empty, as they have no options of their own.
    std::vector<OptionRule> rules;
    if (sub == "list") {
        rules = {SINCE_OPTION, UNTIL_OPTION, SEARCH_OPTION, KIND_OPTION, JSON_OPTION, TRASH_OPTION};
    } else if (sub == "show") {
        rules = {{CLI_CSV_OPTION, 0, true}};
    } else if (IsLibraryEditCommand(sub)) {
        rules = LibraryEditRules(sub);
    } else if (sub != "delete" && sub != "restore" && sub != "check") {
        return CliUsageError(ConsoleText(
            QCoreApplication::translate("CliLibrary", "unknown library command '%1'"), {sub}));
    }
    OptionReading reading;
    reading.where = "library " + sub;
    // The subcommand itself is passed as the first element, in the place a command's name has on
    // the line.
    const CommandOptions options =
        ParseOptions(std::vector<std::string>(args.begin() + 1, args.end()), rules, reading);
    if (!options.error.empty()) {
        return CliUsageError(options.error);
    }
    if (sub == "list") {
        if (!options.operands.empty()) {
            return CliTakesNoArgument("library list", options.operands.front());
        }
        return ListCommand(options);
    }
    if (sub == "show") {
        return ShowCommand(options);
    }
    if (sub == "check") {
        return CheckCommand(options);
    }
    if (IsLibraryEditCommand(sub)) {
        return RunLibraryEditCommand(sub, options);
    }
    // Only delete and restore get this far: the chain above has refused unknown words, and the
    // other commands have returned.
    return TrashCommand(sub, options);
}
