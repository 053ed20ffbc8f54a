// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The placeholders of a translated text filled byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "files/translated_text.h"

namespace {

TEST(FillPlaceholders, PutsEachArgumentInItsPlaceAsItIs) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> args;
        std::string filled;
    };
    const Case cases[] = {
        // In the order the translation puts them, not the order of the arguments.
        {"%2 after %1", {"first", "second"}, "second after first"},
        // A path that is no UTF-8 stays as it is.
        {"%1 could not be saved", {"/tmp/\xff\xfe.csv"}, "/tmp/\xff\xfe.csv could not be saved"},
        // What an argument holds is not filled again.
        {"%1 and %2", {"%2", "b"}, "%2 and b"},
        // A placeholder without its argument, a lone % and %n stay.
        {"%1 of %3, 100% %n", {"a", "b"}, "a of %3, 100% %n"},
        {"%1%1", {"x"}, "xx"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FillPlaceholders(c.text, c.args), c.filled);
    }
}

TEST(TranslatedText, WithoutATranslatorIsTheSourceFilledAndCounted) {
    EXPECT_EQ(TranslatedText("SafeSave", "Cannot save to %1: %2.", {"/a/\xff", "why"}),
              "Cannot save to /a/\xff: why.");
    EXPECT_EQ(TranslatedText("TableCsvReader", "the line has %n fields, %1 expected", {"8"}, 3),
              "the line has 3 fields, 8 expected");
}

}  // namespace
