// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/limit_edit_validator.h"

#include <QLineEdit>
#include <algorithm>

#include "threshold/threshold_key_filter.h"

LimitEditValidator::LimitEditValidator(QLineEdit* editor) : QValidator(editor), m_editor(editor) {
    Remember();
    // Qt announces a new text after validating it, so each one is the start of the next change.
    // A move of the cursor or the selection may be announced before the change that made it is
    // validated (an input method's does): that one waits for the text.
    connect(editor, &QLineEdit::textChanged, this, &LimitEditValidator::Remember);
    const auto rememberMove = [this] {
        if (m_editor->text() == m_text) {
            Remember();
        }
    };
    connect(editor, &QLineEdit::cursorPositionChanged, this, rememberMove);
    connect(editor, &QLineEdit::selectionChanged, this, rememberMove);
    editor->setValidator(this);
}

void LimitEditValidator::Remember() {
    m_text = m_editor->text();
    m_cursor = m_editor->cursorPosition();
    if (m_editor->hasSelectedText()) {
        m_spanStart = m_editor->selectionStart();
        m_spanEnd = m_spanStart + static_cast<int>(m_editor->selectedText().size());
    } else {
        m_spanStart = m_spanEnd = m_cursor;
    }
}

QValidator::State LimitEditValidator::validate(QString& input, int& pos) const {
    // The change replaced the remembered span: input = before + inserted + after.
    qsizetype before = m_spanStart;
    qsizetype after = m_text.size() - m_spanEnd;
    const bool spanReplaced = before + after <= input.size() &&
                              input.startsWith(QStringView(m_text).left(before)) &&
                              input.endsWith(QStringView(m_text).right(after));
    if (!spanReplaced) {
        // Some other change (an undo, say): what differs between the common head and tail.
        const qsizetype shorter = std::min(input.size(), m_text.size());
        before = 0;
        while (before < shorter && input[before] == m_text[before]) {
            ++before;
        }
        after = 0;
        while (after < shorter - before &&
               input[input.size() - 1 - after] == m_text[m_text.size() - 1 - after]) {
            ++after;
        }
    }
    const QString inserted = input.mid(before, input.size() - before - after);
    const QString kept = ThresholdTypeableText(inserted);
    if (kept.size() == inserted.size()) {
        return Acceptable;
    }
    if (kept.isEmpty()) {
        // Nothing one could type: as if no key had been pressed.
        input = m_text;
        pos = m_cursor;
        return Acceptable;
    }
    if (pos >= before + inserted.size()) {
        pos -= static_cast<int>(inserted.size() - kept.size());
    } else if (pos > before) {
        pos = static_cast<int>(before + ThresholdTypeableText(inserted.left(pos - before)).size());
    }
    input = input.left(before) + kept + input.right(after);
    return Acceptable;
}
