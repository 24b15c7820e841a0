// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PaintMixer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tintara {
namespace {

using Slots = std::array<PaintSlot, PaintMixer::SlotCount>;

// Pins the mixer to exact colours, worked out step by step with rounding after every blend. A
// slot's mixture is made in two stages: the other slots are blended in slot order into a rest,
// which is kept as that slot's record, and the slot's own paint is then blended into it. Because
// each blend rounds, the same four paints can differ by one in a channel depending on which slot
// comes last. The tests therefore run from the two arithmetic helpers, through sequences of calls
// on one mixer, to when a kept rest may be used again.
const Slots StartPaints = {{{4855019, 50}, {colours::yellow, 50}, {16081490, 50}, {colours::white, 50}}};

// Takes the slots by value, so the shared constants stay as they are for the other tests.
Slots WithShares(Slots slots, int s1, int s2, int s3, int s4)
{
    slots[0].share = s1;
    slots[1].share = s2;
    slots[2].share = s3;
    slots[3].share = s4;
    return slots;
}

// The ratio is (rest + share) / share. A weight made from 0 counts as 0.01, which gives 0.02 /
// 0.01 = 2 for two zeros and 150.01 / 0.01 = 15001 for a zero share. Two plain weights keep the
// full quotient, as 201 / 51 does, while a zero rest against a plain share is rounded to four
// places.
TEST(PaintMixerTest, StepRatioKeepsEachKindOfNumber)
{
    const Weight zero = weightOf(0);
    EXPECT_EQ(stepRatio(100, 50), 3.0);
    EXPECT_EQ(stepRatio(150, 51), 201.0 / 51.0);
    EXPECT_EQ(stepRatio(zero, 3), 1.0033);        // 3.01 / 3 rounded to four places
    EXPECT_EQ(stepRatio(zero, zero), 2.0);
    EXPECT_EQ(stepRatio(150, zero), 15001.0);     // 100 x n + 1
    EXPECT_EQ(stepRatio(zero, 1), 1.01);
    EXPECT_EQ(stepRatio(zero, 6), 1.0017);        // 6.01 / 6 = 1.001666...
    EXPECT_EQ(stepRatio(zero, 8), 1.0012);        // 8.01 / 8 = 1.00125, tie to even
    EXPECT_EQ(stepRatio(zero, 16), 1.0006);       // 16.01 / 16 = 1.000625, tie to even
}

// The result is rest + (paint - rest) / ratio, rounded: 20 + 235 / 2 = 137.5 goes to the even 138,
// and 0.5 goes to 0. A ratio of 1 gives the paint itself; a very large one leaves the rest.
TEST(PaintMixerTest, BlendChannelRoundsTiesToEven)
{
    EXPECT_EQ(blendChannel(20, 255, 2.0), 138);   // 137.5
    EXPECT_EQ(blendChannel(1, 0, 2.0), 0);        // 0.5
    EXPECT_EQ(blendChannel(3, 0, 2.0), 2);        // 1.5
    EXPECT_EQ(blendChannel(0, 255, 2.0), 128);    // 127.5
    EXPECT_EQ(blendChannel(0, 151, 1.0033), 151);
    EXPECT_EQ(blendChannel(255, 0, 1.0), 0);
    EXPECT_EQ(blendChannel(255, 255, 15001.0), 255);
}

// One mixer call and the colour it must return.
struct Step {
    enum Kind { Remix, Share, PaintColour } kind;
    int slot;
    // A share or a colour, depending on kind; Remix ignores it.
    int value;
    Colour returned;
    std::optional<Colour> mixed = std::nullopt; // when it differs from what is returned
};

// The rest a slot's record must hold, in rounded channels, with the sum of the other three shares.
struct RestExpectation {
    int slot;
    RestBlend record;
};

struct MixCase {
    std::string name;
    Slots slots;
    std::vector<Step> steps;
    std::vector<RestExpectation> records; // checked after the last step
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of MixCase;
// failures then show the case's name.
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class PaintMixerExamples : public testing::TestWithParam<MixCase> {};

// All steps of a case run on one mixer, so a later step sees the records and shares left by the
// earlier ones. Both the returned colour and the stored one are checked after each step.
TEST_P(PaintMixerExamples, GiveTheirExactColours)
{
    const MixCase& c = GetParam();
    PaintMixer mixer(c.slots);
    mixer.reset();
    for (const Step& step : c.steps) {
        Colour got = 0;
        switch (step.kind) {
        case Step::Remix: got = mixer.remix(step.slot); break;
        case Step::Share: got = mixer.setPaintShare(step.slot, step.value); break;
        case Step::PaintColour: got = mixer.setPaintColour(step.slot, step.value); break;
        }
        EXPECT_EQ(got, step.returned) << "slot " << step.slot << " got (" << redOf(got) << ", "
                                      << greenOf(got) << ", " << blueOf(got) << ")";
        EXPECT_EQ(mixer.mixedColour(), step.mixed.value_or(step.returned));
    }
    for (const RestExpectation& r : c.records) {
        const RestBlend& got = mixer.record(r.slot);
        EXPECT_EQ(got.red, r.record.red);
        EXPECT_EQ(got.green, r.record.green);
        EXPECT_EQ(got.blue, r.record.blue);
        EXPECT_EQ(got.totalShare, r.record.totalShare);
    }
}

// At equal shares the second paint is halved against black: 0.5, 1.5 and 2.5 become 0, 2 and 2.
// The whites at share 0 add only 255 / 5001, which rounds away.
const Slots TieSlots = {{{colours::black, 50}, {makeColour(1, 3, 5), 50}, {colours::white, 0}, {colours::white, 0}}};
// Shows that the four-place ratio matters: 151 / 1.0033 = 150.503 rounds to 151, while the
// unrounded 3.01 / 3 would give 150.498 and so 150.
const Slots GreySlots = {{{colours::black, 0}, {colours::black, 0}, {colours::black, 0}, {makeColour(151, 151, 151), 3}}};

// StartPaintsRemix4 in numbers: slots 1 and 2 give (245, 138, 37), slot 3 at ratio 3 gives the
// record (191, 125, 106), and white at ratio 4 gives (207, 158, 143), which is 9412303. With all
// shares zero black is returned, yet mixedColour holds the blend made at ratio 2 throughout. In
// the last case slot 1's record is rebuilt because slot 2 changed in between, and its total falls
// from 150 to 100.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PaintMixerExamples,
    testing::Values(
        MixCase{"StartPaintsRemix4", StartPaints,
                {{Step::Remix, 4, 0, 9412303}},
                {{4, {191, 125, 106, 150}}}},
        MixCase{"StartPaintsRemix1", StartPaints,
                {{Step::Remix, 1, 0, makeColour(206, 156, 143)}},
                {{1, {197, 202, 166, 150}}}},
        MixCase{"StartPaintsRemix2", StartPaints, {{Step::Remix, 2, 0, makeColour(206, 157, 144)}}, {}},
        MixCase{"StartPaintsRemix3", StartPaints, {{Step::Remix, 3, 0, makeColour(206, 157, 144)}}, {}},
        MixCase{"OneStepUpOnTheFirstShareReusesItsRest", StartPaints,
                {{Step::Remix, 1, 0, makeColour(206, 156, 143)},
                 {Step::Share, 1, 51, makeColour(207, 156, 143)}},
                {{1, {197, 202, 166, 150}}}},
        MixCase{"BlackOnTheThirdPaint", StartPaints,
                {{Step::PaintColour, 3, colours::black, makeColour(186, 133, 82)}}, {}},
        MixCase{"ZeroShareGivesTheRestItself", StartPaints,
                {{Step::Share, 1, 0, makeColour(197, 202, 166)}}, {}},
        MixCase{"TiesInTheFinalStep", TieSlots,
                {{Step::Remix, 2, 0, makeColour(0, 2, 2)}, {Step::Remix, 1, 0, makeColour(0, 2, 2)}}, {}},
        MixCase{"FixedPointRatio", GreySlots,
                {{Step::Remix, 4, 0, makeColour(151, 151, 151)}}, {}},
        MixCase{"AllSharesZeroShowsBlack", WithShares(StartPaints, 0, 0, 0, 0),
                {{Step::Remix, 1, 0, colours::black, makeColour(224, 118, 131)}}, {}},
        MixCase{"ZeroRestAgainstOne", WithShares(StartPaints, 0, 0, 0, 1),
                {{Step::Remix, 4, 0, makeColour(254, 254, 254)}},
                {{4, {164, 118, 141, 0}}}},
        MixCase{"CacheFollowsTheLastChange", StartPaints,
                {{Step::Share, 1, 100, makeColour(212, 129, 129)},
                 {Step::Share, 2, 0, makeColour(202, 98, 162)},
                 {Step::Share, 1, 100, makeColour(202, 98, 162)}},
                {{1, {168, 176, 250, 100}}}}),
    [](const testing::TestParamInfo<MixCase>& info) { return info.param.name; });

TEST(PaintMixerTest, ResetForgetsTheRestsButKeepsThePaints)
{
    PaintMixer mixer(StartPaints);
    mixer.setPaintShare(1, 100);
    mixer.setPaintColour(3, colours::black); // the rest of slot 3 now holds slot 1 at 100
    mixer.reset();
    EXPECT_EQ(mixer.mixedColour(), colours::black);
    EXPECT_EQ(mixer.slot(1).share, 100);
    EXPECT_EQ(mixer.slot(3).colour, colours::black);

    // After a reset every slot's mixture is built afresh from the paints.
    PaintMixer fresh(WithShares(StartPaints, 100, 50, 50, 50));
    fresh.setPaintColour(3, colours::black);
    // Both mixers are reset before each slot, so no rest from the slot before can take part in the
    // comparison.
    for (int k = 1; k <= PaintMixer::SlotCount; ++k) {
        fresh.reset();
        mixer.reset();
        EXPECT_EQ(mixer.remix(k), fresh.remix(k)) << "slot " << k;
    }
}

TEST(PaintMixerTest, AStaleRestIsRebuiltFromTheCurrentPaints)
{
    // Record 1 is built, then slot 3 changes: record 1 must not be reused.
    PaintMixer mixer(StartPaints);
    mixer.remix(1);
    mixer.setPaintColour(3, colours::black);
    // The share is already 50, so only slot 3's change can alter the result; the old record would
    // give (206, 156, 143) again.
    const Colour afterStale = mixer.setPaintShare(1, 50);

    PaintMixer fresh(StartPaints);
    fresh.setPaintColour(3, colours::black); // same paints, no history
    fresh.reset();
    EXPECT_EQ(afterStale, fresh.remix(1));
}

TEST(PaintMixerTest, SlotNumbersOutsideOneToFourAreRefused)
{
    PaintMixer mixer(StartPaints);
    // Slots count from 1, so 0 and 5 are the nearest numbers outside the range on either side.
    EXPECT_THROW(mixer.remix(0), std::out_of_range);
    EXPECT_THROW(mixer.setPaintShare(5, 10), std::out_of_range);
}

} // namespace
} // namespace tintara
