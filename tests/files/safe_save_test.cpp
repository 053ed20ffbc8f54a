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
#include <utility>
#include <vector>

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
    EXPECT_EQ(SaveFailureMessage(SaveResult::Ok), "");
    EXPECT_EQ(SaveFailureMessage(SaveResult::Locked),
              "Document has been locked by another application!Please close the other "
              "application and try again later.");
    EXPECT_NE(SaveFailureMessage(SaveResult::CannotWrite), "");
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
        {folder + "/" + std::string(252, 'n') + ".csv", "the name is longer than 255 bytes"},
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

// A file's owner, mode and contents, to see that a refused save left it alone.
struct FileState {
    uid_t owner = 0;
    mode_t mode = 0;
    std::string contents;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {info.st_uid, info.st_mode & 07777, ReadFile(path)};
}

bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Users other than root for the files of a shared folder.
constexpr uid_t OTHER_USER = 65534;  // nobody
constexpr uid_t FOLDER_OWNER = 65533;

// Who made a link or a file in the shared folder.
enum class Maker { Me, FolderOwner, OtherUser };

uid_t UidOf(Maker maker) {
    switch (maker) {
        case Maker::Me:
            return ::geteuid();
        case Maker::FolderOwner:
            return FOLDER_OWNER;
        case Maker::OtherUser:
            return OTHER_USER;
    }
    return OTHER_USER;
}

// Items: in a shared folder (sticky and writable by all) nobody else can steer a save. A link
// there is followed only when it is ours or the folder owner's, at every step of the path and
// for links to folders too; another user's file there is not replaced, also by root. A refused
// save leaves what is there as it was: the file a link leads to keeps its owner, mode and bytes.
struct SharedFolderCase {
    const char* name;
    const char* folderMode;  // "shared" (1777), "open" (0777, no sticky bit)
    // The path saved to, in the folder; each link in it is made by its maker.
    const char* savedName;
    std::vector<std::pair<std::string, Maker>> links;  // name in the folder -> its maker
    Maker fileMaker;      // for a plain file at savedName (when links is empty)
    bool followed;        // the save goes through
    const char* refusal;  // a part of the message when refused
};

void PrintTo(const SharedFolderCase& c, std::ostream* out) {
    *out << c.name;
}

class SafeSaveSharedFolderTest : public SafeSaveTest,
                                 public ::testing::WithParamInterface<SharedFolderCase> {};

const SharedFolderCase SHARED_FOLDER_CASES[] = {
    {"OtherUsersLinkIsRefused",
     "shared",
     "records.csv",
     {{"records.csv", Maker::OtherUser}},
     Maker::Me,
     false,
     "is a link of another user in the shared folder"},
    {"FolderOwnersLinkIsFollowed",
     "shared",
     "records.csv",
     {{"records.csv", Maker::FolderOwner}},
     Maker::Me,
     true,
     ""},
    {"MyLinkIsFollowed",
     "shared",
     "records.csv",
     {{"records.csv", Maker::Me}},
     Maker::Me,
     true,
     ""},
    {"OtherUsersLinkToAFolderIsRefused",
     "shared",
     "dir/target.csv",
     {{"dir", Maker::OtherUser}},
     Maker::Me,
     false,
     "is a link of another user"},
    {"OtherUsersLinkAfterMineIsRefused",
     "shared",
     "mine.csv",
     {{"mine.csv", Maker::Me}, {"theirs.csv", Maker::OtherUser}},
     Maker::Me,
     false,
     "theirs.csv is a link of another user"},
    {"OtherUsersLinkInAFolderWithoutTheStickyBitIsFollowed",
     "open",
     "records.csv",
     {{"records.csv", Maker::OtherUser}},
     Maker::Me,
     true,
     ""},
    {"OtherUsersFileIsRefused",
     "shared",
     "records.csv",
     {},
     Maker::OtherUser,
     false,
     "the file there belongs to another user"},
    {"FolderOwnersFileIsReplaced", "shared", "records.csv", {}, Maker::FolderOwner, true, ""},
    {"MyFileIsReplaced", "shared", "records.csv", {}, Maker::Me, true, ""},
};

TEST_P(SafeSaveSharedFolderTest, NobodyElseSteersTheSave) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make the files of other users";
    }
    const SharedFolderCase& c = GetParam();
    const std::string folder = m_dir.filePath("shared").toStdString();
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), std::string(c.folderMode) == "shared" ? 01777 : 0777), 0);
    ASSERT_EQ(::chown(folder.c_str(), FOLDER_OWNER, FOLDER_OWNER), 0);
    // Where the links lead: a file of ours outside, in a folder of ours.
    const std::string elsewhere = m_dir.filePath("real").toStdString();
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
    const std::string target = elsewhere + "/target.csv";
    WriteFile(target, "root's own file\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string saved = folder + "/" + c.savedName;
    std::string plainFile;
    if (c.links.empty()) {
        plainFile = saved;
        WriteFile(plainFile, "a file in the shared folder\n");
        ASSERT_EQ(::chmod(plainFile.c_str(), 0666), 0);
        ASSERT_EQ(::chown(plainFile.c_str(), UidOf(c.fileMaker), UidOf(c.fileMaker)), 0);
    }
    for (size_t i = 0; i < c.links.size(); ++i) {
        const std::string link = folder + "/" + c.links[i].first;
        // Each link leads to the next one; the last to the file outside (or its folder).
        const bool toFolder = std::string(c.savedName).find('/') != std::string::npos;
        const std::string leadsTo = i + 1 < c.links.size() ? c.links[i + 1].first
                                    : toFolder             ? elsewhere
                                                           : target;
        ASSERT_EQ(::symlink(leadsTo.c_str(), link.c_str()), 0);
        ASSERT_EQ(::lchown(link.c_str(), UidOf(c.links[i].second), UidOf(c.links[i].second)), 0);
    }
    const std::string written = plainFile.empty() ? target : plainFile;
    const FileState before = StateOf(written);

    const std::string problem = SaveTargetProblem(saved);
    const SaveOutcome outcome = SaveWhole(saved, "new table\r\n");
    if (c.followed) {
        EXPECT_EQ(problem, "");
        EXPECT_EQ(outcome.result, SaveResult::Ok);
        EXPECT_EQ(StateOf(written), (FileState{before.owner, before.mode, "new table\r\n"}));
    } else {
        EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
        EXPECT_EQ(problem.rfind("Cannot save to " + saved + ": ", 0), 0u) << problem;
        EXPECT_EQ(outcome.result, SaveResult::Locked);
        EXPECT_TRUE(outcome.issue == SaveTargetIssue::LinkOfOther ||
                    outcome.issue == SaveTargetIssue::OwnedByOther);
        EXPECT_EQ(StateOf(written), before);
    }
    for (const auto& [name, maker] : c.links) {
        EXPECT_TRUE(IsLink(folder + "/" + name)) << name;
    }
    // No temporary file is left in either folder.
    const QStringList files =
        QDir(QString::fromStdString(folder))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : files) {
        EXPECT_FALSE(name.startsWith(".")) << name.toStdString();
    }
    EXPECT_EQ(QDir(QString::fromStdString(elsewhere))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"target.csv"});
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeSaveSharedFolderTest, ::testing::ValuesIn(SHARED_FOLDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Item: every name the folder takes can be saved, the longest ones too: the temporary file's name
// does not grow with the file's. Nothing but the file is left in the folder.
TEST_F(SafeSaveTest, EveryNameTheFolderTakesCanBeSaved) {
    const long longest = ::pathconf(m_dir.path().toStdString().c_str(), _PC_NAME_MAX);
    ASSERT_GE(longest, 255);
    for (const size_t length : {size_t{200}, size_t{241}, size_t{250}, size_t{255}}) {
        SCOPED_TRACE(length);
        const QString name = QString(static_cast<qsizetype>(length - 4), QChar('n')) + ".csv";
        const std::string path = m_dir.filePath(name).toStdString();
        EXPECT_EQ(SaveTargetProblem(path), "");
        EXPECT_EQ(SaveWhole(path, "first\r\n").result, SaveResult::Ok);
        EXPECT_EQ(SaveWhole(path, "second\r\n").result, SaveResult::Ok);
        EXPECT_EQ(ReadFile(path), "second\r\n");
        ExpectFolderHolds({name});
        ASSERT_EQ(::unlink(path.c_str()), 0);
    }
}

}  // namespace
