// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/console_text.h"

#include <QByteArray>

std::string ConsoleText(const QString& translated, std::initializer_list<std::string_view> args) {
    const QByteArray bytes = translated.toLocal8Bit();
    std::string text;
    text.reserve(static_cast<size_t>(bytes.size()));
    const std::string_view* const first = args.begin();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '%' && i + 1 < bytes.size() && bytes[i + 1] >= '1' && bytes[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(bytes[i + 1] - '1');
            if (index < args.size()) {
                text += first[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
