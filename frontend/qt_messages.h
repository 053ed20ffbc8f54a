// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt says a word at start-up when run without a login session (as root under a service, say):
// that its runtime folder is not set or not private. Neither program keeps anything there, so
// that word is no news to the user; every other message of Qt is.

#include <QString>

bool IsRuntimeFolderNotice(const QString& message);

// From here on, the runtime-folder notice is dropped and every other message of Qt goes where it
// went before.
void DropRuntimeFolderNotice();
