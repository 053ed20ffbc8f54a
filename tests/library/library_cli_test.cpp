// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli and the results library, run as real processes against a simulated meter on a
// pseudo-terminal: every upload stored, read back byte for byte, on both stores; many writers at
// once; kill -9 at any moment; a store that fails keeps the upload.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include "library/library_store.h"
#include "sim/meter_image.h"
#include "sim/pty_meter.h"
#include "tests/cli/cli_run.h"
#include "tests/library/fresh_store.h"
#include "tests/support/qt_test_environment.h"
#include "tests/support/test_files.h"

extern char** environ;

namespace {

const ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QCoreApplication>);

const std::string WITHIN_A_MINUTE = "timeout -s KILL 60";
const char* const NOT_STORED = "the entry was not stored in the library";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        fields.push_back(field);
    }
    return fields;
}

// lumaro-cli started in the background, its output into files.
pid_t StartCli(const std::vector<std::string>& args, const std::string& outputBase) {
    std::vector<std::string> argv = {CliBinary()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (outputBase + ".out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (outputBase + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, pointers[0], &files, nullptr, pointers.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

int WaitExit(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class LibraryCliTest : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_store.Ok()) << m_store.Why();
        ASSERT_TRUE(m_files.Ok());
    }
    std::string File(const std::string& name) const { return m_files.File(name); }
    std::string Url() const { return m_store.Url().toStdString(); }
    // A meter with the demo's records on a pseudo-terminal, started.
    std::unique_ptr<PtyMeter> StartMeter(SimOptions options = {}) {
        auto meter = std::make_unique<PtyMeter>(MeterImage::Demo(), options);
        return meter->Start() ? std::move(meter) : nullptr;
    }
    CliRunResult Cli(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--library", Url()};
        all.insert(all.end(), args.begin(), args.end());
        return RunCliProcess(all, WITHIN_A_MINUTE);
    }
    // The ids `library list` prints, newest first; the header line checked.
    std::vector<std::string> ListedIds(const std::vector<std::string>& filter = {}) {
        std::vector<std::string> args = {"library", "list"};
        args.insert(args.end(), filter.begin(), filter.end());
        const CliRunResult list = Cli(args);
        EXPECT_EQ(list.exitCode, 0) << list.err;
        const std::vector<std::string> lines = Lines(list.out);
        std::vector<std::string> ids;
        if (lines.empty() || lines.front().rfind("id\twhen\tkind", 0) != 0) {
            ADD_FAILURE() << "no header line: " << list.out;
            return ids;
        }
        for (size_t i = 1; i < lines.size(); ++i) {
            ids.push_back(Fields(lines[i]).front());
        }
        return ids;
    }
    std::string StoredCsv(const std::string& id) {
        const CliRunResult show = Cli({"library", "show", id, "--csv", "-"});
        EXPECT_EQ(show.exitCode, 0) << show.err;
        return show.out;
    }

    FreshStore m_store{GetParam()};
    TempFolder m_files;
};

std::string StoreName(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}

TEST_P(LibraryCliTest, EveryUploadIsStoredAndReadsBackAsItWasSaved) {
    const std::unique_ptr<PtyMeter> meter = StartMeter();
    ASSERT_TRUE(meter);
    const CliRunResult power =
        Cli({"--port", meter->PortPath(), "upload-power", "--csv", File("power.csv"), "--company",
             "Fibre & Co", "--user", "Ana", "--note", "street 12, \"cabinet\" B"});
    ASSERT_EQ(power.exitCode, 0) << power.err;
    const CliRunResult thresholds = Cli({"--port", meter->PortPath(), "--quiet",
                                         "upload-thresholds", "--csv", File("thresholds.csv")});
    ASSERT_EQ(thresholds.exitCode, 0) << thresholds.err;
    EXPECT_EQ(thresholds.err.find(NOT_STORED), std::string::npos) << thresholds.err;

    const std::vector<std::string> ids = ListedIds();
    ASSERT_EQ(ids.size(), 2u);
    // Each upload says on stderr which entry it stored, unless asked for errors only.
    EXPECT_NE(
        ("\n" + power.err).find("\nlumaro-cli: kept in the library as entry " + ids[1] + "\n"),
        std::string::npos)
        << power.err;
    EXPECT_EQ(thresholds.err, "");
    EXPECT_EQ(StoredCsv(ids[1]), ReadFile(File("power.csv")));
    EXPECT_EQ(StoredCsv(ids[0]), ReadFile(File("thresholds.csv")));
    // The same table into a file, and the entry's texts as shown.
    ASSERT_EQ(Cli({"library", "show", ids[1], "--csv", File("again.csv")}).exitCode, 0);
    EXPECT_EQ(ReadFile(File("again.csv")), ReadFile(File("power.csv")));
    const CliRunResult shown = Cli({"library", "show", ids[1]});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("source\t" + meter->PortPath() + "\n"), std::string::npos);
    EXPECT_NE(shown.out.find("company\tFibre & Co\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("end\tcomplete\n"), std::string::npos) << shown.out;

    EXPECT_EQ(ListedIds({"--kind", "thresholds"}), std::vector<std::string>{ids[0]});
    EXPECT_EQ(ListedIds({"--search", "CABINET"}), std::vector<std::string>{ids[1]});
    EXPECT_EQ(ListedIds({"--since", "2000-01-01", "--until", "2000-12-31"}).size(), 0u);
    const CliRunResult json = Cli({"library", "list", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonArray array = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(array[1].toObject().value("note").toString(),
              QStringLiteral("street 12, \"cabinet\" B"));
    EXPECT_EQ(array[1].toObject().value("records").toInt(), 40);

    // The Trash and back.
    const CliRunResult deleted = Cli({"library", "delete", ids[1]});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(ListedIds(), std::vector<std::string>{ids[0]});
    EXPECT_EQ(ListedIds({"--trash"}), std::vector<std::string>{ids[1]});
    EXPECT_EQ(Cli({"library", "delete", ids[1]}).exitCode, 1);
    ASSERT_EQ(Cli({"library", "restore", ids[1]}).exitCode, 0);
    EXPECT_EQ(ListedIds(), ids);
    const CliRunResult check = Cli({"library", "check"});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_NE(check.out.find("2 entries"), std::string::npos) << check.out;
    const CliRunResult missing = Cli({"library", "show", "999"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(Lines(missing.err).size(), 1u) << missing.err;
}

TEST_P(LibraryCliTest, AnUploadThatEndsEarlyIsStoredWithHowItEnded) {
    // Interrupted: the meter is unplugged 10 requests before the last record.
    std::unique_ptr<PtyMeter> meter = StartMeter();
    ASSERT_TRUE(meter);
    ASSERT_EQ(RunCliProcess({"--no-library", "--port", meter->PortPath(), "upload-power", "--csv",
                             File("whole.csv")},
                            WITHIN_A_MINUTE)
                  .exitCode,
              0);
    SimOptions unplug;
    unplug.fault = SimFault::UnplugAfter;
    unplug.faultAfter = static_cast<int>(meter->RequestLog().size()) - 10;
    meter = StartMeter(unplug);
    ASSERT_TRUE(meter);
    const CliRunResult broken =
        Cli({"--port", meter->PortPath(), "upload-power", "--csv", File("broken.csv")});
    EXPECT_EQ(broken.exitCode, 1) << broken.err;
    ASSERT_TRUE(std::filesystem::exists(File("broken.csv"))) << broken.err;

    // Stopped: SIGTERM part way through a paced upload.
    SimOptions paced;
    paced.fault = SimFault::SlowFirstByte;
    paced.slowFirstByteMs = 100;
    meter = StartMeter(paced);
    ASSERT_TRUE(meter);
    const pid_t pid = StartCli({"--library", Url(), "--port", meter->PortPath(), "upload-power",
                                "--csv", File("stopped.csv")},
                               File("stopped"));
    ASSERT_GT(pid, 0);
    // Once records come (the progress says so), and well before the last of them.
    for (int wait = 0;
         wait < 600 && ReadFile(File("stopped.err")).find("record 4 of 40") == std::string::npos;
         ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 143) << ReadFile(File("stopped.err"));

    const CliRunResult list = Cli({"library", "list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const std::vector<std::string> lines = Lines(list.out);
    ASSERT_EQ(lines.size(), 3u) << list.out;
    const std::vector<std::string> stopped = Fields(lines[1]);
    const std::vector<std::string> interrupted = Fields(lines[2]);
    ASSERT_GE(stopped.size(), 6u);
    ASSERT_GE(interrupted.size(), 6u);
    EXPECT_EQ(stopped[5].rfind("stopped at ", 0), 0u) << lines[1];
    EXPECT_EQ(stopped[5].substr(stopped[5].size() - 6), " of 40") << lines[1];
    EXPECT_EQ(interrupted[5].rfind("interrupted at ", 0), 0u) << lines[2];
    EXPECT_EQ(StoredCsv(stopped[0]), ReadFile(File("stopped.csv")));
    EXPECT_EQ(StoredCsv(interrupted[0]), ReadFile(File("broken.csv")));
}

// A meter of five absolute CW records, reading n at 1310/1490/1550 nm of levels[n] milliwatts.
MeterImage ImageOf(const std::vector<std::array<float, 3>>& levels) {
    MeterImage image;
    for (size_t n = 0; n < levels.size(); ++n) {
        image.PutRecord(static_cast<int>(n), static_cast<uint16_t>(n),
                        MakePowerRecord(0, 0, levels[n], {0, 0, 0}));
    }
    image.recordCount = static_cast<uint16_t>(levels.size());
    return image;
}

TEST_P(LibraryCliTest, ReadingsAreLabelledToldNewAndComparedWithAnEarlierUpload) {
    // The same meter twice, on one port (a link the test points at each run's terminal): the
    // second time reading 3 has lost 3 dB at 1310 nm, reading 4 gained, reading 6 is new.
    std::vector<std::array<float, 3>> levels = {{1.0f, 0.5f, 0.25f},
                                                {0.8f, 0.4f, 0.2f},
                                                {0.6f, 0.3f, 0.15f},
                                                {0.4f, 0.2f, 0.1f},
                                                {0.2f, 0.1f, 0.05f}};
    const std::string port = File("meter");
    PtyMeter then(ImageOf(levels));
    ASSERT_TRUE(then.Start());
    std::filesystem::create_symlink(then.PortPath(), port);
    ASSERT_EQ(Cli({"--port", port, "--quiet", "upload-power", "--csv", File("then.csv")}).exitCode,
              0);
    ASSERT_EQ(Cli({"library", "name-meter", port, "Van 3 «nord»"}).exitCode, 0);
    levels[2][0] = 0.3f;
    levels[3][0] = 0.44f;
    levels.push_back({0.1f, 0.1f, 0.1f});
    PtyMeter now(ImageOf(levels));
    ASSERT_TRUE(now.Start());
    std::filesystem::remove(port);
    std::filesystem::create_symlink(now.PortPath(), port);
    ASSERT_EQ(Cli({"--port", port, "--quiet", "upload-power", "--company", "Fibre & Co", "--csv",
                   File("now.csv")})
                  .exitCode,
              0);

    const std::vector<std::string> ids = ListedIds();
    ASSERT_EQ(ids.size(), 2u);
    const std::vector<std::string> list = Lines(Cli({"library", "list"}).out);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Fields(list[0]).back(), "new");
    EXPECT_EQ(Fields(list[1])[9], "Van 3 «nord»") << list[1];
    EXPECT_EQ(Fields(list[1]).back(), "3 of 6") << list[1];
    EXPECT_EQ(Fields(list[2]).back(), "5 of 5") << list[2];

    // Labels, with who set them.
    const std::string prefix = "env LOGNAME=ana " + WITHIN_A_MINUTE;
    const auto labelled = [&](const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--library", Url(), "library", "label"};
        all.insert(all.end(), args.begin(), args.end());
        return RunCliProcess(all, prefix).exitCode;
    };
    EXPECT_EQ(labelled({ids[0], "Job 4711"}), 0);
    EXPECT_EQ(labelled({ids[0], "--reading", "1", "port 1\tcabinet \"B\""}), 0);
    EXPECT_EQ(labelled({ids[0], "--reading", "1", "port 2"}), 0);
    const CliRunResult shown = Cli({"library", "show", ids[0]});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("\nmeter\tVan 3 «nord»\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("\nlabel\tJob 4711\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("\nnew\t3 of 6\n"), std::string::npos) << shown.out;
    std::vector<std::string> marks, edits;
    for (const std::string& line : Lines(shown.out)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() >= 9) {
            marks.push_back(fields[8] + (fields.size() > 9 ? "|" + fields[9] : ""));
        } else if (!fields.empty() && fields[0] == "edit") {
            edits.push_back(fields[2] + "|" + fields[3] + "|" +
                            (fields.size() > 4 ? fields[4] : "") + "|" +
                            (fields.size() > 5 ? fields[5] : ""));
        }
    }
    EXPECT_EQ(marks,
              (std::vector<std::string>{"seen|port 2", "seen", "new", "new", "seen", "new"}));
    EXPECT_EQ(edits, (std::vector<std::string>{"ana|entry||Job 4711",
                                               "ana|reading 1||port 1\\tcabinet \"B\"",
                                               "ana|reading 1|port 1\\tcabinet \"B\"|port 2"}));
    EXPECT_EQ(ListedIds({"--search", "JOB 4711"}), std::vector<std::string>{ids[0]});

    // Then against now: the reading that dropped first, marked; the new one matched by none.
    const CliRunResult compared = Cli({"library", "compare", ids[1], ids[0]});
    ASSERT_EQ(compared.exitCode, 0) << compared.err;
    const std::vector<std::string> rows = Lines(compared.out);
    ASSERT_EQ(rows.size(), 7u) << compared.out;
    EXPECT_EQ(rows[0], "then\tnow\tlabel\t1310 nm\t1490 nm\t1550 nm\tdropped");
    EXPECT_EQ(rows[1], "3\t3\t\t-3.01\t+0.00\t+0.00\tdropped");
    EXPECT_EQ(rows[2], "1\t1\t\t+0.00\t+0.00\t+0.00\t");
    EXPECT_EQ(rows[4], "4\t4\t\t+0.41\t+0.00\t+0.00\t");
    EXPECT_EQ(rows[6], "-\t6\t\t\t\t\t");
    const CliRunResult lenient = Cli({"library", "compare", ids[1], ids[0], "--drop", "3.5"});
    const std::vector<std::string> lenientRows = Lines(lenient.out);
    ASSERT_EQ(lenientRows.size(), 7u) << lenient.out;
    for (size_t i = 1; i < lenientRows.size(); ++i) {
        EXPECT_EQ(lenientRows[i].back(), '\t') << lenientRows[i];
    }
    EXPECT_EQ(lenientRows[3], "3\t3\t\t-3.01\t+0.00\t+0.00\t") << lenient.out;

    // Its report as a PDF, and its table as Save wrote it.
    ASSERT_EQ(Cli({"library", "export", ids[1], "--pdf", File("then.pdf")}).exitCode, 0);
    EXPECT_EQ(ReadFile(File("then.pdf")).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(StoredCsv(ids[1]), ReadFile(File("then.csv")));

    // What cannot be done says so in one line, and changes nothing.
    const struct {
        const char* name;
        std::vector<std::string> args;
    } refused[] = {
        {"no such entry", {"library", "label", "999", "x"}},
        {"no such reading", {"library", "label", ids[0], "--reading", "7", "x"}},
        {"no such entry to compare", {"library", "compare", ids[0], "999"}},
        {"no such entry to export", {"library", "export", "999", "--pdf", File("none.pdf")}},
    };
    for (const auto& r : refused) {
        const CliRunResult run = Cli(r.args);
        EXPECT_EQ(run.exitCode, 1) << r.name << ": " << run.err;
        EXPECT_EQ(Lines(run.err).size(), 1u) << r.name << ": " << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(File("none.pdf")));
    EXPECT_EQ(Cli({"library", "show", ids[0]}).out, shown.out);
}

TEST_P(LibraryCliTest, ProcessesUploadingAtOnceAllStoreTheirEntries) {
    constexpr int PROCESSES = 4;
    SimOptions paced;
    paced.fault = SimFault::SlowFirstByte;
    paced.slowFirstByteMs = 5;
    std::vector<std::unique_ptr<PtyMeter>> meters;
    std::vector<pid_t> pids;
    const std::string library = Url();
    for (int i = 0; i < PROCESSES; ++i) {
        meters.push_back(std::make_unique<PtyMeter>(MeterImage::Demo(), paced));
        ASSERT_TRUE(meters.back()->Start());
    }
    for (int i = 0; i < PROCESSES; ++i) {
        const std::string name = "upload" + std::to_string(i);
        pids.push_back(StartCli({"--library", library, "--port", meters[i]->PortPath(), "--quiet",
                                 i % 2 ? "upload-thresholds" : "upload-power", "--csv",
                                 File(name + ".csv"), "--note", name},
                                File(name)));
        ASSERT_GT(pids.back(), 0);
    }
    for (int i = 0; i < PROCESSES; ++i) {
        const std::string name = "upload" + std::to_string(i);
        EXPECT_EQ(WaitExit(pids[i]), 0) << ReadFile(File(name + ".err"));
        EXPECT_EQ(ReadFile(File(name + ".err")), "");
    }
    LibraryStore store(ParseLibraryUrl(QString::fromStdString(library)));
    ASSERT_TRUE(store.Open()) << store.Error().toStdString();
    const std::vector<LibraryEntry> entries = store.List({}, 100);
    ASSERT_EQ(entries.size(), static_cast<size_t>(PROCESSES));
    for (const LibraryEntry& summary : entries) {
        const std::optional<LibraryEntry> entry = store.Get(summary.id);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->table.toStdString(), ReadFile(File(entry->note.toStdString() + ".csv")))
            << entry->note.toStdString();
    }
}

TEST_P(LibraryCliTest, KilledAtAnyMomentTheLibraryKeepsEveryCommittedEntry) {
    constexpr int KILLS = 10;
    const std::string library = Url();
    SimOptions paced;
    paced.fault = SimFault::SlowFirstByte;
    paced.slowFirstByteMs = 20;
    PtyMeter meter(MeterImage::Demo(), paced);
    ASSERT_TRUE(meter.Start());
    // One run to the end first: how long an upload takes, and the table every entry must hold.
    const auto started = std::chrono::steady_clock::now();
    const CliRunResult whole =
        RunCliProcess({"--library", library, "--port", meter.PortPath(), "--quiet", "upload-power",
                       "--csv", File("whole.csv")},
                      WITHIN_A_MINUTE);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - started)
                          .count();
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, took + 200);
    int finished = 1;
    for (int i = 0; i < KILLS; ++i) {
        const pid_t pid = StartCli({"--library", library, "--port", meter.PortPath(), "--quiet",
                                    "upload-power", "--csv", File("run.csv")},
                                   File("run"));
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(pid, SIGKILL);
        const int status = WaitExit(pid);
        // A run may also fail on its own: the meter still busy with the request a killed run
        // left half sent.
        if (status == 0) {
            ++finished;
        } else if (status != 1) {
            EXPECT_EQ(status, 128 + SIGKILL)
                << "seed " << seed << ": " << ReadFile(File("run.err"));
        }
    }
    LibraryStore store(ParseLibraryUrl(QString::fromStdString(library)));
    ASSERT_TRUE(store.Open()) << "seed " << seed << ": " << store.Error().toStdString();
    QString report;
    EXPECT_TRUE(store.Check(&report)) << "seed " << seed << ": " << store.Error().toStdString();
    const std::vector<LibraryEntry> entries = store.List({}, 100);
    EXPECT_GE(entries.size(), static_cast<size_t>(finished)) << "seed " << seed;
    EXPECT_LE(entries.size(), static_cast<size_t>(KILLS + 1)) << "seed " << seed;
    for (const LibraryEntry& summary : entries) {
        const std::optional<LibraryEntry> entry = store.Get(summary.id);
        ASSERT_TRUE(entry) << store.Error().toStdString();
        EXPECT_EQ(entry->readings.size(), static_cast<size_t>(entry->readCount)) << "seed " << seed;
        if (entry->end == EntryEnd::Complete) {
            EXPECT_EQ(entry->table.toStdString(), ReadFile(File("whole.csv"))) << "seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, LibraryCliTest, testing::Values(SQLITE_STORE, POSTGRES_STORE),
                         StoreName);

class LibraryFileCliTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_files.Ok()); }
    std::string File(const std::string& name) const { return m_files.File(name); }
    TempFolder m_files;
};

// A full disk and a read-only folder, for real: the library on a small tmpfs of its own, in a
// mount namespace of the test's (unshare), filled up, then made read-only.
TEST_F(LibraryFileCliTest, AFullDiskOrAReadOnlyFolderStoresNothingAndLosesNothing) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    const std::string disk = File("disk");
    std::filesystem::create_directory(disk);
    const std::string out = File("out");
    std::filesystem::create_directory(out);
    // Each step: its standard error and exit status into out/STEP.err and out/STEP.rc.
    const std::string script = R"(set -u
mount -t tmpfs -o size=768k lumaro-test "$DISK" || exit 90
step() { name=$1; shift; "$@" >"$OUT/$name.out" 2>"$OUT/$name.err"; echo $? >"$OUT/$name.rc"; }
lib="--library sqlite:$DISK/library.sqlite"
step first "$CLI" $lib --port "$PORT" --quiet upload-power --csv "$OUT/first.csv"
dd if=/dev/zero of="$DISK/filler" bs=4k 2>/dev/null
step full "$CLI" $lib --port "$PORT" --quiet upload-power --csv "$OUT/full.csv"
step label "$CLI" $lib library label 1 "a label that does not fit"
rm -f "$DISK/filler"
step check "$CLI" $lib library check
mount -o remount,ro "$DISK" || exit 91
step readonly "$CLI" $lib --port "$PORT" --quiet upload-power --csv "$OUT/readonly.csv"
step newfolder "$CLI" --library "sqlite:$DISK/new/library.sqlite" --port "$PORT" --quiet upload-power --csv "$OUT/newfolder.csv"
step readonlylist "$CLI" $lib library list
mount -o remount,rw "$DISK" || exit 92
step after "$CLI" $lib library list
step aftercheck "$CLI" $lib library check
)";
    WriteFile(File("faults.sh"), script);
    const std::string command = "DISK='" + disk + "' OUT='" + out + "' CLI='" + CliBinary() +
                                "' PORT='" + meter.PortPath() + "' " + WITHIN_A_MINUTE +
                                " unshare -rm sh '" + File("faults.sh") + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the tmpfs could not be set up (unshare -rm, mount): status " << status;
    const auto step = [&](const std::string& name) {
        struct {
            int rc;
            std::vector<std::string> err;
            std::string out;
        } result{std::stoi("0" + ReadFile(out + "/" + name + ".rc")),
                 Lines(ReadFile(out + "/" + name + ".err")), ReadFile(out + "/" + name + ".out")};
        return result;
    };
    ASSERT_EQ(step("first").rc, 0) << ReadFile(out + "/first.err");
    ASSERT_TRUE(step("first").err.empty()) << ReadFile(out + "/first.err");
    const std::string table = ReadFile(out + "/first.csv");
    // Every upload keeps its file and says in one line that its entry was not stored, and why.
    for (const char* name : {"full", "readonly", "newfolder"}) {
        EXPECT_EQ(step(name).rc, 0) << name << ": " << ReadFile(out + "/" + name + ".err");
        EXPECT_EQ(ReadFile(out + "/" + name + ".csv"), table) << name;
        const auto told = step(name).err;
        ASSERT_EQ(told.size(), 1u) << name << ": " << ReadFile(out + "/" + name + ".err");
        EXPECT_NE(told[0].find(NOT_STORED), std::string::npos) << name << ": " << told[0];
    }
    EXPECT_NE(step("full").err[0].find("full"), std::string::npos) << step("full").err[0];
    EXPECT_EQ(step("label").rc, 1);
    EXPECT_EQ(step("label").err.size(), 1u) << ReadFile(out + "/label.err");
    // Read-only, the library is read or refused in one line; never changed.
    if (step("readonlylist").rc != 0) {
        EXPECT_EQ(step("readonlylist").rc, 1);
        EXPECT_EQ(step("readonlylist").err.size(), 1u) << ReadFile(out + "/readonlylist.err");
    } else {
        EXPECT_EQ(Lines(step("readonlylist").out).size(), 2u) << step("readonlylist").out;
    }
    // Afterwards the library is whole and holds the one entry that was stored, unlabelled.
    for (const char* name : {"check", "aftercheck"}) {
        EXPECT_EQ(step(name).rc, 0) << name << ": " << ReadFile(out + "/" + name + ".err");
        EXPECT_NE(step(name).out.find(", 1 entries"), std::string::npos) << step(name).out;
    }
    const std::vector<std::string> listed = Lines(step("after").out);
    ASSERT_EQ(listed.size(), 2u) << step("after").out;
    EXPECT_EQ(Fields(listed[1])[0], "1");
    EXPECT_EQ(Fields(listed[1]).size() > 10 ? Fields(listed[1])[10] : "", "") << listed[1];
}

TEST_F(LibraryFileCliTest, AStoreThatFailsKeepsTheUploadAndSaysWhy) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    const CliRunResult reference =
        RunCliProcess({"--no-library", "--port", meter.PortPath(), "--quiet", "upload-power",
                       "--csv", File("reference.csv")},
                      WITHIN_A_MINUTE);
    ASSERT_EQ(reference.exitCode, 0) << reference.err;
    WriteFile(File("a file"), "not a folder");
    WriteFile(File("invoices.sqlite"), "number,total\r\n1,12.50\r\n");
    const std::string locked = File("locked.sqlite");
    const std::string postgres = qEnvironmentVariable("LUMARO_TEST_POSTGRES").toStdString();
    ASSERT_FALSE(postgres.empty()) << "run the test through tests/library/with_postgres.sh";
    {
        LibraryStore store(ParseLibraryUrl(QString::fromStdString("sqlite:" + locked)));
        ASSERT_TRUE(store.Open());
    }
    // Another process writing: a transaction held open on the file for the whole case.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
    holder.setDatabaseName(QString::fromStdString(locked));
    ASSERT_TRUE(holder.open());
    QSqlQuery lock(holder);
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

    const struct {
        const char* name;
        std::string url;
        const char* env;
    } cases[] = {
        {"folder that is a file", "sqlite:" + File("a file") + "/library.sqlite", ""},
        {"not a library", "sqlite:" + File("invoices.sqlite"), ""},
        {"locked", "sqlite:" + locked, ""},
        {"server down", "postgresql://lumaro_tech@%2Fnonexistent-socket-folder/lumaro_library", ""},
        {"login refused", postgres, "env PGPASSFILE=/dev/null PGPASSWORD=wrong-password"},
        {"password in the URL", "postgresql://lumaro_tech:wrong-password@localhost/lumaro", ""},
    };
    for (const auto& c : cases) {
        const std::string csv = File(std::string(c.name) + ".csv");
        const std::string prefix = std::string(c.env) + " " + WITHIN_A_MINUTE;
        const CliRunResult upload = RunCliProcess({"--library", c.url, "--port", meter.PortPath(),
                                                   "--quiet", "upload-power", "--csv", csv},
                                                  prefix);
        EXPECT_EQ(upload.exitCode, 0) << c.name << ": " << upload.err;
        EXPECT_EQ(ReadFile(csv), ReadFile(File("reference.csv"))) << c.name;
        const std::vector<std::string> told = Lines(upload.err);
        ASSERT_EQ(told.size(), 1u) << c.name << ": " << upload.err;
        EXPECT_NE(told[0].find(NOT_STORED), std::string::npos) << c.name << ": " << told[0];
        EXPECT_EQ(told[0].find("wrong-password"), std::string::npos) << told[0];

        const CliRunResult list = RunCliProcess({"--library", c.url, "library", "list"}, prefix);
        EXPECT_EQ(list.exitCode, 1) << c.name;
        EXPECT_EQ(Lines(list.err).size(), 1u) << c.name << ": " << list.err;
        EXPECT_EQ(list.err.find("wrong-password"), std::string::npos) << list.err;
    }
    EXPECT_EQ(ReadFile(File("invoices.sqlite")), "number,total\r\n1,12.50\r\n");
    lock.exec(QStringLiteral("ROLLBACK"));
    lock.finish();
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");

    // --no-library: nothing is made.
    const std::string unused = File("unused.sqlite");
    const CliRunResult none =
        RunCliProcess({"--library", "sqlite:" + unused, "--no-library", "--port", meter.PortPath(),
                       "--quiet", "upload-power", "--csv", File("none.csv")},
                      WITHIN_A_MINUTE);
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_FALSE(std::filesystem::exists(unused));
}

}  // namespace

namespace {

// A URL that names no library: said once, in one line, by an upload (which keeps its data) and by
// a library command (which fails); a password in it is never repeated.
TEST_F(LibraryFileCliTest, AUrlThatNamesNoLibraryIsToldInOneLine) {
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());
    const struct {
        const char* name;
        std::string url;
        std::string why;
    } cases[] = {
        {"password", "postgresql://lumaro_tech:secret-word@localhost/lumaro",
         "a library URL with a password is refused: the password belongs in ~/.pgpass or "
         "PGPASSWORD"},
        {"no scheme", "library.sqlite",
         "not a library URL: library.sqlite (sqlite:PATH or "
         "postgresql://user@host[:port]/database)"},
    };
    for (const auto& c : cases) {
        const CliRunResult list = RunCliProcess({"--library", c.url, "library", "list"});
        EXPECT_EQ(list.exitCode, 1) << c.name;
        EXPECT_EQ(list.out, "") << c.name;
        EXPECT_EQ(list.err, "lumaro-cli: library: " + c.why + "\n") << c.name;

        const std::string csv = File(std::string(c.name) + ".csv");
        const CliRunResult upload = RunCliProcess({"--library", c.url, "--port", meter.PortPath(),
                                                   "--quiet", "upload-power", "--csv", csv},
                                                  WITHIN_A_MINUTE);
        EXPECT_EQ(upload.exitCode, 0) << c.name << ": " << upload.err;
        EXPECT_TRUE(std::filesystem::exists(csv)) << c.name;
        EXPECT_EQ(upload.err, "lumaro-cli: " + std::string(NOT_STORED) + ": " + c.why + "\n")
            << c.name;
    }
}

}  // namespace
