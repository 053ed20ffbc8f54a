// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold page's keyboard filter: which key presses reach the page and its children (the
// grid and its cell editor). A limit is typed as a number in dBm, so the editor takes digits, the
// minus sign and the full stop, and the keys that move and edit (arrows, Backspace, Delete,
// Insert, Tab, Enter, Escape); letters, Space, the function keys F1 to F15, the numeric keypad's
// digits and operators, Page Up/Down, Home and End, the quote key and the system keys (Print
// Screen, Help, Menu, the logo keys) are held back, and Shift + an arrow key does nothing.
//
// A press is judged twice: by its key (a held-back key types nothing either), then by every
// character it types. Of the printable ASCII characters only the digits, '-' and '.' pass;
// % & ' ( are held back only while Shift is down, as the arrows are, so a layout that types them
// without Shift gets them through; above ASCII only Þ is held back.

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
