// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourDifference.h"
#include "ColourText.h"
#include "MeasuredPaintData.h"
#include "MeasuredPaints.h"
#include "PigmentFit.h"
#include "PigmentMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace tintara;

namespace {

double deltaE(Colour a, Colour b) { return ciede2000(labFromColour(a), labFromColour(b)); }

// A measured spectrum's own colour: under D65 as the mixer sees colours,
// brought into sRGB as the mixer brings its mixtures.
Colour colourOfSpectrum(const Curve& reflectance) { return colourOfLinear(linearSrgbOf(reflectance)); }

Paint paintOf(const Pigment& pigment)
{
    return Paint{colourOfAbsorption(pigment.ks), {}, DefaultStrength, std::make_shared<const Pigment>(pigment)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

const MeasuredSetSpectra& oilSet() { return measuredSetSpectra()[0]; }

} // namespace

// --- the measured paints -------------------------------------------------------------

TEST(MeasuredPaintsTest, PalettesHoldEachSetsPaintsAndItsWhite)
{
    const std::vector<MeasuredPalette>& palettes = measuredPalettes();
    ASSERT_EQ(palettes.size(), 2u);
    EXPECT_EQ(palettes[0].name, "Oil paints (measured)");
    EXPECT_EQ(palettes[1].name, "Acrylic paints (measured)");
    for (std::size_t s = 0; s < palettes.size(); ++s) {
        const MeasuredSetSpectra& set = measuredSetSpectra()[s];
        std::vector<std::string> expected{set.whiteName};
        for (const MeasuredPaintSpectra& p : set.paints)
            expected.push_back(p.name);
        std::vector<std::string> names;
        for (const Paint& paint : palettes[s].paints) {
            names.push_back(paint.name);
            ASSERT_TRUE(paint.pigment) << paint.name;
            EXPECT_EQ(paint.strength, DefaultStrength) << paint.name;
            EXPECT_EQ(paint.colour, colourOfAbsorption(paint.pigment->ks)) << paint.name;
            const MeasuredSource source{palettes[s].name, paint.name};
            EXPECT_EQ(paint.pigment->measured, source);
            EXPECT_EQ(findMeasuredPigment(source), paint.pigment) << paint.name;
        }
        EXPECT_EQ(names, expected);
    }
    EXPECT_EQ(findMeasuredPigment({"Oil paints (measured)", "Titanium white"}), nullptr);
    EXPECT_EQ(findMeasuredPigment({"Watercolours (measured)", "Zinc white"}), nullptr);
    // Made once: the same pigments on every call.
    EXPECT_EQ(&measuredPalettes(), &palettes);
}

// Each paint alone shows its measured masstone, and with its set's white at
// the measured parts its measured tint: the spectra's own colours are the
// reference.
TEST(MeasuredPaintsTest, GiveTheirMeasuredMasstonesAndTintsBack)
{
    std::vector<double> masstones, tints;
    for (const MeasuredSetSpectra& set : measuredSetSpectra()) {
        const PigmentPtr white = findMeasuredPigment({set.palette, set.whiteName});
        ASSERT_TRUE(white) << set.palette;
        const double whiteAlone = deltaE(colourOfAbsorption(white->ks), colourOfSpectrum(set.white));
        EXPECT_LT(whiteAlone, 1) << set.whiteName;
        std::printf("%-26s %-30s alone %.2f\n", set.palette, set.whiteName, whiteAlone);
        for (const MeasuredPaintSpectra& p : set.paints) {
            const PigmentPtr pigment = findMeasuredPigment({set.palette, p.name});
            ASSERT_TRUE(pigment) << p.name;
            const double alone = deltaE(colourOfAbsorption(pigment->ks), colourOfSpectrum(p.masstone));
            const Colour tint = tintOf(*pigment, *white, p.paintParts, p.whiteParts);
            const double tinted = deltaE(tint, colourOfSpectrum(p.tint));
            std::printf("%-26s %-30s alone %.2f, tint %s for %s: %.2f\n", set.palette, p.name, alone,
                        hexText(tint).c_str(), hexText(colourOfSpectrum(p.tint)).c_str(), tinted);
            EXPECT_LT(alone, 1) << p.name;
            EXPECT_LT(tinted, 1) << p.name;
            expectSaneScattering(*pigment, p.name);
            masstones.push_back(alone);
            tints.push_back(tinted);
        }
    }
    std::printf("CIEDE2000 of %zu paints: masstones max %.2f median %.2f, tints max %.2f median %.2f\n",
                masstones.size(), *std::max_element(masstones.begin(), masstones.end()), median(masstones),
                *std::max_element(tints.begin(), tints.end()), median(tints));
}

// The committed data is what the script makes of the measurements.
TEST(MeasuredPaintsTest, DataFileIsWhatTheScriptMakes)
{
    const std::filesystem::path data = TINTARA_PIGMENT_DATA;
    if (!std::filesystem::is_directory(data))
        GTEST_SKIP() << "the measured spectra are not at " << data;
    if (std::string(TINTARA_PYTHON).empty())
        GTEST_SKIP() << "no Python to run the script with";
    const std::filesystem::path source = TINTARA_SOURCE_DIR;
    const std::string command = std::string("\"") + TINTARA_PYTHON + "\" \"" +
                                (source / "scripts" / "make-measured-paints.py").string() + "\" \"" + data.string() +
                                "\" --output -";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string made;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        made.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0) << command;
    std::ifstream committed(source / "colour" / "MeasuredPaintData.cpp", std::ios::binary);
    ASSERT_TRUE(committed);
    std::ostringstream text;
    text << committed.rdbuf();
    EXPECT_TRUE(made == text.str()) << "colour/MeasuredPaintData.cpp differs from what the script makes: run "
                                       "scripts/make-measured-paints.py";
}

// --- zinc white with bone black: one mixture fitted, the others predicted ----------------

namespace {

// No masstone of bone black was measured, and the mixtures alone cannot tell
// its absorption from its scattering. So the paint fitted is the darkest
// mixture itself (a premix of zinc white and bone black, its spectrum the
// masstone), and every other mixture is that premix with more zinc white:
// 47.8:52.2 is 52.2 / 0.742 parts of the premix and the white it lacks. Only
// mixtures with no more black than the premix can be told this way.
struct PremixParts {
    double premix;
    double white;
};

PremixParts asPremix(const MeasuredMixtureSpectrum& mixture, const MeasuredMixtureSpectrum& premix)
{
    const double blackShare = premix.blackParts / (premix.whiteParts + premix.blackParts);
    const double parts = mixture.blackParts / blackShare;
    return {parts, mixture.whiteParts + mixture.blackParts - parts};
}

constexpr std::size_t FittedFrom = 1; // 90.4:9.6, a tint as a swatch card shows one
constexpr double MostPredictionError = 2;

template <typename Fit, typename Predict>
void expectPredictions(const char* how, Fit&& fit, Predict&& predict)
{
    const auto mixtures = zincWhiteBoneBlackSpectra();
    ASSERT_EQ(mixtures.size(), 4u);
    const MeasuredMixtureSpectrum& darkest = mixtures.back();
    const PremixParts from = asPremix(mixtures[FittedFrom], darkest);
    const Pigment premix = fit(darkest, mixtures[FittedFrom], from);
    std::printf("bone black, %s, fitted to %g:%g:", how, mixtures[FittedFrom].whiteParts,
                mixtures[FittedFrom].blackParts);
    for (const MeasuredMixtureSpectrum& mixture : mixtures) {
        const PremixParts parts = asPremix(mixture, darkest);
        ASSERT_GE(parts.white, -1e-9);
        const Colour predicted = predict(premix, parts);
        const Colour measured = colourOfSpectrum(mixture.reflectance);
        const double d = deltaE(predicted, measured);
        std::printf("\n  %g:%g %s for %s: %.2f", mixture.whiteParts, mixture.blackParts, hexText(predicted).c_str(),
                    hexText(measured).c_str(), d);
        EXPECT_LT(d, MostPredictionError) << how << ", " << mixture.whiteParts << ":" << mixture.blackParts;
    }
    std::printf("\n");
    expectSaneScattering(premix, how);
}

} // namespace

TEST(BoneBlackTest, OneMixturesSpectrumPredictsTheOthers)
{
    const Pigment white = measuredWhite(oilSet().white);
    expectPredictions(
        "from spectra",
        [&](const MeasuredMixtureSpectrum& premix, const MeasuredMixtureSpectrum& tint, PremixParts parts) {
            return measuredPigment(premix.reflectance, tint.reflectance, oilSet().white, parts.premix, parts.white);
        },
        [&](const Pigment& premix, PremixParts parts) { return tintOf(premix, white, parts.premix, parts.white); });
}

TEST(BoneBlackTest, OneMixturesColourPredictsTheOthers)
{
    const Colour white = colourOfSpectrum(oilSet().white);
    expectPredictions(
        "from sRGB alone",
        [&](const MeasuredMixtureSpectrum& premix, const MeasuredMixtureSpectrum& tint, PremixParts parts) {
            return describedPigment(colourOfSpectrum(premix.reflectance),
                                    SwatchCard{colourOfSpectrum(tint.reflectance), parts.premix, parts.white, white});
        },
        [&](const Pigment& premix, PremixParts parts) {
            return tintOf(premix, SwatchCard{colours::white, parts.premix, parts.white, white});
        });
}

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
        const Pigment premix = *premixOf(paints, {shares[0], shares[1], shares[2], 0}).pigment;
        const int premixShare = shares[0] + shares[1] + shares[2];
        const Colour once = PigmentMix(paints)(shares);
        const Colour twice = PigmentMix({paintOf(premix), white, white, white})({premixShare, shares[3], 0, 0});
        EXPECT_TRUE(once == twice || deltaE(once, twice) < 0.5) << hexText(once) << " " << hexText(twice);
    }
    const Paint plainBlack{colours::black, {}, DefaultStrength, {}};
    for (const Paint& black : {plainBlack, paints[2]}) {
        const Pigment premix = *premixOf({black, white, white, white}, {1, 1, 0, 0}).pigment;
        const Colour twice = PigmentMix({paintOf(premix), white, white, white})({1, 1, 0, 0});
        const Colour once = PigmentMix({black, white, white, white})({1, 3, 0, 0});
        EXPECT_TRUE(once == twice || deltaE(once, twice) < 0.5) << hexText(once) << " " << hexText(twice);
    }
}
