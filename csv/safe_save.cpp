#include "csv/safe_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstdlib>

namespace {

// A folder or a device in the chosen path is nothing a CSV file may replace.
bool IsNonFileInTheWay(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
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
bool HasOfficeLockFile(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    const QString lockFile = info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + '#');
    return QFileInfo::exists(lockFile);
}

// Another program holding a lock on the file (flock, a record lock, an office suite's lock file),
// or a file without any write permission bit, must not be replaced. The mode bits are checked,
// not access(): as root every access check passes.
bool IsExistingFileLocked(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || HasOfficeLockFile(path)) {
        return true;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == EACCES || errno == EPERM;
    }
    const bool locked = HasRecordLock(fd) || HasFileLock(fd);
    ::close(fd);
    return locked;
}

// Whether a new file can be made in the folder, tried for real: permission bits, a read-only
// file system and quotas all show here, as they would to the save itself.
bool CanCreateFileIn(const std::string& folder) {
    std::string probe = folder + "/.lumaro-save-XXXXXX";
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

CsvSaveResult SaveCsvFile(const std::string& path, const std::string& bytes) {
    if (IsNonFileInTheWay(path)) {
        return CsvSaveResult::CannotWrite;
    }
    if (IsExistingFileLocked(path)) {
        return CsvSaveResult::Locked;
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return CsvSaveResult::CannotWrite;
    }
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        return CsvSaveResult::CannotWrite;
    }
    if (!file.commit()) {
        // The contents were written; only putting them in the old file's place failed.
        return file.error() == QFileDevice::RenameError ? CsvSaveResult::Locked
                                                        : CsvSaveResult::CannotWrite;
    }
    return CsvSaveResult::Ok;
}

const char* CsvSaveMessage(CsvSaveResult result) {
    switch (result) {
        case CsvSaveResult::Locked:
            return CSV_MSG_LOCKED;
        case CsvSaveResult::CannotWrite:
            return CSV_MSG_CANNOT_WRITE;
        case CsvSaveResult::Ok:
            break;
    }
    return "";
}

std::string CsvSaveTargetProblem(const std::string& path) {
    if (path.empty()) {
        return "No file name was given.";
    }
    if (IsNonFileInTheWay(path)) {
        return "Cannot save to " + path + ": it is a folder or a device, not a file.";
    }
    const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) {
        return "Cannot save to " + path + ": the folder " + folder + " does not exist.";
    }
    if (IsExistingFileLocked(path)) {
        return CSV_MSG_LOCKED;
    }
    if (!CanCreateFileIn(folder)) {
        return "Cannot save to " + path + ": files cannot be created in " + folder + ".";
    }
    return "";
}
