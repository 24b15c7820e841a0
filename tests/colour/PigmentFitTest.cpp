// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourDifference.h"
#include "ColourText.h"
#include "PigmentFit.h"
#include "PigmentMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace tintara;

namespace {

double deltaE(Colour a, Colour b) { return ciede2000(labFromColour(a), labFromColour(b)); }

Paint paintOf(const Pigment& pigment)
{
    return Paint{colourOfAbsorption(pigment.ks), {}, DefaultStrength, std::make_shared<const Pigment>(pigment)};
}

// The fit keeps S within a thousandth and a thousand, and its second
// differences in ln S well below those of a curve that jumps at a band (a
// jump from limit to limit is 13.8). A tint that asks for a steep change (a
// black that tints yellow) gets one, spread over several bands.
constexpr double LeastScattering = 1e-3 * (1 - 1e-12);
constexpr double MostScattering = 1e3 * (1 + 1e-12);
constexpr double MostSecondDifference = 0.5;
constexpr double MostSecondDifferenceOutOfReach = 1.5;

void expectSaneScattering(const Pigment& pigment, const std::string& what,
                          double mostSecondDifference = MostSecondDifference)
{
    for (int i = 0; i < BandCount; ++i) {
        EXPECT_TRUE(std::isfinite(pigment.scattering[i])) << what << ", band " << i;
        EXPECT_GE(pigment.scattering[i], LeastScattering) << what << ", band " << i;
        EXPECT_LE(pigment.scattering[i], MostScattering) << what << ", band " << i;
    }
    for (int i = 1; i + 1 < BandCount; ++i) {
        const double d = std::log(pigment.scattering[i - 1]) - 2 * std::log(pigment.scattering[i]) +
                         std::log(pigment.scattering[i + 1]);
        EXPECT_LE(std::abs(d), mostSecondDifference) << what << ", band " << i;
    }
}

constexpr Colour ExampleMasstone = makeColour(0x2E, 0x1D, 0x85);
constexpr Colour ExampleWhite = makeColour(0xEF, 0xF0, 0xEC);
constexpr SwatchCard ExampleCard{makeColour(0x6B, 0x8F, 0xD7), 10.7, 89.3, ExampleWhite};

} // namespace

// --- paints described by swatch cards --------------------------------------------------

TEST(DescribedPigmentTest, ExampleCardGivesItsMasstoneAndTintBack)
{
    const Pigment pigment = describedPigment(ExampleMasstone, ExampleCard);
    EXPECT_EQ(colourOfAbsorption(pigment.ks), ExampleMasstone);
    EXPECT_LT(deltaE(tintOf(pigment, ExampleCard), ExampleCard.tint), 1);
    EXPECT_EQ(pigment.card, ExampleCard);
    EXPECT_FALSE(pigment.measured);
    expectSaneScattering(pigment, "example card");
}

// A card made by a paint of known, smooth scattering can be reached: the fit
// must meet its tint, whatever the colours and parts.
TEST(DescribedPigmentTest, ReachableTintsAreMet)
{
    struct Truth {
        Colour masstone;
        Colour white;
        double paintParts;
        // ln S at 380 nm, its rise to 730 nm and a bump between: within the
        // fit's limits.
        double lnS0, lnS1, lnBump;
    };
    std::vector<Truth> truths = {
        {ExampleMasstone, ExampleWhite, 10.7, 0, 1, 0},
        {makeColour(0xF4, 0x09, 0xF9), makeColour(0xFB, 0xDC, 0xFD), 22.6, -3, 2, 1},   // a vivid magenta, pale tint
        {makeColour(0xE4, 0xFF, 0x2B), makeColour(0xF7, 0xFC, 0xF6), 12.4, -2, -1, 2},  // a lemon yellow
        {makeColour(0x0F, 0x0F, 0x12), colours::white, 3, -4, 0.5, 0},                // a near black, a little
        {makeColour(0x00, 0x40, 0x20), ExampleWhite, 50, 1.5, -2, -1.5},               // a dark green, half and half
        {makeColour(0x80, 0x80, 0x80), ExampleWhite, 5, 0, 0, 0},                      // a grey
    };
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> channel(0, 255), pale(215, 255);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 300; ++n)
        truths.push_back({makeColour(channel(random), channel(random), channel(random)),
                          makeColour(pale(random), pale(random), pale(random)), 1 + 40 * unit(random),
                          -3 + 6 * unit(random), -1.5 + 3 * unit(random), -1.5 + 3 * unit(random)});
    int missed = 0;
    for (const Truth& t : truths) {
        Pigment truth = plainPigment(t.masstone);
        for (int i = 0; i < BandCount; ++i) {
            const double x = static_cast<double>(i) / (BandCount - 1);
            truth.scattering[i] = std::exp(t.lnS0 + t.lnS1 * x + t.lnBump * std::sin(3.14159 * x));
        }
        SwatchCard card{colours::white, t.paintParts, 100 - t.paintParts, t.white};
        card.tint = tintOf(truth, card);
        const Pigment fitted = describedPigment(t.masstone, card);
        const double d = deltaE(tintOf(fitted, card), card.tint);
        const std::string what = hexText(t.masstone) + " tinting " + hexText(t.white) + " to " + hexText(card.tint);
        EXPECT_LT(d, 1) << what;
        missed += d >= 1;
        EXPECT_EQ(colourOfAbsorption(fitted.ks), t.masstone) << what;
        expectSaneScattering(fitted, what);
    }
    EXPECT_EQ(missed, 0) << "of " << truths.size();
}

// Cards whose tint no scattering reaches, or that ask for a limit, and the
// darkest masstones: S stays a number within its limits, smooth, the same
// bits on every fit; a paint alone still shows its masstone.
TEST(DescribedPigmentTest, HardCardsGiveFiniteStableScattering)
{
    const Colour grey = makeColour(0x80, 0x80, 0x80);
    for (Colour masstone : {makeColour(0, 0, 0), makeColour(5, 5, 5), makeColour(0x10, 0x10, 0x10), ExampleMasstone,
                            colours::white, ExampleWhite}) {
        for (Colour tint : {masstone, ExampleWhite, colours::white, grey, ExampleCard.tint, colours::yellow}) {
            for (double paintParts : {10.7, 0.01, 99.99}) {
                const SwatchCard card{tint, paintParts, 100 - paintParts, ExampleWhite};
                const std::string what = hexText(masstone) + " with " + hexText(tint) + " at " +
                                         std::to_string(paintParts);
                const Pigment once = describedPigment(masstone, card);
                const Pigment again = describedPigment(masstone, card);
                EXPECT_EQ(once.scattering, again.scattering) << what;
                EXPECT_EQ(colourOfAbsorption(once.ks), masstone) << what;
                expectSaneScattering(once, what, MostSecondDifferenceOutOfReach);
                if (tint == masstone && paintParts > 1) {
                    EXPECT_LT(deltaE(tintOf(once, card), tint), 1) << what;
                }
            }
        }
    }
}

// A card without paint or without white in its tint says nothing of S: the
// paint scatters as its plain colour does, and the card is kept.
TEST(DescribedPigmentTest, CardsThatTellNothingLeaveThePlainScattering)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [paintParts, whiteParts] : {std::pair{0.0, 100.0}, std::pair{100.0, 0.0}, std::pair{0.0, 0.0},
                                                 std::pair{-5.0, 90.0}, std::pair{nan, 90.0}, std::pair{10.0, inf}}) {
        const SwatchCard card{ExampleCard.tint, paintParts, whiteParts, ExampleWhite};
        const Pigment pigment = describedPigment(ExampleMasstone, card);
        EXPECT_EQ(pigment.scattering, plainPigment(ExampleMasstone).scattering) << paintParts << ":" << whiteParts;
        EXPECT_EQ(pigment.ks, absorptionOf(ExampleMasstone));
        ASSERT_TRUE(pigment.card);
        EXPECT_EQ(pigment.card->tint, card.tint);
    }
    // A paint like the white itself: its S is the plain one, not a limit.
    const Pigment white = describedPigment(ExampleWhite, {ExampleWhite, 10, 90, ExampleWhite});
    EXPECT_EQ(white.scattering, plainPigment(ExampleWhite).scattering);
}

namespace {

FourPaintsWhole describedPaints()
{
    return {paintOf(describedPigment(ExampleMasstone, ExampleCard)),
            paintOf(describedPigment(makeColour(0xE3, 0xA0, 0x08),
                                     {makeColour(0xF6, 0xE2, 0xA6), 15, 85, ExampleWhite})),
            paintOf(describedPigment(makeColour(0x10, 0x10, 0x10), {makeColour(0x70, 0x71, 0x74), 8, 92, ExampleWhite})),
            Paint{ExampleWhite, {}, DefaultStrength, {}}};
}

} // namespace

// Described paints mix by the mixer's rules: only the paints and the ratios
// of their shares count, not their slots.
TEST(DescribedPigmentTest, DescribedPaintsKeepTheMixersInvariants)
{
    const FourPaintsWhole paints = describedPaints();
    for (const FourShares& shares : {FourShares{50, 50, 50, 50}, FourShares{1, 2, 3, 4}, FourShares{17, 0, 33, 49},
                                      FourShares{10, 0, 0, 90}, FourShares{37, 11, 5, 23}}) {
        const Colour mixed = PigmentMix(paints)(shares);
        FourShares doubled{};
        for (int k = 0; k < 4; ++k)
            doubled[k] = 2 * shares[k];
        EXPECT_EQ(PigmentMix(paints)(doubled), mixed);
        std::array<int, 4> order{0, 1, 2, 3};
        do {
            FourPaintsWhole p{};
            FourShares s{};
            for (int k = 0; k < 4; ++k) {
                p[k] = paints[order[k]];
                s[k] = shares[order[k]];
            }
            EXPECT_EQ(PigmentMix(p)(s), mixed);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// A premix of described paints, used as a paint and mixed with white, gives
// what mixing all of them at once gives; so does black and white premixed
// 1:1 and then mixed 1:1 with white against black and white at 1:3.
TEST(DescribedPigmentTest, PremixesMixAsTheirIngredients)
{
    const FourPaintsWhole paints = describedPaints();
    const Paint& white = paints[3];
    for (const FourShares& shares : {FourShares{10, 20, 5, 65}, FourShares{1, 1, 1, 97}, FourShares{30, 0, 30, 40},
                                      FourShares{0, 40, 2, 58}, FourShares{33, 33, 34, 0}}) {
        const Pigment premix = PigmentMix(paints).mixtureOf({shares[0], shares[1], shares[2], 0});
        const int premixShare = shares[0] + shares[1] + shares[2];
        const Colour once = PigmentMix(paints)(shares);
        const Colour twice = PigmentMix({paintOf(premix), white, white, white})({premixShare, shares[3], 0, 0});
        EXPECT_TRUE(once == twice || deltaE(once, twice) < 0.5) << hexText(once) << " " << hexText(twice);
    }
    const Paint plainBlack{colours::black, {}, DefaultStrength, {}};
    for (const Paint& black : {plainBlack, paints[2]}) {
        const Pigment premix = PigmentMix({black, white, white, white}).mixtureOf({1, 1, 0, 0});
        const Colour twice = PigmentMix({paintOf(premix), white, white, white})({1, 1, 0, 0});
        const Colour once = PigmentMix({black, white, white, white})({1, 3, 0, 0});
        EXPECT_TRUE(once == twice || deltaE(once, twice) < 0.5) << hexText(once) << " " << hexText(twice);
    }
}
