// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The safe save, the one writer of every file: a file written whole or not at all, another
// program's hold and a read-only file respected, places that cannot be written named before any
// work, and the file that was there never lost.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "files/safe_save.h"
#include "tests/support/test_files.h"

namespace {

class SafeSaveTest : public ::testing::Test {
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

TEST_F(SafeSaveTest, NewFileAndCompleteReplacement) {
    EXPECT_EQ(SaveWhole(m_path, "first line that is long\r\nsecond\r\n").result, SaveResult::Ok);
    EXPECT_EQ(ReadFile(m_path), "first line that is long\r\nsecond\r\n");
    EXPECT_EQ(SaveWhole(m_path, "short\r\n").result, SaveResult::Ok);
    EXPECT_EQ(ReadFile(m_path), "short\r\n");
    ExpectFolderHolds({"power.csv"});
}

TEST(SaveFailureMessage, NamesEachFailure) {
    EXPECT_STREQ(SaveFailureMessage(SaveResult::Ok), "");
    EXPECT_STREQ(SaveFailureMessage(SaveResult::Locked),
                 "Document has been locked by another application!Please close the other "
                 "application and try again later.");
    EXPECT_STRNE(SaveFailureMessage(SaveResult::CannotWrite), "");
}

// Another program's hold on the file, in each of the forms it takes on Linux, and a file without
// write permission. Each holder keeps its hold until release() is called.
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
    // No write permission bit: refused also as root, whom every access check lets through.
    {"ReadOnlyFile",
     [](const std::string& path) {
         EXPECT_EQ(::chmod(path.c_str(), 0444), 0);
         return LockHolder{[path] { ::chmod(path.c_str(), 0644); }};
     }},
};

class SafeSaveLockTest : public SafeSaveTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SafeSaveLockTest, HeldFileIsLeftIntactUntilReleased) {
    WriteFile(m_path, "old contents\r\n");
    LockHolder holder = GetParam().hold(m_path);
    const SaveOutcome refused = SaveWhole(m_path, "new\r\n");
    EXPECT_EQ(refused.result, SaveResult::Locked);
    EXPECT_TRUE(refused.oldFileKept);
    EXPECT_EQ(SaveTargetProblem(m_path), SAVE_MSG_LOCKED);
    EXPECT_EQ(ReadFile(m_path), "old contents\r\n");
    ExpectFolderHolds({"power.csv"});
    holder.release();
    EXPECT_EQ(SaveWhole(m_path, "new\r\n").result, SaveResult::Ok);
    EXPECT_EQ(ReadFile(m_path), "new\r\n");
    ExpectFolderHolds({"power.csv"});
}

INSTANTIATE_TEST_SUITE_P(Holders, SafeSaveLockTest, ::testing::ValuesIn(LOCK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeSaveTest, TargetProblemsAreNamedBeforeAnyWork) {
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
        const std::string problem = SaveTargetProblem(c.path);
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

TEST_F(SafeSaveTest, UnwritablePlacesAreReported) {
    WriteFile(m_path, "old contents\r\n");
    const std::string folder = m_dir.filePath("folder").toStdString();
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string paths[] = {
        m_dir.filePath("no such folder/power.csv").toStdString(),
        m_path + "/power.csv",  // a file where a folder should be
        folder,                 // a folder where the file should be
    };
    for (const std::string& path : paths) {
        EXPECT_EQ(SaveWhole(path, "new\r\n").result, SaveResult::CannotWrite) << path;
    }
    EXPECT_EQ(ReadFile(m_path), "old contents\r\n");
    ExpectFolderHolds({"folder", "power.csv"});
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).isEmpty());
}

}  // namespace
