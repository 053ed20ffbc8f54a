// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_library.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli/cli_options.h"
#include "files/safe_save.h"
#include "library/library_store.h"

namespace {

constexpr int FAILED = 1;
constexpr int PAGE_ROWS = 500;

const OptionRule SINCE_OPTION = {"--since", 0, true};
const OptionRule UNTIL_OPTION = {"--until", 0, true};
const OptionRule SEARCH_OPTION = {"--search", 0, true};
const OptionRule KIND_OPTION = {"--kind", 0, true};
const OptionRule JSON_OPTION = {"--json", 0, false};
const OptionRule TRASH_OPTION = {"--trash", 0, false};

LibraryUrl ChosenUrl() {
    return ParseLibraryUrl(CliLibrary().url);
}

// The chosen store opened, or nullptr with the reason told.
std::unique_ptr<LibraryStore> OpenChosen() {
    auto store = std::make_unique<LibraryStore>(ChosenUrl());
    if (!store->Open()) {
        PrintCliLine("library: " + store->Error().toStdString());
        return nullptr;
    }
    if (store->IsReadOnly()) {
        PrintCliLine("library: " + store->Notice().toStdString());
    }
    return store;
}

// A text in one field of a tab-separated line: tab, line breaks, NUL and backslash escaped.
std::string Field(const QString& text) {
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
            case '\0':
                field += "\\0";
                break;
            default:
                field += c;
        }
    }
    return field;
}

std::string WhenText(const QDateTime& when) {
    // With its offset, so that it reads the same anywhere.
    const QDateTime local = when.toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

// "2026-12-01" (local midnight; for --until the day is included) or an ISO 8601 date and time.
bool ReadDate(const std::string& text, bool endOfDay, QDateTime* when) {
    const QString value = QString::fromStdString(text);
    const QDate date = QDate::fromString(value, Qt::ISODate);
    if (date.isValid()) {
        *when = QDateTime(endOfDay ? date.addDays(1) : date, QTime(0, 0));
        return true;
    }
    *when = QDateTime::fromString(value, Qt::ISODate);
    return when->isValid();
}

bool ReadId(const std::string& text, qint64* id) {
    bool ok = false;
    *id = QString::fromStdString(text).toLongLong(&ok);
    return ok && *id > 0;
}

QJsonObject EntryJson(const LibraryEntry& entry) {
    QJsonObject object{{"id", entry.id},
                       {"when", QString::fromStdString(WhenText(entry.when))},
                       {"kind", entry.kind},
                       {"source", entry.source},
                       {"records", entry.recordCount},
                       {"read", entry.readCount},
                       {"end", entry.EndText()},
                       {"company", entry.company},
                       {"user", entry.user},
                       {"note", entry.note}};
    if (entry.deleted.isValid()) {
        object.insert("deleted", QString::fromStdString(WhenText(entry.deleted)));
    }
    return object;
}

int ListCommand(const CommandOptions& options) {
    LibraryFilter filter;
    if ((options.Has(SINCE_OPTION.name) &&
         !ReadDate(options.Value(SINCE_OPTION.name), false, &filter.since)) ||
        (options.Has(UNTIL_OPTION.name) &&
         !ReadDate(options.Value(UNTIL_OPTION.name), true, &filter.until))) {
        return CliUsageError("library list: a date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
    }
    filter.search = QString::fromStdString(options.Value(SEARCH_OPTION.name));
    filter.kind = QString::fromStdString(options.Value(KIND_OPTION.name));
    if (!filter.kind.isEmpty() && filter.kind != "power" && filter.kind != "thresholds") {
        return CliUsageError("library list: --kind is power or thresholds");
    }
    filter.trash = options.Has(TRASH_OPTION.name);
    const std::unique_ptr<LibraryStore> store = OpenChosen();
    if (!store) {
        return FAILED;
    }
    const bool json = options.Has(JSON_OPTION.name);
    std::fputs(json ? "[" : "id\twhen\tkind\tsource\trecords\tend\tcompany\tuser\tnote\n", stdout);
    bool first = true;
    qint64 below = 0;
    for (;;) {
        const std::vector<LibraryEntry> page = store->List(filter, PAGE_ROWS, below);
        if (!store->Error().isEmpty()) {
            PrintCliLine("library: " + store->Error().toStdString());
            return FAILED;
        }
        for (const LibraryEntry& entry : page) {
            if (json) {
                std::printf(
                    "%s\n%s", first ? "" : ",",
                    QJsonDocument(EntryJson(entry)).toJson(QJsonDocument::Compact).constData());
            } else {
                std::printf("%lld\t%s\t%s\t%s\t%d\t%s\t%s\t%s\t%s\n",
                            static_cast<long long>(entry.id), WhenText(entry.when).c_str(),
                            Field(entry.kind).c_str(), Field(entry.source).c_str(),
                            entry.recordCount, entry.EndText().toStdString().c_str(),
                            Field(entry.company).c_str(), Field(entry.user).c_str(),
                            Field(entry.note).c_str());
            }
            first = false;
        }
        if (static_cast<int>(page.size()) < PAGE_ROWS) {
            break;
        }
        below = page.back().id;
    }
    if (json) {
        std::fputs(first ? "]\n" : "\n]\n", stdout);
    }
    return 0;
}

int ShowCommand(const CommandOptions& options) {
    qint64 id = 0;
    if (options.operands.size() != 1 || !ReadId(options.operands.front(), &id)) {
        return CliUsageError("library show needs the ID of one entry");
    }
    const std::string csvPath = options.Value(CLI_CSV_OPTION);
    if (options.Has(CLI_CSV_OPTION) && csvPath.empty()) {
        return CliUsageError("library show: --csv needs a file name, or - for standard output");
    }
    const std::unique_ptr<LibraryStore> store = OpenChosen();
    if (!store) {
        return FAILED;
    }
    const std::optional<LibraryEntry> entry = store->Get(id);
    if (!entry) {
        PrintCliLine("library: " + (store->Error().isEmpty() ? "no entry " + std::to_string(id)
                                                             : store->Error().toStdString()));
        return FAILED;
    }
    const std::string table = entry->table.toStdString();
    if (csvPath == CLI_STDOUT_NAME) {
        std::fwrite(table.data(), 1, table.size(), stdout);
        return 0;
    }
    if (!csvPath.empty()) {
        const SaveResult saved = SaveWhole(csvPath, table).result;
        if (saved != SaveResult::Ok) {
            PrintCliLine(SaveFailureMessage(saved));
            return FAILED;
        }
        return 0;
    }
    std::printf(
        "id\t%lld\nwhen\t%s\nkind\t%s\nsource\t%s\ncompany\t%s\nuser\t%s\nnote\t%s\n"
        "records\t%d\nend\t%s\n",
        static_cast<long long>(entry->id), WhenText(entry->when).c_str(),
        Field(entry->kind).c_str(), Field(entry->source).c_str(), Field(entry->company).c_str(),
        Field(entry->user).c_str(), Field(entry->note).c_str(), entry->recordCount,
        entry->EndText().toStdString().c_str());
    if (entry->deleted.isValid()) {
        std::printf("deleted\t%s\n", WhenText(entry->deleted).c_str());
    }
    std::fputs("\n", stdout);
    for (const EntryReading& reading : entry->readings) {
        std::printf("%s\n", reading.texts.toStdString().c_str());
    }
    return 0;
}

int TrashCommand(const std::string& sub, const CommandOptions& options) {
    qint64 id = 0;
    if (options.operands.size() != 1 || !ReadId(options.operands.front(), &id)) {
        return CliUsageError("library " + sub + " needs the ID of one entry");
    }
    const std::unique_ptr<LibraryStore> store = OpenChosen();
    if (!store) {
        return FAILED;
    }
    const bool done = sub == "delete" ? store->MoveToTrash(id) : store->Restore(id);
    if (!done) {
        PrintCliLine("library: " + store->Error().toStdString());
        return FAILED;
    }
    std::printf(sub == "delete" ? "entry %lld moved to the Trash (kept %d days)\n"
                                : "entry %lld restored\n",
                static_cast<long long>(id), LibraryStore::TRASH_DAYS);
    return 0;
}

int CheckCommand(const CommandOptions& options) {
    if (!options.operands.empty()) {
        return CliUsageError("library check takes no argument: " + options.operands.front());
    }
    const std::unique_ptr<LibraryStore> store = OpenChosen();
    if (!store) {
        return FAILED;
    }
    QString report;
    if (!store->Check(&report)) {
        PrintCliLine("library: " + store->Error().toStdString());
        return FAILED;
    }
    std::printf("%s\n", report.toStdString().c_str());
    return 0;
}

}  // namespace

LibraryChoice& CliLibrary() {
    static LibraryChoice choice;
    return choice;
}

EntryEnd UploadEntryEnd(bool complete, int stoppedBy) {
    if (stoppedBy != 0) {
        return EntryEnd::Stopped;
    }
    return complete ? EntryEnd::Complete : EntryEnd::Interrupted;
}

void StoreUploadEntry(LibraryEntry entry) {
    if (!CliLibrary().enabled) {
        return;
    }
    entry.when = QDateTime::currentDateTimeUtc();
    LibraryStore store(ChosenUrl());
    if (!store.Open() || !store.Add(entry)) {
        PrintCliLine("the entry was not stored in the library: " + store.Error().toStdString());
    }
}

int RunLibraryCommand(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        return CliUsageError("library needs a command: list, show, delete, restore or check");
    }
    const std::string sub = args[1];
    std::vector<OptionRule> rules;
    if (sub == "list") {
        rules = {SINCE_OPTION, UNTIL_OPTION, SEARCH_OPTION, KIND_OPTION, JSON_OPTION, TRASH_OPTION};
    } else if (sub == "show") {
        rules = {{CLI_CSV_OPTION, 0, true}};
    } else if (sub != "delete" && sub != "restore" && sub != "check") {
        return CliUsageError("unknown library command '" + sub + "'");
    }
    OptionReading reading;
    reading.where = "library " + sub;
    const CommandOptions options =
        ParseOptions(std::vector<std::string>(args.begin() + 1, args.end()), rules, reading);
    if (!options.error.empty()) {
        return CliUsageError(options.error);
    }
    if (sub == "list") {
        if (!options.operands.empty()) {
            return CliUsageError("library list takes no argument: " + options.operands.front());
        }
        return ListCommand(options);
    }
    if (sub == "show") {
        return ShowCommand(options);
    }
    if (sub == "check") {
        return CheckCommand(options);
    }
    return TrashCommand(sub, options);
}
