// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/language/pseudo_translator.h"

#include <cmath>

namespace {

// a–z and A–Z, each with a mark.
const char16_t LOWER[] = u"àƀçðéƒĝĥîĵķļɱñöþǫŕŝţûṽŵẋýž";
const char16_t UPPER[] = u"ÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŜŢÛṼŴẊÝŽ";
constexpr char16_t PAD = u'·';
constexpr double LONGER = 0.4;

QChar Accented(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') {
        return QChar(LOWER[u - u'a']);
    }
    if (u >= u'A' && u <= u'Z') {
        return QChar(UPPER[u - u'A']);
    }
    return c;
}

// The length of the placeholder that starts at i ("%1", "%L2", "%n", "%Ln"), or 0.
qsizetype PlaceholderAt(const QString& text, qsizetype i) {
    if (text[i] != u'%') {
        return 0;
    }
    qsizetype end = i + 1;
    if (end < text.size() && text[end] == u'L') {
        ++end;
    }
    if (end < text.size() && text[end] == u'n') {
        return end + 1 - i;
    }
    const qsizetype digits = end;
    while (end < text.size() && text[end].isDigit()) {
        ++end;
    }
    return end > digits ? end - i : 0;
}

// The length of the HTML tag or entity that starts at i, or 0.
qsizetype MarkupAt(const QString& text, qsizetype i) {
    if (text[i] == u'<') {
        const qsizetype close = text.indexOf(u'>', i);
        return close < 0 ? 0 : close + 1 - i;
    }
    if (text[i] == u'&') {
        qsizetype end = i + 1;
        while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'#')) {
            ++end;
        }
        if (end > i + 1 && end < text.size() && text[end] == u';') {
            return end + 1 - i;
        }
    }
    return 0;
}

}  // namespace

QString PseudoTranslator::translate(const char* /*context*/, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const {
    if (sourceText == nullptr || *sourceText == '\0') {
        return {};
    }
    const QString source = QString::fromUtf8(sourceText);
    // Qt asks its translation which way the language is written: left to right.
    if (source == QLatin1String("QT_LAYOUT_DIRECTION")) {
        return {};
    }
    return Pseudo(source);
}

QString PseudoTranslator::Pseudo(const QString& source) {
    // A shortcut after a tab is the key's name: kept.
    const qsizetype tab = source.indexOf(u'\t');
    const QString text = tab < 0 ? source : source.left(tab);
    const QString rest = tab < 0 ? QString() : source.mid(tab);
    QString out = QStringLiteral("[");
    qsizetype shown = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A placeholder is about two characters shown, a tag none, an entity one.
        if (const qsizetype kept = PlaceholderAt(text, i)) {
            out += text.mid(i, kept);
            i += kept;
            shown += 2;
            continue;
        }
        if (const qsizetype kept = MarkupAt(text, i)) {
            out += text.mid(i, kept);
            shown += text[i] == u'&' ? 1 : 0;
            i += kept;
            continue;
        }
        if (text[i] == u'&' && i + 1 < text.size() && text[i + 1] == u'&') {
            out += QStringLiteral("&&");
            i += 2;
            ++shown;
            continue;
        }
        if (text[i] != u'&') {
            ++shown;
        }
        out += Accented(text[i]);
        ++i;
    }
    out += QString(static_cast<qsizetype>(std::ceil(LONGER * static_cast<double>(shown))), PAD);
    out += u']';
    return out + rest;
}

bool PseudoTranslator::IsPseudo(const QString& text) {
    if (!text.contains(u'[')) {
        return false;
    }
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c != QChar(0x2026)) {
            return true;
        }
    }
    return false;
}
