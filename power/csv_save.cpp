#include "power/csv_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <QString>
#include <cerrno>

namespace {

// A folder or a device in the chosen path is nothing a CSV file may replace.
bool IsNonFileInTheWay(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Another program holding a lock on the file, or a file without any write permission bit, must not
// be replaced. The mode bits are checked, not access(): as root every access check passes.
bool IsExistingFileLocked(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return true;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == EACCES || errno == EPERM;
    }
    bool locked = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        locked = errno == EWOULDBLOCK;
    } else {
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return locked;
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
