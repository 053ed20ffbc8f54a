// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LimitEditValidator: keeps what enters a limit's cell editor to what the page's key filter lets
// one type, whichever way it comes in (Shift+Insert, the context menu's Paste, a middle-click
// paste of the selection, a drop, an input method). Of every change, only the inserted text is
// judged, its blocked characters dropped; a change that would insert nothing one could type
// leaves the text as it was. The text the editor opens with, the cell's ("nan" and "-inf"
// included), stays as it is.

#include <QString>
#include <QValidator>

class QLineEdit;

class LimitEditValidator : public QValidator {
    Q_OBJECT
  public:
    // Watches the editor and becomes its validator.
    explicit LimitEditValidator(QLineEdit* editor);

    State validate(QString& input, int& pos) const override;

  private:
    // The editor's text and the span a change would replace, kept after every change and move.
    void Remember();

    QLineEdit* m_editor;
    QString m_text;
    int m_cursor = 0;
    int m_spanStart = 0;
    int m_spanEnd = 0;
};
