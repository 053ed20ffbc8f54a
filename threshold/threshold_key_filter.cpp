#include "threshold/threshold_key_filter.h"

#include <optional>

namespace {

// The virtual-key codes the filter names (the rest pass anyway).
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_SELECT = 0x29;
constexpr int VK_PRINT = 0x2A;
constexpr int VK_EXECUTE = 0x2B;
constexpr int VK_SNAPSHOT = 0x2C;
constexpr int VK_HELP = 0x2F;
constexpr int VK_0 = 0x30;
constexpr int VK_A = 0x41;
constexpr int VK_LWIN = 0x5B;
constexpr int VK_RWIN = 0x5C;
constexpr int VK_APPS = 0x5D;
constexpr int VK_SLEEP = 0x5F;
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;
constexpr int VK_F24 = 0x87;
constexpr int VK_OEM_7 = 0xDE;

enum class FilterRule {
    Pass,
    Block,             // the message becomes a null message
    SwallowWithShift,  // dropped while Shift is down
};

// The filter looks only at the message's number, key code or character alike.
struct FilterRange {
    int first;
    int last;
    FilterRule rule;
};

constexpr FilterRange FILTER_TABLE[] = {
    {0x20, 0x24, FilterRule::Block}, {0x25, 0x28, FilterRule::SwallowWithShift},
    {0x29, 0x2B, FilterRule::Block}, {0x2C, 0x2C, FilterRule::Block},
    {0x2F, 0x2F, FilterRule::Block}, {0x3A, 0x7E, FilterRule::Block},
    {0xDE, 0xDE, FilterRule::Block},
};

FilterRule RuleFor(int number) {
    for (const FilterRange& range : FILTER_TABLE) {
        if (number >= range.first && number <= range.last) {
            return range.rule;
        }
    }
    return FilterRule::Pass;
}

struct KeyMapping {
    int qtKey;
    int virtualKey;
};

// Keys whose virtual-key code the filter names, wherever they sit. The navigation keys of the
// keypad (Num Lock off) give the same codes as the grey ones.
constexpr KeyMapping NAMED_KEYS[] = {
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Select, VK_SELECT},  {Qt::Key_Printer, VK_PRINT},   {Qt::Key_Execute, VK_EXECUTE},
    {Qt::Key_Print, VK_SNAPSHOT}, {Qt::Key_SysReq, VK_SNAPSHOT}, {Qt::Key_Help, VK_HELP},
    {Qt::Key_Meta, VK_LWIN},      {Qt::Key_Super_L, VK_LWIN},    {Qt::Key_Super_R, VK_RWIN},
    {Qt::Key_Menu, VK_APPS},      {Qt::Key_Sleep, VK_SLEEP},
};

// Keys that only the numeric keypad gives these codes (Num Lock on); elsewhere the same Qt keys
// are typing keys with codes the filter does not name.
constexpr KeyMapping KEYPAD_KEYS[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},      {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
};

// On the US keyboard the quote key, with or without Shift.
constexpr KeyMapping QUOTE_KEYS[] = {
    {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},
};

template <size_t N>
std::optional<int> Lookup(const KeyMapping (&table)[N], int key) {
    for (const KeyMapping& mapping : table) {
        if (mapping.qtKey == key) {
            return mapping.virtualKey;
        }
    }
    return std::nullopt;
}

// The virtual-key code of a Qt key, when it is one the filter cares about.
std::optional<int> VirtualKeyOf(int key, bool keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return (keypad ? VK_NUMPAD0 : VK_0) + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return VK_A + (key - Qt::Key_A);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F1 + (VK_F24 - VK_F1)) {
        return VK_F1 + (key - Qt::Key_F1);
    }
    if (keypad) {
        if (const auto code = Lookup(KEYPAD_KEYS, key)) {
            return code;
        }
    } else if (const auto code = Lookup(QUOTE_KEYS, key)) {
        return code;
    }
    return Lookup(NAMED_KEYS, key);
}

bool Passes(int number, bool shift) {
    switch (RuleFor(number)) {
        case FilterRule::Pass:
            return true;
        case FilterRule::Block:
            return false;
        case FilterRule::SwallowWithShift:
            return !shift;
    }
    return true;
}

}  // namespace

bool ThresholdKeyPasses(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const std::optional<int> virtualKey = VirtualKeyOf(key, modifiers.testFlag(Qt::KeypadModifier));
    if (virtualKey && !Passes(*virtualKey, shift)) {
        return false;
    }
    // Windows delivers one character message per UTF-16 unit; the press gets through only when
    // none of them is filtered.
    for (const QChar c : text) {
        if (!Passes(c.unicode(), shift)) {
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
