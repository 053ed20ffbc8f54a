// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text of plain C++ in the language in use, with its %1, %2, ... filled in byte for byte: a
// path or a field of a file goes into the message as it is (a file's name need not be UTF-8),
// where QString::arg would take it for UTF-8. Mark the source where it is written,
// TranslatedText("Context", QT_TRANSLATE_NOOP("Context", "...")), so that lupdate finds it; %n
// takes count, and the translation then has the plural form of it. With no translator
// installed, the source itself.

#include <initializer_list>
#include <string>
#include <string_view>

std::string TranslatedText(const char* context, const char* source,
                           std::initializer_list<std::string_view> args = {}, int count = -1);

// Fills %1 to %9 of text with args in one pass (what an argument holds is not filled again); a
// placeholder without its argument stays as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);
