// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The window's English words for what the colour reader tells: every refusal
// worded with its piece of text and its count, plurals as English has them.
#include "ColourWords.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

// Feeds texts to parseColourText, words the result with refusalText and compares whole sentences,
// so any change in wording, quoting or counting fails here. A text that parses must give no
// sentence. The spoken form of a colour is checked on its own.
TEST(ColourWordsTest, EveryRefusalIsASentence)
{
    // Where one value is at fault, the sentence names that value alone, as x from rgb(0, 0, x). A
    // wrong number of values quotes the whole call, and trailing words quote just the part up to
    // the closing bracket.
    const struct {
        const char* text;
        const char* sentence;
    } cases[] = {
        {"", "The text is empty"},
        {"hello", "Not a colour: \"hello\""},
        {"transparent", "Transparent is no colour that a place can show"},
        {"#12G", "\"#12G\" is not a hex colour: only the digits 0 to 9 and A to F follow #"},
        {"#12345", "\"#12345\" is not a hex colour: it has 5 digits, not 3, 4, 6 or 8"},
        {"#1", "\"#1\" is not a hex colour: it has 1 digit, not 3, 4, 6 or 8"},
        {"rgb(0, 0, x)", "\"x\" is not a number"},
        {"rgb(300, 0, 0)", "300 is not a channel value from 0 to 255"},
        {"rgb(0, 0, 101%)", "101% is not a channel value from 0% to 100%"},
        {"hsl(120px, 100%, 50%)", "120px is not a hue: write degrees, as 120 or 120deg"},
        {"hsl(120, 101%, 50%)", "101% is not a saturation from 0% to 100%"},
        {"hsl(120, 100%, -5%)", "-5% is not a lightness from 0% to 100%"},
        {"oklch(50% -0.1 0)", "-0.1 is not a chroma: it is 0 or more"},
        {"rgb(1 2 3 / 1px)", "1px is not an opacity"},
        {"rgb(0, , 0)", "A value is missing between two commas"},
        {"rgb(0, 0 0)", "Values are separated by commas or by spaces, not by both"},
        {"rgb(1 2 3 /)", "One opacity follows the \"/\""},
        {"rgb(1, 2, 3", "\"rgb(1, 2, 3\" lacks its closing \")\""},
        {"rgb(1, 2, 3) and more", "Nothing may follow the \")\" of \"rgb(1, 2, 3)\""},
        {"oklch(62.8%, 0.2577, 29.23)", "oklch() takes its values separated by spaces, not by commas"},
        {"rgb(1, 2)", "\"rgb(1, 2)\" holds 2 values, not red, green and blue"},
        {"rgb(1)", "\"rgb(1)\" holds 1 value, not red, green and blue"},
        {"hsl(120, 100%)", "\"hsl(120, 100%)\" holds 2 values, not hue, saturation and lightness"},
        {"oklch(50% 0.1)", "\"oklch(50% 0.1)\" holds 2 values, not lightness, chroma and hue"},
        {"oklch(70% 0.4 30)", "\"oklch(70% 0.4 30)\" lies outside the sRGB colours that a place can show"},
        // A piece that looks like a placeholder is shown as it stands.
        {"%2 %1", "Not a colour: \"%2 %1\""},
    };
    // The comparison is made on std::string, which a failure prints readably, and the text is
    // added so that the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(refusalText(parseColourText(c.text)).toStdString(), c.sentence) << c.text;
    // A colour that was read has no refusal: the empty string stands for success.
    EXPECT_TRUE(refusalText(parseColourText("red")).isEmpty());
}

TEST(ColourWordsTest, AColourIsSpokenByItsNumbers)
{
    // The hex code comes first, then the same channels in decimal: 206 is CE, 127 is 7F and 251 is
    // FB.
    EXPECT_EQ(spokenColour(makeColour(206, 127, 251)).toStdString(), "#CE7FFB, red 206, green 127, blue 251");
}

} // namespace
} // namespace tintara
