// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text for the console, translated where it is made: the message in the language installed
// (the locale's), in the locale's encoding, with %1 ... %9 replaced by the arguments' bytes as
// they are (a file name that is not valid UTF-8 stays the name it was). With no translation
// installed, the message as written.

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

// translated: QCoreApplication::translate("Context", "source ... %1 ...", ...) at the call, so
// that lupdate finds the message.
std::string ConsoleText(const QString& translated,
                        std::initializer_list<std::string_view> args = {});
