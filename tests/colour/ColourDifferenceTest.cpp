// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourDifference.h"

#include <gtest/gtest.h>

#include <lcms2.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tintara {
namespace {

// Checks the CIEDE2000 difference and the conversion from a Colour to Lab against independent
// references. The difference is tested on plain Lab values first, then the conversion on published
// sRGB values and on the greys as lcms2 computes them. The last test joins the two: it converts
// sample colours, takes their difference and compares it with the lower bound that follows from
// lightness alone.
struct DifferencePair {
    Lab one;
    Lab other;
    double expected; // to four decimals
};

// The 34 test pairs of Sharma, Wu and Dalal, "The CIEDE2000 color-difference
// formula: implementation notes, supplementary test data, and mathematical
// observations", Color Research and Application 30 (2005), table 1.
const std::vector<DifferencePair> PublishedPairs = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourDifferenceTest, Ciede2000GivesThePublishedDifferences)
{
    // Stops the test if a row is lost or added, so that the pair numbers in the messages keep
    // matching the published table.
    ASSERT_EQ(PublishedPairs.size(), 34u);
    for (std::size_t i = 0; i < PublishedPairs.size(); ++i) {
        const DifferencePair& p = PublishedPairs[i];
        // The table is rounded to four decimals, so half a unit of the fourth is the widest gap
        // rounding can explain: 2.0425 admits 2.04245 to 2.04255.
        EXPECT_NEAR(ciede2000(p.one, p.other), p.expected, 0.5e-4) << "pair " << i + 1;
        // The difference has no direction, so swapping the colours must give the same number, also
        // where the hue angles lie on either side of a full turn.
        EXPECT_NEAR(ciede2000(p.other, p.one), p.expected, 0.5e-4) << "pair " << i + 1 << " swapped";
    }
}

TEST(ColourDifferenceTest, NoDifferenceBetweenEqualColours)
{
    // Compared exactly, since equal colours must give zero and not merely something small. Two of
    // the samples besides black's neighbours on the grey axis matter most: {0, 0, 0} and {100, 0,
    // 0} have no chroma, so their hue angle is undefined and must not upset the result.
    for (const Lab lab : {Lab{0, 0, 0}, Lab{50, 2.5, 0}, Lab{100, 0, 0}, Lab{32.3, 79.2, -107.9}})
        EXPECT_EQ(ciede2000(lab, lab), 0.0);
}

struct PublishedLab {
    Colour colour;
    Lab lab;
};

TEST(ColourDifferenceTest, SrgbToLabGivesThePublishedValues)
{
    // The sRGB primaries and black in CIELAB under D65, as widely published.
    const PublishedLab table[] = {
        {colours::red, {53.2408, 80.0925, 67.2032}},
        {colours::lime, {87.7347, -86.1827, 83.1793}},
        {colours::blue, {32.2970, 79.1875, -107.8602}},
        {colours::black, {0, 0, 0}},
        {colours::white, {100, 0, 0}},
    };
    for (const PublishedLab& row : table) {
        const Lab got = labFromColour(row.colour);
        // The messages show the colour as its decimal number, with red in the lowest byte: a
        // failure for red reads 255, one for blue 16711680.
        EXPECT_NEAR(got.L, row.lab.L, 5e-4) << row.colour;
        EXPECT_NEAR(got.a, row.lab.a, 5e-4) << row.colour;
        EXPECT_NEAR(got.b, row.lab.b, 5e-4) << row.colour;
    }
}

TEST(ColourDifferenceTest, GreysAgreeWithLittleCms)
{
    // Lightness of a grey does not depend on the white a Lab space adapts to,
    // so lcms2's own D50 Lab profile is a reference for every grey level.
    const std::unique_ptr<void, decltype(&cmsCloseProfile)> srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    const std::unique_ptr<void, decltype(&cmsCloseProfile)> lab(cmsCreateLab4Profile(nullptr), cmsCloseProfile);
    // The output type writes one cmsCIELab of doubles per pixel. The flags keep lcms2 from
    // replacing the calculation by a precomputed, less exact one and from reusing the previous
    // pixel's result.
    const std::unique_ptr<void, decltype(&cmsDeleteTransform)> transform(
        cmsCreateTransform(srgb.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                           cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE),
        cmsDeleteTransform);
    // Must stop the test, as the loop would otherwise pass a null transform to lcms2.
    ASSERT_TRUE(transform);
    for (int v = 0; v < 256; ++v) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v),
                                      static_cast<unsigned char>(v)};
        cmsCIELab reference;
        // The last argument counts pixels, not bytes: one pixel of three bytes goes in, one Lab
        // value comes out.
        cmsDoTransform(transform.get(), rgb, &reference, 1);
        const Lab got = labFromColour(makeColour(v, v, v));
        EXPECT_NEAR(got.L, reference.L, 1e-3) << "grey " << v;
        // a and b are held against zero and far more tightly than the lightness, because equal
        // channels must land on the neutral axis itself. A slight mismatch between the
        // conversion's matrix and its white would show here first.
        EXPECT_NEAR(got.a, 0, 1e-9) << "grey " << v;
        EXPECT_NEAR(got.b, 0, 1e-9) << "grey " << v;
    }
}

TEST(ColourDifferenceTest, LightnessBoundHoldsForSrgbColours)
{
    // The solver skips colours by this bound, so it must never overshoot.
    const Colour samples[] = {colours::black, colours::white, colours::red, colours::blue, colours::yellow,
                              makeColour(1, 0, 0), makeColour(0, 0, 1), makeColour(128, 128, 127),
                              makeColour(254, 255, 255), makeColour(40, 200, 90)};
    for (Colour one : samples)
        for (Colour other : samples) {
            const Lab a = labFromColour(one);
            const Lab b = labFromColour(other);
            // CIEDE2000 divides the lightness difference by a weight, so dividing by the largest
            // weight gives the least that term can contribute. A colour paired with itself gives 0
            // on both sides, hence GE and not GT.
            EXPECT_GE(ciede2000(a, b), std::abs(a.L - b.L) / MaxLightnessWeight) << one << " " << other;
            // Exact on purpose: lightness reached through luminance alone must be the same double
            // as the L of the full conversion, or a bound taken from one would not fit differences
            // taken from the other.
            EXPECT_EQ(lightnessOf(luminanceOf(one)), a.L);
        }
}

} // namespace
} // namespace tintara
