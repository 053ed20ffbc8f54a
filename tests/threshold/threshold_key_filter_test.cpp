// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The threshold page's keyboard filter, one key press per case as Qt reports it.

#include <gtest/gtest.h>

#include <QString>
#include <cctype>
#include <string>

#include "threshold/threshold_key_filter.h"

namespace {

constexpr Qt::KeyboardModifiers NONE = Qt::NoModifier;
constexpr Qt::KeyboardModifiers SHIFT = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers KEYPAD = Qt::KeypadModifier;

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // UTF-8
    bool passes;
};

const KeyCase KEY_CASES[] = {
    // What a number needs, and the editing keys.
    {"digit 0", Qt::Key_0, NONE, "0", true},
    {"digit 5", Qt::Key_5, NONE, "5", true},
    {"digit 9", Qt::Key_9, NONE, "9", true},
    {"minus", Qt::Key_Minus, NONE, "-", true},
    {"full stop", Qt::Key_Period, NONE, ".", true},
    {"Backspace", Qt::Key_Backspace, NONE, "\b", true},
    {"Delete", Qt::Key_Delete, NONE, "\x7f", true},
    {"Shift+Delete", Qt::Key_Delete, SHIFT, "", true},
    {"Insert", Qt::Key_Insert, NONE, "", true},
    {"Left", Qt::Key_Left, NONE, "", true},
    {"Right", Qt::Key_Right, NONE, "", true},
    {"Up", Qt::Key_Up, NONE, "", true},
    {"Down", Qt::Key_Down, NONE, "", true},
    {"Tab", Qt::Key_Tab, NONE, "\t", true},
    {"Shift+Tab", Qt::Key_Backtab, SHIFT, "", true},
    {"Enter", Qt::Key_Return, NONE, "\r", true},
    {"keypad Enter", Qt::Key_Enter, KEYPAD, "\r", true},
    {"Escape", Qt::Key_Escape, NONE, "\x1b", true},
    {"Shift alone", Qt::Key_Shift, SHIFT, "", true},
    {"Control alone", Qt::Key_Control, Qt::ControlModifier, "", true},
    {"F16, past the filtered ones", Qt::Key_F16, NONE, "", true},
    // Shift + an arrow key does nothing.
    {"Shift+Left", Qt::Key_Left, SHIFT, "", false},
    {"Shift+Right", Qt::Key_Right, SHIFT, "", false},
    {"Shift+Up", Qt::Key_Up, SHIFT, "", false},
    {"Shift+Down", Qt::Key_Down, SHIFT, "", false},
    {"Shift+keypad Left", Qt::Key_Left, SHIFT | KEYPAD, "", false},
    // Letters, Space and the other keys of the table.
    {"a", Qt::Key_A, NONE, "a", false},
    {"Shift+A", Qt::Key_A, SHIFT, "A", false},
    {"z", Qt::Key_Z, NONE, "z", false},
    {"e of an exponent", Qt::Key_E, NONE, "e", false},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", false},
    {"Space", Qt::Key_Space, NONE, " ", false},
    {"Page Up", Qt::Key_PageUp, NONE, "", false},
    {"Page Down", Qt::Key_PageDown, NONE, "", false},
    {"End", Qt::Key_End, NONE, "", false},
    {"Home", Qt::Key_Home, NONE, "", false},
    {"Select", Qt::Key_Select, NONE, "", false},
    {"Print", Qt::Key_Printer, NONE, "", false},
    {"Execute", Qt::Key_Execute, NONE, "", false},
    {"Print Screen", Qt::Key_Print, NONE, "", false},
    {"Help", Qt::Key_Help, NONE, "", false},
    {"F1", Qt::Key_F1, NONE, "", false},
    {"F12", Qt::Key_F12, NONE, "", false},
    {"F15", Qt::Key_F15, NONE, "", false},
    {"logo key", Qt::Key_Super_L, NONE, "", false},
    {"Menu key", Qt::Key_Menu, NONE, "", false},
    {"quote key", Qt::Key_Apostrophe, NONE, "'", false},
    {"Shift+quote key", Qt::Key_QuoteDbl, SHIFT, "\"", false},
    // The numeric keypad, Num Lock on and off.
    {"keypad 5", Qt::Key_5, KEYPAD, "5", false},
    {"keypad 0", Qt::Key_0, KEYPAD, "0", false},
    {"keypad minus", Qt::Key_Minus, KEYPAD, "-", false},
    {"keypad plus", Qt::Key_Plus, KEYPAD, "+", false},
    {"keypad decimal", Qt::Key_Period, KEYPAD, ".", false},
    {"keypad times", Qt::Key_Asterisk, KEYPAD, "*", false},
    {"keypad divide", Qt::Key_Slash, KEYPAD, "/", false},
    {"keypad Home", Qt::Key_Home, KEYPAD, "", false},
    // Characters: only digits, the minus sign and the full stop pass.
    {"plus", Qt::Key_Plus, SHIFT, "+", false},
    {"equals", Qt::Key_Equal, NONE, "=", false},
    {"comma", Qt::Key_Comma, NONE, ",", false},
    {"slash", Qt::Key_Slash, NONE, "/", false},
    {"semicolon", Qt::Key_Semicolon, NONE, ";", false},
    {"bracket", Qt::Key_BracketLeft, NONE, "[", false},
    {"backslash", Qt::Key_Backslash, NONE, "\\", false},
    {"grave", Qt::Key_QuoteLeft, NONE, "`", false},
    {"Shift+1", Qt::Key_Exclam, SHIFT, "!", false},
    {"Shift+2", Qt::Key_At, SHIFT, "@", false},
    {"Shift+3", Qt::Key_NumberSign, SHIFT, "#", false},
    {"Shift+4", Qt::Key_Dollar, SHIFT, "$", false},
    {"Shift+5", Qt::Key_Percent, SHIFT, "%", false},
    {"Shift+6", Qt::Key_AsciiCircum, SHIFT, "^", false},
    {"Shift+7", Qt::Key_Ampersand, SHIFT, "&", false},
    {"Shift+8", Qt::Key_Asterisk, SHIFT, "*", false},
    {"Shift+9", Qt::Key_ParenLeft, SHIFT, "(", false},
    {"Shift+0", Qt::Key_ParenRight, SHIFT, ")", false},
    {"underscore", Qt::Key_Underscore, SHIFT, "_", false},
    {"thorn", Qt::Key_THORN, SHIFT, "\xC3\x9E", false},
    // The table swallows % & ' ( only with Shift: typed without it (as some layouts do) they pass;
    // and it names no character above 0x7E but 0xDE.
    {"( without Shift", Qt::Key_ParenLeft, NONE, "(", true},
    {"e acute", Qt::Key_Eacute, NONE, "\xC3\xA9", true},
    // A press whose text holds a filtered character is held back whole.
    {"digit with a letter", Qt::Key_1, NONE, "1a", false},
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class ThresholdKeyFilterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ThresholdKeyFilterTest, LetsThroughOnlyWhatANumberNeeds) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(ThresholdKeyPasses(c.key, c.modifiers, QString::fromUtf8(c.text)), c.passes);
}

INSTANTIATE_TEST_SUITE_P(Keys, ThresholdKeyFilterTest, ::testing::ValuesIn(KEY_CASES),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// Text that comes in otherwise than by a key keeps what the filter lets each character's own key
// type, without modifiers.
TEST(ThresholdTypeableText, KeepsWhatTheKeysOfItsCharactersWouldType) {
    const struct {
        const char* text;  // UTF-8
        const char* kept;
    } cases[] = {
        {"-12.50", "-12.50"},
        {"abc", ""},
        {"nan", ""},
        {"-inf", "-"},
        {"1e39", "139"},
        {"1E39", "139"},
        {"0x1F", "01"},
        {" +7,5 ", "75"},
        {"\t3\r\n\x7f", "3"},  // not printable
        {"'5\"", "5"},         // the quote key is filtered
        {"(5", "(5"},          // typed without Shift on some layouts
        {"5\xC3\xA9\xC3\x9E", "5\xC3\xA9"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThresholdTypeableText(QString::fromUtf8(c.text)).toStdString(), c.kept) << c.text;
    }
}

}  // namespace
