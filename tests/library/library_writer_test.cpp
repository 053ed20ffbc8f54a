// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's library writer on a real SQLite file: calls handed over from the owner's thread,
// answered there in order; closed with calls still waiting; contexts that go before their
// answer. Run under ThreadSanitizer too.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <future>
#include <memory>
#include <vector>

#include "library/library_store.h"
#include "library/library_writer.h"
#include "tests/library/fresh_store.h"
#include "tests/support/qt_test_environment.h"

namespace {

const ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QCoreApplication>);

constexpr int MANY = 120;

// A small power entry whose note tells it apart.
LibraryEntry NumberedEntry(int number) {
    LibraryEntry entry;
    entry.when = QDateTime::fromMSecsSinceEpoch(1'797'000'000'000LL + number, Qt::UTC);
    entry.kind = QStringLiteral("power");
    entry.source = QStringLiteral("/dev/ttyUSB0");
    entry.note = QStringLiteral("call %1").arg(number);
    entry.recordCount = 1;
    entry.readCount = 1;
    entry.readings.push_back({0, QByteArray(30, static_cast<char>(number)), QStringLiteral("1")});
    entry.table = QStringLiteral("1,%1\r\n").arg(number).toUtf8();
    return entry;
}

// What a context heard: the outcomes in the order they came, and whether each came on the
// owner's thread.
struct Heard {
    std::vector<StoreOutcome> outcomes;
    bool allOnOwner = true;

    LibraryWriter::Answer Answer() {
        return [this](const StoreOutcome& outcome) {
            allOnOwner = allOnOwner && QThread::currentThread() == qApp->thread();
            outcomes.push_back(outcome);
        };
    }
};

// Runs the owner's events until done() holds; false when a minute passed without.
bool RunEventsUntil(const std::function<bool()>& done) {
    QTimer beat;  // wakes the wait now and then to look at the clock
    beat.start(50);
    QDeadlineTimer deadline(60'000);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The notes of the entries the library holds, oldest first.
std::vector<QString> StoredNotes(const QString& url) {
    LibraryStore store(ParseLibraryUrl(url));
    std::vector<QString> notes;
    if (!store.Open()) {
        ADD_FAILURE() << store.Error().toStdString();
        return notes;
    }
    const std::vector<LibraryEntry> entries = store.List({}, 10 * MANY);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        notes.push_back(entry->note);
    }
    QString report;
    EXPECT_TRUE(store.Check(&report)) << store.Error().toStdString();
    return notes;
}

std::vector<QString> Notes(int from, int to) {
    std::vector<QString> notes;
    for (int n = from; n < to; ++n) {
        notes.push_back(QStringLiteral("call %1").arg(n));
    }
    return notes;
}

// Holds the writer's thread in its work until opened.
struct Gate {
    std::promise<void> opened;
    std::shared_future<void> wait = opened.get_future().share();

    LibraryWriter::Work Work() {
        return [wait = wait](LibraryStore&) {
            wait.wait();
            return StoreOutcome{};
        };
    }
};

class LibraryWriterTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_store.Ok()) << m_store.Why(); }
    LibraryUrl Url() const { return ParseLibraryUrl(m_store.Url()); }

    FreshStore m_store{SQLITE_STORE};
};

TEST_F(LibraryWriterTest, ManyCallsAreAnsweredInTheirOrderOnTheOwnersThread) {
    // What hears the answers outlives the writer, which may give them as it goes.
    QObject context;
    Heard heard;
    LibraryWriter writer(Url());
    for (int n = 0; n < MANY; ++n) {
        if (n % 10 == 9) {
            // The same table again: already held by the entry of call n - 1.
            writer.AddUnlessHeld(NumberedEntry(n - 1), &context, heard.Answer());
        } else {
            writer.Add(NumberedEntry(n), &context, heard.Answer());
        }
    }
    writer.Run(
        [](LibraryStore& store) {
            StoreOutcome outcome;
            outcome.id = store.Count({}).value_or(-1);
            return outcome;
        },
        &context, heard.Answer());
    ASSERT_TRUE(RunEventsUntil([&] { return heard.outcomes.size() == MANY + 1; }))
        << heard.outcomes.size();
    EXPECT_TRUE(heard.allOnOwner);
    std::vector<QString> expected;
    qint64 last = 0;
    for (int n = 0; n < MANY; ++n) {
        const StoreOutcome& outcome = heard.outcomes[n];
        EXPECT_EQ(outcome.error, QString()) << n;
        if (n % 10 == 9) {
            EXPECT_TRUE(outcome.held) << n;
            EXPECT_EQ(outcome.id, last) << n;
        } else {
            EXPECT_FALSE(outcome.held) << n;
            EXPECT_GT(outcome.id, last) << n;
            last = outcome.id;
            expected.push_back(QStringLiteral("call %1").arg(n));
        }
    }
    // The last call ran after every entry before it was stored.
    EXPECT_EQ(heard.outcomes.back().id, static_cast<qint64>(expected.size()));
    EXPECT_EQ(StoredNotes(m_store.Url()), expected);
}

TEST_F(LibraryWriterTest, ClosedWithCallsWaitingItStoresThemAllAndAnswersNoMore) {
    QObject context;
    Heard heard;
    Gate gate;
    auto writer = std::make_unique<LibraryWriter>(Url());
    writer->Run(gate.Work(), nullptr, nullptr);
    for (int n = 0; n < MANY; ++n) {
        writer->Add(NumberedEntry(n), &context, heard.Answer());
    }
    // Every call is waiting behind the gate when the writer is closed.
    gate.opened.set_value();
    writer.reset();
    EXPECT_EQ(StoredNotes(m_store.Url()), Notes(0, MANY));
    // An answer after the writer has gone would reach an owner that is going too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.outcomes.empty()) << heard.outcomes.size();
}

TEST_F(LibraryWriterTest, AContextThatGoesFirstIsNotAnsweredAndItsWorkIsDone) {
    Heard gone, stays;
    auto context = std::make_unique<QObject>();
    QObject other;
    LibraryWriter writer(Url());

    // Gone while its calls wait for the writer's thread.
    Gate gate;
    writer.Run(gate.Work(), nullptr, nullptr);
    for (int n = 0; n < MANY; ++n) {
        writer.Add(NumberedEntry(n), n % 2 == 0 ? context.get() : &other,
                   n % 2 == 0 ? gone.Answer() : stays.Answer());
    }
    context.reset();
    gate.opened.set_value();
    ASSERT_TRUE(RunEventsUntil([&] { return stays.outcomes.size() == MANY / 2; }));

    // Gone once its answer was on its way, before the owner's events ran.
    context = std::make_unique<QObject>();
    writer.Add(NumberedEntry(MANY), context.get(), gone.Answer());
    std::promise<void> reached;
    writer.Run(
        [&reached](LibraryStore&) {
            reached.set_value();
            return StoreOutcome{};
        },
        &other, stays.Answer());
    reached.get_future().wait();
    context.reset();
    ASSERT_TRUE(RunEventsUntil([&] { return stays.outcomes.size() == MANY / 2 + 1; }));

    EXPECT_TRUE(gone.outcomes.empty()) << gone.outcomes.size();
    EXPECT_TRUE(stays.allOnOwner);
    for (int n = 0; n < MANY / 2; ++n) {
        EXPECT_EQ(stays.outcomes[n].id, 2 * n + 2) << n;
    }
    EXPECT_EQ(StoredNotes(m_store.Url()), Notes(0, MANY + 1));
}

}  // namespace
