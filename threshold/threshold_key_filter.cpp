// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_key_filter.h"

#include <algorithm>
#include <iterator>

namespace {

// Held back wherever they sit, on the keypad (Num Lock off) as elsewhere.
constexpr int HELD_BACK_KEYS[] = {
    Qt::Key_Space,   Qt::Key_PageUp,  Qt::Key_PageDown, Qt::Key_End,
    Qt::Key_Home,    Qt::Key_Select,  Qt::Key_Printer,  Qt::Key_Execute,
    Qt::Key_Print,   Qt::Key_SysReq,  Qt::Key_Help,     Qt::Key_Meta,
    Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Menu,     Qt::Key_Sleep,
};

// Do nothing while Shift is down.
constexpr int ARROW_KEYS[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};

// Held back on the numeric keypad (Num Lock on); elsewhere the same keys type characters that the
// character rule judges.
constexpr int KEYPAD_OPERATOR_KEYS[] = {
    Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Slash,
};

// The quote key, with or without Shift (not on the keypad).
constexpr int QUOTE_KEYS[] = {Qt::Key_Apostrophe, Qt::Key_QuoteDbl};

template <size_t N>
bool Holds(const int (&keys)[N], int key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

bool KeyPasses(int key, bool keypad, bool shift) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return !keypad;  // the digits of the top row only
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_F1 && key <= Qt::Key_F15)) {
        return false;
    }
    if (Holds(ARROW_KEYS, key)) {
        return !shift;
    }
    if (keypad ? Holds(KEYPAD_OPERATOR_KEYS, key) : Holds(QUOTE_KEYS, key)) {
        return false;
    }
    return !Holds(HELD_BACK_KEYS, key);
}

constexpr char16_t CHAR_THORN = 0x00DE;

bool CharacterPasses(char16_t c, bool shift) {
    if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.') {
        return true;
    }
    if (c >= u'%' && c <= u'(') {  // % & ' (
        return !shift;
    }
    // Control characters (Backspace, Tab, Enter, Escape) and all but one above ASCII pass.
    return !((c >= u' ' && c <= u'~') || c == CHAR_THORN);
}

}  // namespace

bool ThresholdKeyPasses(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (!KeyPasses(key, modifiers.testFlag(Qt::KeypadModifier), shift)) {
        return false;
    }
    // Every UTF-16 unit the press types is judged; the press gets through only when all pass.
    for (const QChar c : text) {
        if (!CharacterPasses(c.unicode(), shift)) {
            return false;
        }
    }
    return true;
}

QString ThresholdTypeableText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isPrint()) {
            continue;  // the editor never types these either
        }
        // A Latin-1 character's own key is its upper-case code (Qt::Key_A for 'a'); other
        // characters have no key the filter names.
        const char16_t upper = c.toUpper().unicode();
        const int key = c.unicode() > 0xFF ? int(Qt::Key_unknown)
                        : upper <= 0xFF    ? int(upper)
                                           : int(c.unicode());
        if (ThresholdKeyPasses(key, Qt::NoModifier, QString(c))) {
            kept += c;
        }
    }
    return kept;
}
