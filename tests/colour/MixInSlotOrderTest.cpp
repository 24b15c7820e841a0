// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixInSlotOrder.h"
#include "PaintMixer.h"

#include <gtest/gtest.h>

#include <random>

namespace tintara {
namespace {

// Shares as a user leaves them: many at 0 or 100, the rest anywhere.
int RandomShare(std::mt19937& random)
{
    // Of the ten equally likely values, 0 to 2 give share 0, 3 gives share 100, and 4 to 9 give a
    // share from 1 to 99.
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind < 3)
        return 0;
    if (kind == 3)
        return 100;
    return std::uniform_int_distribution<int>(1, 99)(random);
}

Colour RandomColour(std::mt19937& random)
{
    std::uniform_int_distribution<int> channel(0, 255);
    return makeColour(channel(random), channel(random), channel(random));
}

TEST(MixInSlotOrderTest, IsWhatThePaintMixerShowsAfterTheSharesAreSetInSlotOrder)
{
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        FourPaints paints{};
        std::array<PaintSlot, PaintMixer::SlotCount> slots{};
        for (int k = 0; k < 4; ++k) {
            paints[k] = RandomColour(random);
            // Whatever the shares were before, and whichever rest was cached.
            slots[k] = PaintSlot{paints[k], RandomShare(random)};
        }
        PaintMixer mixer(slots);
        // Slots are counted from 1 here and in setPaintShare, while the arrays count from 0.
        mixer.remix(std::uniform_int_distribution<int>(1, 4)(random));

        // Draws inside braces are evaluated left to right, so the shares take their numbers in
        // slot order.
        const FourShares shares{RandomShare(random), RandomShare(random), RandomShare(random), RandomShare(random)};
        Colour shown = 0;
        // Each call overwrites the last result, so only the colour returned once slot 4 is set
        // gets compared.
        for (int k = 1; k <= 4; ++k)
            shown = mixer.setPaintShare(k, shares[k - 1]);
        ASSERT_EQ(mixInSlotOrder(paints, shares), shown)
            << "shares " << shares[0] << " " << shares[1] << " " << shares[2] << " " << shares[3];
    }
}

TEST(MixInSlotOrderTest, AllSharesZeroGiveBlack)
{
    const FourPaints paints{colours::white, colours::yellow, colours::aqua, colours::red};
    // None of the four paints is black, so the expected black can't be one of them showing
    // through.
    EXPECT_EQ(mixInSlotOrder(paints, {0, 0, 0, 0}), colours::black);
}

} // namespace
} // namespace tintara
