// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/qt_messages.h"

#include <QtGlobal>

namespace {

QtMessageHandler g_previousHandler = nullptr;

void DropNoticeOrPassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsRuntimeFolderNotice(message) || !g_previousHandler) {
        return;
    }
    g_previousHandler(type, context, message);
}

}  // namespace

bool IsRuntimeFolderNotice(const QString& message) {
    // The prefix alone is not enough: a QStandardPaths message with neither phrase is still passed
    // on.
    return message.startsWith(QLatin1String("QStandardPaths: ")) &&
           (message.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
            message.contains(QLatin1String("runtime directory")));
}

void DropRuntimeFolderNotice() {
    // Call it once: a second call would record DropNoticeOrPassOn as its own predecessor, and
    // passing a message on would then recurse without end.
    g_previousHandler = qInstallMessageHandler(DropNoticeOrPassOn);
}
