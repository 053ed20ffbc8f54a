// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/language/ts_file.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Loads a Qt .ts translation file into one flat list of messages and looks up single texts in it.
// One stream reader is handed down from the file to context, message and translation. Each
// function starts on its element's start tag and must consume up to the matching end tag, or the
// caller's loop would lose its place. Failures come back as text in the result's error, which is
// empty on success.
void ReadTranslation(QXmlStreamReader& xml, TsMessage* message) {
    message->type = xml.attributes().value(QLatin1String("type")).toString();
    if (!message->numerus) {
        message->forms << xml.readElementText();
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform")) {
            message->forms << xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
}

TsMessage ReadMessage(QXmlStreamReader& xml, const QString& context) {
    TsMessage message;
    message.context = context;
    // Must be set before the children are read: ReadTranslation chooses by it between one plain
    // text and a list of numerusform elements.
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ReadTranslation(xml, &message);
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

void ReadContext(QXmlStreamReader& xml, TsFile* file) {
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name")) {
            name = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The name is copied into each message, so it has to come before them in the context.
            file->messages.push_back(ReadMessage(xml, name));
        } else {
            xml.skipCurrentElement();
        }
    }
}

}  // namespace

TsFile ReadTsFile(const QString& path) {
    TsFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.error = path + QStringLiteral(": ") + in.errorString();
        return file;
    }
    QXmlStreamReader xml(&in);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        file.error = path + QStringLiteral(": not a translation file");
        return file;
    }
    file.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("context")) {
            ReadContext(xml, &file);
        } else {
            xml.skipCurrentElement();
        }
    }
    // The loops end alike at the end of the document and at malformed XML; only this check tells
    // them apart. Messages read before the error stay in the list.
    if (xml.hasError()) {
        file.error =
            QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    }
    return file;
}

QString TsTranslation(const TsFile& file, const QString& context, const QString& source) {
    for (const TsMessage& message : file.messages) {
        // The first match wins. Plural messages are passed over, and no match gives an empty
        // string, just as an empty translation does.
        if (message.Active() && !message.numerus && message.context == context &&
            message.source == source && !message.forms.isEmpty()) {
            return message.forms.first();
        }
    }
    return {};
}

QString TranslationsSourceFolder() {
    return qEnvironmentVariable("LUMARO_SOURCE_DIR") + QStringLiteral("/translations");
}
