// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The solver against a plain scan of all 101^4 share vectors on the real
// mixer: seconds per case, so in a test executable of its own, one CTest
// entry per case.
#include "ColourDifference.h"
#include "MixReach.h"
#include "MixSolver.h"
#include "PaintMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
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

struct SolverCase {
    std::string name;
    FourPaints paints;
    Colour target;
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

class MixSolverAgainstScan : public testing::TestWithParam<SolverCase> {};

TEST_P(MixSolverAgainstScan, FindsTheSameSharesOnAnyNumberOfThreads)
{
    const SolverCase& c = GetParam();
    const Reference expected = ScanEveryVector(c.paints, c.target);
    for (int threads : {1, 2, 3}) {
        const std::optional<MixSolution> s = solveMix(c.paints, c.target, {}, threads);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->shares, expected.shares) << threads << " threads: got " << s->shares[0] << " " << s->shares[1]
                                              << " " << s->shares[2] << " " << s->shares[3] << ", expected "
                                              << expected.shares[0] << " " << expected.shares[1] << " "
                                              << expected.shares[2] << " " << expected.shares[3];
        EXPECT_EQ(s->deltaE, expected.deltaE) << threads << " threads";
        EXPECT_EQ(s->mixed, mixInSlotOrder(c.paints, expected.shares));
        EXPECT_EQ(s->withinReach, withinReach(c.paints, c.target));
    }
}

const FourPaints StartPaints{4855019, colours::yellow, 16081490, colours::white};
const FourPaints Primaries{colours::red, colours::lime, colours::blue, colours::white};
const FourPaints BlackAndWhite{colours::black, colours::white, colours::black, colours::white};
const FourPaints Earth{makeColour(120, 72, 30), makeColour(200, 170, 110), makeColour(60, 60, 50),
                       makeColour(150, 40, 20)};
const Colour Olive = makeColour(90, 140, 30);

INSTANTIATE_TEST_SUITE_P(
    Table, MixSolverAgainstScan,
    testing::Values(SolverCase{"ReachableMixture", StartPaints, mixInSlotOrder(StartPaints, {30, 20, 10, 40})},
                    SolverCase{"InsideButNotMixedExactly", StartPaints, makeColour(210, 150, 150)},
                    SolverCase{"OutsideReach", StartPaints, colours::navy},
                    SolverCase{"GreyFromPrimariesAndWhite", Primaries, makeColour(128, 128, 128)},
                    SolverCase{"APaintItself", Primaries, colours::lime},
                    SolverCase{"ColourFromBlackAndWhite", BlackAndWhite, makeColour(200, 40, 40)},
                    SolverCase{"GreyFromBlackAndWhite", BlackAndWhite, makeColour(90, 90, 90)},
                    SolverCase{"BlackFromBlackAndWhite", BlackAndWhite, colours::black},
                    SolverCase{"WhiteFromEarth", Earth, colours::white},
                    SolverCase{"EarthyTarget", Earth, makeColour(110, 80, 45)},
                    SolverCase{"AllPaintsEqual", {Olive, Olive, Olive, Olive}, makeColour(100, 100, 100)}),
    [](const testing::TestParamInfo<SolverCase>& info) { return info.param.name; });

} // namespace
} // namespace tintara
