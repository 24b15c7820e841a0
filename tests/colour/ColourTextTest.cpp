// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourText.h"
#include "GimpPalette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tintara {
namespace {

TEST(ColourTextTest, ColoursAreWrittenAsWebPagesAndScreenReadersWantThem)
{
    const Colour lilac = makeColour(206, 127, 251);
    EXPECT_EQ(hexText(lilac), "#CE7FFB");
    EXPECT_EQ(cssRgbText(lilac), "rgb(206, 127, 251)");
    EXPECT_EQ(spokenColourText(lilac), "#CE7FFB, red 206, green 127, blue 251");
    EXPECT_EQ(hexText(colours::black), "#000000");
    EXPECT_EQ(hexText(makeColour(1, 2, 255)), "#0102FF");
}

TEST(ColourTextTest, CssRgbIsReadBackAndNothingElse)
{
    const struct {
        const char* text;
        std::optional<Colour> colour;
    } cases[] = {
        {"rgb(206, 127, 251)", makeColour(206, 127, 251)},
        {"rgb(0,0,0)", colours::black},
        {"rgb( 1 , 2 , 3 )", makeColour(1, 2, 3)},
        {"rgb(256, 0, 0)", std::nullopt},
        {"rgb(-1, 0, 0)", std::nullopt},
        {"rgb(1, 2)", std::nullopt},
        {"rgb(1, 2, 3) and more", std::nullopt},
        {"rgba(1, 2, 3, 0.5)", std::nullopt},
        {"#CE7FFB", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCssRgb(c.text), c.colour) << c.text;
}

TEST(GimpPaletteTest, ReadsWhatGimpWrites)
{
    const std::string text = "GIMP Palette\r\nName: Mixed\r\nColumns: 4\r\n#\r\n# a comment\r\n"
                             "255   0   0\tRed\r\n  0 128 255 Sky blue\r\n\r\n 12  34  56\r\n";
    EXPECT_EQ(parseGimpPalette(text),
              (std::vector<Colour>{makeColour(255, 0, 0), makeColour(0, 128, 255), makeColour(12, 34, 56)}));
    EXPECT_TRUE(parseGimpPalette("\xEF\xBB\xBFGIMP Palette\n").empty());
}

TEST(GimpPaletteTest, RefusesWhatIsNoPalette)
{
    const char* refused[] = {
        "",
        "JASC-PAL\n0100\n1\n255 0 0\n",            // another program's palette
        "GIMP Palette\n255 0\n",                   // a channel missing
        "GIMP Palette\n255 0 256\n",               // out of range
        "GIMP Palette\n255 0 -1\n",
        "GIMP Palette\n10 20 30x\n",
        "GIMP Palette\nName: x\nnot a colour\n",
        "\x89PNG\r\n\x1a\n",
    };
    for (const char* text : refused)
        EXPECT_THROW(parseGimpPalette(text), PaletteFormatError) << text;
}

TEST(GimpPaletteTest, WritesAPaletteThatReadsBack)
{
    const std::vector<Colour> colours = {makeColour(234, 49, 183), colours::black, colours::white};
    const std::string text = gimpPaletteText("Tintara swatches", colours);
    EXPECT_EQ(text, "GIMP Palette\nName: Tintara swatches\nColumns: 0\n#\n"
                    "234  49 183\t#EA31B7\n  0   0   0\t#000000\n255 255 255\t#FFFFFF\n");
    EXPECT_EQ(parseGimpPalette(text), colours);
}

// GIMP's own palettes, as its package ships them.
TEST(GimpPaletteTest, ReadsEveryPaletteGimpShips)
{
    const std::filesystem::path folder = "/usr/share/gimp/2.0/palettes";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "GIMP's palettes (package gimp-data) are not installed";
    int palettes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".gpl")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<Colour> colours;
        EXPECT_NO_THROW(colours = parseGimpPalette(text.str())) << entry.path();
        EXPECT_FALSE(colours.empty()) << entry.path();
        ++palettes;
    }
    EXPECT_GT(palettes, 10);

    std::ifstream in(folder / "Default.gpl", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<Colour> defaults = parseGimpPalette(text.str());
    ASSERT_GE(defaults.size(), 2u);
    EXPECT_EQ(defaults[0], makeColour(255, 0, 0));
    EXPECT_EQ(defaults[1], makeColour(255, 0, 255));
}

} // namespace
} // namespace tintara
