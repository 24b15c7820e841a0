// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The solvers of both ways of mixing against a plain scan of all 101^4 share
// vectors on the real mixers: seconds per case, so in a test executable of its
// own, one CTest entry per case.
#include "MixReach.h"
#include "ShareScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>

namespace tintara {
namespace {

struct SolverCase {
    std::string name;
    PaintSet paints;
    Colour target;
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

class MixSolverAgainstScan : public testing::TestWithParam<SolverCase> {};

TEST_P(MixSolverAgainstScan, FindsTheSameSharesOnAnyNumberOfThreads)
{
    const SolverCase& c = GetParam();
    const bool light = c.paints.model == MixingModel::Light;
    const auto [deltaE, total, shares] =
        scanEveryVector(c.paints, c.target, 100, static_cast<int>(std::max(2u, std::thread::hardware_concurrency())));
    for (int threads : {1, 2, 3}) {
        const std::optional<MixSolution> s = solveMixture(c.paints, c.target, {}, threads);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->shares, shares) << threads << " threads: got " << s->shares[0] << " " << s->shares[1] << " "
                                     << s->shares[2] << " " << s->shares[3] << ", expected " << shares[0] << " "
                                     << shares[1] << " " << shares[2] << " " << shares[3];
        EXPECT_EQ(s->deltaE, deltaE) << threads << " threads";
        EXPECT_EQ(s->mixed, mixShares(c.paints, shares));
        if (light) {
            EXPECT_EQ(s->withinReach, withinReach(c.paints.colours, c.target));
        }
    }
}

const FourPaints StartPaints{4855019, colours::yellow, 16081490, colours::white};
const FourPaints Primaries{colours::red, colours::lime, colours::blue, colours::white};
const FourPaints BlackAndWhite{colours::black, colours::white, colours::black, colours::white};
const FourPaints Earth{makeColour(120, 72, 30), makeColour(200, 170, 110), makeColour(60, 60, 50),
                       makeColour(150, 40, 20)};
const Colour Olive = makeColour(90, 140, 30);
const FourPaints WindowsPaints{makeColour(235, 20, 74), colours::yellow, makeColour(82, 98, 245), colours::white};

PaintSet light(const FourPaints& paints)
{
    return {paints, DefaultStrengths, MixingModel::Light};
}
PaintSet likePaint(const FourPaints& paints, const FourStrengths& strengths = DefaultStrengths)
{
    return {paints, strengths, MixingModel::Paint};
}

INSTANTIATE_TEST_SUITE_P(
    Table, MixSolverAgainstScan,
    testing::Values(
        SolverCase{"ReachableMixture", light(StartPaints), mixInSlotOrder(StartPaints, {30, 20, 10, 40})},
        SolverCase{"InsideButNotMixedExactly", light(StartPaints), makeColour(210, 150, 150)},
        SolverCase{"OutsideReach", light(StartPaints), colours::navy},
        SolverCase{"GreyFromPrimariesAndWhite", light(Primaries), makeColour(128, 128, 128)},
        SolverCase{"APaintItself", light(Primaries), colours::lime},
        SolverCase{"ColourFromBlackAndWhite", light(BlackAndWhite), makeColour(200, 40, 40)},
        SolverCase{"GreyFromBlackAndWhite", light(BlackAndWhite), makeColour(90, 90, 90)},
        SolverCase{"BlackFromBlackAndWhite", light(BlackAndWhite), colours::black},
        SolverCase{"WhiteFromEarth", light(Earth), colours::white},
        SolverCase{"EarthyTarget", light(Earth), makeColour(110, 80, 45)},
        SolverCase{"AllPaintsEqual", light({Olive, Olive, Olive, Olive}), makeColour(100, 100, 100)},
        // Mixing like paint.
        SolverCase{"PaintAMixtureItself", likePaint(WindowsPaints), mixPigments(WindowsPaints, {3, 3, 30, 14})},
        // Yellow and a little white are more colourful than sRGB: brought in by chroma.
        SolverCase{"PaintAMixtureBroughtIntoSrgb", likePaint(WindowsPaints), mixPigments(WindowsPaints, {0, 9, 0, 1})},
        // Many mixtures of the best lie on the edge of sRGB, brought in by chroma.
        SolverCase{"PaintFarAndOnTheEdgeOfSrgb", likePaint(WindowsPaints), makeColour(0xf7, 0x65, 0xf0)},
        SolverCase{"PaintDarkAndFar", likePaint(WindowsPaints), makeColour(0x16, 0x0e, 0x3c)},
        SolverCase{"PaintStrongPaints", likePaint(Primaries, {4, 0.5, 2, 1}), makeColour(120, 130, 90)},
        // Where a cell's look-up, stopped at a colour as near as the best of
        // then, once passed for its bound after the best had moved below it:
        // a nearer mixture missed,
        SolverCase{"PaintNearerMixtureInACellLookedUpEarly",
                   likePaint({makeColour(0xb4, 0x12, 0x27), makeColour(0x03, 0xbb, 0x74), makeColour(0x21, 0x87, 0xe1),
                              makeColour(0xce, 0xca, 0xb9)}),
                   makeColour(0x8e, 0x51, 0x63)},
        // a smaller total at the same difference,
        SolverCase{"PaintSmallerTotalInACellLookedUpEarly", likePaint(WindowsPaints), makeColour(0x92, 0xae, 0xc9)},
        // and, at the same total, a vector first in slot order.
        SolverCase{"PaintFirstInSlotOrderInACellLookedUpEarly", likePaint(WindowsPaints),
                   makeColour(0xfa, 0xd0, 0x17)}),
    [](const testing::TestParamInfo<SolverCase>& info) { return info.param.name; });

} // namespace
} // namespace tintara
