#include "ColourCarrier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintara {
namespace {

constexpr TColor SomeColour = 0x234EF1;
constexpr TColor PlaceColour = 0x804143;

// The roles of every place, clicked once while empty and once while carrying.
TEST(ColourCarrierTest, EachPlaceActsByItsRole)
{
    struct Case {
        TPlace place;
        TRole whenEmpty;
        TRole whenCarrying;
        bool carryingAfterwards; // after a click while carrying SomeColour
        TColor carriedAfterwards;
    };
    const Case cases[] = {
        {TPlace::Strip, TRole::Source, TRole::Source, true, PlaceColour},
        {TPlace::Structure, TRole::Source, TRole::Target, false, 0},
        {TPlace::Mixed, TRole::Source, TRole::None, true, SomeColour},
        {TPlace::Swatch, TRole::Source, TRole::Target, false, 0},
        {TPlace::Paint, TRole::None, TRole::Target, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.place));
        TColourCarrier empty;
        const TClickResult first = empty.Click(c.place, PlaceColour);
        EXPECT_EQ(first.Done, c.whenEmpty);
        EXPECT_EQ(empty.IsCarrying(), c.whenEmpty == TRole::Source);
        if (c.whenEmpty == TRole::Source) {
            EXPECT_EQ(empty.Carried(), PlaceColour);
        }

        TColourCarrier carrying;
        carrying.Click(TPlace::Swatch, SomeColour);
        const TClickResult second = carrying.Click(c.place, PlaceColour);
        EXPECT_EQ(second.Done, c.whenCarrying);
        if (c.whenCarrying == TRole::Target) {
            EXPECT_EQ(second.Colour, SomeColour);
        }
        EXPECT_EQ(carrying.IsCarrying(), c.carryingAfterwards);
        if (c.carryingAfterwards) {
            EXPECT_EQ(carrying.Carried(), c.carriedAfterwards);
        }
    }
}

TEST(ColourCarrierTest, NothingIsCarriedAtFirst)
{
    TColourCarrier carrier;
    EXPECT_FALSE(carrier.IsCarrying());
    EXPECT_EQ(carrier.Carried(), TColourCarrier::NoCarriedColour);
}

// Sequences of clicks and the colour each drop delivers.
TEST(ColourCarrierTest, ClickSequences)
{
    struct Click { TPlace place; TColor colour; TRole done; TColor dropped = 0; };
    struct Case { std::string name; std::vector<Click> clicks; bool carryingAtEnd; };
    const Case cases[] = {
        {"SameSwatchTwiceDropsItBack",
         {{TPlace::Swatch, 0x234EF1, TRole::Source}, {TPlace::Swatch, 0x234EF1, TRole::Target, 0x234EF1}},
         false},
        {"MixedPanelWhileCarryingKeepsTheFirstColour",
         {{TPlace::Swatch, 0x234EF1, TRole::Source}, {TPlace::Mixed, 0x8F9ECF, TRole::None},
          {TPlace::Swatch, clWhite, TRole::Target, 0x234EF1}},
         false},
        {"StripReplacesTheCarriedColour",
         {{TPlace::Swatch, 0x234EF1, TRole::Source}, {TPlace::Strip, clWhite, TRole::Source},
          {TPlace::Paint, 0x4A14EB, TRole::Target, clWhite}},
         false},
        {"TheColour300IsCarriedLikeAnyOther",
         {{TPlace::Strip, 300, TRole::Source}, {TPlace::Swatch, clWhite, TRole::Target, 300}},
         false},
        {"BlackAndWhiteAreCarried",
         {{TPlace::Structure, clBlack, TRole::Source}, {TPlace::Swatch, clWhite, TRole::Target, clBlack},
          {TPlace::Mixed, clWhite, TRole::Source}, {TPlace::Structure, 0, TRole::Target, clWhite}},
         false},
        {"PaintWhileEmptyDoesNothing", {{TPlace::Paint, 0x4A14EB, TRole::None}}, false},
        {"PickUpLeavesItCarried", {{TPlace::Mixed, 0x8F9ECF, TRole::Source}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TColourCarrier carrier;
        for (const Click& click : c.clicks) {
            const TClickResult result = carrier.Click(click.place, click.colour);
            EXPECT_EQ(result.Done, click.done);
            if (click.done == TRole::Target) {
                EXPECT_EQ(result.Colour, click.dropped);
            }
        }
        EXPECT_EQ(carrier.IsCarrying(), c.carryingAtEnd);
    }
}

} // namespace
} // namespace tintara
