// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/safe_save.h"

#include "files/file_kind.h"
#include "files/translated_text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <random>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// More links than this in a row is taken for a circle, as the kernel does.
constexpr int SAVE_MAX_LINK_HOPS = 40;
// Tries at a free name for the temporary file before giving up.
constexpr int SAVE_TEMP_NAME_TRIES = 100;
// The temporary file's name, six letters or digits after it.
constexpr const char* SAVE_TEMP_PREFIX = ".lumaro-";
// Read and write for everyone, less what the user's umask keeps back, as any new file gets.
constexpr mode_t SAVE_NEW_FILE_MODE = 0666;

// Sticky and writable by all, like /tmp: anybody may put a file or a link there.
bool IsSharedFolder(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

// The kernel's rule for links in a shared folder (protected_symlinks), kept also where the kernel
// does not: such a link is followed only when it is the user's own or the folder owner's.
bool MayFollowLink(const struct stat& link, const struct stat& folder) {
    return !IsSharedFolder(folder) || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

struct ResolvedPath {
    std::string file;       // "" when the links go round in a circle
    std::string otherLink;  // a link that is not followed: another user's, in a shared folder
};

// The file a save to path writes: the path made absolute with every link on the way followed, a
// link at its end too, also one that points at nothing yet. Each link is checked against the
// folder it lies in; the first one that may not be followed ends the walk there.
ResolvedPath ResolveSavePath(const std::string& path) {
    ResolvedPath resolved;
    std::error_code ignored;
    const fs::path whole = fs::absolute(path, ignored);
    std::deque<std::string> pending;
    for (const fs::path& part : whole.relative_path()) {
        pending.push_back(part.string());
    }
    fs::path current = "/";  // never a link: each part is resolved before it is added
    int hops = 0;
    while (!pending.empty()) {
        const std::string name = std::move(pending.front());
        pending.pop_front();
        if (name.empty() || name == ".") {
            if (name.empty() && pending.empty()) {
                current /= "";  // a path that ends in a slash names a folder
            }
            continue;
        }
        if (name == "..") {
            current = current.parent_path();
            continue;
        }
        fs::path next = current / name;
        struct stat info {};
        if (::lstat(next.c_str(), &info) != 0) {
            // Nothing there (yet): the rest of the path is taken as it is written.
            for (const std::string& rest : pending) {
                next /= rest;
            }
            resolved.file = next.lexically_normal().string();
            return resolved;
        }
        if (!S_ISLNK(info.st_mode)) {
            current = next;
            continue;
        }
        if (++hops > SAVE_MAX_LINK_HOPS) {
            return {};
        }
        struct stat folder {};
        if (::stat(current.c_str(), &folder) == 0 && !MayFollowLink(info, folder)) {
            resolved.file = next.string();
            resolved.otherLink = next.string();
            return resolved;
        }
        const fs::path target = fs::read_symlink(next, ignored);
        if (target.empty()) {
            resolved.file = next.string();
            return resolved;
        }
        if (target.is_absolute()) {
            current = "/";
        }
        const fs::path parts = target.relative_path();
        pending.insert(pending.begin(), parts.begin(), parts.end());
    }
    resolved.file = current.string();
    return resolved;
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

// In a folder with the sticky bit only a file's owner, the folder's owner and root may remove or
// replace a file. In a shared folder a file is replaced only when it is the user's own or the
// folder owner's, as the kernel's protected_regular has it, and by root too: another user's file
// there may have been put there to receive what root saves, and would then keep it as theirs.
bool IsGuardedByStickyFolder(const struct stat& file, const struct stat& folder) {
    const uid_t me = ::geteuid();
    if ((folder.st_mode & S_ISVTX) == 0 || file.st_uid == me) {
        return false;
    }
    if (IsSharedFolder(folder) && file.st_uid != folder.st_uid) {
        return true;
    }
    return me != 0 && folder.st_uid != me;
}

// Makes a new empty file in the folder under a name nobody else uses, as short as any name the
// folder takes whatever the final file's name; -1 when none could be made (errno says why). The
// file is made anew, never opened where something is already there (a link included).
int CreateTemporaryFile(const fs::path& folder, std::string* name) {
    std::random_device seed;
    std::mt19937 random(seed());
    constexpr const char* LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < SAVE_TEMP_NAME_TRIES; ++attempt) {
        std::string suffix(6, 'a');
        for (char& c : suffix) {
            c = LETTERS[random() % 36];
        }
        *name = (folder / (SAVE_TEMP_PREFIX + suffix)).string();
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
    const int fd = CreateTemporaryFile(folder, &probe);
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
    const ResolvedPath resolved = ResolveSavePath(path);
    check.file = resolved.file;
    if (check.file.empty()) {
        check.issue = SaveTargetIssue::NotAFile;
        check.inTheWay = QT_TRANSLATE_NOOP("FileKind", "a circle of symbolic links");
        return check;
    }
    check.folder = fs::path(check.file).parent_path().string();
    if (!resolved.otherLink.empty()) {
        check.issue = SaveTargetIssue::LinkOfOther;
        check.link = resolved.otherLink;
        return check;
    }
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
    const long longestName = ::pathconf(check.folder.c_str(), _PC_NAME_MAX);
    if (longestName > 0 &&
        fs::path(check.file).filename().native().size() > static_cast<size_t>(longestName)) {
        check.issue = SaveTargetIssue::NameTooLong;
        return check;
    }
    // Another user's file in a shared folder is not even opened to look for locks.
    if (*exists && IsGuardedByStickyFolder(*existing, folderInfo)) {
        check.issue = SaveTargetIssue::OwnedByOther;
    } else if (*exists && IsExistingFileLocked(check.file, *existing)) {
        check.issue = SaveTargetIssue::Locked;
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

// Puts the folder's new entry on the disk, so that a power cut after the save does not bring back
// the old file: 0, or the errno of a sync that failed. A folder that may not be read (one that
// only takes files) cannot be opened to sync, and some file systems sync no folder (EINVAL): the
// file itself is on the disk then, its name as soon as the system writes it.
int SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    int result = 0;
    while ((result = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    const int error = result == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

SaveTargetCheck CheckSaveTarget(const std::string& path) {
    struct stat existing {};
    bool exists = false;
    return CheckTarget(path, true, &existing, &exists);
}

SaveOutcome SaveWhole(const std::string& path, const std::string& bytes,
                      const std::atomic<bool>* stop) {
    SaveOutcome outcome;
    struct stat existing {};
    bool exists = false;
    const SaveTargetCheck check = CheckTarget(path, false, &existing, &exists);
    outcome.oldFileKept = exists;
    if (check.issue != SaveTargetIssue::None) {
        outcome.issue = check.issue;
        const bool locked = check.issue == SaveTargetIssue::Locked ||
                            check.issue == SaveTargetIssue::OwnedByOther ||
                            check.issue == SaveTargetIssue::LinkOfOther;
        outcome.result = locked ? SaveResult::Locked : SaveResult::CannotWrite;
        return outcome;
    }
    std::string temporary;
    const int fd = CreateTemporaryFile(check.folder, &temporary);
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
    // The flush to the disk may take long; a stop that came meanwhile keeps the old file.
    outcome.stopped = stop != nullptr && stop->load();
    if (!written || outcome.stopped) {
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
    if (const int error = SyncFolder(check.folder); error != 0) {
        // The new file is in place but may not outlast a power cut: not told as saved.
        outcome.error = error;
        outcome.result = SaveResult::CannotWrite;
    }
    return outcome;
}

namespace {

constexpr const char* SAFE_SAVE = "SafeSave";

std::string Text(const char* source, std::initializer_list<std::string_view> args = {}) {
    return TranslatedText(SAFE_SAVE, source, args);
}

}  // namespace

std::string SaveFailureMessage(SaveResult result) {
    switch (result) {
        case SaveResult::Locked:
            return Text(SAVE_MSG_LOCKED);
        case SaveResult::CannotWrite:
            return Text(SAVE_MSG_CANNOT_WRITE);
        case SaveResult::Ok:
            break;
    }
    return "";
}

namespace {

// Why a save failed, as a clause after "PATH could not be saved: ".
std::string OutcomeReason(const std::string& path, const SaveOutcome& outcome) {
    switch (outcome.issue) {
        case SaveTargetIssue::None:
            break;
        case SaveTargetIssue::NoName:
            return Text(QT_TRANSLATE_NOOP("SafeSave", "no file name was given"));
        case SaveTargetIssue::NotAFile: {
            const std::string inTheWay = NonFileAt(path);
            return inTheWay.empty() ? Text(QT_TRANSLATE_NOOP("SafeSave", "it is no file"))
                                    : Text(QT_TRANSLATE_NOOP("SafeSave", "it is %1, not a file"),
                                           {ShownKind(inTheWay)});
        }
        case SaveTargetIssue::FolderMissing:
            return Text(QT_TRANSLATE_NOOP("SafeSave", "its folder does not exist"));
        case SaveTargetIssue::Locked:
            return Text(
                QT_TRANSLATE_NOOP("SafeSave", "it is locked by another program or read-only"));
        case SaveTargetIssue::OwnedByOther:
            return Text(QT_TRANSLATE_NOOP(
                "SafeSave",
                "it belongs to another user, and only they may replace it in that folder"));
        case SaveTargetIssue::LinkOfOther:
            return Text(QT_TRANSLATE_NOOP("SafeSave",
                                          "its name leads through a link of another user in a "
                                          "shared folder, which is not followed"));
        case SaveTargetIssue::CannotCreate:
            return Text(QT_TRANSLATE_NOOP("SafeSave", "no file can be made in its folder"));
        case SaveTargetIssue::NameTooLong:
            return Text(QT_TRANSLATE_NOOP("SafeSave", "its name is longer than its folder takes"));
    }
    if (outcome.error != 0) {
        return std::strerror(outcome.error);
    }
    return outcome.result == SaveResult::Locked
               ? Text(QT_TRANSLATE_NOOP("SafeSave", "it is locked by another program or read-only"))
               : Text(QT_TRANSLATE_NOOP("SafeSave", "it could not be written"));
}

}  // namespace

std::string SaveOutcomeMessage(const std::string& path, const SaveOutcome& outcome) {
    if (outcome.result == SaveResult::Ok) {
        return "";
    }
    const std::string reason = OutcomeReason(path, outcome);
    //: %1 is the file, %2 why it could not be saved.
    return outcome.oldFileKept
               ? Text(
                     QT_TRANSLATE_NOOP(
                         "SafeSave", "%1 could not be saved: %2; the file that was there is kept."),
                     {path, reason})
               : Text(QT_TRANSLATE_NOOP("SafeSave", "%1 could not be saved: %2."), {path, reason});
}

namespace {

// Why a save to the checked path cannot be made, as a clause after "Cannot save to PATH: ".
std::string IssueReason(const SaveTargetCheck& check) {
    switch (check.issue) {
        case SaveTargetIssue::None:
        case SaveTargetIssue::NoName:
        case SaveTargetIssue::Locked:
            break;
        case SaveTargetIssue::NotAFile:
            return Text(QT_TRANSLATE_NOOP("SafeSave", "it is %1, not a file"),
                        {ShownKind(check.inTheWay)});
        case SaveTargetIssue::FolderMissing:
            return Text(QT_TRANSLATE_NOOP("SafeSave", "the folder %1 does not exist"),
                        {check.folder});
        case SaveTargetIssue::OwnedByOther:
            return Text(QT_TRANSLATE_NOOP("SafeSave",
                                          "the file there belongs to another user, and in %1 only "
                                          "its owner may replace it"),
                        {check.folder});
        case SaveTargetIssue::LinkOfOther:
            //: %1 is the link, %2 the folder it is in.
            return Text(
                QT_TRANSLATE_NOOP(
                    "SafeSave",
                    "%1 is a link of another user in the shared folder %2, and is not followed"),
                {check.link, check.folder});
        case SaveTargetIssue::CannotCreate:
            return Text(QT_TRANSLATE_NOOP("SafeSave", "files cannot be created in %1"),
                        {check.folder});
        case SaveTargetIssue::NameTooLong:
            //: %1 is a number of bytes.
            return Text(
                QT_TRANSLATE_NOOP("SafeSave",
                                  "the name is longer than %1 bytes, the longest the folder takes"),
                {std::to_string(::pathconf(check.folder.c_str(), _PC_NAME_MAX))});
    }
    return "";
}

}  // namespace

std::string SaveTargetProblem(const std::string& path) {
    const SaveTargetCheck check = CheckSaveTarget(path);
    if (check.issue == SaveTargetIssue::None) {
        return "";
    }
    if (check.issue == SaveTargetIssue::NoName) {
        return Text(QT_TRANSLATE_NOOP("SafeSave", "No file name was given."));
    }
    if (check.issue == SaveTargetIssue::Locked) {
        return Text(SAVE_MSG_LOCKED);
    }
    //: %1 is the file, %2 what is in the way.
    return Text(QT_TRANSLATE_NOOP("SafeSave", "Cannot save to %1: %2."),
                {path, IssueReason(check)});
}

std::string InPlaceTargetProblem(const std::string& path, std::string* file) {
    struct stat existing {};
    bool exists = false;
    const SaveTargetCheck check = CheckTarget(path, false, &existing, &exists);
    *file = check.file.empty() ? path : check.file;
    // What else is in the way (no folder, no permission) the opening itself tells.
    const bool refused = check.issue == SaveTargetIssue::NotAFile ||
                         check.issue == SaveTargetIssue::OwnedByOther ||
                         check.issue == SaveTargetIssue::LinkOfOther;
    return refused ? IssueReason(check) : "";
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
    const std::string resolvedFirst = ResolveSavePath(first).file;
    return !resolvedFirst.empty() && resolvedFirst == ResolveSavePath(second).file;
}
