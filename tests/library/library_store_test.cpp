// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results library on real stores: SQLite files and a PostgreSQL server.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <filesystem>

#include "library/library_sql.h"
#include "library/library_store.h"
#include "tests/library/fresh_store.h"
#include "tests/support/qt_test_environment.h"
#include "tests/support/test_files.h"

namespace {

// Checks the library store by writing entries through LibraryStore and comparing what Get, List,
// Count and LabelHistory give back, once on SQLite and once on PostgreSQL. Helpers build the
// entries from fixed values, so an expected entry can be built again instead of kept. Raw SQL run
// on the FreshStore makes states that the tests do not reach through LibraryStore, such as an
// older schema, a newer version or a long-past deletion. Several stores live in a block of their
// own so that they are destroyed before raw SQL runs or a file is read. This global registers the
// Qt environment before the tests run, and GoogleTest owns and deletes it.
const ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QCoreApplication>);

// A power entry whose every field is set, its raw records holding every byte value.
LibraryEntry SampleEntry(int records, const QString& note = QStringLiteral("a note")) {
    // The result depends on the arguments alone, so a test can call this again with the same ones
    // to get the expected entry. Fields that the store fills in, such as the id, are left as they
    // are.
    LibraryEntry entry;
    // A fixed time with 123 milliseconds, so that a store keeping whole seconds would fail the
    // comparison.
    entry.when = QDateTime::fromMSecsSinceEpoch(1'797'000'000'123LL, Qt::UTC);
    entry.kind = QStringLiteral("power");
    entry.source = QStringLiteral("/dev/ttyUSB0");
    entry.company = QStringLiteral("Fibre & Co");
    entry.user = QStringLiteral("Ana");
    entry.note = note;
    // Two more records than were read, to agree with the interrupted end below: 900 readings give
    // "interrupted at 900 of 902".
    entry.recordCount = records + 2;
    entry.readCount = records;
    entry.end = EntryEnd::Interrupted;
    for (int n = 0; n < records; ++n) {
        QByteArray raw(30, '\0');
        for (int i = 0; i < raw.size(); ++i) {
            // The bytes count on from one record to the next and wrap at 256. Record 8 starts at
            // 240, reaches 255 at i = 15 and goes on from 0, so it takes at least nine records to
            // hold all 256 values; smaller entries hold a part of them.
            raw[i] = static_cast<char>((n * 30 + i) % 256);
        }
        EntryReading reading;
        reading.number = n;
        reading.raw = raw;
        // Numbers count from 0 but the shown texts from 1, and arg() fills both places at once:
        // reading 0 gives "1", "-", "-18.1dBm" and "CW", separated by tabs.
        reading.texts = QStringLiteral("%1\t-\t-18.%1dBm\tCW").arg(n + 1);
        entry.readings.push_back(reading);
        entry.table += QStringLiteral("%1,-,-18.%1dBm,CW\r\n").arg(n + 1).toUtf8();
    }
    return entry;
}

// Compares what the caller wrote. The id, labels, meter name and new marks are left out, since the
// store sets those and the tests that need them check them on their own.
void ExpectSameEntry(const LibraryEntry& read, const LibraryEntry& written) {
    EXPECT_EQ(read.when, written.when);
    EXPECT_EQ(read.kind, written.kind);
    EXPECT_EQ(read.source, written.source);
    EXPECT_EQ(read.company, written.company);
    EXPECT_EQ(read.user, written.user);
    EXPECT_EQ(read.note, written.note);
    EXPECT_EQ(read.recordCount, written.recordCount);
    EXPECT_EQ(read.readCount, written.readCount);
    EXPECT_EQ(read.end, written.end);
    EXPECT_EQ(read.table, written.table);
    // The loop below indexes both lists by one counter, so unequal sizes have to stop here. ASSERT
    // leaves this helper alone; the calling test goes on, already marked as failed.
    ASSERT_EQ(read.readings.size(), written.readings.size());
    for (size_t i = 0; i < read.readings.size(); ++i) {
        EXPECT_EQ(read.readings[i].number, written.readings[i].number);
        EXPECT_EQ(read.readings[i].raw, written.readings[i].raw);
        EXPECT_EQ(read.readings[i].texts, written.readings[i].texts);
    }
}

// The parameter names the kind of store. GoogleTest makes a new fixture for each test, so no test
// sees another's entries.
class LibraryStoreTest : public testing::TestWithParam<const char*> {
  protected:
    // A fatal failure here keeps the test body from running, so a store that could not be made is
    // reported with its reason instead of as a string of failed expectations.
    void SetUp() override { ASSERT_TRUE(m_store.Ok()) << m_store.Why(); }
    LibraryUrl Url() const { return ParseLibraryUrl(m_store.Url()); }

    // GetParam() can be used in a member initialiser because GoogleTest sets the parameter before
    // it constructs the fixture.
    FreshStore m_store{GetParam()};
};

// Gives the tests the store's name as a suffix in place of an index. GoogleTest accepts only
// letters, digits and underscores here, and the names must differ.
std::string StoreName(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}

// One long run over a single library: the counts expected further down rest on the entries added
// before them, so an entry added or removed early on changes the later numbers.
TEST_P(LibraryStoreTest, EntriesReadBackByteForByteAndInPages) {
    LibraryStore store(Url());
    ASSERT_TRUE(store.Open()) << store.Error().toStdString();
    EXPECT_FALSE(store.IsReadOnly());
    EXPECT_EQ(store.Version(), LibraryStore::SCHEMA_VERSION);
    const LibraryEntry written = SampleEntry(900);
    const std::optional<qint64> id = store.Add(written);
    ASSERT_TRUE(id) << store.Error().toStdString();
    const std::optional<LibraryEntry> read = store.Get(*id);
    ASSERT_TRUE(read);
    ExpectSameEntry(*read, written);
    EXPECT_EQ(read->EndText(), QStringLiteral("interrupted at 900 of 902"));

    // More entries, of both kinds and days; read again in pages of 7, newest first.
    std::vector<qint64> ids = {*id};
    for (int i = 0; i < 24; ++i) {
        LibraryEntry entry = SampleEntry(2, QStringLiteral("site %1").arg(i));
        entry.kind = i % 3 == 0 ? QStringLiteral("thresholds") : QStringLiteral("power");
        // Each entry is a day later than the one before, so order by time and order by id agree.
        // That lets the paging below compare plain ids.
        entry.when = written.when.addDays(i + 1);
        const std::optional<qint64> added = store.Add(entry);
        ASSERT_TRUE(added) << store.Error().toStdString();
        ids.push_back(*added);
    }
    std::vector<qint64> listed;
    // Zero asks for the first page; after that it is the last id of the page before, and the next
    // page holds what lies below it.
    qint64 below = 0;
    for (;;) {
        const std::vector<LibraryEntry> page = store.List({}, 7, below);
        // List returns a plain vector, so a failure has to be looked for in Error(); an empty or
        // short page would otherwise pass for the end of the list.
        ASSERT_TRUE(store.Error().isEmpty()) << store.Error().toStdString();
        for (const LibraryEntry& entry : page) {
            listed.push_back(entry.id);
        }
        // A short page is the last. The 25 entries come as 7, 7, 7 and 4; a total divisible by 7
        // would take one more, empty page to end the loop.
        if (page.size() < 7) {
            break;
        }
        below = page.back().id;
    }
    EXPECT_EQ(listed, std::vector<qint64>(ids.rbegin(), ids.rend()));

    struct Case {
        const char* name;
        LibraryFilter filter;
        size_t matches;
    };
    // "SITE 1" finds site 1 and site 10 to 19, 11 in all. Thresholds are i = 0, 3 up to 21, which
    // is 8. The dates run from day 3 to day 6 with the end left out, so days 3, 4 and 5 match. The
    // company is the same on all 25 entries, the first one included.
    const Case cases[] = {
        {"search, any case", {{}, {}, QStringLiteral("SITE 1"), {}, false}, 11},
        {"kind", {{}, {}, {}, QStringLiteral("thresholds"), false}, 8},
        {"dates", {written.when.addDays(3), written.when.addDays(6), {}, {}, false}, 3},
        {"header text", {{}, {}, QStringLiteral("fibre & co"), {}, false}, 25},
        {"nothing", {{}, {}, QStringLiteral("no such site"), {}, false}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.List(c.filter, 1000).size(), c.matches) << c.name;
        // Count has to follow the same filter as List. The limit of 1000 above is far more than
        // the 25 entries, so it cuts nothing from the comparison.
        EXPECT_EQ(store.Count(c.filter), std::optional<qint64>(c.matches)) << c.name;
    }

    // The Trash: out of the list, back in it; what was deleted 30 days ago goes for good.
    ASSERT_TRUE(store.MoveToTrash(ids[3])) << store.Error().toStdString();
    // An entry already in the Trash cannot be moved there again: the second call reports failure.
    EXPECT_FALSE(store.MoveToTrash(ids[3]));
    EXPECT_EQ(store.List({}, 1000).size(), ids.size() - 1);
    LibraryFilter trash;
    trash.trash = true;
    ASSERT_EQ(store.List(trash, 1000).size(), 1u);
    EXPECT_EQ(store.Count(trash), std::optional<qint64>(1));
    EXPECT_EQ(store.Count({}), std::optional<qint64>(ids.size() - 1));
    ASSERT_TRUE(store.Restore(ids[3])) << store.Error().toStdString();
    EXPECT_EQ(store.List({}, 1000).size(), ids.size());
    ASSERT_TRUE(store.MoveToTrash(ids[4]));
    // One day past the limit, so that the entry has expired whatever the time of day. The deletion
    // time is set by raw SQL because MoveToTrash has just stamped the present.
    const qint64 longAgo =
        QDateTime::currentDateTimeUtc().addDays(-LibraryStore::TRASH_DAYS - 1).toMSecsSinceEpoch();
    ASSERT_EQ(m_store.Run({QStringLiteral("UPDATE entries SET deleted_ms = %1 WHERE id = %2")
                               .arg(longAgo)
                               .arg(ids[4])}),
              "");
    // The expired entry has to be gone once another one has been stored; the test calls nothing
    // that empties the Trash by name.
    ASSERT_TRUE(store.Add(SampleEntry(1)));
    EXPECT_FALSE(store.Get(ids[4]));
    // An entry that is not there is no error: Get returns nothing and leaves Error() empty, which
    // is how a caller tells it from a failed read.
    EXPECT_TRUE(store.Error().isEmpty());
    QString report;
    EXPECT_TRUE(store.Check(&report)) << store.Error().toStdString();
    EXPECT_NE(report.indexOf(QStringLiteral("ok")), -1);
}

// The texts that must store and read back exactly, wherever a user may type.
struct AnyText {
    const char* name;
    QString text;
};
// Each text breaks a different shortcut: quotes break SQL put together by hand, the NUL cuts a C
// string after "before", and the emoji need surrogate pairs and a joiner. The long text ends in
// "end" so that a lost tail shows. The last is a null QString, which Qt compares equal to an empty
// one, so these tests do not tell the two apart.
std::vector<AnyText> AnyTexts() {
    return {
        {"quotes", QStringLiteral("it's \"quoted\"; DROP TABLE entries; --")},
        {"nul", QStringLiteral("before") + QChar(0) + QStringLiteral("after")},
        {"one megabyte", QString(1 << 20, QLatin1Char('x')) + QStringLiteral("end")},
        {"right to left", QStringLiteral("مختبر الألياف — אתר")},
        {"emoji", QStringLiteral("site 🚀👩‍🔧 done")},
        {"pattern marks", QStringLiteral("100% _ \\ ?  :name $1")},
        {"empty", QString()},
    };
}

TEST_P(LibraryStoreTest, AnyTextStoresAndReadsBackExactly) {
    LibraryStore store(Url());
    ASSERT_TRUE(store.Open()) << store.Error().toStdString();
    for (const AnyText& t : AnyTexts()) {
        // The same text goes into the note, the company and the user, so each of the three fields
        // has to carry it unharmed.
        LibraryEntry entry = SampleEntry(1, t.text);
        entry.company = t.text;
        entry.user = t.text;
        const std::optional<qint64> id = store.Add(entry);
        ASSERT_TRUE(id) << t.name << ": " << store.Error().toStdString();
        const std::optional<LibraryEntry> read = store.Get(*id);
        ASSERT_TRUE(read) << t.name;
        EXPECT_EQ(read->note, t.text) << t.name;
        EXPECT_EQ(read->company, t.text) << t.name;
        EXPECT_EQ(read->user, t.text) << t.name;
    }
    // An entry from no port and no file: stored, and read back without a source.
    LibraryEntry sourceless = SampleEntry(1);
    sourceless.source = QString();
    const std::optional<qint64> id = store.Add(sourceless);
    ASSERT_TRUE(id) << store.Error().toStdString();
    const std::optional<LibraryEntry> read = store.Get(*id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->source, QString());
    // A search's wildcard characters are themselves.
    LibraryFilter percent;
    // Only the "pattern marks" text holds these characters literally. Taken as wildcards, "0%"
    // below would match any searched text with a 0 in it.
    percent.search = QStringLiteral("100% _");
    EXPECT_EQ(store.List(percent, 100).size(), 1u);
    percent.search = QStringLiteral("0%");
    EXPECT_EQ(store.List(percent, 100).size(), 1u);
}

TEST_P(LibraryStoreTest, LabelsAreEditedAndEveryEditIsKept) {
    LibraryStore store(Url());
    ASSERT_TRUE(store.Open()) << store.Error().toStdString();
    const std::optional<qint64> id = store.Add(SampleEntry(3));
    ASSERT_TRUE(id) << store.Error().toStdString();
    // A second entry that gets no label at first. It shows that edits and searches stay with the
    // entry they belong to, and later serves the two connections.
    const std::optional<qint64> other = store.Add(SampleEntry(3));
    ASSERT_TRUE(other);

    // Any text, on the entry and on a reading, read back exactly; each edit in the history with
    // the text before it, the text after it and who made it.
    qputenv("LOGNAME", "ana");
    // What the labels held before the current round. They start out null, which equals the empty
    // label of a new entry.
    QString entryBefore, readingBefore;
    size_t edits = 0;
    for (const AnyText& t : AnyTexts()) {
        ASSERT_TRUE(store.SetEntryLabel(*id, t.text))
            << t.name << ": " << store.Error().toStdString();
        ASSERT_TRUE(store.SetReadingLabel(*id, 1, t.text + QStringLiteral(" r")))
            << t.name << ": " << store.Error().toStdString();
        const std::optional<LibraryEntry> read = store.Get(*id);
        ASSERT_TRUE(read) << t.name;
        EXPECT_EQ(read->label, t.text) << t.name;
        EXPECT_EQ(read->readings[1].label, t.text + QStringLiteral(" r")) << t.name;
        EXPECT_EQ(read->readings[0].label, QString()) << t.name;
        const std::vector<LabelEdit> history = store.LabelHistory(*id);
        // Setting a label to the text it already has is no edit and adds nothing to the history,
        // as would happen if the empty text came first. In the present order each text differs
        // from the one before, so a round adds two edits and seven rounds make 14.
        edits += entryBefore == t.text ? 1 : 2;
        ASSERT_EQ(history.size(), edits) << t.name;
        // The history runs from oldest to newest. The reading was labelled after the entry, so its
        // edit is the last and the entry's is the one before it.
        const LabelEdit& last = history.back();
        EXPECT_EQ(last.reading, 1) << t.name;
        EXPECT_EQ(last.oldText, readingBefore) << t.name;
        EXPECT_EQ(last.newText, t.text + QStringLiteral(" r")) << t.name;
        EXPECT_EQ(last.login, QStringLiteral("ana")) << t.name;
        EXPECT_LE(qAbs(last.when.secsTo(QDateTime::currentDateTimeUtc())), 60) << t.name;
        if (entryBefore != t.text) {
            const LabelEdit& entryEdit = history[history.size() - 2];
            // An edit of the entry's own label carries this constant where a reading's edit
            // carries the reading's number, counted from 0.
            EXPECT_EQ(entryEdit.reading, LibraryStore::ENTRY_LABEL) << t.name;
            EXPECT_EQ(entryEdit.oldText, entryBefore) << t.name;
            EXPECT_EQ(entryEdit.newText, t.text) << t.name;
        }
        entryBefore = t.text;
        readingBefore = t.text + QStringLiteral(" r");
    }
    // The labels are searched, the entry's and the readings' alike; the other entry has none.
    ASSERT_TRUE(store.SetEntryLabel(*id, QStringLiteral("Job 4711, Main Street")));
    ASSERT_TRUE(store.SetReadingLabel(*id, 2, QStringLiteral("ONT HWTC-1234ABCD")));
    // Both searches are in lower case while the labels are not, and the second is a part of a
    // reading's label. The entry is found either way and comes with its own label.
    for (const char* search : {"main street", "hwtc-1234"}) {
        LibraryFilter filter;
        filter.search = QString::fromLatin1(search);
        const std::vector<LibraryEntry> found = store.List(filter, 10);
        ASSERT_EQ(found.size(), 1u) << search;
        EXPECT_EQ(found[0].id, *id) << search;
        EXPECT_EQ(found[0].label, QStringLiteral("Job 4711, Main Street")) << search;
    }
    EXPECT_TRUE(store.LabelHistory(*other).empty());

    // Two users on two connections: the later edit wins, and both are in the history.
    LibraryStore second(Url());
    ASSERT_TRUE(second.Open()) << second.Error().toStdString();
    ASSERT_TRUE(store.SetReadingLabel(*other, 0, QStringLiteral("port 3")));
    // The second store was opened while LOGNAME was still "ana", yet its edit has to be logged as
    // "ben": the name is taken at the time of the edit, not when the store opens.
    qputenv("LOGNAME", "ben");
    ASSERT_TRUE(second.SetReadingLabel(*other, 0, QStringLiteral("port 4")));
    qunsetenv("LOGNAME");
    EXPECT_EQ(store.Get(*other)->readings[0].label, QStringLiteral("port 4"));
    const std::vector<LabelEdit> both = store.LabelHistory(*other);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].login, QStringLiteral("ana"));
    EXPECT_EQ(both[1].login, QStringLiteral("ben"));
    // The old text is the one the other connection wrote, so it has to come from the library
    // itself and not from anything the second store remembers.
    EXPECT_EQ(both[1].oldText, QStringLiteral("port 3"));

    // What is not there is refused and changes nothing.
    EXPECT_FALSE(store.SetEntryLabel(999, QStringLiteral("x")));
    EXPECT_NE(store.Error().indexOf(QStringLiteral("no entry 999")), -1);
    // Three readings are numbered 0 to 2, so 3 is the first that is missing. The message counts
    // from 1 as users do and calls it reading 4.
    EXPECT_FALSE(store.SetReadingLabel(*id, 3, QStringLiteral("x")));
    EXPECT_NE(store.Error().indexOf(QStringLiteral("no reading 4")), -1)
        << store.Error().toStdString();
    // A label for a missing reading must not bring that reading into being.
    EXPECT_EQ(store.Get(*id)->readings.size(), 3u);
    QString report;
    EXPECT_TRUE(store.Check(&report)) << store.Error().toStdString();
}

// An entry of n readings from the meter behind key; reading i's bytes are seed + i.
LibraryEntry MeterEntry(const QString& key, int readings, int seed,
                        const QString& kind = QStringLiteral("power")) {
    LibraryEntry entry = SampleEntry(readings);
    entry.kind = kind;
    entry.meterKey = key;
    for (EntryReading& reading : entry.readings) {
        // All 30 bytes of a reading get one value: with seed 10, reading 0 is thirty bytes of 10
        // and reading 1 thirty of 11. Two entries made with the same seed therefore agree slot by
        // slot.
        reading.raw.fill(static_cast<char>(seed + reading.number));
    }
    return entry;
}

std::vector<bool> NewMarks(const LibraryEntry& entry) {
    std::vector<bool> marks;
    for (const EntryReading& reading : entry.readings) {
        marks.push_back(reading.isNew);
    }
    return marks;
}

// A reading counts as known when an earlier power entry of the same meter holds the same bytes
// under the same number. The cases below each change one of these conditions.
TEST_P(LibraryStoreTest, ReadingsAnEarlierEntryOfTheMeterHoldsAreNotNew) {
    LibraryStore store(Url());
    ASSERT_TRUE(store.Open()) << store.Error().toStdString();
    EXPECT_EQ(store.MeterName(QStringLiteral("A1B2")), QString());
    ASSERT_TRUE(store.NameMeter(QStringLiteral("A1B2"), QStringLiteral("Van 3 \"north\"")));
    EXPECT_EQ(store.MeterName(QStringLiteral("A1B2")), QStringLiteral("Van 3 \"north\""));
    // An empty key stands for no meter, as with an opened file, so there is nothing to give a name
    // to.
    EXPECT_FALSE(store.NameMeter(QString(), QStringLiteral("nobody")));

    const std::optional<qint64> first = store.Add(MeterEntry(QStringLiteral("A1B2"), 4, 10));
    ASSERT_TRUE(first) << store.Error().toStdString();
    // The same meter later: readings 0 and 1 as before, 2 measured again, 3 to 5 new slots or
    // new bytes; 3 holds what another slot held before, which is no match.
    LibraryEntry again = MeterEntry(QStringLiteral("A1B2"), 6, 10);
    // Only the last of the 30 bytes differs, so a comparison that stops short of the whole record
    // would wrongly call this one known.
    again.readings[2].raw[29] = 'x';
    // Slot 3 held bytes of 13 in the first entry and now gets the bytes of 10 from slot 0. It must
    // count as new, since the number has to match as well as the bytes.
    again.readings[3].raw = first ? store.Get(*first)->readings[0].raw : QByteArray();
    const std::optional<qint64> second = store.Add(again);
    ASSERT_TRUE(second) << store.Error().toStdString();
    // Another meter with the same bytes, a threshold entry of this meter, a file opened: all new.
    const std::optional<qint64> elsewhere = store.Add(MeterEntry(QStringLiteral("Z9"), 4, 10));
    const std::optional<qint64> sets =
        store.Add(MeterEntry(QStringLiteral("A1B2"), 4, 10, QStringLiteral("thresholds")));
    const std::optional<qint64> opened = store.Add(MeterEntry(QString(), 4, 10));
    ASSERT_TRUE(elsewhere && sets && opened) << store.Error().toStdString();

    const struct {
        const char* name;
        qint64 id;
        std::vector<bool> marks;
        QString meter;
    } cases[] = {
        {"first", *first, {true, true, true, true}, QStringLiteral("Van 3 \"north\"")},
        {"again",
         *second,
         {false, false, true, true, true, true},
         QStringLiteral("Van 3 \"north\"")},
        {"another meter", *elsewhere, {true, true, true, true}, QString()},
        {"thresholds", *sets, {true, true, true, true}, QStringLiteral("Van 3 \"north\"")},
        {"opened", *opened, {true, true, true, true}, QString()},
    };
    // The entries are read after all of them have been stored, so this also shows that a later
    // upload of the same records does not change the marks of an earlier entry.
    for (const auto& c : cases) {
        const std::optional<LibraryEntry> entry = store.Get(c.id);
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(NewMarks(*entry), c.marks) << c.name;
        EXPECT_EQ(entry->meter, c.meter) << c.name;
        // The count kept with the entry has to agree with the marks on its readings: four for the
        // first entry and four of six for the second.
        EXPECT_EQ(entry->newCount, std::count(c.marks.begin(), c.marks.end(), true)) << c.name;
    }
    // A third upload of the same records: nothing new. Entries keep the name they were stored
    // under; a renamed meter's new entries carry the new name, and a meter can be unnamed.
    ASSERT_TRUE(store.NameMeter(QStringLiteral("A1B2"), QStringLiteral("Van 4")));
    const std::optional<qint64> third = store.Add(again);
    ASSERT_TRUE(third);
    // Now all six have a match, among them the changed readings 2 and 3, which the second upload
    // brought in.
    EXPECT_EQ(NewMarks(*store.Get(*third)), std::vector<bool>(6, false));
    EXPECT_EQ(store.Get(*third)->meter, QStringLiteral("Van 4"));
    EXPECT_EQ(store.Get(*first)->meter, QStringLiteral("Van 3 \"north\""));
    LibraryFilter filter;
    filter.search = QStringLiteral("van 4");
    EXPECT_EQ(store.List(filter, 10).size(), 1u);
    EXPECT_EQ(store.List(filter, 10).front().newCount, 0);
    ASSERT_TRUE(store.NameMeter(QStringLiteral("A1B2"), QString()));
    EXPECT_EQ(store.MeterName(QStringLiteral("A1B2")), QString());
}

// The first column of the first row of a query on an SQLite file, opened read-only.
std::string SqliteValue(const std::string& path, const char* sql) {
    std::string value;
    {
        // The block ends the life of the handle and the query before removeDatabase below, which
        // Qt requires: a connection removed while still in use leaves its queries invalid and
        // draws a warning.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "peek");
        db.setDatabaseName(QString::fromStdString(path));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QString::fromLatin1(sql)) && query.next()) {
            value = query.value(0).toString().toStdString();
        } else {
            // The failure is returned as the value, so a caller's comparison fails and prints the
            // reason. A query without a row ends up here too.
            value = "error: " + query.lastError().text().toStdString();
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("peek");
    return value;
}

// The library as version 1 wrote it, with one entry.
QStringList VersionOneLibrary() {
    // The last_id of 7 goes with the single entry's id, and the migration test counts on it. These
    // tables have no columns for labels, meters or deletion, so a store can use those only after
    // bringing the library forward.
    return {
        "CREATE TABLE meta (key VARCHAR(64) PRIMARY KEY, value TEXT NOT NULL)",
        "CREATE TABLE entries (id BIGINT PRIMARY KEY, when_ms BIGINT NOT NULL, kind VARCHAR(16) "
        "NOT NULL, source TEXT NOT NULL, company BYTEA NOT NULL, user_name BYTEA NOT NULL, note "
        "BYTEA NOT NULL, record_count INTEGER NOT NULL, read_count INTEGER NOT NULL, end_kind "
        "VARCHAR(16) NOT NULL, table_bytes BYTEA NOT NULL, haystack TEXT NOT NULL)",
        "CREATE INDEX entries_when ON entries (when_ms)",
        "CREATE TABLE readings (entry_id BIGINT NOT NULL, number INTEGER NOT NULL, raw BYTEA NOT "
        "NULL, texts BYTEA NOT NULL, PRIMARY KEY (entry_id, number))",
        "INSERT INTO meta (key, value) VALUES ('format', 'lumaro-library')",
        "INSERT INTO meta (key, value) VALUES ('version', '1')",
        "INSERT INTO meta (key, value) VALUES ('last_id', '7')",
        "INSERT INTO entries VALUES (7, 1797000000000, 'power', '/dev/ttyUSB1', '', '', '', 1, "
        "1, 'complete', '1,-\r\n', 'old entry')",
        "INSERT INTO readings VALUES (7, 0, '', '1\t-')",
    };
}

TEST_P(LibraryStoreTest, AnOlderLibraryIsBroughtForwardKeepingItsEntries) {
    ASSERT_EQ(m_store.Run(VersionOneLibrary()), "");
    {
        LibraryStore store(Url());
        // Opening is what migrates: the version read two lines below is already the current one.
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        EXPECT_FALSE(store.IsReadOnly());
        EXPECT_EQ(store.Version(), LibraryStore::SCHEMA_VERSION);
        const std::optional<LibraryEntry> old = store.Get(7);
        ASSERT_TRUE(old) << store.Error().toStdString();
        EXPECT_EQ(old->source, QStringLiteral("/dev/ttyUSB1"));
        EXPECT_EQ(old->table, QByteArray("1,-\r\n"));
        const std::optional<qint64> id = store.Add(SampleEntry(3));
        ASSERT_TRUE(id) << store.Error().toStdString();
        // Ids go on from the stored last_id of 7. A count started afresh would in time run into
        // the old entry.
        EXPECT_EQ(*id, 8);
        ASSERT_TRUE(store.MoveToTrash(7)) << store.Error().toStdString();
    }
    if (m_store.IsSqlite()) {
        // The copy kept before the migration is the version 1 library with its entry.
        const std::string copy = m_store.Path() + ".v1";
        // The copy lies beside the library and is named for the version it holds. It is checked
        // only for SQLite, where the library is a file.
        ASSERT_TRUE(std::filesystem::exists(copy));
        EXPECT_EQ(SqliteValue(copy, "SELECT value FROM meta WHERE key = 'version'"), "1");
        EXPECT_EQ(SqliteValue(copy, "SELECT haystack FROM entries WHERE id = 7"), "old entry");
        EXPECT_EQ(SqliteValue(copy, "PRAGMA integrity_check"), "ok");
    }
}

// How a store would run one of the Trash's statements, for a time 30 days ago: every scan of a
// table and every index it uses, one line each.
std::vector<std::string> PurgePlan(const FreshStore& store, const char* statement) {
    QString sql = QString::fromLatin1(statement);
    // EXPLAIN gets the statement without bound values, so a literal time takes the place of each
    // question mark. It plans the statement without running it, so nothing is deleted.
    sql.replace(QLatin1Char('?'), QStringLiteral("1797000000000"));
    if (store.IsSqlite()) {
        return store.Rows({}, QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    }
    // The server's tables are too small for an index to pay: what is asked is that it can be used.
    return store.Rows({QStringLiteral("SET enable_seqscan = off")},
                      QStringLiteral("EXPLAIN ") + sql);
}

TEST_P(LibraryStoreTest, AVersionThreeLibraryIsBroughtForwardAndFindsItsTrashByIndex) {
    std::vector<qint64> ids;
    {
        LibraryStore store(Url());
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        for (int i = 0; i < 3; ++i) {
            const std::optional<qint64> id =
                store.Add(SampleEntry(4, QStringLiteral("site %1").arg(i)));
            ASSERT_TRUE(id) << store.Error().toStdString();
            ids.push_back(*id);
        }
        // A label and a deletion go in before the library is set back, so that the migration has
        // more than plain entries to carry over.
        ASSERT_TRUE(store.SetReadingLabel(ids[0], 2, QStringLiteral("ONT 7")));
        ASSERT_TRUE(store.MoveToTrash(ids[1]));
    }
    // What version 3 left: the same library without the Trash's index.
    ASSERT_EQ(m_store.Run({"DROP INDEX entries_deleted",
                           "UPDATE meta SET value = '3' WHERE key = 'version'"}),
              "");
    {
        LibraryStore store(Url());
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        EXPECT_FALSE(store.IsReadOnly());
        EXPECT_EQ(store.Version(), LibraryStore::SCHEMA_VERSION);
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::optional<LibraryEntry> read = store.Get(ids[i]);
            ASSERT_TRUE(read) << ids[i] << ": " << store.Error().toStdString();
            // The expected entry is built again from the same arguments. The second entry is in
            // the Trash at this point, and Get has to read it all the same.
            ExpectSameEntry(*read, SampleEntry(4, QStringLiteral("site %1").arg(i)));
        }
        EXPECT_EQ(store.Get(ids[0])->readings[2].label, QStringLiteral("ONT 7"));
        EXPECT_EQ(store.LabelHistory(ids[0]).size(), 1u);
        LibraryFilter trash;
        trash.trash = true;
        EXPECT_EQ(store.Count(trash), std::optional<qint64>(1));
        EXPECT_EQ(store.Count({}), std::optional<qint64>(2));
        ASSERT_TRUE(store.Restore(ids[1])) << store.Error().toStdString();
    }
    for (const char* statement : library_sql::PURGE_TRASH) {
        const std::vector<std::string> plan = PurgePlan(m_store, statement);
        std::string lines;
        for (const std::string& line : plan) {
            lines += line + "\n";
        }
        // Both halves are needed: the index has to appear in the plan, and no scan of the whole
        // table may stand beside it. "SCAN entries" is SQLite's wording and "Seq Scan on entries"
        // PostgreSQL's.
        EXPECT_NE(lines.find("entries_deleted"), std::string::npos) << statement << "\n" << lines;
        for (const char* scan : {"SCAN entries", "Seq Scan on entries", "error:"}) {
            EXPECT_EQ(lines.find(scan), std::string::npos) << statement << "\n" << lines;
        }
    }
    if (m_store.IsSqlite()) {
        // The copy kept before the migration is the version 3 library as it was.
        const std::string copy = m_store.Path() + ".v3";
        ASSERT_TRUE(std::filesystem::exists(copy));
        EXPECT_EQ(SqliteValue(copy, "SELECT value FROM meta WHERE key = 'version'"), "3");
        EXPECT_EQ(SqliteValue(copy, "SELECT COUNT(*) FROM entries"), "3");
        // Still one deleted entry, although the test has restored it since: the copy was made when
        // the library was opened, before Restore.
        EXPECT_EQ(SqliteValue(copy, "SELECT COUNT(*) FROM entries WHERE deleted_ms IS NOT NULL"),
                  "1");
        EXPECT_EQ(SqliteValue(copy,
                              "SELECT COUNT(*) FROM sqlite_master WHERE name = "
                              "'entries_deleted'"),
                  "0");
        EXPECT_EQ(SqliteValue(copy, "PRAGMA integrity_check"), "ok");
    }
}

TEST_P(LibraryStoreTest, ALibraryOfANewerVersionIsOnlyRead) {
    {
        LibraryStore store(Url());
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(store.Add(SampleEntry(2)));
    }
    ASSERT_EQ(m_store.Run({"UPDATE meta SET value = '99' WHERE key = 'version'",
                           "CREATE TABLE from_the_future (x INTEGER)"}),
              "");
    // Read after the raw changes and before the store opens, so that a difference later on can
    // only come from opening or using the store. A server has no such file to compare, so there
    // the unknown table is queried instead.
    const std::string before = m_store.IsSqlite() ? ReadFile(m_store.Path()) : "";
    LibraryStore store(Url());
    ASSERT_TRUE(store.Open()) << store.Error().toStdString();
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_NE(store.Notice().indexOf(QStringLiteral("newer")), -1) << store.Notice().toStdString();
    EXPECT_EQ(store.List({}, 10).size(), 1u);
    EXPECT_FALSE(store.Add(SampleEntry(1)));
    // The refusal has to give the reason, so that a user learns that the library cannot be written
    // and not just that storing failed.
    EXPECT_NE(store.Error().indexOf(QStringLiteral("read-only")), -1);
    EXPECT_FALSE(store.MoveToTrash(1));
    if (m_store.IsSqlite()) {
        EXPECT_EQ(ReadFile(m_store.Path()), before);
    } else {
        EXPECT_EQ(m_store.Run({"SELECT x FROM from_the_future"}), "");
    }
}

TEST_P(LibraryStoreTest, WhatIsNotALibraryIsRefusedAndLeftAsItWas) {
    ASSERT_EQ(m_store.Run({"CREATE TABLE invoices (number INTEGER, total TEXT)",
                           "INSERT INTO invoices VALUES (1, '12.50')"}),
              "");
    const std::string before = m_store.IsSqlite() ? ReadFile(m_store.Path()) : "";
    LibraryStore store(Url());
    EXPECT_FALSE(store.Open());
    EXPECT_NE(store.Error().indexOf(QStringLiteral("not a library")), -1)
        << store.Error().toStdString();
    if (m_store.IsSqlite()) {
        // The message has to say which store was refused: the file's path here, the database's
        // name for a server.
        EXPECT_NE(store.Error().indexOf(QString::fromStdString(m_store.Path())), -1);
        EXPECT_EQ(ReadFile(m_store.Path()), before);
    } else {
        EXPECT_NE(store.Error().indexOf(QStringLiteral("lumaro_test_")), -1);
    }
    // Run returns an empty string on success, so this passes only if the foreign table and its
    // columns are still there.
    EXPECT_EQ(m_store.Run({"SELECT number, total FROM invoices", "DROP TABLE invoices"}), "");
}

// Runs each TEST_P above once per store. The file tests below are plain tests, since they damage
// files directly and make sense for SQLite alone.
INSTANTIATE_TEST_SUITE_P(Stores, LibraryStoreTest, testing::Values(SQLITE_STORE, POSTGRES_STORE),
                         StoreName);

// Files that are no library at all, or a damaged one: refused, named, and not touched.
TEST(LibraryFileTest, ADamagedOrForeignFileIsRefusedAndLeftAsItWas) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string damaged = folder.File("damaged.sqlite");
    {
        LibraryStore store(
            ParseLibraryUrl(QStringLiteral("sqlite:") + QString::fromStdString(damaged)));
        ASSERT_TRUE(store.Open());
        // Twenty entries of 100 readings make the file large enough that the overwritten range,
        // which ends at byte 24576, lies well inside it.
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(store.Add(SampleEntry(100)));
        }
    }
    std::string bytes = ReadFile(damaged);
    ASSERT_GT(bytes.size(), 40000u);
    // Pages 3 to 6 overwritten: b-tree pages that no longer read as such.
    for (size_t i = 2 * 4096; i < 6 * 4096; ++i) {
        // The first byte of each overwritten page comes out as 0x5a, which is none of SQLite's
        // b-tree page types (2, 5, 10 and 13).
        bytes[i] = static_cast<char>(0x5a ^ (i & 0xff));
    }
    WriteFile(damaged, bytes);
    WriteFile(folder.File("text.sqlite"), "company,user\r\nFibre & Co,Ana\r\n");
    std::string header = "SQLite format 3";
    // SQLite's signature is 16 bytes with the NUL included, and a string made from a literal
    // leaves that out. With 50 more bytes the file has 66, less than the 100 of a full header.
    header.push_back('\0');
    WriteFile(folder.File("cut.sqlite"), header + std::string(50, '\x01'));

    for (const char* name : {"damaged.sqlite", "text.sqlite", "cut.sqlite"}) {
        const std::string path = folder.File(name);
        const std::string before = ReadFile(path);
        LibraryStore store(
            ParseLibraryUrl(QStringLiteral("sqlite:") + QString::fromStdString(path)));
        EXPECT_FALSE(store.Open()) << name;
        EXPECT_NE(store.Error().indexOf(QString::fromStdString(path)), -1)
            << store.Error().toStdString();
        EXPECT_EQ(ReadFile(path), before) << name;
        // SQLite keeps its journals and shared memory in files with these endings. A refused file
        // must not gain one, even while the store object still exists.
        for (const char* beside : {"-wal", "-shm", "-journal"}) {
            EXPECT_FALSE(std::filesystem::exists(path + beside)) << name << beside;
        }
    }
}

}  // namespace
