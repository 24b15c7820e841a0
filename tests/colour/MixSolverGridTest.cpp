// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Both mix solvers on small grids of shares, by the same search they run on
// 0 to 100, against a scan of every vector of the grid on the window's own
// mixers: hundreds of random cases, many made to tie or nearly tie (targets
// mixed from the paints themselves, near-equal or repeated paints, dark
// paints), where a bound that is not one shows.
#include "ColourText.h"
#include "ShareScan.h"
#include "SolverGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

namespace tintara {
namespace {

struct GridCase {
    int maxShare = 0;
    PaintSet paints;
    Colour target = 0;
    std::string kind;
};

// Case `seed` of a model: the same case on every run and machine.
GridCase randomCase(std::uint32_t seed, MixingModel model)
{
    std::mt19937 random(seed);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
    // Channels drawn one statement each: the order of a call's arguments is the compiler's.
    const auto colourIn = [&](int lo, int hi) {
        const int r = lo + below(hi - lo + 1), g = lo + below(hi - lo + 1), b = lo + below(hi - lo + 1);
        return makeColour(r, g, b);
    };
    const auto near = [&](Colour c, int by) {
        const auto channel = [&](int v) { return std::clamp(v + below(2 * by + 1) - by, 0, 255); };
        const int r = channel(redOf(c)), g = channel(greenOf(c)), b = channel(blueOf(c));
        return makeColour(r, g, b);
    };

    GridCase c;
    c.maxShare = 12 + below(5);
    c.paints.model = model;
    FourPaints& p = c.paints.colours;
    // Dark paints and targets near a mixture most often: few codes, many
    // near ties, and a best that improves in small steps while the search
    // goes on.
    switch (below(6)) {
    case 0:
        c.kind = "any paints";
        for (Colour& paint : p)
            paint = colourIn(0, 255);
        break;
    case 1: // many mixtures a code or two apart
        c.kind = "paints near one colour";
        p[0] = colourIn(0, 255);
        for (Colour& paint : p)
            paint = near(p[0], 6);
        break;
    case 2:
    case 3:
    case 4: // small codes, few colours
        c.kind = "dark paints";
        for (Colour& paint : p)
            paint = colourIn(0, 40);
        break;
    default: { // whole families of vectors mix alike
        c.kind = "a paint twice";
        for (Colour& paint : p)
            paint = colourIn(0, 255);
        const int from = below(4);
        p[below(4)] = p[from];
        break;
    }
    }
    if (model == MixingModel::Paint && below(3) == 0) {
        c.kind += ", strong and weak";
        for (double& strength : c.paints.strengths)
            strength = MinStrength * std::pow(MaxStrength / MinStrength, below(1001) / 1000.0);
    }

    // Shares up to half the grid, so that twice the vector is on it too:
    // mixing like paint, the two mix alike or all but alike.
    FourShares shares{};
    for (int& share : shares)
        share = below(c.maxShare / 2 + 1);
    shares[below(4)] = 1 + below(c.maxShare / 2);
    switch (below(4)) {
    case 0:
        c.kind += ", any target";
        c.target = colourIn(0, 255);
        break;
    case 1:
        c.kind += ", a mixture for target";
        c.target = mixShares(c.paints, shares);
        break;
    default:
        c.kind += ", near a mixture for target";
        c.target = near(mixShares(c.paints, shares), 2);
        break;
    }
    return c;
}

std::string describe(std::uint32_t seed, const GridCase& c)
{
    std::ostringstream text;
    text << "seed " << seed << " (" << c.kind << "), shares 0 to " << c.maxShare << ", paints";
    for (int k = 0; k < 4; ++k)
        text << " " << hexText(c.paints.colours[k]) << " x" << c.paints.strengths[k];
    text << ", target " << hexText(c.target);
    return text.str();
}

std::string describe(const ScanKey& key)
{
    const auto& [deltaE, total, s] = key;
    std::ostringstream text;
    text.precision(17);
    text << s[0] << "/" << s[1] << "/" << s[2] << "/" << s[3] << " at " << deltaE;
    return text.str();
}

std::optional<MixSolution> solveOnGrid(const GridCase& c, int threads)
{
    if (c.paints.model == MixingModel::Light)
        return solveMixOnGrid(c.maxShare, c.paints.colours, c.target, {}, threads);
    return solvePigmentMixOnGrid(c.maxShare, c.paints.whole(), c.target, {}, threads);
}

// A batch of cases, seeds first to first + cases - 1: one CTest entry each.
struct GridRun {
    std::string name;
    MixingModel model;
    std::uint32_t firstSeed;
    int cases;
};

void PrintTo(const GridRun& run, std::ostream* os) { *os << run.name; }

class MixSolverOnSmallGrids : public testing::TestWithParam<GridRun> {};

TEST_P(MixSolverOnSmallGrids, FindsTheScansVectorOnOneTwoAndThreeThreads)
{
    const GridRun& run = GetParam();
    int failed = 0;
    for (std::uint32_t seed = run.firstSeed; seed < run.firstSeed + static_cast<std::uint32_t>(run.cases); ++seed) {
        const GridCase c = randomCase(seed, run.model);
        const ScanKey expected = scanEveryVector(c.paints, c.target, c.maxShare);
        for (int threads : {1, 2, 3}) {
            const std::optional<MixSolution> s = solveOnGrid(c, threads);
            ASSERT_TRUE(s) << describe(seed, c);
            const ScanKey got = scanKeyOf(s->deltaE, s->shares);
            if (got != expected && ++failed <= 20)
                ADD_FAILURE() << describe(seed, c) << ", " << threads << " threads: got " << describe(got)
                              << ", expected " << describe(expected);
            EXPECT_EQ(s->mixed, mixShares(c.paints, s->shares)) << describe(seed, c);
        }
    }
    EXPECT_EQ(failed, 0) << "answers unlike the scan's";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MixSolverOnSmallGrids,
                         testing::Values(GridRun{"Light1", MixingModel::Light, 1, 200},
                                         GridRun{"Light2", MixingModel::Light, 201, 200},
                                         GridRun{"Paint1", MixingModel::Paint, 1, 60},
                                         GridRun{"Paint2", MixingModel::Paint, 61, 60},
                                         GridRun{"Paint3", MixingModel::Paint, 121, 60},
                                         GridRun{"Paint4", MixingModel::Paint, 181, 60}),
                         [](const testing::TestParamInfo<GridRun>& info) { return info.param.name; });

} // namespace
} // namespace tintara
