// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Lossless samples: a PNG, read back by netpbm's libpng-based pngtopam,
// holds the colour exactly in every pixel, which a JPEG cannot.
#include "ColourSample.h"
#include "JpegDecode.h"
#include "PngSample.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tintara {
namespace {

namespace fs = std::filesystem;
using testing_support::readFileBytes;
using Bytes = std::vector<unsigned char>;

struct Ppm {
    int width = 0, height = 0, maxValue = 0;
    Bytes pixels;
};

// pngtopam's decoding of a PNG file: a binary PPM for an RGB picture.
Ppm PngtopamDecode(const fs::path& png)
{
    const fs::path ppm = png.string() + ".ppm";
    const std::string command = "pngtopam '" + png.string() + "' > '" + ppm.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    Ppm result;
    in >> magic >> result.width >> result.height >> result.maxValue;
    in.get(); // the one white-space byte before the pixels
    EXPECT_EQ(magic, "P6");
    result.pixels.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(ppm);
    return result;
}

// Whether every pixel of the decoding is the colour exactly; the first one
// that is not is reported.
testing::AssertionResult EveryPixelIs(const Ppm& ppm, Rgb colour)
{
    if (ppm.width != SampleWidth || ppm.height != SampleHeight || ppm.maxValue != 255)
        return testing::AssertionFailure() << ppm.width << "x" << ppm.height << ", maximum " << ppm.maxValue;
    if (ppm.pixels.size() != std::size_t(SampleWidth) * SampleHeight * 3)
        return testing::AssertionFailure() << ppm.pixels.size() << " bytes of pixels";
    for (std::size_t i = 0; i < ppm.pixels.size(); i += 3) {
        const Rgb got{ppm.pixels[i], ppm.pixels[i + 1], ppm.pixels[i + 2]};
        if (got.red != colour.red || got.green != colour.green || got.blue != colour.blue)
            return testing::AssertionFailure() << "pixel " << i / 3 << " is " << int(got.red) << "," << int(got.green)
                                               << "," << int(got.blue);
    }
    return testing::AssertionSuccess();
}

class PngSampleTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("tintara-png-sample-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

TEST_F(PngSampleTest, APngSampleHoldsTheColourExactlyInEveryPixel)
{
    // #FF0000 and #123456 are what a JPEG brings back as #FE0000 and #123457.
    const Rgb colours[] = {{0xFF, 0x00, 0x00}, {0x12, 0x34, 0x56}, {0, 0, 0},      {255, 255, 255},
                           {234, 49, 183},     {1, 109, 184},      {0, 0, 1},      {254, 255, 253}};
    for (const Rgb colour : colours) {
        SCOPED_TRACE(testing::Message() << int(colour.red) << "," << int(colour.green) << "," << int(colour.blue));
        const fs::path path = m_folder / "sample.png";
        writeColourSample(path.string(), colour);
        EXPECT_TRUE(EveryPixelIs(PngtopamDecode(path), colour));
    }
}

TEST_F(PngSampleTest, TheNameChoosesPngOrJpeg)
{
    const Bytes pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const Bytes jpegStart{0xFF, 0xD8, 0xFF};
    const std::pair<std::string, bool> cases[] = {
        {"a.png", true}, {"b.PNG", true}, {"c.pNg", true}, {"d.jpg", false}, {"e.png.jpg", false}, {"f.JPEG", false},
        {"g.jpg.png", true},
    };
    for (const auto& [name, png] : cases) {
        SCOPED_TRACE(name);
        const fs::path path = m_folder / name;
        writeColourSample(path.string(), {0x12, 0x34, 0x56});
        const Bytes bytes = readFileBytes(path.string());
        const Bytes& start = png ? pngSignature : jpegStart;
        ASSERT_GE(bytes.size(), start.size());
        EXPECT_TRUE(std::equal(start.begin(), start.end(), bytes.begin()));
        if (png) {
            EXPECT_TRUE(EveryPixelIs(PngtopamDecode(path), {0x12, 0x34, 0x56}));
        }
    }
}

TEST(PngSampleEncodeTest, AnErrorOfLibpngBecomesAPngErrorAndLeaksNothing)
{
    // Under AddressSanitizer a leak of libpng's structures fails the suite.
    for (const auto& [width, height] : {std::pair{0, 540}, std::pair{702, 0}, std::pair{-1, 540}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        try {
            encodePngColourSample({1, 2, 3}, width, height);
            FAIL() << "an empty picture was encoded";
        } catch (const PngError& e) {
            EXPECT_NE(std::string(e.what()).find("PNG error: "), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace tintara
