// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourText.h"
#include "CssColourNames.h"
#include "GimpPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <tuple>

namespace tintara {
namespace {

// Checks the texts a colour is written as, the parser that reads such texts back, the search for
// the nearest CSS name, and the reading and writing of GIMP palettes. Many tests are round trips,
// in which the writer's output goes straight into the parser, so a change of format on one side
// has to be matched on the other. The tables of fixed texts pin each side by itself. A refused
// colour text comes back as a result with a reason, whereas a refused palette is thrown as a
// PaletteFormatError.
TEST(ColourTextTest, ColoursAreWrittenAsWebPagesWantThem)
{
    const Colour lilac = makeColour(206, 127, 251);
    EXPECT_EQ(hexText(lilac), "#CE7FFB");
    EXPECT_EQ(cssRgbText(lilac), "rgb(206, 127, 251)");
    EXPECT_EQ(hexText(colours::black), "#000000");
    // Small channels are padded to two digits, so 1 is written 01 and the text keeps its six
    // digits.
    EXPECT_EQ(hexText(makeColour(1, 2, 255)), "#0102FF");
}

// Expected texts from colorjs.io (the colour library of CSS Color 4's
// editors), rounded as below; pure red's is CSS Color 4's own example. Chroma
// is written to one decimal more than theirs, so that every colour reads back
// exactly: rounded to theirs it is theirs.
TEST(ColourTextTest, HslAndOklchAreWrittenAsCssToolsRoundThem)
{
    // hsl() is rounded to whole numbers, so different colours can share a text: #FEFEFE has a
    // lightness of 99.6% and is written 100%, just like white. oklch() keeps two decimals for
    // lightness and hue but drops trailing zeros, hence 62.8% and not 62.80%. Greys have no hue
    // and are written with 0 for it.
    const struct {
        const char* hex;
        const char* hsl;
        const char* oklch;
    } cases[] = {
        {"#FF0000", "hsl(0, 100%, 50%)", "oklch(62.8% 0.2577 29.23)"},
        {"#00FF00", "hsl(120, 100%, 50%)", "oklch(86.64% 0.2948 142.5)"},
        {"#0000FF", "hsl(240, 100%, 50%)", "oklch(45.2% 0.3132 264.05)"},
        {"#FFFF00", "hsl(60, 100%, 50%)", "oklch(96.8% 0.211 109.77)"},
        {"#FFFFFF", "hsl(0, 0%, 100%)", "oklch(100% 0 0)"},
        {"#000000", "hsl(0, 0%, 0%)", "oklch(0% 0 0)"},
        {"#808080", "hsl(0, 0%, 50%)", "oklch(59.99% 0 0)"},
        {"#FEFEFE", "hsl(0, 0%, 100%)", "oklch(99.7% 0 0)"},
        {"#010101", "hsl(0, 0%, 0%)", "oklch(6.72% 0 0)"},
        {"#7F7F80", "hsl(240, 0%, 50%)", "oklch(59.68% 0.0015 286.35)"}, // nearly grey, yet a hue
        {"#CE7FFB", "hsl(278, 94%, 74%)", "oklch(72.79% 0.188 311.99)"},
        {"#EA31B7", "hsl(317, 81%, 55%)", "oklch(64.68% 0.249 342.17)"},
        {"#00997D", "hsl(169, 100%, 30%)", "oklch(60.91% 0.1163 173.61)"},
        {"#00A05A", "hsl(154, 100%, 31%)", "oklch(61.97% 0.1543 154.62)"}, // hue 153.75
        {"#663399", "hsl(270, 50%, 40%)", "oklch(44.03% 0.1603 303.37)"},
        {"#F14E23", "hsl(13, 88%, 54%)", "oklch(64.69% 0.2064 35.04)"},
        {"#123456", "hsl(210, 65%, 20%)", "oklch(31.92% 0.0725 251.17)"},
        {"#FF8000", "hsl(30, 100%, 50%)", "oklch(73.19% 0.1858 52.98)"},
        {"#ABCDEF", "hsl(210, 68%, 80%)", "oklch(83.5% 0.0602 248.55)"},
        {"#C0FFEE", "hsl(164, 100%, 88%)", "oklch(95.3% 0.0671 176.36)"},
        {"#FF0001", "hsl(0, 100%, 50%)", "oklch(62.8% 0.2576 29.18)"}, // hue 359.76: a whole turn is 0
    };
    // Cuts off the six characters of "oklch(" and the closing bracket, seven in all, and splits
    // the rest at spaces. Lightness and hue stay texts, to be compared character by character;
    // chroma becomes a number because it is compared with a tolerance.
    const auto parts = [](const std::string& text) {
        std::istringstream words(text.substr(6, text.size() - 7)); // inside "oklch(...)"
        std::string lightness, chroma, hue;
        words >> lightness >> chroma >> hue;
        return std::tuple{lightness, std::stod(chroma), hue};
    };
    for (const auto& c : cases) {
        // The optional is dereferenced unchecked, so the hex column must hold texts the parser
        // accepts.
        const Colour colour = *parseColourText(c.hex).colour;
        EXPECT_EQ(hslText(colour), c.hsl) << c.hex;
        const auto [lightness, chroma, hue] = parts(oklchText(colour));
        const auto [theirLightness, theirChroma, theirHue] = parts(c.oklch);
        EXPECT_EQ(lightness, theirLightness) << c.hex;
        // The expected chroma has four decimals and ours has five, so they may differ by half a
        // unit of the fourth: 0.25768 against 0.2577 is a gap of 0.00002. The 1e-12 absorbs binary
        // rounding error when the gap is exactly half a unit.
        EXPECT_NEAR(chroma, theirChroma, 0.00005 + 1e-12) << c.hex << ": " << oklchText(colour);
        EXPECT_EQ(hue, theirHue) << c.hex;
    }
    // Pins the fifth decimal of the chroma, which the tolerance above would not miss.
    EXPECT_EQ(oklchText(makeColour(255, 0, 0)), "oklch(62.8% 0.25768 29.23)");
}

// Every one of the 2^24 colours, written as oklch(), reads back as itself:
// a colour copied as text and pasted comes back exact.
TEST(ColourTextTest, EveryColourReadsBackFromItsOklchText)
{
    // hardware_concurrency() may return 0 when the number is unknown, and the stride below must
    // not be 0.
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    // Shared by the workers together with firstLock and first. They are captured by reference, so
    // the threads must be joined before these locals go out of scope; t is captured by value
    // because the loop goes on changing it.
    std::atomic<long> wrong{0};
    std::mutex firstLock;
    std::string first;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // The threads share the work by striding: with 8 of them, thread 3 takes 3, 11, 19 and
            // so on. No value is visited twice and none is left out, whatever the number of
            // threads.
            for (long value = t; value < (1L << 24); value += threads) {
                // Here red is taken from the top byte, the reverse of how a Colour is packed. That
                // does no harm to the coverage, since different values still give different
                // colours.
                const Colour colour = makeColour(int(value >> 16), int(value >> 8 & 255), int(value & 255));
                const std::string text = oklchText(colour);
                // The count goes up just on a mismatch, as && skips it otherwise, and the old
                // value 0 is seen by a single thread, which then records its colour. A text that
                // cannot be read counts too, because an empty optional differs from any colour.
                if (parseColourText(text).colour != colour && wrong++ == 0) {
                    const std::lock_guard lock(firstLock);
                    first = hexText(colour) + " as " + text;
                }
            }
        });
    // Joining also makes the workers' writes visible here, so first can be read below without the
    // lock.
    for (std::thread& worker : workers)
        worker.join();
    // The colour shown is the first one counted, which depends on the threads' timing and need not
    // be the lowest.
    EXPECT_EQ(wrong.load(), 0) << "the first: " << first;
}

// Every text that a copy writes reads back as the same colour; oklch() to
// within one step a channel, its few decimals being all that CSS tools write
// (rgb(0, 225, 255) comes back a hair outside sRGB).
TEST(ColourTextTest, WhatIsCopiedReadsBack)
{
    // 255 is 17 times 15, so each channel takes 18 values including both ends, and 5832 colours
    // are tried.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const Colour colour = makeColour(r, g, b);
                for (const std::string& text : {hexText(colour), cssRgbText(colour)})
                    ASSERT_EQ(parseColourText(text).colour, colour) << text;
                const std::string oklch = oklchText(colour);
                const std::optional<Colour> back = parseColourText(oklch).colour;
                // Asserted and not merely expected, as the value is dereferenced in the next
                // lines.
                ASSERT_TRUE(back) << oklch;
                EXPECT_LE(std::abs(redOf(*back) - r), 1) << oklch;
                EXPECT_LE(std::abs(greenOf(*back) - g), 1) << oklch;
                EXPECT_LE(std::abs(blueOf(*back) - b), 1) << oklch;
            }
}

// Accepted texts and their colours: hsl(), percents and oklch() as colorjs.io
// and culori both compute them, channels rounded half up as browsers do.
TEST(ColourTextTest, ParsesWhatCssAndDesignToolsWrite)
{
    // Some rows fix a choice between two readings. In "#80FF0000" the alpha comes last, so 80 is
    // red and not an opacity. "bad" is read as the short hex form, each digit doubled to BBAADD,
    // and "hsl(15 80 60)" takes bare numbers as percents.
    const struct {
        // Hues are brought to one turn whatever their unit: -90 is 270 degrees, 720deg is 0,
        // 0.25turn is 90 and 200grad is 180.
        const char* text;
        // Channels are rounded half up here, unlike roundHalfEven: 10% of 255 is 25.5 and gives
        // 26, and 30% is 76.5 and gives 77, where rounding to even would give 76.
        Colour colour;
    } cases[] = {
        // hex, with or without '#', 3 or 6 digits, any case
        {"#CE7FFB", makeColour(206, 127, 251)},
        {"#f14e23", makeColour(0xF1, 0x4E, 0x23)},
        {"F14E23", makeColour(0xF1, 0x4E, 0x23)},
        {"#abc", makeColour(0xAA, 0xBB, 0xCC)},
        {"ABC", makeColour(0xAA, 0xBB, 0xCC)},
        {"  #00997D\n", makeColour(0, 153, 125)},
        // with an alpha, 4 or 8 digits after '#', the alpha ignored
        {"#ABCDEF80", makeColour(0xAB, 0xCD, 0xEF)},
        {"#80FF0000", makeColour(0x80, 0xFF, 0x00)},
        {"#abc8", makeColour(0xAA, 0xBB, 0xCC)},
        // a CSS declaration gives its value's colour
        {"color: #336699;", makeColour(0x33, 0x66, 0x99)},
        {"  background-color:rgb(1, 2, 3) ; ", makeColour(1, 2, 3)},
        {"--accent-2: rebeccapurple;", makeColour(102, 51, 153)},
        {"--brand: hsl(0 100% 50% / 0.5)", colours::red},
        {"#336699;", makeColour(0x33, 0x66, 0x99)},
        // rgb() and rgba(): commas or spaces, numbers or percents, opacity ignored
        {"rgb(206, 127, 251)", makeColour(206, 127, 251)},
        {"rgb(0,0,0)", colours::black},
        {"rgb( 1 , 2 , 3 )", makeColour(1, 2, 3)},
        {"RGB(1, 2, 3)", makeColour(1, 2, 3)},
        {"rgba(1, 2, 3, 0.5)", makeColour(1, 2, 3)},
        {"rgb(10 20 30)", makeColour(10, 20, 30)},
        {"rgb(10 20 30 / 50%)", makeColour(10, 20, 30)},
        {"rgb(10 20 30/0.5)", makeColour(10, 20, 30)},
        {"rgba(10 20 30 / none)", makeColour(10, 20, 30)},
        {"rgb(255, 255, 255)", colours::white},
        {"rgb(50%, 50%, 50%)", makeColour(128, 128, 128)},
        {"rgb(10% 20% 30%)", makeColour(26, 51, 77)},
        {"rgb(100%, 0%, 0%)", colours::red},
        {"rgb(127.5, 0.4, 254.6)", makeColour(128, 0, 255)},
        {"rgb(+1, 2e1, .5e2)", makeColour(1, 20, 50)},
        {"rgb(none 0 0)", colours::black},
        // hsl() and hsla(): the named colours CSS defines by hue meet exactly
        {"hsl(0, 100%, 50%)", colours::red},
        {"hsl(120, 100%, 25%)", makeColour(0, 128, 0)},   // green
        {"hsl(300 100% 25%)", makeColour(128, 0, 128)},   // purple
        {"hsl(0 0% 50%)", makeColour(128, 128, 128)},     // gray
        {"hsl(210, 65%, 40%)", makeColour(36, 102, 168)},
        {"hsl(279, 94%, 74%)", makeColour(207, 126, 251)},
        {"hsl(33.3, 77.7%, 12.3%)", makeColour(56, 34, 7)},
        {"hsl(-90, 50%, 50%)", makeColour(128, 64, 191)},
        {"hsl(720deg 100% 50%)", colours::red},
        {"hsl(0.25turn 60% 70%)", makeColour(179, 224, 133)},
        {"hsl(3.1416rad, 40%, 60%)", makeColour(112, 194, 194)},
        {"hsl(200grad 30% 80%)", makeColour(189, 219, 219)},
        {"HSL(120DEG 100% 50%)", colours::lime},
        {"hsla(195, 53%, 79%, 0.5)", makeColour(173, 216, 230)},
        {"hsl(15 80% 60% / 20%)", makeColour(235, 112, 71)},
        {"hsl(15 80 60)", makeColour(235, 112, 71)},
        // oklch(), as CSS tools write it
        {"oklch(62.8% 0.2577 29.23)", colours::red},
        {"oklch(45.2% 0.313 264.05)", colours::blue},
        {"oklch(70% 0.1 200)", makeColour(64, 177, 183)},
        {"oklch(0.5 0.05 90)", makeColour(110, 98, 66)},
        {"oklch(100% 0 0)", colours::white},
        {"oklch(0% 0 0 / 0.5)", colours::black},
        // CSS colour names, in any case
        {"teal", makeColour(0, 128, 128)},
        {"RebeccaPurple", makeColour(0x66, 0x33, 0x99)},
        {"LIGHTGOLDENRODYELLOW", makeColour(0xFA, 0xFA, 0xD2)},
        {"grey", makeColour(128, 128, 128)},
        {"\tnavy ", colours::navy},
        {"bad", makeColour(0xBB, 0xAA, 0xDD)}, // three hex digits, no name
    };
    for (const auto& c : cases) {
        const ColourTextResult result = parseColourText(c.text);
        // The piece is printed with a failure because it quotes the part of the text the parser
        // objected to.
        EXPECT_EQ(result.colour, c.colour) << c.text << ": " << result.piece;
        EXPECT_EQ(result.refusal, ColourRefusal::None) << c.text;
    }
}

TEST(ColourTextTest, RefusesWhatNamesNoColourAndSaysWhy)
{
    // Where a text has several faults, the row fixes which one is reported: "rgb(0, 0, 1 / x)" is
    // refused for mixing commas with a slash, not for the x. A number too large to hold, such as
    // 1e999, is out of range for a channel, while "inf" and "nan" are no numbers at all.
    const struct {
        const char* text;
        ColourRefusal refusal;
        // The offending part as the user wrote it, or empty where the reason says enough. For a
        // declaration it is taken from the value alone: "color: #12G;" gives "#12G". The last two
        // rows show the cut after 40 bytes: the first keeps 40, but in the second the two-byte é
        // would straddle the limit, so 39 are kept before the ellipsis.
        const char* piece;
        // How many values or hex digits were found, for the refusals that are about a wrong number
        // of them: 5 for "#12345", 2 for "rgb(1, 2)". It is 0 for the other reasons.
        long long count;
    } cases[] = {
        {"", ColourRefusal::EmptyText, "", 0},
        {" \n\t", ColourRefusal::EmptyText, "", 0},
        {"rgb(300, 0, 0)", ColourRefusal::ChannelRange, "300", 0},
        {"rgb(99999999999, 0, 0)", ColourRefusal::ChannelRange, "99999999999", 0},
        {"rgb(1e999 0 0)", ColourRefusal::ChannelRange, "1e999", 0},
        {"rgb(0, -1, 0)", ColourRefusal::ChannelRange, "-1", 0},
        {"rgb(0, 0, 255.5)", ColourRefusal::ChannelRange, "255.5", 0},
        {"rgb(0, 0, 101%)", ColourRefusal::ChannelPercentRange, "101%", 0},
        {"rgb(0, 0, 10px)", ColourRefusal::ChannelRange, "10px", 0},
        {"rgb(0, 0, x)", ColourRefusal::NotANumber, "x", 0},
        {"rgb(0, 0, inf)", ColourRefusal::NotANumber, "inf", 0},
        {"rgb(0, 0, nan)", ColourRefusal::NotANumber, "nan", 0},
        {"hsl(+-5, 0%, 0%)", ColourRefusal::NotANumber, "+-5", 0},
        {"rgb(0, 0, 1 / x)", ColourRefusal::MixedSeparators, "", 0},
        {"rgb(0, 0 0)", ColourRefusal::MixedSeparators, "", 0},
        {"rgb(0, , 0)", ColourRefusal::MissingValue, "", 0},
        {"rgb(1, 2)", ColourRefusal::RgbValueCount, "rgb(1, 2)", 2},
        {"rgb(1 2 3 4)", ColourRefusal::RgbValueCount, "rgb(1 2 3 4)", 4},
        {"rgb()", ColourRefusal::RgbValueCount, "rgb()", 0},
        {"rgb(1, 2, 3, 4, 5)", ColourRefusal::RgbValueCount, "rgb(1, 2, 3, 4, 5)", 5},
        {"rgb(1 2 3 / 0.5 0.5)", ColourRefusal::OneOpacity, "", 0},
        {"rgb(1 2 3 /)", ColourRefusal::OneOpacity, "", 0},
        {"rgb(1 2 3 / 1px)", ColourRefusal::NotAnOpacity, "1px", 0},
        {"rgb(1, 2, 3", ColourRefusal::NoClosingBracket, "rgb(1, 2, 3", 0},
        {"rgb(1, 2, 3) and more", ColourRefusal::TextAfterBracket, "rgb(1, 2, 3)", 0},
        {"hsl(120, 101%, 50%)", ColourRefusal::SaturationRange, "101%", 0},
        {"hsl(120, 100%, -5%)", ColourRefusal::LightnessRange, "-5%", 0},
        {"hsl(120px, 100%, 50%)", ColourRefusal::NotAHue, "120px", 0},
        {"hsl(1e999, 100%, 50%)", ColourRefusal::NotAHue, "1e999", 0},
        {"hsl(120, 100%)", ColourRefusal::HslValueCount, "hsl(120, 100%)", 2},
        {"oklch(62.8%, 0.2577, 29.23)", ColourRefusal::OklchCommas, "", 0},
        {"oklch(101% 0 0)", ColourRefusal::LightnessRange, "101%", 0},
        {"oklch(1.5 0 0)", ColourRefusal::LightnessRange, "1.5", 0},
        {"oklch(50% -0.1 0)", ColourRefusal::ChromaRange, "-0.1", 0},
        {"oklch(70% 0.4 30)", ColourRefusal::OutsideSrgb, "oklch(70% 0.4 30)", 0},
        {"#12345", ColourRefusal::HexDigitCount, "#12345", 5},
        {"#80FF000", ColourRefusal::HexDigitCount, "#80FF000", 7},
        {"#", ColourRefusal::HexDigitCount, "#", 0},
        {"color: ;", ColourRefusal::EmptyText, "", 0},
        {"color: #12G;", ColourRefusal::NotHexDigits, "#12G", 0},
        {"a b: red", ColourRefusal::NotAColour, "a b: red", 0},
        {"#12G", ColourRefusal::NotHexDigits, "#12G", 0},
        {"transparent", ColourRefusal::Transparent, "", 0},
        {"Transparent", ColourRefusal::Transparent, "", 0},
        {"hello", ColourRefusal::NotAColour, "hello", 0},
        {"12345", ColourRefusal::NotAColour, "12345", 0},
        {"/tmp/x.png", ColourRefusal::NotAColour, "/tmp/x.png", 0},
        {"hwb(0 0% 0%)", ColourRefusal::NotAColour, "hwb(0 0% 0%)", 0},
        {"dark red", ColourRefusal::NotAColour, "dark red", 0},
        // A page of text is cut short in the piece, between whole characters.
        {"Lorem ipsum dolor sit amet, consectetur \u00e9lite, sed do eiusmod", ColourRefusal::NotAColour,
         "Lorem ipsum dolor sit amet, consectetur \u2026", 0},
        {"Lorem ipsum dolor sit amet, consectetur\u00e9lite, sed do eiusmod", ColourRefusal::NotAColour,
         "Lorem ipsum dolor sit amet, consectetur\u2026", 0},
    };
    for (const auto& c : cases) {
        const ColourTextResult result = parseColourText(c.text);
        // A refusal must leave the colour empty, so a caller can test either member.
        EXPECT_EQ(result.colour, std::nullopt) << c.text;
        EXPECT_EQ(result.refusal, c.refusal) << c.text;
        EXPECT_EQ(result.piece, c.piece) << c.text;
        EXPECT_EQ(result.count, c.count) << c.text;
    }
}

// Nearest names as colorjs.io finds them by distance in CIELAB (D65).
TEST(ColourTextTest, NearestCssNameIsTheClosestInCieLab)
{
    const struct {
        Colour colour;
        const char* name;
    } cases[] = {
        {makeColour(0xFE, 0, 0), "red"},
        {makeColour(1, 1, 1), "black"},
        {makeColour(10, 11, 12), "black"},
        {makeColour(0xFF, 0xFF, 0xFE), "white"},
        {makeColour(0x7F, 0x7F, 0x7F), "gray"}, // gray and grey alike: the first
        {makeColour(0xEA, 0x31, 0xB7), "mediumvioletred"},
        {makeColour(0x00, 0xA0, 0x5A), "mediumseagreen"},
        {makeColour(0xF1, 0x4E, 0x23), "tomato"},
        {makeColour(0xC0, 0xFF, 0xEE), "paleturquoise"},
        {makeColour(0xFF, 0x80, 0x00), "darkorange"},
        {makeColour(0x00, 0x99, 0x7D), "lightseagreen"},
        // the same colour under two names: the first in CSS's order
        {makeColour(0, 255, 255), "aqua"},
        {makeColour(255, 0, 255), "fuchsia"},
        {makeColour(0xA9, 0xA9, 0xA9), "darkgray"},
        {makeColour(0x2F, 0x4F, 0x4F), "darkslategray"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearestCssName(c.colour), c.name) << hexText(c.colour);

    // Every named colour finds its own name, or the first of its twins.
    for (const CssColourName& named : cssColourNames()) {
        const std::string nearest = nearestCssName(named.colour);
        // Looks the name up again and compares colours, not names, since cyan rightly comes back
        // as aqua.
        EXPECT_EQ(cssNamedColour(nearest), named.colour) << named.name;
        // Works as a test for the first twin because the twins' order in CSS is also alphabetical:
        // aqua comes before cyan, and gray before grey.
        EXPECT_LE(nearest, named.name) << "a later twin won for " << named.name;
    }
}

TEST(GimpPaletteTest, ReadsWhatGimpWrites)
{
    // Mixes what real files contain: CRLF line ends, header fields, a bare '#', a comment, a blank
    // line, padded numbers, a space or a tab before the name, and a colour without a name.
    const std::string text = "GIMP Palette\r\nName: Mixed\r\nColumns: 4\r\n#\r\n# a comment\r\n"
                             "255   0   0\tRed\r\n  0 128 255 Sky blue\r\n\r\n 12  34  56\r\n";
    EXPECT_EQ(parseGimpPalette(text),
              (std::vector<Colour>{makeColour(255, 0, 0), makeColour(0, 128, 255), makeColour(12, 34, 56)}));
    // The three bytes in front are the UTF-8 byte order mark, which must not hide the header. A
    // header with no colours is a valid, empty palette and not an error.
    EXPECT_TRUE(parseGimpPalette("\xEF\xBB\xBFGIMP Palette\n").empty());
    // Names as GIMP keeps them; its "Untitled" and a colour's own number are no names.
    const std::string named = "GIMP Palette\n255   0   0\tCadmium red  \n  0 128 255\tUntitled\n"
                              " 12  34  56\t#0c2238\n1 2 3\n4 5 6 \t Payne's grey (dark)\n";
    // Spaces around a name are trimmed but those inside it stay. "#0c2238" is dropped as a name
    // because it is the colour itself in hex: 0x0c is 12, 0x22 is 34 and 0x38 is 56, and small
    // letters count as well.
    EXPECT_EQ(parsePaletteEntries(named), (std::vector<PaletteEntry>{{makeColour(255, 0, 0), "Cadmium red"},
                                                                      {makeColour(0, 128, 255), ""},
                                                                      {makeColour(12, 34, 56), ""},
                                                                      {makeColour(1, 2, 3), ""},
                                                                      {makeColour(4, 5, 6), "Payne's grey (dark)"}}));
}

TEST(GimpPaletteTest, RefusesWhatIsNoPaletteNamingTheLineAndValue)
{
    using enum PaletteFault::Kind;
    const struct {
        const char* text;
        PaletteFault fault; // line 0: no GIMP palette at all
    } cases[] = {
        {"", {NotAPalette, 0, 0, ""}},
        {"JASC-PAL\n0100\n1\n255 0 0\n", {NotAPalette, 0, 0, ""}}, // another program's palette
        {"\x89PNG\r\n\x1a\n", {NotAPalette, 0, 0, ""}},
        {"GIMP Palette\n255 0\n", {MissingValue, 2, 2, ""}},
        {"GIMP Palette\nName: x\n#\n300 20 30\n", {ChannelRange, 4, 0, "300"}},
        {"GIMP Palette\n255 0 256\n", {ChannelRange, 2, 2, "256"}},
        {"GIMP Palette\n255 0 -1\n", {ChannelRange, 2, 2, "-1"}},
        {"GIMP Palette\r\n\r\n1 99999999999 3\r\n", {ChannelRange, 3, 1, "99999999999"}},
        {"GIMP Palette\n10 20 30x\n", {NotANumber, 2, 2, "30x"}},
        {"GIMP Palette\nName: x\nnot a colour\n", {NotANumber, 3, 0, "not"}},
        {"GIMP Palette\n1 2 345678901234567890123456789\n", {ChannelRange, 2, 2, "34567890123456789012..."}},
    };
    for (const auto& c : cases) {
        // Caught by hand because the fault inside the exception is compared as well. ADD_FAILURE
        // is reached just when nothing was thrown, and the loop then goes on with the next row.
        try {
            parseGimpPalette(c.text);
            ADD_FAILURE() << "read as a palette: " << c.text;
        } catch (const PaletteFormatError& e) {
            EXPECT_EQ(e.fault(), c.fault) << c.text;
        }
    }
}

TEST(GimpPaletteTest, WritesAPaletteThatReadsBack)
{
    const std::vector<Colour> colours = {makeColour(234, 49, 183), colours::black, colours::white};
    const std::string text = gimpPaletteText("Tintara swatches", colours);
    // Channels are padded to three columns, and a colour without a name gets its hex number in the
    // name's place. The parser takes that number for no name, so it does not turn into one on the
    // way back.
    EXPECT_EQ(text, "GIMP Palette\nName: Tintara swatches\nColumns: 0\n#\n"
                    "234  49 183\t#EA31B7\n  0   0   0\t#000000\n255 255 255\t#FFFFFF\n");
    EXPECT_EQ(parseGimpPalette(text), colours);

    // A name is one line of the file, whatever the file was called.
    EXPECT_TRUE(gimpPaletteText("two\nlines\r", colours).starts_with("GIMP Palette\nName: two lines \nColumns: 0\n"));
    // If the line break were kept, "12 34 56" would stand on a line of its own and be read as an
    // extra colour before the real ones.
    EXPECT_EQ(parseGimpPalette(gimpPaletteText("two\n12 34 56\n", colours)), colours);

    // Entries keep their names, each on its own line.
    const std::vector<PaletteEntry> entries{{colours::black, "Ivory black"}, {colours::white, ""},
                                            {makeColour(1, 2, 3), "two\n4 5 6"}};
    // The break inside the last name becomes a space for the same reason: "4 5 6" would otherwise
    // be a fourth entry.
    EXPECT_EQ(gimpPaletteText("p", entries),
              "GIMP Palette\nName: p\nColumns: 0\n#\n  0   0   0\tIvory black\n255 255 255\t#FFFFFF\n"
              "  1   2   3\ttwo 4 5 6\n");
    // What comes back is not quite what went in: white's name is still empty, though "#FFFFFF" was
    // written for it, but the last name returns with a space where its line break was.
    EXPECT_EQ(parsePaletteEntries(gimpPaletteText("p", entries)),
              (std::vector<PaletteEntry>{entries[0], entries[1], {makeColour(1, 2, 3), "two 4 5 6"}}));
}

// GIMP's own palettes, as its package ships them.
TEST(GimpPaletteTest, ReadsEveryPaletteGimpShips)
{
    const std::filesystem::path folder = "/usr/share/gimp/2.0/palettes";
    // Skipping leaves the test here without a failure, so machines without GIMP can still run the
    // suite.
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "GIMP's palettes (package gimp-data) are not installed";
    int palettes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".gpl")
            continue;
        // Opened as binary so that the parser sees the line ends as they are in the file.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<Colour> colours;
        // The vector is declared outside because the macro puts the assignment in a block of its
        // own. If parsing throws, the vector stays empty, the next check fails too and the loop
        // carries on with the other files.
        EXPECT_NO_THROW(colours = parseGimpPalette(text.str())) << entry.path();
        EXPECT_FALSE(colours.empty()) << entry.path();
        // Each palette, all its colours, written as we write palettes, reads back whole.
        EXPECT_EQ(parseGimpPalette(gimpPaletteText(entry.path().stem().string(), colours)), colours) << entry.path();
        ++palettes;
    }
    // Without this, a folder holding few or no .gpl files would pass with next to nothing tested.
    EXPECT_GT(palettes, 10);

    // If this file cannot be opened the text stays empty, which parseGimpPalette refuses as no
    // palette, so the test fails by the exception.
    std::ifstream in(folder / "Default.gpl", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<Colour> defaults = parseGimpPalette(text.str());
    // Has to stop the test on a short palette, as the next lines index the first two colours.
    ASSERT_GE(defaults.size(), 2u);
    EXPECT_EQ(defaults[0], makeColour(255, 0, 0));
    EXPECT_EQ(defaults[1], makeColour(255, 0, 255));

    std::ifstream namedIn(folder / "Named_Colors.gpl", std::ios::binary);
    std::stringstream namedText;
    namedText << namedIn.rdbuf();
    // Read as entries this time, to check the names. They contain numbers themselves, as in "snow
    // (255 250 250)", and must come back whole: just the three values at the start of the line are
    // the colour.
    const std::vector<PaletteEntry> named = parsePaletteEntries(namedText.str());
    ASSERT_GE(named.size(), 2u);
    EXPECT_EQ(named[0], (PaletteEntry{makeColour(255, 250, 250), "snow (255 250 250)"}));
    EXPECT_EQ(named[1], (PaletteEntry{makeColour(248, 248, 255), "ghost white (248 248 255)"}));
}

} // namespace
} // namespace tintara
