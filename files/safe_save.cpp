// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// More links than this in a row is taken for a circle, as the kernel does.
constexpr int SAVE_MAX_LINK_HOPS = 40;
// Tries at a free name for the temporary file before giving up.
constexpr int SAVE_TEMP_NAME_TRIES = 100;
// Read and write for everyone, less what the user's umask keeps back, as any new file gets.
constexpr mode_t SAVE_NEW_FILE_MODE = 0666;

std::string KindOfNonFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return S_ISREG(mode) ? "" : "no file";
}

// The file a save to path writes: the path made absolute, its folder with links resolved, and a
// link at its end followed too, also one that points at nothing yet. "" when the links go round
// in a circle.
std::string ResolveSavePath(const std::string& path) {
    std::error_code ignored;
    fs::path current = fs::absolute(path, ignored);
    for (int hop = 0; hop <= SAVE_MAX_LINK_HOPS; ++hop) {
        const fs::path folder = fs::weakly_canonical(current.parent_path(), ignored);
        current = folder / current.filename();
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current.string();
        }
        const fs::path target = fs::read_symlink(current, ignored);
        if (target.empty()) {
            return current.string();
        }
        current = target.is_absolute() ? target : folder / target;
    }
    return "";
}

// A POSIX record lock (fcntl, lockf) or an open file description lock that another holder keeps
// on any part of the file. Open file description locks are asked first: their query also reports
// the traditional locks.
bool HasRecordLock(int fd) {
    struct flock query {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
#ifdef F_OFD_GETLK
    if (::fcntl(fd, F_OFD_GETLK, &query) == 0) {
        return query.l_type != F_UNLCK;
    }
    query = {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
#endif
    return ::fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
}

// A whole-file lock (flock) that another holder keeps.
bool HasFileLock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK;
    }
    ::flock(fd, LOCK_UN);
    return false;
}

// The lock file an office suite keeps beside a document while it is open in it.
bool HasOfficeLockFile(const fs::path& file) {
    const fs::path lockFile = file.parent_path() / (".~lock." + file.filename().string() + '#');
    struct stat info {};
    return ::lstat(lockFile.c_str(), &info) == 0;
}

// Another program holding a lock on the file (flock, a record lock, an office suite's lock file),
// or a file without any write permission bit, must not be replaced. The mode bits are checked,
// not access(): as root every access check passes.
bool IsExistingFileLocked(const std::string& file, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || HasOfficeLockFile(file)) {
        return true;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno == EACCES || errno == EPERM;
    }
    const bool locked = HasRecordLock(fd) || HasFileLock(fd);
    ::close(fd);
    return locked;
}

// In a folder with the sticky bit (/tmp, a shared folder), only a file's owner, the folder's
// owner and root may remove or replace a file.
bool IsGuardedByStickyFolder(const struct stat& file, const struct stat& folder) {
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && me != 0 && file.st_uid != me && folder.st_uid != me;
}

// Makes a new empty file beside the final one, under a name nobody else uses; -1 when none
// could be made (errno says why).
int CreateTemporaryFile(const fs::path& file, std::string* name) {
    std::random_device seed;
    std::mt19937 random(seed());
    constexpr const char* LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < SAVE_TEMP_NAME_TRIES; ++attempt) {
        std::string suffix(6, 'a');
        for (char& c : suffix) {
            c = LETTERS[random() % 36];
        }
        *name =
            (file.parent_path() / ("." + file.filename().string() + ".lumaro-" + suffix)).string();
        const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                              SAVE_NEW_FILE_MODE);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Whether a new file can be made in the folder, tried for real.
bool CanCreateFileIn(const std::string& folder) {
    std::string probe;
    const int fd = CreateTemporaryFile(fs::path(folder) / "save-check", &probe);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

SaveTargetCheck CheckTarget(const std::string& path, bool tryCreating, struct stat* existing,
                            bool* exists) {
    SaveTargetCheck check;
    *exists = false;
    if (path.empty()) {
        check.issue = SaveTargetIssue::NoName;
        return check;
    }
    check.file = ResolveSavePath(path);
    if (check.file.empty()) {
        check.issue = SaveTargetIssue::NotAFile;
        check.inTheWay = "a circle of symbolic links";
        return check;
    }
    check.folder = fs::path(check.file).parent_path().string();
    if (::lstat(check.file.c_str(), existing) == 0) {
        if (!S_ISREG(existing->st_mode)) {
            check.issue = SaveTargetIssue::NotAFile;
            check.inTheWay = KindOfNonFile(existing->st_mode);
            return check;
        }
        *exists = true;
    }
    struct stat folderInfo {};
    if (::stat(check.folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) {
        check.issue = SaveTargetIssue::FolderMissing;
        return check;
    }
    if (*exists && IsExistingFileLocked(check.file, *existing)) {
        check.issue = SaveTargetIssue::Locked;
    } else if (*exists && IsGuardedByStickyFolder(*existing, folderInfo)) {
        check.issue = SaveTargetIssue::OwnedByOther;
    } else if (tryCreating && !CanCreateFileIn(check.folder)) {
        check.issue = SaveTargetIssue::CannotCreate;
    }
    return check;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
    }
    return true;
}

// The replaced file's mode, owner and group for the new one, before any byte is in it. An owner
// that the program may not give (it is not root) stays the program's user.
void TakeOverAttributes(int fd, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    ::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

SaveTargetCheck CheckSaveTarget(const std::string& path) {
    struct stat existing {};
    bool exists = false;
    return CheckTarget(path, true, &existing, &exists);
}

SaveOutcome SaveWhole(const std::string& path, const std::string& bytes) {
    SaveOutcome outcome;
    struct stat existing {};
    bool exists = false;
    const SaveTargetCheck check = CheckTarget(path, false, &existing, &exists);
    outcome.oldFileKept = exists;
    if (check.issue != SaveTargetIssue::None) {
        outcome.issue = check.issue;
        const bool locked =
            check.issue == SaveTargetIssue::Locked || check.issue == SaveTargetIssue::OwnedByOther;
        outcome.result = locked ? SaveResult::Locked : SaveResult::CannotWrite;
        return outcome;
    }
    std::string temporary;
    const int fd = CreateTemporaryFile(check.file, &temporary);
    if (fd < 0) {
        outcome.error = errno;
        if (errno == EACCES || errno == EPERM || errno == EROFS) {
            outcome.issue = SaveTargetIssue::CannotCreate;
        }
        outcome.result = SaveResult::CannotWrite;
        return outcome;
    }
    if (exists) {
        TakeOverAttributes(fd, existing);
    }
    // Every write, the flush to the disk and the close are checked: a full disk may show at
    // any of them.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        outcome.error = error;
        outcome.result = SaveResult::CannotWrite;
        return outcome;
    }
    if (::rename(temporary.c_str(), check.file.c_str()) != 0) {
        // The contents were written; only putting them in the old file's place failed.
        outcome.error = errno;
        ::unlink(temporary.c_str());
        outcome.result = outcome.error == EACCES || outcome.error == EPERM || outcome.error == EBUSY
                             ? SaveResult::Locked
                             : SaveResult::CannotWrite;
        return outcome;
    }
    outcome.oldFileKept = false;
    return outcome;
}

const char* SaveFailureMessage(SaveResult result) {
    switch (result) {
        case SaveResult::Locked:
            return SAVE_MSG_LOCKED;
        case SaveResult::CannotWrite:
            return SAVE_MSG_CANNOT_WRITE;
        case SaveResult::Ok:
            break;
    }
    return "";
}

std::string SaveTargetProblem(const std::string& path) {
    const SaveTargetCheck check = CheckSaveTarget(path);
    const std::string cannot = "Cannot save to " + path + ": ";
    switch (check.issue) {
        case SaveTargetIssue::None:
            return "";
        case SaveTargetIssue::NoName:
            return "No file name was given.";
        case SaveTargetIssue::NotAFile:
            return cannot + "it is " + check.inTheWay + ", not a file.";
        case SaveTargetIssue::FolderMissing:
            return cannot + "the folder " + check.folder + " does not exist.";
        case SaveTargetIssue::Locked:
            return SAVE_MSG_LOCKED;
        case SaveTargetIssue::OwnedByOther:
            return cannot + "the file there belongs to another user, and in " + check.folder +
                   " only its owner may replace it.";
        case SaveTargetIssue::CannotCreate:
            return cannot + "files cannot be created in " + check.folder + ".";
    }
    return "";
}

std::string NonFileAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return "";
    }
    return KindOfNonFile(info.st_mode);
}

bool IsSameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    if (::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }
    const std::string resolvedFirst = ResolveSavePath(first);
    return !resolvedFirst.empty() && resolvedFirst == ResolveSavePath(second);
}
