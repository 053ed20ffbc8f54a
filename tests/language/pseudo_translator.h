// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pseudo-language for the tests: every text comes back 40 % longer, its letters accented and
// the whole in brackets ("Save" → "[Ŝàvé··]"), so that a text that escaped translation shows
// as plain English beside the others and a control sized for English shows where it would clip.
// What the program fills in or reads back stays as it is: %1, %L1 and %n, the & of a mnemonic
// (&& too), HTML tags and entities, and a shortcut after a tab.

#include <QString>
#include <QTranslator>

class PseudoTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    // The text in the pseudo-language.
    static QString Pseudo(const QString& source);
    // Whether the text went through the pseudo-language, whole or elided.
    static bool IsPseudo(const QString& text);
};
