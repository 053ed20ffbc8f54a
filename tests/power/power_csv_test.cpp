// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The power CSV file: proposed name, exact bytes, the 900-row cap, and saving without ever losing
// the file that was there.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "csv/safe_save.h"
#include "power/power_csv.h"
#include "power/power_table.h"
#include "tests/support/test_files.h"

namespace {

TEST(PowerCsv, ProposedNameHasNoSeparators) {
    struct Case {
        int year, month, day;
        const char* name;
    };
    const Case cases[] = {
        {2011, 8, 25, "Optical Power data2011825.csv"},
        {2011, 12, 1, "Optical Power data2011121.csv"},
        {2011, 1, 21, "Optical Power data2011121.csv"},
        {2011, 11, 2, "Optical Power data2011112.csv"},
        {0, 0, 0, "Optical Power data000.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedPowerCsvName(c.year, c.month, c.day), c.name);
    }
}

TEST(PowerCsv, EmptyTableGivesTheTwoHeaderLines) {
    auto table = std::make_unique<PowerTable>();
    const std::string bytes =
        FormatPowerCsv([&](int c, int r) { return table->CellText(c, r); }, table->recordCount);
    EXPECT_EQ(bytes, ReadFile(TestData("power_empty.csv")));
}

TEST(PowerCsv, OneLinePerRecordWithEightFields) {
    auto table = std::make_unique<PowerTable>();
    table->SetRow(0, PowerRow{{"-30.00dBm", "LO", "HI"}, {"-", "-", "-"}, "CW"});
    table->SetRow(
        2,
        PowerRow{{"3.00dB", "1.00dB", "23.00dB"}, {"-3.00dBm", "-4.00dBm", "-5.00dBm"}, "Burst"});
    const std::string bytes =
        FormatPowerCsv([&](int c, int r) { return table->CellText(c, r); }, 4);
    EXPECT_EQ(bytes,
              ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n"
              "NO.,REF,Power,CW/Burst,REF,Power,REF,Power\r\n"
              "1,-,-30.00dBm,CW,-,LO,-,HI\r\n"
              "2,,,,,,,\r\n"
              "3,-3.00dBm,3.00dB,Burst,-4.00dBm,1.00dB,-5.00dBm,23.00dB\r\n"
              "4,,,,,,,\r\n");
}

TEST(PowerCsv, MoreThan900AnnouncedGives900LinesAndNeverAsksPastThem) {
    auto table = std::make_unique<PowerTable>();
    int highestRow = -1;
    const std::string bytes = FormatPowerCsv(
        [&](int c, int r) {
            highestRow = std::max(highestRow, r);
            return table->CellText(c, r);
        },
        65535);
    EXPECT_EQ(highestRow, POWER_ROWS - 1);
    size_t lines = 0;
    for (size_t pos = 0; (pos = bytes.find("\r\n", pos)) != std::string::npos; pos += 2) {
        ++lines;
    }
    EXPECT_EQ(lines, 2u + POWER_ROWS);
    EXPECT_NE(bytes.find("\r\n900,,,,,,,\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("901,"), std::string::npos);
    EXPECT_EQ(FormatPowerCsv([&](int c, int r) { return table->CellText(c, r); }, -5),
              ReadFile(TestData("power_empty.csv")));
}

TEST(PowerCsv, BytesAboveAsciiAreReplaced) {
    const std::string bytes = FormatPowerCsv(
        [](int c, int) { return c == 1 ? std::string("a\xC3\xA9z") : std::string(); }, 1);
    EXPECT_NE(bytes.find("\r\n,a??z,,,,,,\r\n"), std::string::npos);
    for (const char ch : bytes) {
        ASSERT_LE(static_cast<unsigned char>(ch), 0x7F);
    }
}

class CsvSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("power.csv").toStdString();
    }
    // Only the given file names remain in the folder: no temporary file was left behind.
    void ExpectFolderHolds(const QStringList& names) {
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  names);
    }

    QTemporaryDir m_dir;
    std::string m_path;
};

TEST_F(CsvSaveTest, NewFileAndCompleteReplacement) {
    EXPECT_EQ(SaveCsvFile(m_path, "first line that is long\r\nsecond\r\n"), CsvSaveResult::Ok);
    EXPECT_EQ(ReadFile(m_path), "first line that is long\r\nsecond\r\n");
    EXPECT_EQ(SaveCsvFile(m_path, "short\r\n"), CsvSaveResult::Ok);
    EXPECT_EQ(ReadFile(m_path), "short\r\n");
    ExpectFolderHolds({"power.csv"});
    EXPECT_STREQ(CsvSaveMessage(CsvSaveResult::Ok), "");
}

TEST_F(CsvSaveTest, LockedFileIsLeftIntact) {
    WriteFile(m_path, "old contents\r\n");
    const int fd = ::open(m_path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(SaveCsvFile(m_path, "new\r\n"), CsvSaveResult::Locked);
    EXPECT_EQ(ReadFile(m_path), "old contents\r\n");
    ::close(fd);
    // Once the other program lets go, the save goes through.
    EXPECT_EQ(SaveCsvFile(m_path, "new\r\n"), CsvSaveResult::Ok);
    EXPECT_EQ(ReadFile(m_path), "new\r\n");
    EXPECT_STREQ(CsvSaveMessage(CsvSaveResult::Locked),
                 "Document has been locked by another application!Please close the other "
                 "application and try again later.");
}

// Another program's hold on the file, in each of the forms it takes on Linux. Each holder keeps
// its hold until release() is called.
struct LockHolder {
    std::function<void()> release;
};

// A record lock taken by another process (a lock that this process took would not stand in its
// own way): the child locks, says so through a pipe and keeps the lock until told to go.
LockHolder HoldInChild(const std::string& path, bool useLockf) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) {
        ADD_FAILURE() << "pipe";
        return {[] {}};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_RDWR);
        bool locked = false;
        if (useLockf) {
            locked = fd >= 0 && ::lockf(fd, F_TLOCK, 0) == 0;
        } else {
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = 2;  // a record, not the whole file
            lock.l_len = 3;
            locked = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
        }
        const char state = locked ? 'L' : 'E';
        [[maybe_unused]] ssize_t n = ::write(ready[1], &state, 1);
        char go;
        n = ::read(release[0], &go, 1);
        ::_exit(0);
    }
    char state = 0;
    [[maybe_unused]] ssize_t n = ::read(ready[0], &state, 1);
    EXPECT_EQ(state, 'L') << "the child could not lock";
    return {[=] {
        const char go = 'g';
        [[maybe_unused]] ssize_t m = ::write(release[1], &go, 1);
        ::waitpid(child, nullptr, 0);
        for (int fd : {ready[0], ready[1], release[0], release[1]}) {
            ::close(fd);
        }
    }};
}

struct LockCase {
    const char* name;
    std::function<LockHolder(const std::string& path)> hold;
};

const LockCase LOCK_CASES[] = {
    {"Flock",
     [](const std::string& path) {
         const int fd = ::open(path.c_str(), O_RDONLY);
         EXPECT_EQ(::flock(fd, LOCK_EX), 0);
         return LockHolder{[fd] { ::close(fd); }};
     }},
    {"RecordLockOfAnotherProcess",
     [](const std::string& path) { return HoldInChild(path, false); }},
    {"LockfOfAnotherProcess", [](const std::string& path) { return HoldInChild(path, true); }},
    {"OpenFileDescriptionLock",
     [](const std::string& path) {
         const int fd = ::open(path.c_str(), O_RDWR);
         struct flock lock {};
         lock.l_type = F_WRLCK;
         lock.l_whence = SEEK_SET;
         EXPECT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);
         return LockHolder{[fd] { ::close(fd); }};
     }},
    // What a spreadsheet program leaves beside a document it has open.
    {"OfficeLockFile",
     [](const std::string& path) {
         const QFileInfo info(QString::fromStdString(path));
         const std::string lockFile =
             info.dir().filePath(".~lock." + info.fileName() + "#").toStdString();
         WriteFile(lockFile, ",user,host,18.12.2026 10:00,file:///home/user;\n");
         return LockHolder{[lockFile] { ::unlink(lockFile.c_str()); }};
     }},
};

class CsvSaveLockTest : public CsvSaveTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(CsvSaveLockTest, HeldFileIsLeftIntactUntilReleased) {
    WriteFile(m_path, "old contents\r\n");
    LockHolder holder = GetParam().hold(m_path);
    EXPECT_EQ(SaveCsvFile(m_path, "new\r\n"), CsvSaveResult::Locked);
    EXPECT_EQ(CsvSaveTargetProblem(m_path), CSV_MSG_LOCKED);
    EXPECT_EQ(ReadFile(m_path), "old contents\r\n");
    holder.release();
    EXPECT_EQ(SaveCsvFile(m_path, "new\r\n"), CsvSaveResult::Ok);
    EXPECT_EQ(ReadFile(m_path), "new\r\n");
    ExpectFolderHolds({"power.csv"});
}

INSTANTIATE_TEST_SUITE_P(Holders, CsvSaveLockTest, ::testing::ValuesIn(LOCK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CsvSaveTest, TargetProblemsAreNamedBeforeAnyWork) {
    const std::string folder = m_dir.filePath("folder").toStdString();
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string missing = m_dir.filePath("no such folder/power.csv").toStdString();
    struct {
        std::string path;
        std::string says;
    } cases[] = {
        {m_path, ""},
        {folder + "/new.csv", ""},
        {missing, "does not exist"},
        {folder, "it is a folder"},
        {"", "No file name"},
    };
    for (const auto& c : cases) {
        const std::string problem = CsvSaveTargetProblem(c.path);
        if (c.says.empty()) {
            EXPECT_EQ(problem, "") << c.path;
        } else {
            EXPECT_NE(problem.find(c.says), std::string::npos) << c.path << ": " << problem;
        }
    }
    // Checking leaves nothing behind.
    ExpectFolderHolds({"folder"});
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).isEmpty());
}

TEST_F(CsvSaveTest, ReadOnlyFileIsLeftIntact) {
    WriteFile(m_path, "old contents\r\n");
    ASSERT_EQ(::chmod(m_path.c_str(), 0444), 0);
    EXPECT_EQ(SaveCsvFile(m_path, "new\r\n"), CsvSaveResult::Locked);
    EXPECT_EQ(ReadFile(m_path), "old contents\r\n");
    ExpectFolderHolds({"power.csv"});
}

TEST_F(CsvSaveTest, UnwritablePlacesAreReported) {
    WriteFile(m_path, "old contents\r\n");
    const std::string folder = m_dir.filePath("folder").toStdString();
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string paths[] = {
        m_dir.filePath("no such folder/power.csv").toStdString(),
        m_path + "/power.csv",  // a file where a folder should be
        folder,                 // a folder where the file should be
    };
    for (const std::string& path : paths) {
        EXPECT_EQ(SaveCsvFile(path, "new\r\n"), CsvSaveResult::CannotWrite) << path;
    }
    EXPECT_EQ(ReadFile(m_path), "old contents\r\n");
    ExpectFolderHolds({"folder", "power.csv"});
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).isEmpty());
    EXPECT_STRNE(CsvSaveMessage(CsvSaveResult::CannotWrite), "");
}

}  // namespace
