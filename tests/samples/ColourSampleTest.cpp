// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourSample.h"
#include "JpegDecode.h"

#include <jerror.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

namespace tintara {
namespace {

namespace fs = std::filesystem;
using testing_support::decodeJpeg;
using testing_support::readFileBytes;

// Encodes pictures of one colour and judges them in two ways: decoded again by decodeJpeg, for
// their header fields and for how far the pixels stray from the colour, and byte for byte against
// cjpeg, which has to be installed. A growth callback passed to the encoder counts its requests
// for a larger buffer or refuses one, which turns memory failure into a repeatable case. The last
// tests need no picture: they feed typed names to sampleFileName and compare the name a sample
// would be saved under, with an empty string meaning that no file is named.
int MaxChannelError(const testing_support::DecodedJpeg& jpeg, Rgb colour)
{
    // Without pixels this stays 0, a perfect score, so the picture's size has to be checked apart
    // from it.
    int worst = 0;
    for (std::size_t i = 0; i < jpeg.pixels.size(); i += 3) {
        // The subtraction is done in int, so a decoded 232 against a wanted 234 gives -2 and
        // counts as 2 instead of wrapping round.
        worst = std::max({worst, std::abs(jpeg.pixels[i] - colour.red), std::abs(jpeg.pixels[i + 1] - colour.green),
                          std::abs(jpeg.pixels[i + 2] - colour.blue)});
    }
    return worst;
}

TEST(ColourSampleTest, EncodesABaselineJfifSampleOfTheTrueColour)
{
    // Taken from the linked libjpeg rather than written out here, so the expectation follows the
    // library the encoder is tested with.
    const auto quality90 = testing_support::qualityTables(90);
    // White, the big swatch's start colour (red and blue differ: no exchange), and more.
    const Rgb colours[] = {{255, 255, 255}, {234, 49, 183}, {0, 0, 0}, {1, 109, 184}, {44, 1, 0}};
    for (const Rgb colour : colours) {
        // The casts print the channels as numbers, where a byte would be streamed as a character.
        SCOPED_TRACE(testing::Message() << int(colour.red) << "," << int(colour.green) << "," << int(colour.blue));
        const auto jpeg = decodeJpeg(encodeColourSample(colour));
        EXPECT_EQ(jpeg.width, 702);
        EXPECT_EQ(jpeg.height, 540);
        EXPECT_EQ(jpeg.components, 3);
        EXPECT_TRUE(jpeg.baseline);
        EXPECT_FALSE(jpeg.progressive);
        EXPECT_TRUE(jpeg.jfif);
        EXPECT_EQ(jpeg.jfifMajor, 1);
        EXPECT_EQ(jpeg.jfifMinor, 1);
        // In JFIF, unit 0 makes the two densities a mere ratio, so 1 and 1 say square pixels and
        // claim no physical size.
        EXPECT_EQ(jpeg.densityUnit, 0);
        EXPECT_EQ(jpeg.xDensity, 1);
        EXPECT_EQ(jpeg.yDensity, 1);
        EXPECT_FALSE(jpeg.adobe);
        // Luma at 2x2 against 1x1 for both chroma components: chroma is stored at half the width
        // and height, 351 by 270 for this picture.
        EXPECT_EQ(jpeg.sampling, (std::vector<std::pair<int, int>>{{2, 2}, {1, 1}, {1, 1}}));
        EXPECT_EQ(jpeg.quantTables, quality90);
        // Colour conversion and quantisation both round, so equality would be too strict.
        EXPECT_LE(MaxChannelError(jpeg, colour), 3);
    }
}

TEST(ColourSampleTest, ACodecErrorBecomesAJpegErrorWithItsNumber)
{
    try {
        encodeColourSample({1, 2, 3}, 0, 540);
        FAIL() << "an empty picture was encoded";
    } catch (const JpegError& e) {
        EXPECT_EQ(e.messageCode(), JERR_EMPTY_IMAGE);
        EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(JERR_EMPTY_IMAGE));
    }
}

// libjpeg's own encoder, cjpeg, run on a PPM of the same picture with the
// sample's settings: the bytes it writes are the reference.
std::vector<unsigned char> CjpegEncode(Rgb colour, int width, int height)
{
    // The process id keeps test programs running at the same time apart; calls within one process
    // reuse the two names one after the other.
    const fs::path folder = fs::temp_directory_path();
    const std::string stem = "tintara-cjpeg-" + std::to_string(::getpid());
    const fs::path ppm = folder / (stem + ".ppm");
    const fs::path jpeg = folder / (stem + ".jpg");
    {
        // The inner block closes the stream, and so flushes it, before cjpeg opens the file.
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << width << ' ' << height << "\n255\n";
        const char pixel[3] = {char(colour.red), char(colour.green), char(colour.blue)};
        for (long i = 0; i < long(width) * height; ++i)
            out.write(pixel, 3);
    }
    // These settings have to agree with the encoder's own; another DCT method alone can round
    // coefficients differently and change the bytes.
    const std::string command =
        "cjpeg -quality 90 -baseline -dct float '" + ppm.string() + "' > '" + jpeg.string() + "'";
    // An ASSERT cannot be used in a function that returns a value. If cjpeg is missing, the shell
    // has still created the output file, so the comparison then fails on empty bytes as well.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<unsigned char> bytes = readFileBytes(jpeg.string());
    fs::remove(ppm);
    fs::remove(jpeg);
    return bytes;
}

TEST(ColourSampleTest, WritesTheBytesOfLibjpegsOwnEncoder)
{
    // The sample, and pictures large enough for the output buffer to grow several times.
    struct Case {
        Rgb colour;
        int width, height;
    };
    // The sizes are not all multiples of the 16-pixel blocks that 2x2 sampling codes: 97 is 6 * 16
    // + 1, so padding at the edges is compared too.
    const Case cases[] = {{{234, 49, 183}, 702, 540}, {{0, 0, 0}, 702, 540}, {{1, 109, 184}, 3000, 2000},
                          {{255, 255, 255}, 4000, 97}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        int growths = 0;
        const auto encoded = encodeColourSample(c.colour, c.width, c.height, [&growths](std::size_t) {
            ++growths;
            return true;
        });
        EXPECT_EQ(encoded, CjpegEncode(c.colour, c.width, c.height));
        // Only 3000 by 2000, with 6,000,000 pixels, passes this limit; the next largest picture
        // has 388,000.
        if (c.width * c.height > 1000000) {
            EXPECT_GE(growths, 2);
        }
    }
}

TEST(ColourSampleTest, AnEncodeRefusedMemoryAfterItsBufferGrewIsAJpegErrorAndLeaksNothing)
{
    // Under AddressSanitizer a second free of the grown buffer, or a leak of it, fails the suite.
    std::vector<std::size_t> asked;
    // The size is recorded before the answer: the first request sees a count of 1 and is granted,
    // the second sees 2 and is refused.
    const BufferGrowth refuseTheSecondGrowth = [&asked](std::size_t size) {
        asked.push_back(size);
        return asked.size() < 2;
    };
    try {
        encodeColourSample({1, 109, 184}, 3000, 2000, refuseTheSecondGrowth);
        FAIL() << "the encode went on without the memory";
    } catch (const JpegError& e) {
        EXPECT_EQ(e.messageCode(), JERR_OUT_OF_MEMORY);
        EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(JERR_OUT_OF_MEMORY));
    }
    // Exactly two, so the encoder does not ask again after a refusal. It is an ASSERT because both
    // entries are indexed next.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], 2 * asked[0]);

    // A growth that throws is refused memory too, not an exception through libjpeg.
    EXPECT_THROW(encodeColourSample({1, 109, 184}, 3000, 2000, [](std::size_t) -> bool { throw std::bad_alloc(); }),
                 JpegError);
}

TEST(SampleFileNameTest, JpgIsAppendedOnlyWithoutAJpegOrPngExtension)
{
    // Only the end of the last path component counts, in either case: the folder photos.jpg lends
    // its extension to nothing, and sky.png.gif still gains .jpg.
    const std::pair<std::string, std::string> cases[] = {
        {"sky", "sky.jpg"},
        {"sky.jpg", "sky.jpg"},
        {"sea.JPG", "sea.JPG"},
        {"a.jpeg", "a.jpeg"},
        {"b.JpEg", "b.JpEg"},
        {"16777215", "16777215.jpg"},
        {"/home/u/photos.jpg/precious", "/home/u/photos.jpg/precious.jpg"},
        {"sky.png", "sky.png"},
        {"/home/u/sky.PnG", "/home/u/sky.PnG"},
        {"sky.jpe", "sky.jpe.jpg"},
        {"sky.jpg.png", "sky.jpg.png"},
        {"sky.png.gif", "sky.png.gif.jpg"},
        {"skypng", "skypng.jpg"},
        {"skyjpg", "skyjpg.jpg"},
        {"sky.", "sky..jpg"},
        {"sky.jpg ", "sky.jpg .jpg"},
        {"\xc3\xa9t\xc3\xa9.JPEG", "\xc3\xa9t\xc3\xa9.JPEG"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(sampleFileName(chosen), saved) << chosen;
}

TEST(SampleFileNameTest, ANameThatIsOnlyAnExtensionOrNothingNamesNoFile)
{
    const std::string nothing[] = {
        "", ".jpg", ".JPG", ".jpeg", ".JpEg", ".png", ".PNG", "/home/u/.jpg", "/home/u/.Png", "/home/u/", "/", "/a.jpg/.jpeg",
    };
    for (const std::string& chosen : nothing)
        EXPECT_EQ(sampleFileName(chosen), "") << chosen;

    // Hidden files with a name before the extension are names as typed.
    const std::pair<std::string, std::string> named[] = {
        {"/home/u/.sky", "/home/u/.sky.jpg"},
        {"/home/u/.sky.png", "/home/u/.sky.png"},
        {"..jpg", "..jpg"},
        {".jpg.jpg", ".jpg.jpg"},
        {".jpg/sky", ".jpg/sky.jpg"},
        {".gif", ".gif.jpg"},
    };
    for (const auto& [chosen, saved] : named)
        EXPECT_EQ(sampleFileName(chosen), saved) << chosen;
}

} // namespace
} // namespace tintara
