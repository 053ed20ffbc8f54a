#pragma once
// The threshold page's keyboard filter: which key presses reach the page and its children (the
// grid and its cell editor). In the editor only digits, the minus sign, the full stop and the
// editing keys get through, and Shift + an arrow key does nothing.
//
// The rule is stated in Windows' numbers, as a message filter sees a key press: the key's
// virtual-key code is filtered first (a blocked key makes no character either), then the
// character it types.

#include <QtCore/qnamespace.h>
#include <QString>

// True when the page lets the key press through. key is a Qt::Key; keys of the numeric keypad
// carry Qt::KeypadModifier; text is what the press types ("" for keys that type nothing).
bool ThresholdKeyPasses(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// What of text the page lets one type: each character judged as the press of its own key with no
// modifier, the ones it would block dropped, and so every character that is not a printable one.
// Text that enters the cell editor otherwise than by a key (a paste, a drop, an input method)
// goes through this.
QString ThresholdTypeableText(const QString& text);
