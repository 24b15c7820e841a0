// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The solvers of both ways of mixing against a plain scan of all 101^4 share
// vectors on the real mixers: seconds per case, so in a test executable of its
// own, one CTest entry per case.
#include "ColourDifference.h"
#include "MixReach.h"
#include "Mixing.h"
#include "PaintMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace tintara {
namespace {

struct Reference {
    FourShares shares{};
    double deltaE = std::numeric_limits<double>::infinity();
};

// Every vector in slot order on the window's own PaintMixer, keeping the first
// of the least difference and then of the least total. The mixer keeps the
// rest blend of slots 1 to 3 while share 4 alone changes, as it does for a
// user, so each vector costs one blend step; the difference of a colour is
// worked out once.
Reference ScanEveryVector(const FourPaints& paints, Colour target)
{
    const Lab targetLab = labFromColour(target);
    std::vector<double> known(1u << 24, std::numeric_limits<double>::quiet_NaN());
    PaintMixer mixer({{{paints[0], 0}, {paints[1], 0}, {paints[2], 0}, {paints[3], 0}}});
    Reference best;
    int bestTotal = 0;
    for (int s1 = 0; s1 <= 100; ++s1) {
        mixer.setPaintShare(1, s1);
        for (int s2 = 0; s2 <= 100; ++s2) {
            mixer.setPaintShare(2, s2);
            for (int s3 = 0; s3 <= 100; ++s3) {
                mixer.setPaintShare(3, s3);
                for (int s4 = 0; s4 <= 100; ++s4) {
                    const Colour c = mixer.setPaintShare(4, s4);
                    const int total = s1 + s2 + s3 + s4;
                    if (total == 0)
                        continue;
                    double& d = known[static_cast<std::uint32_t>(c)];
                    if (std::isnan(d))
                        d = ciede2000(targetLab, labFromColour(c));
                    if (d < best.deltaE || (d == best.deltaE && total < bestTotal)) {
                        best = {{s1, s2, s3, s4}, d};
                        bestTotal = total;
                    }
                }
            }
        }
    }
    return best;
}

// Mixing like paint: every vector mixed by PigmentMix, on every core, keeping
// the least difference, then the least total, then the first in slot order.
Reference ScanEveryVectorLikePaint(const PaintSet& paints, Colour target)
{
    const Lab targetLab = labFromColour(target);
    const PigmentMix mix(paints.colours, paints.strengths);
    using Key = std::tuple<double, int, FourShares>;
    std::mutex lock;
    Key best{std::numeric_limits<double>::infinity(), 0, {}};
    std::atomic<int> next{0};
    const auto work = [&] {
        Key mine = best;
        for (int s1 = next++; s1 <= 100; s1 = next++)
            forEachShareVectorFrom(s1, [&](const FourShares& s) {
                mine = std::min(mine, {ciede2000(targetLab, labFromColour(mix(s))), s[0] + s[1] + s[2] + s[3], s});
            });
        const std::lock_guard guard(lock);
        best = std::min(best, mine);
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 1; t < std::max(2u, std::thread::hardware_concurrency()); ++t)
            workers.emplace_back(work);
        work();
    }
    return {std::get<2>(best), std::get<0>(best)};
}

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
    const Reference expected =
        light ? ScanEveryVector(c.paints.colours, c.target) : ScanEveryVectorLikePaint(c.paints, c.target);
    for (int threads : {1, 2, 3}) {
        const std::optional<MixSolution> s = solveMixture(c.paints, c.target, {}, threads);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->shares, expected.shares) << threads << " threads: got " << s->shares[0] << " " << s->shares[1]
                                              << " " << s->shares[2] << " " << s->shares[3] << ", expected "
                                              << expected.shares[0] << " " << expected.shares[1] << " "
                                              << expected.shares[2] << " " << expected.shares[3];
        EXPECT_EQ(s->deltaE, expected.deltaE) << threads << " threads";
        EXPECT_EQ(s->mixed, mixShares(c.paints, expected.shares));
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
        SolverCase{"PaintStrongPaints", likePaint(Primaries, {4, 0.5, 2, 1}), makeColour(120, 130, 90)}),
    [](const testing::TestParamInfo<SolverCase>& info) { return info.param.name; });

} // namespace
} // namespace tintara
