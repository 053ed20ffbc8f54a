// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_kind.h"

#include <sys/stat.h>

#include <QtGlobal>

#include "files/translated_text.h"

namespace {

constexpr const char* FILE_KIND = "FileKind";

}  // namespace

// Each of these stands in a sentence as "it is %1, not a file": a translation that needs an
// article or a case there gives it here.
std::string KindOfNonFile(mode_t mode) {
    if (S_ISREG(mode)) {
        return "";
    }
    if (S_ISDIR(mode)) {
        return QT_TRANSLATE_NOOP("FileKind", "a folder");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QT_TRANSLATE_NOOP("FileKind", "a device");
    }
    if (S_ISFIFO(mode)) {
        return QT_TRANSLATE_NOOP("FileKind", "a pipe");
    }
    return S_ISSOCK(mode) ? QT_TRANSLATE_NOOP("FileKind", "a socket")
                          : QT_TRANSLATE_NOOP("FileKind", "no regular file");
}

std::string ShownKind(const std::string& kind) {
    return TranslatedText(FILE_KIND, kind.c_str());
}
