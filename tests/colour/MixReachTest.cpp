// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixReach.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tintara {
namespace {

// Checks withinReach, which tells whether a target colour lies inside the solid spanned by four
// paints, give or take rounding. A table of named cases fixes the answer on both sides of the
// border, for paint sets that span a solid, a flat square, a line and a single point. A random run
// then feeds it colours made by mixInSlotOrder, which must come out as reachable.
struct ReachCase {
    std::string name;
    FourPaints paints;
    Colour target;
    bool within;
};

const FourPaints Primaries{colours::red, colours::lime, colours::blue, colours::black};
// Repeated paints collapse the solid to the line from black to white.
const FourPaints Greys{colours::black, colours::white, colours::white, colours::black};
const FourPaints OneGrey{makeColour(100, 100, 100), makeColour(100, 100, 100), makeColour(100, 100, 100),
                         makeColour(100, 100, 100)};
// Blue is 50 in all four, so they are the corners of a square with no thickness.
const FourPaints Flat{makeColour(0, 0, 50), makeColour(200, 0, 50), makeColour(0, 200, 50), makeColour(200, 200, 50)};

TEST(MixReachTest, Table)
{
    // The rows put the limit between 1.5 and 2 units per channel: 100, 100, 103 is 1.5 from grey
    // 101.5 in each channel and passes, while 100, 100, 104 is 2 from grey 102 and fails.
    const std::vector<ReachCase> cases = {
        {"APaintItself", Primaries, colours::blue, true},
        {"InsideTheTetrahedron", Primaries, makeColour(60, 60, 60), true},
        {"OnAFace", Primaries, makeColour(85, 85, 85), true},  // 255 / 3 each: red + lime + blue in thirds
        {"JustBeyondAFaceWithinRounding", Primaries, makeColour(86, 86, 86), true},
        {"BeyondAFace", Primaries, makeColour(90, 90, 90), false},
        {"White", Primaries, colours::white, false},
        {"GreyOnALine", Greys, makeColour(77, 77, 77), true},
        {"OneUnitOffTheGreyLine", Greys, makeColour(100, 100, 102), true},
        {"OneAndAHalfUnitsOffTheGreyLine", Greys, makeColour(100, 100, 103), true},
        {"TwoUnitsOffTheGreyLine", Greys, makeColour(100, 100, 104), false},
        {"ColourFromGreys", Greys, colours::red, false},
        {"OnePointItself", OneGrey, makeColour(100, 100, 100), true},
        {"OneUnitFromOnePoint", OneGrey, makeColour(101, 99, 101), true},
        {"TwoUnitsFromOnePoint", OneGrey, makeColour(100, 102, 100), false},
        {"InAFlatSquare", Flat, makeColour(150, 30, 50), true},
        {"AboveAFlatSquare", Flat, makeColour(150, 30, 52), false},
        {"BelowAFlatSquareWithinRounding", Flat, makeColour(150, 30, 49), true},
        {"BesideAFlatSquare", Flat, makeColour(203, 30, 50), false},
    };
    for (const ReachCase& c : cases)
        EXPECT_EQ(withinReach(c.paints, c.target), c.within) << c.name;
}

TEST(MixReachTest, EveryMixtureIsWithinReach)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> channel(0, 255);
    std::uniform_int_distribution<int> share(0, 100);
    for (int i = 0; i < 20000; ++i) {
        FourPaints paints{};
        for (Colour& p : paints)
            p = makeColour(channel(random), channel(random), channel(random));
        // When i is a multiple of 8, slot 3 repeats paint 0, otherwise paint 2, leaving at most
        // three different points.
        if (i % 4 == 0) // flat and thin sets of paints too
            paints[3] = paints[i % 8 == 0 ? 0 : 2];
        // The second share is divided by 1, 2 or 3 in turn and the last stays within 0 to 6.
        const FourShares shares{share(random), share(random) / (1 + i % 3), share(random), share(random) % 7};
        // With no paint at all the mixture is black, which these paints may not reach.
        if (shares == FourShares{0, 0, 0, 0})
            continue;
        const Colour mixed = mixInSlotOrder(paints, shares);
        ASSERT_TRUE(withinReach(paints, mixed)) << "case " << i;
    }
}

} // namespace
} // namespace tintara
