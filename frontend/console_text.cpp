// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/console_text.h"

#include <QByteArray>

#include "files/translated_text.h"

// Encodes the translated message for the locale first and fills the placeholders afterwards, so
// the arguments' bytes reach the result unconverted.
std::string ConsoleText(const QString& translated, std::initializer_list<std::string_view> args) {
    const QByteArray bytes = translated.toLocal8Bit();
    return FillPlaceholders(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                            args);
}
