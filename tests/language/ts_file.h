// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A translation file (.ts) as the tests read it back: its language and its messages, each with
// its context, source, comment and translation.

#include <QString>
#include <QStringList>
#include <vector>

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;       // the translation's type: "", "unfinished", "obsolete", "vanished"
    QStringList forms;  // the translation, or each plural form of a numerus message
    bool Active() const {
        return type != QLatin1String("obsolete") && type != QLatin1String("vanished");
    }
    // What tells one message from another in the file.
    QString Key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

struct TsFile {
    QString language;
    std::vector<TsMessage> messages;
    QString error;  // what kept the file from being read, "" when it was
};

TsFile ReadTsFile(const QString& path);

// The translation a file holds for a message of no plural, or "" when it holds none.
QString TsTranslation(const TsFile& file, const QString& context, const QString& source);

// The folder of the shipped translation files (LUMARO_SOURCE_DIR/translations).
QString TranslationsSourceFolder();
