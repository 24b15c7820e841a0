// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The solver for mixing like paint against a plain scan of all 101^4 share
// vectors: tens of seconds per case, one CTest entry per case.
#include "ColourDifference.h"
#include "PigmentSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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
    double deltaE = std::numeric_limits<double>::infinity();
    int total = 0;
    FourShares shares{};
    auto operator<=>(const Reference&) const = default;
};

// Every vector mixed, on every core, keeping the least difference, then the
// least total, then the first in slot order.
Reference ScanEveryVector(const FourPaints& paints, const FourStrengths& strengths, Colour target)
{
    const Lab targetLab = labFromColour(target);
    const PigmentMix mix(paints, strengths);
    std::mutex lock;
    Reference best;
    std::atomic<int> next{0};
    const auto work = [&] {
        Reference mine;
        for (int s1 = next++; s1 <= 100; s1 = next++)
            for (int s2 = 0; s2 <= 100; ++s2)
                for (int s3 = 0; s3 <= 100; ++s3)
                    for (int s4 = 0; s4 <= 100; ++s4) {
                        const int total = s1 + s2 + s3 + s4;
                        if (total == 0)
                            continue;
                        const FourShares shares{s1, s2, s3, s4};
                        const double d = ciede2000(targetLab, labFromColour(mix(shares)));
                        mine = std::min(mine, Reference{d, total, shares});
                    }
        const std::lock_guard guard(lock);
        best = std::min(best, mine);
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 1; t < std::max(2u, std::thread::hardware_concurrency()); ++t)
            workers.emplace_back(work);
        work();
    }
    return best;
}

struct SolverCase {
    std::string name;
    FourPaints paints;
    FourStrengths strengths;
    Colour target;
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

class PigmentSolverAgainstScan : public testing::TestWithParam<SolverCase> {};

TEST_P(PigmentSolverAgainstScan, FindsTheSameSharesOnAnyNumberOfThreads)
{
    const SolverCase& c = GetParam();
    const Reference expected = ScanEveryVector(c.paints, c.strengths, c.target);
    for (int threads : {1, 3}) {
        const std::optional<MixSolution> s = solvePigmentMix(c.paints, c.strengths, c.target, {}, threads);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->shares, expected.shares) << threads << " threads: got " << s->shares[0] << " " << s->shares[1]
                                              << " " << s->shares[2] << " " << s->shares[3] << ", expected "
                                              << expected.shares[0] << " " << expected.shares[1] << " "
                                              << expected.shares[2] << " " << expected.shares[3];
        EXPECT_EQ(s->deltaE, expected.deltaE) << threads << " threads";
        EXPECT_EQ(s->mixed, mixPigments(c.paints, expected.shares, c.strengths));
    }
}

const FourPaints StartPaints{makeColour(235, 20, 74), colours::yellow, makeColour(82, 98, 245), colours::white};
const FourPaints Primaries{colours::red, colours::lime, colours::blue, colours::white};

INSTANTIATE_TEST_SUITE_P(
    Table, PigmentSolverAgainstScan,
    testing::Values(
        SolverCase{"AMixtureItself", StartPaints, DefaultStrengths, mixPigments(StartPaints, {3, 3, 30, 14})},
        // Yellow and a little white are more colourful than sRGB: brought in by chroma.
        SolverCase{"AMixtureBroughtIntoSrgb", StartPaints, DefaultStrengths, mixPigments(StartPaints, {0, 9, 0, 1})},
        // Many mixtures of the best lie on the edge of sRGB, brought in by chroma.
        SolverCase{"FarAndOnTheEdgeOfSrgb", StartPaints, DefaultStrengths, makeColour(0xf7, 0x65, 0xf0)},
        SolverCase{"DarkAndFar", StartPaints, DefaultStrengths, makeColour(0x16, 0x0e, 0x3c)},
        SolverCase{"StrongPaints", Primaries, {4, 0.5, 2, 1}, makeColour(120, 130, 90)}),
    [](const testing::TestParamInfo<SolverCase>& info) { return info.param.name; });

} // namespace
} // namespace tintara
