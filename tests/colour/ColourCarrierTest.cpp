// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourCarrier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintara {
namespace {

// Clicks places on a ColourCarrier and checks both what a click reports and what the carrier holds
// afterwards. A click picks up the clicked place's colour (Role::Source), delivers the carried one
// (Role::Target) or changes nothing (Role::None), depending on the place and on whether something
// is already carried. The first test tries its places in both states on fresh carriers, while the
// sequence test keeps one carrier per row, so a click there starts from the state the previous one
// left.
constexpr Colour SomeColour = 0x234EF1;
constexpr Colour PlaceColour = 0x804143;

// The roles of every place, clicked once while empty and once while carrying.
TEST(ColourCarrierTest, EachPlaceActsByItsRole)
{
    struct Case {
        Place place;
        Role whenEmpty;
        Role whenCarrying;
        bool carryingAfterwards; // after a click while carrying SomeColour
        // Compared just when carryingAfterwards is true, so the 0 in the dropping rows makes no
        // claim about carried().
        Colour carriedAfterwards;
    };
    const Case cases[] = {
        {Place::Strip, Role::Source, Role::Source, true, PlaceColour},
        {Place::Structure, Role::Source, Role::Target, false, 0},
        {Place::Mixed, Role::Source, Role::None, true, SomeColour},
        {Place::Swatch, Role::Source, Role::Target, false, 0},
        {Place::Paint, Role::None, Role::Target, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.place));
        ColourCarrier empty;
        const ClickResult first = empty.click(c.place, PlaceColour);
        EXPECT_EQ(first.done, c.whenEmpty);
        EXPECT_EQ(empty.isCarrying(), c.whenEmpty == Role::Source);
        if (c.whenEmpty == Role::Source) {
            EXPECT_EQ(empty.carried(), PlaceColour);
        }

        ColourCarrier carrying;
        // A swatch clicked while empty is a source, as its own row checks, so this brings the
        // carrier to the carrying state before the click under test.
        carrying.click(Place::Swatch, SomeColour);
        const ClickResult second = carrying.click(c.place, PlaceColour);
        EXPECT_EQ(second.done, c.whenCarrying);
        if (c.whenCarrying == Role::Target) {
            // The result holds the colour that was carried, not the one passed with the click,
            // which is why the two constants must differ.
            EXPECT_EQ(second.colour, SomeColour);
        }
        EXPECT_EQ(carrying.isCarrying(), c.carryingAfterwards);
        if (c.carryingAfterwards) {
            EXPECT_EQ(carrying.carried(), c.carriedAfterwards);
        }
    }
}

TEST(ColourCarrierTest, NothingIsCarriedAtFirst)
{
    ColourCarrier carrier;
    EXPECT_FALSE(carrier.isCarrying());
    // Compared with nullopt and not with 0, because 0 is black and can be carried.
    EXPECT_EQ(carrier.carried(), std::nullopt);
}

// Sequences of clicks and the colour each drop delivers.
TEST(ColourCarrierTest, ClickSequences)
{
    // dropped is compared for Target clicks alone, so Source and None rows leave it at its
    // default.
    struct Click { Place place; Colour colour; Role done; Colour dropped = 0; };
    struct Case { std::string name; std::vector<Click> clicks; bool carryingAtEnd; };
    const Case cases[] = {
        {"SameSwatchTwiceDropsItBack",
         {{Place::Swatch, 0x234EF1, Role::Source}, {Place::Swatch, 0x234EF1, Role::Target, 0x234EF1}},
         false},
        {"MixedPanelWhileCarryingKeepsTheFirstColour",
         {{Place::Swatch, 0x234EF1, Role::Source}, {Place::Mixed, 0x8F9ECF, Role::None},
          {Place::Swatch, colours::white, Role::Target, 0x234EF1}},
         false},
        {"StripReplacesTheCarriedColour",
         {{Place::Swatch, 0x234EF1, Role::Source}, {Place::Strip, colours::white, Role::Source},
          {Place::Paint, 0x4A14EB, Role::Target, colours::white}},
         false},
        {"TheColour300IsCarriedLikeAnyOther",
         {{Place::Strip, 300, Role::Source}, {Place::Swatch, colours::white, Role::Target, 300}},
         false},
        {"BlackAndWhiteAreCarried",
         {{Place::Structure, colours::black, Role::Source}, {Place::Swatch, colours::white, Role::Target, colours::black},
          {Place::Mixed, colours::white, Role::Source}, {Place::Structure, 0, Role::Target, colours::white}},
         false},
        {"PaintWhileEmptyDoesNothing", {{Place::Paint, 0x4A14EB, Role::None}}, false},
        {"PickUpLeavesItCarried", {{Place::Mixed, 0x8F9ECF, Role::Source}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColourCarrier carrier;
        // The state runs on from click to click: in the strip row 0x234EF1 is picked up, white
        // replaces it, and the paint click therefore delivers white.
        for (const Click& click : c.clicks) {
            const ClickResult result = carrier.click(click.place, click.colour);
            EXPECT_EQ(result.done, click.done);
            if (click.done == Role::Target) {
                EXPECT_EQ(result.colour, click.dropped);
            }
        }
        EXPECT_EQ(carrier.isCarrying(), c.carryingAtEnd);
    }
}

} // namespace
} // namespace tintara
