// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/translated_text.h"

#include <QCoreApplication>
#include <QString>

// Looks a message up through Qt and then fills its numbered placeholders. The arguments join only
// after the translated text has become UTF-8 bytes, so they never pass through QString themselves.
std::string TranslatedText(const char* context, const char* source,
                           std::initializer_list<std::string_view> args, int count) {
    const QString text = QCoreApplication::translate(context, source, nullptr, count);
    return FillPlaceholders(text.toStdString(), args);
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                filled += *(args.begin() + index);
                // Steps over the digit, and the loop's own ++i moves on from there: "%12" gives
                // the first argument and then a plain "2".
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}
