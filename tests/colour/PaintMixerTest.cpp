#include "PaintMixer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tintara {
namespace {

using Slots = std::array<TPaintSlot, TPaintMixer::SlotCount>;

const Slots StartPaints = {{{4855019, 50}, {clYellow, 50}, {16081490, 50}, {clWhite, 50}}};

Slots WithShares(Slots slots, int s1, int s2, int s3, int s4)
{
    slots[0].Share = s1;
    slots[1].Share = s2;
    slots[2].Share = s3;
    slots[3].Share = s4;
    return slots;
}

TEST(PaintMixerTest, StepRatioKeepsEachKindOfNumber)
{
    const TWeight zero = WeightOf(0);
    EXPECT_EQ(StepRatio(100, 50), 3.0);
    EXPECT_EQ(StepRatio(150, 51), 201.0 / 51.0);
    EXPECT_EQ(StepRatio(zero, 3), 1.0033);        // 3.01 / 3 rounded to four places
    EXPECT_EQ(StepRatio(zero, zero), 2.0);
    EXPECT_EQ(StepRatio(150, zero), 15001.0);     // 100 x n + 1
    EXPECT_EQ(StepRatio(zero, 1), 1.01);
    EXPECT_EQ(StepRatio(zero, 6), 1.0017);        // 6.01 / 6 = 1.001666...
    EXPECT_EQ(StepRatio(zero, 8), 1.0012);        // 8.01 / 8 = 1.00125, tie to even
    EXPECT_EQ(StepRatio(zero, 16), 1.0006);       // 16.01 / 16 = 1.000625, tie to even
}

TEST(PaintMixerTest, BlendChannelRoundsTiesToEven)
{
    EXPECT_EQ(BlendChannel(20, 255, 2.0), 138);   // 137.5
    EXPECT_EQ(BlendChannel(1, 0, 2.0), 0);        // 0.5
    EXPECT_EQ(BlendChannel(3, 0, 2.0), 2);        // 1.5
    EXPECT_EQ(BlendChannel(0, 255, 2.0), 128);    // 127.5
    EXPECT_EQ(BlendChannel(0, 151, 1.0033), 151);
    EXPECT_EQ(BlendChannel(255, 0, 1.0), 0);
    EXPECT_EQ(BlendChannel(255, 255, 15001.0), 255);
}

// One mixer call and the colour it must return.
struct Step {
    enum Kind { Remix, Share, Colour } kind;
    int slot;
    int value;
    TColor returned;
    std::optional<TColor> mixed = std::nullopt; // when it differs from what is returned
};

struct RestExpectation {
    int slot;
    TRestBlend record;
};

struct MixCase {
    std::string name;
    Slots slots;
    std::vector<Step> steps;
    std::vector<RestExpectation> records; // checked after the last step
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class PaintMixerExamples : public testing::TestWithParam<MixCase> {};

TEST_P(PaintMixerExamples, GiveTheirExactColours)
{
    const MixCase& c = GetParam();
    TPaintMixer mixer(c.slots);
    mixer.Reset();
    for (const Step& step : c.steps) {
        TColor got = 0;
        switch (step.kind) {
        case Step::Remix: got = mixer.Remix(step.slot); break;
        case Step::Share: got = mixer.SetPaintShare(step.slot, step.value); break;
        case Step::Colour: got = mixer.SetPaintColour(step.slot, step.value); break;
        }
        EXPECT_EQ(got, step.returned) << "slot " << step.slot << " got (" << RedOf(got) << ", "
                                      << GreenOf(got) << ", " << BlueOf(got) << ")";
        EXPECT_EQ(mixer.MixedColour(), step.mixed.value_or(step.returned));
        // exactly one cache is current: that of the slot that changed last
        for (int k = 1; k <= TPaintMixer::SlotCount; ++k)
            EXPECT_EQ(mixer.Record(k).Valid, k == step.slot) << "record " << k;
    }
    for (const RestExpectation& r : c.records) {
        const TRestBlend& got = mixer.Record(r.slot);
        EXPECT_EQ(got.Red, r.record.Red);
        EXPECT_EQ(got.Green, r.record.Green);
        EXPECT_EQ(got.Blue, r.record.Blue);
        EXPECT_EQ(got.TotalShare, r.record.TotalShare);
    }
}

const Slots TieSlots = {{{clBlack, 50}, {MakeColour(1, 3, 5), 50}, {clWhite, 0}, {clWhite, 0}}};
const Slots GreySlots = {{{clBlack, 0}, {clBlack, 0}, {clBlack, 0}, {MakeColour(151, 151, 151), 3}}};

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PaintMixerExamples,
    testing::Values(
        MixCase{"StartPaintsRemix4", StartPaints,
                {{Step::Remix, 4, 0, 9412303}},
                {{4, {191, 125, 106, 150, true}}}},
        MixCase{"StartPaintsRemix1", StartPaints,
                {{Step::Remix, 1, 0, MakeColour(206, 156, 143)}},
                {{1, {197, 202, 166, 150, true}}}},
        MixCase{"StartPaintsRemix2", StartPaints, {{Step::Remix, 2, 0, MakeColour(206, 157, 144)}}, {}},
        MixCase{"StartPaintsRemix3", StartPaints, {{Step::Remix, 3, 0, MakeColour(206, 157, 144)}}, {}},
        MixCase{"OneStepUpOnTheFirstShareReusesItsRest", StartPaints,
                {{Step::Remix, 1, 0, MakeColour(206, 156, 143)},
                 {Step::Share, 1, 51, MakeColour(207, 156, 143)}},
                {{1, {197, 202, 166, 150, true}}}},
        MixCase{"BlackOnTheThirdPaint", StartPaints,
                {{Step::Colour, 3, clBlack, MakeColour(186, 133, 82)}}, {}},
        MixCase{"ZeroShareGivesTheRestItself", StartPaints,
                {{Step::Share, 1, 0, MakeColour(197, 202, 166)}}, {}},
        MixCase{"TiesInTheFinalStep", TieSlots,
                {{Step::Remix, 2, 0, MakeColour(0, 2, 2)}, {Step::Remix, 1, 0, MakeColour(0, 2, 2)}}, {}},
        MixCase{"FixedPointRatio", GreySlots,
                {{Step::Remix, 4, 0, MakeColour(151, 151, 151)}}, {}},
        MixCase{"AllSharesZeroShowsBlack", WithShares(StartPaints, 0, 0, 0, 0),
                {{Step::Remix, 1, 0, clBlack, MakeColour(224, 118, 131)}}, {}},
        MixCase{"ZeroRestAgainstOne", WithShares(StartPaints, 0, 0, 0, 1),
                {{Step::Remix, 4, 0, MakeColour(254, 254, 254)}},
                {{4, {164, 118, 141, 0, true}}}},
        MixCase{"CacheFollowsTheLastChange", StartPaints,
                {{Step::Share, 1, 100, MakeColour(212, 129, 129)},
                 {Step::Share, 2, 0, MakeColour(202, 98, 162)},
                 {Step::Share, 1, 100, MakeColour(202, 98, 162)}},
                {{1, {168, 176, 250, 100, true}}}}),
    [](const testing::TestParamInfo<MixCase>& info) { return info.param.name; });

TEST(PaintMixerTest, ResetClearsTheCachesButKeepsThePaints)
{
    TPaintMixer mixer(StartPaints);
    mixer.SetPaintShare(1, 100);
    mixer.Reset();
    EXPECT_EQ(mixer.MixedColour(), clBlack);
    for (int k = 1; k <= TPaintMixer::SlotCount; ++k) {
        const TRestBlend& r = mixer.Record(k);
        EXPECT_FALSE(r.Valid);
        EXPECT_EQ(r.Red + r.Green + r.Blue + r.TotalShare, 0);
    }
    EXPECT_EQ(mixer.Slot(1).Share, 100);
    EXPECT_EQ(mixer.Slot(3).Colour, 16081490);
}

TEST(PaintMixerTest, AStaleRestIsRebuiltFromTheCurrentPaints)
{
    // Record 1 is built, then slot 3 changes: record 1 must not be reused.
    TPaintMixer mixer(StartPaints);
    mixer.Remix(1);
    mixer.SetPaintColour(3, clBlack);
    const TColor afterStale = mixer.SetPaintShare(1, 50);

    TPaintMixer fresh(StartPaints);
    fresh.SetPaintColour(3, clBlack); // same paints, no history
    fresh.Reset();
    EXPECT_EQ(afterStale, fresh.Remix(1));
}

TEST(PaintMixerTest, SlotNumbersOutsideOneToFourAreRefused)
{
    TPaintMixer mixer(StartPaints);
    EXPECT_THROW(mixer.Remix(0), std::out_of_range);
    EXPECT_THROW(mixer.SetPaintShare(5, 10), std::out_of_range);
}

} // namespace
} // namespace tintara
