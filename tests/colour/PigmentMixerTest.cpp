// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourText.h"
#include "Oklab.h"
#include "PigmentMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

using namespace tintara;

namespace {

// Checks mixPigments in two ways: exact colour equality where a rule must hold to the last bit,
// and ranges of lightness, chroma and hue where only the look of a mixture can be judged. For the
// second kind, lchOf turns a mixed colour into polar OKLab and hueDistance compares two hues
// across the 0/360 seam. Two tests go beneath the mixer: one takes every 8-bit colour through
// absorptionOf and back, the other gives intoSrgbGamut linear colours outside sRGB. Each test
// builds its own data, so they can run in any order.
struct Lch {
    double L, C, h; // h in degrees, 0 to 360
};

Lch lchOf(Colour c)
{
    const Oklab lab = oklabFromSrgb(c);
    // atan2 gives -180 to 180 degrees, so negative angles are moved up a turn: -90 becomes 270.
    // For a near grey, a and b are almost 0 and the angle is mostly rounding noise, so judge greys
    // by chroma instead.
    double h = std::atan2(lab.b, lab.a) * 180 / std::numbers::pi;
    if (h < 0)
        h += 360;
    return {lab.L, std::hypot(lab.a, lab.b), h};
}

double hueDistance(double a, double b)
{
    // The shorter way round the circle: 350 and 10 differ by 340, and 360 - 340 gives 20. The
    // result lies between 0 and 180.
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

constexpr Colour Crimson = makeColour(235, 20, 74);
constexpr Colour Cornflower = makeColour(82, 98, 245);
constexpr Colour Orange = makeColour(255, 128, 0);
constexpr Colour Magenta = makeColour(255, 0, 255);

} // namespace

// Every 8-bit colour's curve and K/S go back to the colour itself: a paint
// alone, at any share, shows its own colour.
TEST(PigmentMixerTest, EveryColourAloneComesBackExactly)
{
    std::atomic<long> wrong{0};
    // -1 is outside the range of colours tried, so it stands for none. Only the thread that moves
    // the count up from 0 writes here, so this is the first failure in time and not necessarily
    // the lowest colour.
    std::atomic<Colour> firstWrong{-1};
    // hardware_concurrency may return 0 when the number is unknown. The lower bound of 1 matters
    // because the count is also the loop's step, and a step of 0 would never end.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // The threads interleave: with 8 of them, thread 3 takes 3, 11, 19 and so on, so each
            // colour is tried exactly once.
            for (Colour c = t; c < (1 << 24); c += threads)
                if (colourOfAbsorption(absorptionOf(c)) != c && wrong++ == 0)
                    firstWrong = c;
        });
    // Destroying a jthread joins it, so the counts are final before they are read below.
    workers.clear();
    EXPECT_EQ(wrong, 0) << "first: " << hexText(firstWrong);
}

TEST(PigmentMixerTest, PaintsOfOneColourGiveThatColour)
{
    // With the same colour in every slot, neither uneven strengths nor shares that are all 0 may
    // shift the result, not even by rounding.
    for (Colour c : {colours::black, colours::white, Crimson, Cornflower, makeColour(1, 2, 3), makeColour(254, 1, 128)})
        for (const FourShares& shares : {FourShares{100, 0, 0, 0}, FourShares{3, 7, 0, 90}, FourShares{0, 0, 0, 0},
                                          FourShares{1, 1, 1, 1}, FourShares{100, 100, 100, 100}})
            EXPECT_EQ(mixPigments({c, c, c, c}, shares, {1, 2.5, 0.1, 10}), c) << hexText(c);
}

// Only the paints' colours and the ratios of their shares count.
TEST(PigmentMixerTest, OnlyRatiosAndPaintsCount)
{
    const FourPaints paints{Crimson, colours::yellow, Cornflower, colours::white};
    const FourStrengths strengths{1, 2, 0.5, 3};
    for (const FourShares& shares : {FourShares{50, 50, 50, 50}, FourShares{1, 2, 3, 4}, FourShares{17, 0, 33, 49},
                                      FourShares{0, 0, 0, 1}, FourShares{37, 11, 5, 23}}) {
        const Colour mixed = mixPigments(paints, shares, strengths);
        FourShares doubled{};
        for (int k = 0; k < 4; ++k)
            doubled[k] = 2 * shares[k];
        EXPECT_EQ(mixPigments(paints, doubled, strengths), mixed);
        // Every order of the slots.
        std::array<int, 4> order{0, 1, 2, 3};
        // next_permutation stops after the last order, so starting from the sorted one visits all
        // 24. Each paint moves together with its share and strength.
        do {
            FourPaints p{};
            FourShares s{};
            FourStrengths st{};
            for (int k = 0; k < 4; ++k) {
                p[k] = paints[order[k]];
                s[k] = shares[order[k]];
                st[k] = strengths[order[k]];
            }
            EXPECT_EQ(mixPigments(p, s, st), mixed);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(PigmentMixerTest, ZeroSharesTakeNoPartUnlessAllAreZero)
{
    const FourPaints paints{Crimson, colours::yellow, Cornflower, colours::white};
    // Yellow and white have share 0 on the left, so the mixture must equal 30 Crimson to 60
    // Cornflower, whatever fills the empty slots on the right.
    EXPECT_EQ(mixPigments(paints, {30, 0, 60, 0}), mixPigments({Crimson, Cornflower, Crimson, Crimson}, {30, 60, 0, 0}));
    // Shares that are all 0 count as equal parts; 7 could be any positive number, since only
    // ratios matter.
    EXPECT_EQ(mixPigments(paints, {0, 0, 0, 0}), mixPigments(paints, {7, 7, 7, 7}));
    // Strength 1 is no strength at all.
    EXPECT_EQ(mixPigments(paints, {1, 2, 3, 4}, {1, 1, 1, 1}), mixPigments(paints, {1, 2, 3, 4}));
    // Strength weighs like share.
    EXPECT_EQ(mixPigments(paints, {10, 10, 10, 10}, {2, 1, 1, 1}), mixPigments(paints, {20, 10, 10, 10}));
}

// What a painter expects of a few mixtures, by OKLCh lightness, chroma and hue.
TEST(PigmentMixerTest, MixesLikePaint)
{
    const Colour W = colours::white;
    struct Case {
        const char* what;
        FourPaints paints;
        FourShares shares;
        double hueFrom, hueTo; // the mixture's hue lies here (degrees)
        double chromaAtMost;   // and its chroma at most this
    };
    // White fills the unused slots at share 0 and takes no part. A hue range of 0 to 360 lets
    // every hue pass, leaving chroma to decide; a chroma limit of 1 is far above what sRGB
    // reaches, leaving hue to decide.
    const Case cases[] = {
        {"blue and yellow give a green", {colours::blue, colours::yellow, W, W}, {50, 50, 0, 0}, 120, 165, 1},
        {"the start paints' blue and yellow", {Cornflower, colours::yellow, W, W}, {50, 50, 0, 0}, 115, 160, 1},
        {"red and cyan give a dull neutral", {colours::red, colours::aqua, W, W}, {50, 50, 0, 0}, 0, 360, 0.06},
        {"blue and orange give a dull neutral", {colours::blue, Orange, W, W}, {50, 50, 0, 0}, 0, 360, 0.06},
        {"yellow and magenta give a red", {colours::yellow, Magenta, W, W}, {50, 50, 0, 0}, 20, 45, 1},
    };
    for (const Case& c : cases) {
        const Lch mixed = lchOf(mixPigments(c.paints, c.shares));
        // Plain comparisons are enough because no range here crosses 0 degrees; one that did would
        // need hueDistance.
        EXPECT_GE(mixed.h, c.hueFrom) << c.what;
        EXPECT_LE(mixed.h, c.hueTo) << c.what;
        EXPECT_LE(mixed.C, c.chromaAtMost) << c.what;
    }
    // Where light mixes to grey, paint mixes to green.
    EXPECT_NE(mixPigments({colours::blue, colours::yellow, W, W}, {50, 50, 0, 0}), makeColour(128, 128, 128));
}

TEST(PigmentMixerTest, WhiteTintsAndBlackDarkens)
{
    for (Colour paint : {Crimson, Cornflower, colours::red, colours::blue, Orange, makeColour(0, 128, 0)}) {
        const Lch pure = lchOf(paint);
        // Starting from the pure paint makes even the smallest addition of white have to lighten
        // it, and each later tint must be lighter than the one before.
        double lastL = pure.L;
        // Against 100 parts of paint these make white 1/11, 1/3, 1/2 and 3/4 of the mixture.
        for (int white : {10, 50, 100, 300}) {
            const Lch tint = lchOf(mixPigments({paint, colours::white, colours::white, colours::white}, {100, white, 0, 0}));
            EXPECT_GT(tint.L, lastL) << hexText(paint) << " with white " << white;
            EXPECT_LT(hueDistance(tint.h, pure.h), 25) << hexText(paint) << " with white " << white;
            lastL = tint.L;
        }
        const Lch darker = lchOf(mixPigments({paint, colours::black, paint, paint}, {90, 10, 0, 0}));
        EXPECT_LT(darker.L, pure.L - 0.05) << hexText(paint);
    }
    // Black and white give greys, darker with more black.
    double lastL = 1;
    for (int black : {1, 10, 50, 90}) {
        const Colour grey = mixPigments({colours::black, colours::white, colours::white, colours::white},
                                        {black, 100 - black, 0, 0});
        EXPECT_EQ(redOf(grey), greenOf(grey));
        EXPECT_EQ(greenOf(grey), blueOf(grey));
        EXPECT_LT(lchOf(grey).L, lastL);
        lastL = lchOf(grey).L;
    }
}

TEST(PigmentMixerTest, StrongerPaintsColourMore)
{
    const FourPaints paints{Cornflower, colours::white, colours::white, colours::white};
    // Strength multiplies share: 10 parts of Cornflower weigh as 5 here, 10 in the plain mixture
    // and 50 in the strong one, each against 90 of white. Cornflower is the darker paint, so more
    // weight means lower lightness.
    const double weak = lchOf(mixPigments(paints, {10, 90, 0, 0}, {0.5, 1, 1, 1})).L;
    const double plain = lchOf(mixPigments(paints, {10, 90, 0, 0})).L;
    const double strong = lchOf(mixPigments(paints, {10, 90, 0, 0}, {5, 1, 1, 1})).L;
    EXPECT_GT(weak, plain);
    EXPECT_GT(plain, strong);
}

// Mixtures more colourful than sRGB keep their lightness and hue.
TEST(PigmentMixerTest, ColoursOutsideSrgbLoseChromaOnly)
{
    // These leave the 0 to 1 range below, above, or on both sides at once.
    for (const Rgb& linear : {Rgb{-0.1, 0.8, 0.2}, Rgb{1.2, 0.5, -0.05}, Rgb{0.3, 0.2, 1.3}, Rgb{0.9, 1.05, -0.2}}) {
        const Oklab before = oklabFromLinearSrgb(linear);
        const Rgb inside = intoSrgbGamut(linear);
        for (double v : inside) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 1);
        }
        const Oklab after = oklabFromLinearSrgb(inside);
        EXPECT_NEAR(after.L, before.L, 1e-6);
        EXPECT_LT(std::hypot(after.a, after.b), std::hypot(before.a, before.b));
        // The angles are in radians, so the tolerance is about 0.006 degrees.
        EXPECT_NEAR(std::atan2(after.b, after.a), std::atan2(before.b, before.a), 1e-4);
        // On the edge: a channel at 0 or 1, not a grey well inside.
        EXPECT_TRUE(std::any_of(inside.begin(), inside.end(), [](double v) { return v < 1e-6 || v > 1 - 1e-6; }));
    }
    // A colour already inside must come back exactly, with no rounding from a trip through Oklab.
    const Rgb inside{0.2, 0.4, 0.6};
    EXPECT_EQ(intoSrgbGamut(inside), inside);
}
