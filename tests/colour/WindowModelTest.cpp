// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "KeptColours.h"
#include "PigmentFit.h"
#include "WindowModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tintara {
namespace {

// Drives the model behind the mixing window without any widgets: a test builds it from one fixed
// start state, sends it picks, drops, clicks and share changes, and reads back its state or what
// an observer heard. Expected mixes are reached by a second route, such as a separate mixer, a
// second model or the pigment functions, so the model is not checked against itself. The later
// tests turn a state into text and parse it back, then damage that text to see it refused. Tests
// share no state beyond constants and small helpers, so they can run in any order.
constexpr Colour Crimson = makeColour(235, 20, 74);
constexpr Colour Cornflower = makeColour(82, 98, 245);
constexpr Colour Teal = makeColour(0, 128, 128);
constexpr Colour Plum = makeColour(142, 69, 133);

// Builds the state anew on each call, so a test can change its model and still call this again for
// the untouched values. The picked colour and the channels differ from the outset, white against
// 127, which keeps the strip and the structure apart.
WindowState Start()
{
    WindowState state;
    state.picked = colours::white;
    state.channels = {127, 127, 127};
    // All four shares start at 50, so a test that changes one share leaves the others at a known
    // value.
    state.mixer = PaintMixer({{{Crimson, 50}, {colours::yellow, 50}, {Cornflower, 50}, {colours::white, 50}}});
    // Set by hand and not taken from the mixer above. Switching the mixing model there and back
    // must bring this very colour up again.
    state.mixed = makeColour(207, 158, 143);
    // The fourth bar is a colour of the desktop scheme although its paint is white, so a bar and
    // its paint may differ until a colour is dropped on the paint.
    state.bars = {Crimson, colours::yellow, Cornflower, colours::buttonFace};
    // No two swatches are alike, so a wrong index shows: swatch 3 is (30, 225, 21) and swatch 21
    // is (210, 45, 147).
    for (int i = 0; i < SwatchCount; ++i)
        state.swatches[i].colour = makeColour(10 * i, 255 - 10 * i, 7 * i);
    return state;
}

// What the window's undo history does, without Qt: the state before each step.
struct History {
    // Held by reference and not owned: the model has to outlive its history.
    WindowModel& model;
    // Whole states with the newest last, one for each step not yet undone.
    std::vector<WindowState> before;
    void step(const std::function<void(WindowModel&)>& change)
    {
        // The state is saved before the change runs; saved afterwards, an undo would restore the
        // changed state and do nothing.
        before.push_back(model.state());
        change(model);
    }
    // Needs a step that is still to be undone, since taking the back of an empty vector is
    // undefined. The state is restored before it is popped because it lives in the vector.
    void undo()
    {
        model.restore(before.back());
        before.pop_back();
    }
};

using Change = std::function<void(WindowModel&)>;

// Slots count from 1, while the arrays of the state count from 0. The slot and the colour are
// captured by value, so the change can be stored in a table and run later on more than one model.
Change DropOnPaint(int slot, Colour colour)
{
    return [=](WindowModel& m) { m.dropOn({Place::Paint, slot}, Paint{colour}); };
}
// Like the drop above, it holds copies, so one stored change can be replayed on the undone model
// and on the fresh one.
Change Share(int slot, int share)
{
    return [=](WindowModel& m) { m.setShare(slot, share); };
}

TEST(WindowModelTest, PickGoesToTheStripAndTheStructure)
{
    WindowModel model(Start());
    model.pick(Plum);
    EXPECT_EQ(model.colourAt({Place::Strip}), Plum);
    EXPECT_EQ(model.colourAt({Place::Structure}), Plum);
    EXPECT_EQ(model.state().channels, (std::array<int, 3>{142, 69, 133}));
    // Channels count from 0, so 1 is green: (142, 69, 133) becomes (142, 200, 133). The edit goes
    // to the structure alone.
    model.setChannel(1, 200);
    EXPECT_EQ(model.colourAt({Place::Structure}), makeColour(142, 200, 133));
    EXPECT_EQ(model.colourAt({Place::Strip}), Plum) << "the strip keeps the picked colour";
}

TEST(WindowModelTest, DropsChangeOnlyThePlacesThatTakeColours)
{
    WindowModel model(Start());
    // A copy taken before the drops. Comparing whole states also catches a drop that landed
    // somewhere other than its target.
    const WindowState start = model.state();
    // The strip and the mixed colour show results of other actions, so a drop on them is ignored
    // and not refused with an error.
    model.dropOn({Place::Strip}, Paint{Teal});
    model.dropOn({Place::Mixed}, Paint{Teal});
    EXPECT_EQ(model.state(), start);

    model.dropOn({Place::Swatch, 5}, Paint{Teal});
    EXPECT_EQ(model.colourAt({Place::Swatch, 5}), Teal);
    model.dropOn({Place::Structure}, Paint{Teal});
    EXPECT_EQ(model.colourAt({Place::Structure}), Teal);
    // Paint 2 counts from 1, so its bar is the one at index 1.
    model.dropOn({Place::Paint, 2}, Paint{Teal});
    EXPECT_EQ(model.colourAt({Place::Paint, 2}), Teal);
    EXPECT_EQ(model.state().bars[1], Teal) << "the share column's bar takes the paint's colour";
    // A mixer outside the model takes the same single change. Its setter returns the colour mixed
    // after the change, which the model has to show.
    PaintMixer fresh = Start().mixer;
    EXPECT_EQ(model.colourAt({Place::Mixed}), fresh.setPaintColour(2, Teal));
}

TEST(WindowModelTest, CarryingPicksUpWithoutChangingAndDropsOnce)
{
    WindowModel model(Start());
    std::vector<ModelChange> heard;
    // Each notice is appended, so the size of the list tells how often the observer was called,
    // and a click that reports twice fails the test.
    model.setObserver([&](const ModelChange& change) { heard.push_back(change); });
    const WindowState start = model.state();

    model.click({Place::Swatch, 3});
    EXPECT_TRUE(model.carrier().isCarrying());
    EXPECT_EQ(model.state(), start) << "picking up changes no colour";
    ASSERT_EQ(heard.size(), 1u);
    // Picking up reports the carrying and no place, since nothing on show has another colour yet.
    EXPECT_TRUE(heard[0].carrying);
    EXPECT_TRUE(heard[0].places.empty());

    model.click({Place::Paint, 4});
    EXPECT_FALSE(model.carrier().isCarrying());
    EXPECT_EQ(model.colourAt({Place::Paint, 4}), Start().swatches[3].colour);
    ASSERT_EQ(heard.size(), 2u);
    // The flag says that the carrying changed, not that something is carried: it is set here too,
    // although the drop has just ended the carrying.
    EXPECT_TRUE(heard[1].carrying);
    // Looked up and not compared by position, since a drop on a paint may report other places,
    // such as the mixed colour, in the same notice.
    EXPECT_NE(std::find(heard[1].places.begin(), heard[1].places.end(), PlaceId{Place::Paint, 4}),
              heard[1].places.end());

    model.click({Place::Paint, 1}); // nothing carried: a paint is no source
    EXPECT_FALSE(model.carrier().isCarrying());
    EXPECT_EQ(heard.size(), 2u) << "a click that changes nothing is not heard";
}

TEST(WindowModelTest, LoadingSwatchesFillsTheFirstOnes)
{
    WindowModel model(Start());
    // Fewer colours than swatches: the two given go to swatches 0 and 1, and swatch 2 keeps its
    // start colour.
    model.loadSwatches({Teal, Plum});
    EXPECT_EQ(model.colourAt({Place::Swatch, 0}), Teal);
    EXPECT_EQ(model.colourAt({Place::Swatch, 1}), Plum);
    EXPECT_EQ(model.colourAt({Place::Swatch, 2}), Start().swatches[2].colour);
    // More colours than swatches: the surplus is ignored, and swatch 21 is reached.
    model.loadSwatches(std::vector<Colour>(40, Teal));
    EXPECT_EQ(model.colourAt({Place::Swatch, 21}), Teal);
}

TEST(WindowModelTest, SettingSharesRunsTheSliderOrder)
{
    WindowModel model(Start());
    model.setShares({10, 0, 70, 3});
    // The same four shares are set one by one, from paint 1 to paint 4. The mixers are then
    // compared whole, so a model that set them in another way would fail even if the colour came
    // out alike.
    PaintMixer mixer = Start().mixer;
    mixer.setPaintShare(1, 10);
    mixer.setPaintShare(2, 0);
    mixer.setPaintShare(3, 70);
    // Each setter returns the mix after its own change, so the fourth result is the one the window
    // shows in the end.
    const Colour last = mixer.setPaintShare(4, 3);
    EXPECT_EQ(model.state().mixer, mixer);
    EXPECT_EQ(model.colourAt({Place::Mixed}), last);
}

// Undoing steps puts the mixer back exactly: whatever comes next mixes as if
// the undone steps had never been taken.
TEST(WindowModelTest, UndoRestoresTheMixerExactly)
{
    // A case takes its steps, undoes the last few and goes on with other changes. The number
    // undone must not exceed the number of steps, because the difference is computed without a
    // sign further down.
    struct Case {
        const char* name;
        std::vector<Change> steps;
        int undone; // the last steps taken back
        std::vector<Change> after;
    };
    // In the first case four steps are taken and two undone, which leaves the drop on paint 2 and
    // share 1 at 80; then share 1 goes to 20. The last case undoes back to a mixer with all shares
    // at 0, where there is nothing to mix.
    const Case cases[] = {
        {"drop, shares, drop, undo twice, share",
         {DropOnPaint(2, Teal), Share(1, 80), Share(3, 5), DropOnPaint(4, Plum)}, 2, {Share(1, 20)}},
        {"undo a drop on the paint that changed last",
         {Share(4, 0), DropOnPaint(4, Teal)}, 1, {Share(4, 33)}},
        {"undo every step, then move a share", {Share(2, 0), Share(2, 100), DropOnPaint(1, Plum)}, 3, {Share(3, 1)}},
        {"undo to all shares at 0", {Share(1, 0), Share(2, 0), Share(3, 0), Share(4, 0), Share(4, 9)}, 1,
         {DropOnPaint(3, Teal), Share(1, 7)}},
    };
    for (const Case& c : cases) {
        WindowModel model(Start());
        // Model and history are new for each case, so no saved state of one case can reach the
        // next.
        History history{model, {}};
        for (const Change& step : c.steps)
            history.step(step);
        // Steps come back newest first, each undo restoring the state saved just before its step.
        for (int i = 0; i < c.undone; ++i)
            history.undo();
        for (const Change& step : c.after)
            step(model);

        // The reference never sees the undone steps: it takes the remaining ones directly and then
        // the same changes as the undone model.
        WindowModel fresh(Start());
        // With four steps and two undone, this runs steps 0 and 1. The cast keeps the subtraction
        // unsigned, like the size it starts from.
        for (std::size_t i = 0; i < c.steps.size() - static_cast<std::size_t>(c.undone); ++i)
            c.steps[i](fresh);
        for (const Change& step : c.after)
            step(fresh);
        // The colour alone could agree by chance or by rounding, so the whole state is compared as
        // well.
        EXPECT_EQ(model.colourAt({Place::Mixed}), fresh.colourAt({Place::Mixed})) << c.name;
        EXPECT_EQ(model.state(), fresh.state()) << c.name;
    }
}

TEST(WindowModelTest, RestoreTellsWhatChanged)
{
    WindowModel model(Start());
    model.dropOn({Place::Swatch, 7}, Paint{Teal});
    model.setShare(2, 90);
    ModelChange heard;
    // Set after the two changes above, so what is heard comes from the restore alone.
    model.setObserver([&](const ModelChange& change) { heard = change; });
    // The restored state is built anew, so the model has to find the differences by comparing it
    // with its own state.
    model.restore(Start());
    // The flags count from 0: index 1 is paint 2, whose share goes from 90 back to 50, while paint
    // 1 never moved.
    EXPECT_TRUE(heard.shares[1]);
    EXPECT_FALSE(heard.shares[0]);
    EXPECT_NE(std::find(heard.places.begin(), heard.places.end(), PlaceId{Place::Swatch, 7}), heard.places.end());
    // Swatch 6 has the same colour in both states, so it must not be reported.
    EXPECT_EQ(std::find(heard.places.begin(), heard.places.end(), PlaceId{Place::Swatch, 6}), heard.places.end());
}

TEST(WindowModelTest, MixingLikePaintRemixesAndSwitchesBackExactly)
{
    WindowModel model(Start());
    // A copy of the colour mixed like light, needed below to show that the other model gives a
    // different one.
    const Colour light = model.state().mixed;
    ModelChange heard;
    model.setObserver([&](const ModelChange& change) { heard = change; });

    model.setMixingModel(MixingModel::Paint);
    EXPECT_TRUE(heard.mixing);
    // The colours are written out again and not read from the model, so a paint that the model
    // lost or swapped would show.
    const FourPaints paints{Crimson, colours::yellow, Cornflower, colours::white};
    EXPECT_EQ(model.state().mixed, mixPigments(paints, {50, 50, 50, 50}));
    EXPECT_NE(model.state().mixed, light);

    // Every change of a paint remixes like paint.
    model.setShare(2, 80);
    EXPECT_EQ(model.state().mixed, mixPigments(paints, {50, 80, 50, 50}));
    model.dropOn({Place::Paint, 4}, Paint{Teal});
    const FourPaints withTeal{Crimson, colours::yellow, Cornflower, Teal};
    EXPECT_EQ(model.state().mixed, mixPigments(withTeal, {50, 80, 50, 50}));
    // Paint 1 goes from strength 1 to 4, which is the first number of the strengths given to the
    // expected mix.
    model.setStrength(1, 4);
    EXPECT_EQ(model.state().mixed, mixPigments(withTeal, {50, 80, 50, 50}, {4, 1, 1, 1}));
    model.setShares({0, 0, 0, 0});
    EXPECT_EQ(model.state().mixed, colours::black) << "no paint shows black in either model";
    // Mixing again after the empty mix shows that colours and strengths outlast shares of 0.
    model.setShares({10, 20, 30, 40});
    EXPECT_EQ(model.state().mixed, mixPigments(withTeal, {10, 20, 30, 40}, {4, 1, 1, 1}));

    // Back to light: the design's mixer, as if the other model had never been on.
    model.setMixingModel(MixingModel::Light);
    // The reference takes the same share and colour changes in the same order but has mixed like
    // light throughout. The strength of paint 1 is left out, because it has no part in this mixer.
    WindowModel lightOnly(Start());
    lightOnly.setShare(2, 80);
    lightOnly.dropOn({Place::Paint, 4}, Paint{Teal});
    lightOnly.setShares({0, 0, 0, 0});
    lightOnly.setShares({10, 20, 30, 40});
    EXPECT_EQ(model.state().mixed, lightOnly.state().mixed);
    // The mixers must be equal too: the light mixer has to follow the changes made while the other
    // model was on, or the next share moved would mix differently.
    EXPECT_EQ(model.state().mixer, lightOnly.state().mixer);

    // A strength changes nothing shown while mixing like light, and stays in range.
    heard = {};
    // 50 is above the range and ends at its upper bound. Paint 3 is at index 2 of the state.
    model.setStrength(3, 50);
    EXPECT_EQ(model.state().paints[2].strength, MaxStrength);
    EXPECT_EQ(model.state().mixed, lightOnly.state().mixed);
    EXPECT_TRUE(heard.mixing);
    // The exact list is compared: the mixed colour must not be in it, since it did not change.
    EXPECT_EQ(heard.places, (std::vector<PlaceId>{{Place::Paint, 3}})) << "its tooltip says its strength";
    model.setStrength(3, 0);
    EXPECT_EQ(model.state().paints[2].strength, MinStrength);
}

// A palette's names go with their colours: onto a swatch, carried to a paint, anything else clears them.
TEST(WindowModelTest, NamesTravelWithTheirColours)
{
    WindowModel model(Start());
    // The element type is written out to pick the overload that takes names. The plain colours
    // loaded further down go through the other one.
    model.loadSwatches(std::vector<PaletteEntry>{{Teal, "Viridian"}, {Plum, ""}, {Crimson, "Alizarin"}});
    EXPECT_EQ(model.paintAt({Place::Swatch, 0}).name, "Viridian");
    EXPECT_EQ(model.paintAt({Place::Swatch, 2}).name, "Alizarin");
    EXPECT_EQ(model.paintAt({Place::Swatch, 1}).name, "");

    ModelChange heard;
    model.setObserver([&](const ModelChange& change) { heard = change; });
    // The first click picks the swatch up and the second drops it, so the name has to travel in
    // the carried paint together with the colour.
    model.click({Place::Swatch, 0});
    model.click({Place::Paint, 2});
    EXPECT_EQ(model.paintAt({Place::Paint, 2}).name, "Viridian");
    // The colour is read from the mixer itself, to show that the drop reached what is mixed and
    // not just what is displayed.
    EXPECT_EQ(model.state().mixer.slot(2).colour, Teal);
    // A swatch can be both source and target, and the name survives this way as well.
    model.click({Place::Swatch, 2});
    model.click({Place::Swatch, 5});
    EXPECT_EQ(model.paintAt({Place::Swatch, 5}).name, "Alizarin");

    // Only the name changes: still a change of the place.
    model.dropOn({Place::Paint, 2}, Paint{Teal, "Phthalo green"});
    EXPECT_EQ(model.paintAt({Place::Paint, 2}).name, "Phthalo green");
    EXPECT_NE(std::find(heard.places.begin(), heard.places.end(), PlaceId{Place::Paint, 2}), heard.places.end());

    // A colour from the strip, a paste or the start colours has no name.
    model.click({Place::Strip});
    // The strip holds the picked colour without a name, so dropping it has to clear the name the
    // paint had and not leave it standing.
    model.click({Place::Paint, 2});
    EXPECT_EQ(model.paintAt({Place::Paint, 2}).name, "");
    model.dropOn({Place::Swatch, 5}, Paint{Plum});
    EXPECT_EQ(model.paintAt({Place::Swatch, 5}).name, "");
    model.loadSwatches(std::vector<Colour>{Plum});
    EXPECT_EQ(model.paintAt({Place::Swatch, 0}).name, "");
    EXPECT_EQ(model.paintAt({Place::Structure}).name, "");
}

// Every pick goes to the top of the book's history, which no undo takes
// back; a colour carried from the book drops with its name.
TEST(WindowModelTest, PicksGoToTheBooksHistoryAndBookColoursCarryTheirNames)
{
    WindowModel model(Start());
    const WindowState start = model.state();
    // The three picks come to two entries with the newest first: picking the same colour twice in
    // a row does not add a second one.
    model.pick(Teal);
    model.pick(Plum);
    model.pick(Plum);
    model.restore(start);
    const auto& picked = model.book().palette(ColourBook::History).entries;
    // Stops the test on a wrong size, because the entries are read by index next.
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].colour, Plum);
    EXPECT_EQ(picked[1].colour, Teal);

    ModelChange heard;
    model.setObserver([&](const ModelChange& change) { heard = change; });
    // Carries a paint that comes from no place in the window. From here on a click drops it just
    // as it would drop one picked up from a swatch.
    model.carry(Paint{Crimson, "Alizarin"});
    EXPECT_TRUE(heard.carrying);
    EXPECT_EQ(model.state(), start) << "picking up changes nothing";
    model.click({Place::Paint, 3});
    EXPECT_EQ(model.state().mixer.slot(3).colour, Crimson);
    EXPECT_EQ(model.paintAt({Place::Paint, 3}).name, "Alizarin");
    EXPECT_FALSE(model.carrier().isCarrying());
}

// A paint is one thing: its name, strength and pigment go where its colour goes.
TEST(WindowModelTest, APaintTravelsWholeWithItsStrengthAndPigment)
{
    WindowModel model(Start());
    model.setMixingModel(MixingModel::Paint);
    // Equal parts of black and white; the two paints with share 0 only fill the four places. The
    // result brings a pigment along, which a plain colour does not.
    Paint grey = premixOf(plainPaints({colours::black, colours::white, Teal, Plum}), {1, 1, 0, 0});
    grey.name = "Payne's grey";
    // With the name and the strength set as well, none of the fields keeps its default, so a field
    // lost on the way shows.
    grey.strength = 2.5;
    // The paint makes two moves, first onto a swatch and then carried to a paint, so both kinds of
    // place have to keep it whole.
    model.dropOn({Place::Swatch, 4}, grey);
    model.click({Place::Swatch, 4});
    model.click({Place::Paint, 2});
    const Paint carried = model.paintAt({Place::Paint, 2});
    EXPECT_EQ(carried, grey);
    // Pointers are compared here, so an equal pigment built a second time would fail.
    EXPECT_EQ(carried.pigment, grey.pigment) << "the same pigment, not one made again from the colour";
    // The expected mix is put together by hand: colours, strengths, model and pigments, with null
    // for the paints that bring no pigment of their own.
    EXPECT_EQ(model.state().mixed,
              mixShares(PaintSet{{Crimson, grey.colour, Cornflower, colours::white}, {1, 2.5, 1, 1}, MixingModel::Paint,
                                 {nullptr, grey.pigment, nullptr, nullptr}},
                        {50, 50, 50, 50}));
    // A colour from anywhere else is a plain colour of strength 1 again.
    model.click({Place::Strip});
    // The strip still shows white, the picked colour of the start. The drop has to reset strength,
    // pigment and name together, which the comparison with a bare white paint checks.
    model.click({Place::Paint, 2});
    EXPECT_EQ(model.paintAt({Place::Paint, 2}), Paint{colours::white});
    // Renaming leaves the colour alone: paint 3 is still Cornflower, at the default strength.
    model.renamePaint(3, "Cobalt");
    EXPECT_EQ(model.paintAt({Place::Paint, 3}), (Paint{Cornflower, "Cobalt"}));
}

// The mixed colour carried onto a paint is a premix: mixed again, it gives
// what its paints give mixed at once, however many steps it took.
TEST(WindowModelTest, APremixMixesAgainAsItsPaintsDo)
{
    constexpr Colour Black = colours::black, White = colours::white, Blue = makeColour(20, 40, 160),
                     Yellow = makeColour(250, 220, 20), Red = makeColour(200, 30, 30);
    const struct {
        const char* name;
        FourPaints paints;
        std::vector<FourShares> steps; // each premix goes onto paint 1 for the next step
        // The same mixture made in one go. In the three-step case black and white 1:1 are mixed
        // 1:1 with red, giving 1:1:2. One part of that to two of white gives 1/12 black, 1/12 +
        // 8/12 white and 2/12 red, which is 1:9:2.
        FourPaints direct;
        FourShares directShares;
    } cases[] = {
        {"black and white 1:1, then 1:1 with white", {Black, White, Teal, Plum}, {{50, 50, 0, 0}, {50, 50, 0, 0}},
         {Black, White, Teal, Plum}, {25, 75, 0, 0}},
        {"blue and yellow, then with white", {Blue, Yellow, White, Plum}, {{40, 40, 0, 0}, {40, 0, 20, 0}},
         {Blue, Yellow, White, Plum}, {1, 1, 1, 0}},
        {"three steps", {Black, White, Red, Plum}, {{30, 30, 0, 0}, {40, 0, 40, 0}, {20, 40, 0, 0}},
         {Black, White, Red, Plum}, {1, 9, 2, 0}},
    };
    for (const auto& c : cases) {
        WindowState start = Start();
        // The shares start at 0, because each step sets all four before its mix is used.
        start.mixer = PaintMixer({{{c.paints[0], 0}, {c.paints[1], 0}, {c.paints[2], 0}, {c.paints[3], 0}}});
        WindowModel model(start);
        // Has to come before the mixed colour is carried: like light it is a plain colour without
        // a pigment, and the next step would not mix as its paints do.
        model.setMixingModel(MixingModel::Paint);
        FourShares named{};
        model.setPremixNamer([&](const FourShares& parts, const WindowState&) {
            named = parts;
            return std::string("premix");
        });
        for (std::size_t step = 0; step < c.steps.size(); ++step) {
            model.setShares(c.steps[step]);
            // The last mix is left where it is, since it is the result to compare; carrying it
            // would replace paint 1 and remix.
            if (step + 1 == c.steps.size())
                break;
            // The premix takes the place of paint 1, so the first share of the next step is the
            // share of the premix.
            model.click({Place::Mixed});
            model.click({Place::Paint, 1});
            ASSERT_TRUE(model.paintAt({Place::Paint, 1}).pigment) << c.name;
            EXPECT_EQ(model.paintAt({Place::Paint, 1}).name, "premix") << c.name;
        }
        const Colour again = model.state().mixed;
        const Colour direct = mixPigments(c.direct, c.directShares);
        // One step of 255 in each channel is allowed, because the two mixes reach their 8-bit
        // colours by different routes.
        EXPECT_LE(std::abs(redOf(again) - redOf(direct)), 1) << c.name;
        EXPECT_LE(std::abs(greenOf(again) - greenOf(direct)), 1) << c.name;
        EXPECT_LE(std::abs(blueOf(again) - blueOf(direct)), 1) << c.name;

        // Kept and read again, the premix is made from its ingredients alike.
        const WindowState kept = parseKeptColours(keptColoursText(model.state()));
        EXPECT_EQ(mixShares(kept.paintSet(), c.steps.back()), again) << c.name;
        // The contents are compared and not the pointers, since the parsed pigment is another
        // object.
        EXPECT_EQ(kept.paints[0].pigment->ingredients, model.state().paints[0].pigment->ingredients) << c.name;
    }
}

// A premix is named in lowest terms; like light, the mixed colour is a plain colour.
TEST(WindowModelTest, APremixIsNamedInLowestTermsAndOnlyLikePaint)
{
    WindowModel model(Start());
    FourShares named{};
    model.setPremixNamer([&](const FourShares& parts, const WindowState&) {
        named = parts;
        return std::string("named");
    });
    // The greatest common divisor of 60, 0, 40 and 20 is 20, so the parts handed to the namer are
    // 3, 0, 2 and 1.
    model.setShares({60, 0, 40, 20});
    EXPECT_FALSE(model.paintAt({Place::Mixed}).pigment) << "mixing like light";
    model.setMixingModel(MixingModel::Paint);
    // The namer has run by the time the mixed colour is returned as a paint, so the parts can be
    // checked right after.
    const Paint premix = model.paintAt({Place::Mixed});
    // Stops the test if there is no pigment, since its ingredients are read through the pointer
    // below.
    ASSERT_TRUE(premix.pigment);
    EXPECT_EQ(named, (FourShares{3, 0, 2, 1}));
    EXPECT_EQ(premix.name, "named");
    EXPECT_EQ(premix.colour, model.state().mixed);
    EXPECT_EQ(premix.pigment->ingredients.size(), 3u) << "a paint of share 0 is no ingredient";
}

TEST(WindowModelTest, SwitchingAtTheStartShowsTheDesignsColourAgain)
{
    // No share or colour is touched between the two switches, so the colour has to come back from
    // the model alone.
    WindowModel model(Start());
    model.setMixingModel(MixingModel::Paint);
    model.setMixingModel(MixingModel::Light);
    EXPECT_EQ(model.state().mixed, makeColour(207, 158, 143));
}

TEST(KeptColoursTest, KeepsWhatTheUserLeft)
{
    WindowModel model(Start());
    model.pick(Plum);
    // Moves the structure to (142, 69, 3), away from the picked colour, so the two have to be kept
    // separately.
    model.setChannel(2, 3);
    model.dropOn({Place::Paint, 3}, Paint{Teal});
    model.setShare(1, 0);
    model.dropOn({Place::Swatch, 21}, Paint{Teal});
    // 2.75 has an exact binary form, which is why it can be compared with == below. The 0.1 of
    // paint 4 has none and has to survive being written in decimal.
    model.setStrength(2, 2.75);
    model.setStrength(4, 0.1);
    // Two spaces in a row and brackets: the name must come back as it was, not split or squeezed
    // at its spaces.
    model.dropOn({Place::Paint, 1}, Paint{Teal, "Cobalt teal  (hue)"});
    // A line break inside a name would cut its line of the text in two, so it is written as a
    // space.
    model.dropOn({Place::Swatch, 3}, Paint{Plum, "Quinacridone\nviolet"});
    model.setMixingModel(MixingModel::Paint);
    const WindowState left = model.state();

    const WindowState kept = parseKeptColours(keptColoursText(left));
    EXPECT_EQ(kept.picked, left.picked);
    EXPECT_EQ(kept.channels, left.channels);
    EXPECT_EQ(kept.mixed, left.mixed);
    EXPECT_EQ(kept.bars, left.bars) << "a colour of the desktop scheme is kept as such";
    // Colours alone are compared here, because the name of swatch 3 comes back changed.
    for (int i = 0; i < SwatchCount; ++i)
        EXPECT_EQ(kept.swatches[i].colour, left.swatches[i].colour) << i;
    for (int k = 1; k <= PaintMixer::SlotCount; ++k)
        EXPECT_EQ(kept.mixer.slot(k), left.mixer.slot(k)) << k;
    // A model is built on the parsed state so that colour, name and strength are compared together
    // as the window would show them.
    for (int k = 1; k <= PaintMixer::SlotCount; ++k)
        EXPECT_EQ(WindowModel(kept).paintAt({Place::Paint, k}), model.paintAt({Place::Paint, k})) << k;
    EXPECT_EQ(kept.paints[0].name, "Cobalt teal  (hue)");
    EXPECT_EQ(kept.paints[1].strength, 2.75);
    EXPECT_EQ(kept.mixing, MixingModel::Paint);
    EXPECT_EQ(kept.swatches[3].name, "Quinacridone violet") << "one line of the file";
}

// A file kept before paints had strengths and the mixing its model.
TEST(KeptColoursTest, OlderFilesMixLikeLightAtStrengthOne)
{
    std::string text = keptColoursText(Start());
    // Erases one occurrence per round until none is left. It relies on the start paints all having
    // strength 1, as it would also cut the front off a strength such as 1.5.
    for (std::size_t at; (at = text.find(" strength 1")) != std::string::npos;)
        text.erase(at, std::string(" strength 1").size());
    // If the text had no such line, erasing at npos would throw and fail the test, so a change of
    // the wording cannot go unnoticed.
    text.erase(text.find("# mixing light\n"), std::string("# mixing light\n").size());
    const WindowState kept = parseKeptColours(text);
    EXPECT_EQ(kept.mixing, MixingModel::Light);
    for (const Paint& paint : kept.paints)
        EXPECT_EQ(paint.strength, DefaultStrength);
}

// A described paint is kept by its card and made again from it; a card or a
// premix written wrongly is damage, a measured paint no longer known a plain colour.
TEST(KeptColoursTest, PaintsAreKeptByHowTheyWereMade)
{
    WindowModel model(Start());
    // A tint and the ground it was mixed with, in parts of 10.7 to 89.3, all of which are looked
    // for in the text below.
    const SwatchCard card{makeColour(0x6B, 0x8F, 0xD7), 10.7, 89.3, makeColour(0xEF, 0xF0, 0xEC)};
    // The pigment is fitted to both the full colour and the card, so the colour alone would not be
    // enough to make it again.
    model.dropOn({Place::Paint, 2}, Paint{makeColour(0x2E, 0x1D, 0x85), "Ultramarine", 1.5,
                                          std::make_shared<Pigment>(describedPigment(makeColour(0x2E, 0x1D, 0x85), card))});
    model.setMixingModel(MixingModel::Paint);
    const std::string text = keptColoursText(model.state());
    // The whole line is compared up to its end. The name stands last, where it can hold spaces
    // without being taken for another field.
    EXPECT_NE(text.find("# paint 2 #2E1D85 share 50 bar #2E1D85 strength 1.5 tint #6B8FD7 10.7:89.3 with #EFF0EC name "
                        "Ultramarine\n"),
              std::string::npos)
        << text;
    const WindowState kept = parseKeptColours(text);
    // Both pointers are tested before they are read, so a card that got lost fails the test and
    // does not crash it.
    ASSERT_TRUE(kept.paints[1].pigment && kept.paints[1].pigment->card);
    EXPECT_EQ(*kept.paints[1].pigment->card, card);
    EXPECT_TRUE(mixesAlike(*kept.paints[1].pigment, *model.state().paints[1].pigment)) << "the same fit again";
    EXPECT_EQ(mixShares(kept.paintSet(), {50, 50, 50, 50}), model.state().mixed);

    // Swaps the whole line of paint 2 for a sound beginning followed by the given fields. The rest
    // of the text stays as written, so a refusal can come from those fields alone.
    const auto withPaint2 = [&](const std::string& fields) {
        std::string changed = text;
        const std::size_t at = changed.find("# paint 2 ");
        changed.replace(at, changed.find('\n', at) - at, "# paint 2 #2E1D85 share 50 bar #2E1D85 strength 1.5" + fields);
        return changed;
    };
    // In turn: a colour of five digits, a part of 0, a missing second part, a wrong word before
    // the ground, a part that is no number, a premix that ends early, one without a number, and a
    // quote that is never closed.
    for (const char* wrong : {" tint #6B8FD 10.7:89.3 with #EFF0EC", " tint #6B8FD7 0:89.3 with #EFF0EC",
                              " tint #6B8FD7 10.7 with #EFF0EC", " tint #6B8FD7 10.7:89.3 and #EFF0EC",
                              " tint #6B8FD7 10.7:nan with #EFF0EC", " premix 2", " premix x", " measured \"Oil"}) {
        // Caught by hand, because the kind of damage and the number of the paint are checked and
        // not just the throw.
        try {
            (void)parseKeptColours(withPaint2(wrong));
            ADD_FAILURE() << wrong << " was read";
        } catch (const KeptColoursError& e) {
            EXPECT_EQ(e.damage().kind, KeptDamage::PaintWrittenWrongly) << wrong;
            EXPECT_EQ(e.damage().number, 2) << wrong;
        }
    }
    // The line is well formed but names a paint that is not known, so it is read: the pigment is
    // dropped while colour and name stay.
    const WindowState unknown = parseKeptColours(withPaint2(" measured \"Gouache\" \"Flame red\" name Flame red"));
    EXPECT_FALSE(unknown.paints[1].pigment);
    EXPECT_EQ(unknown.paints[1].name, "Flame red");
}

TEST(KeptColoursTest, TheSwatchesAreAGimpPalette)
{
    const std::string text = keptColoursText(Start());
    EXPECT_TRUE(text.starts_with("GIMP Palette\n"));
    // As GIMP reads it: every line not a comment nor a header is a colour.
    int colourLines = 0;
    // Steps through the text by line. On a last line without a line break the search gives npos;
    // the substring then runs to the end, and the position is set to the size, which ends the
    // loop.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (!line.empty() && line[0] != '#' && !line.starts_with("GIMP") && !line.starts_with("Name:") &&
            !line.starts_with("Columns:"))
            ++colourLines;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    // Just the swatches may count as colours, so whatever else the window keeps has to stand in
    // comment lines.
    EXPECT_EQ(colourLines, SwatchCount);
}

TEST(KeptColoursTest, DamageIsRefused)
{
    const std::string good = keptColoursText(Start());
    // Removes the first occurrence. A part that is not in the text makes erase throw, so a case
    // cannot pass because nothing was damaged.
    const auto without = [&](const std::string& part) {
        std::string text = good;
        text.erase(text.find(part), part.size());
        return text;
    };
    // Changes the first occurrence only, so a single paint is damaged and the other lines stay
    // sound.
    const auto replaced = [&](const std::string& part, const std::string& by) {
        std::string text = good;
        text.replace(text.find(part), part.size(), by);
        return text;
    };
    // The strength that is no number needs a refusal of its own: comparisons with NaN are false,
    // so a check for below the least or above the greatest would let it through.
    const std::string cases[] = {
        "",
        good.substr(0, good.size() / 2),               // cut short by a lost write
        without("# picked "),                          // a line missing
        replaced("share 50 bar", "share 150 bar"),     // a share out of range
        replaced("# paint 2", "# paint 9"),            // no such paint
        replaced("# mixed #", "# mixed #GG"),          // no colour
        replaced("# mixing light", "# mixing water"),  // no such model
        replaced("strength 1\n", "strength 11\n"),     // a strength out of range
        replaced("strength 1\n", "strength nan\n"),
        replaced("strength 1\n", "strong 1\n"),
        replaced("strength 1\n", "strength 1 named x\n"),
        std::string("GIMP Palette\n") + "1 2 3\n",     // a palette, but not of the window
        std::string(100, '\0'),
    };
    for (const std::string& text : cases)
        EXPECT_THROW(parseKeptColours(text), KeptColoursError) << text;
    // The undamaged text is accepted, which shows that the refusals above come from the damage.
    EXPECT_NO_THROW(parseKeptColours(good));
}

} // namespace
} // namespace tintara
