// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourDifference.h"
#include "MixSolver.h"
#include "PaintMixer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <thread>

namespace tintara {
namespace {

const FourPaints StartPaints{4855019, colours::yellow, 16081490, colours::white};

TEST(MixSolverTest, EqualPaintsGiveTheLeastSharesInSlotOrder)
{
    // Every vector mixes the same colour, so the smallest total and then
    // the slot order decide: share 4 alone, at 1.
    const Colour paint = makeColour(90, 140, 30);
    for (Colour target : {paint, colours::white, makeColour(91, 140, 30)}) {
        const std::optional<MixSolution> s = solveMix({paint, paint, paint, paint}, target);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->shares, (FourShares{0, 0, 0, 1}));
        EXPECT_EQ(s->mixed, paint);
        EXPECT_EQ(s->deltaE, ciede2000(labFromColour(target), labFromColour(paint)));
        EXPECT_EQ(s->withinReach, target == paint || target == makeColour(91, 140, 30));
    }
}

TEST(MixSolverTest, TheSolutionDescribesItself)
{
    const Colour target = makeColour(200, 120, 150);
    const std::optional<MixSolution> s = solveMix(StartPaints, target);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mixed, mixInSlotOrder(StartPaints, s->shares));
    EXPECT_EQ(s->deltaE, ciede2000(labFromColour(target), labFromColour(s->mixed)));
    EXPECT_NE(s->shares, (FourShares{0, 0, 0, 0}));
}

TEST(MixSolverTest, AStopRequestedBeforehandGivesNothing)
{
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(solveMix(StartPaints, colours::navy, source.get_token()));
}

TEST(MixSolverTest, AStopFromAnotherThreadEndsTheSearchWithNothing)
{
    std::stop_source source;
    std::optional<std::optional<MixSolution>> result;
    std::jthread search([&] { result = solveMix(StartPaints, colours::navy, source.get_token()); });
    source.request_stop(); // long before the hundreds of milliseconds a search takes
    search.join();
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
}

TEST(MixSolverTest, BlendingIsMonotoneForEveryRatioOfTheLastStep)
{
    // The solver finds which rest channel values give a wanted channel by
    // bisection, which holds only while blendChannel never falls as its first
    // argument grows, for every ratio of rest total (0 to 300) and share 4.
    for (int total = 0; total <= 300; ++total)
        for (int s4 = 0; s4 <= 100; ++s4) {
            const double q = stepRatio(weightOf(total), weightOf(s4));
            for (int paint : {0, 1, 2, 127, 128, 253, 254, 255})
                for (int v = 1; v < 256; ++v)
                    ASSERT_LE(blendChannel(v - 1, paint, q), blendChannel(v, paint, q))
                        << "total " << total << " share 4 " << s4 << " paint " << paint << " value " << v;
        }
}

} // namespace
} // namespace tintara
