// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "WindowModel.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace tintara {
namespace {

// Holds the window's state and reports what each change to it touched. An edit runs between a copy
// of the state and notify(), which compares the two and calls the observer only when something
// differs. The mixer keeps the paints' colours and shares and gives the light blend;
// shownMixture() chooses between that blend and the pigments' mix. The carrier and the carried
// paint lie outside the state, so restoring a state leaves them alone.
FourPaints paintsOf(const PaintMixer& mixer)
{
    FourPaints paints{};
    for (int k = 1; k <= PaintMixer::SlotCount; ++k)
        paints[k - 1] = mixer.slot(k).colour;
    return paints;
}

FourShares sharesOf(const PaintMixer& mixer)
{
    // Slots count from 1 and the array from 0: slot 4's share lands in shares[3].
    FourShares shares{};
    for (int k = 1; k <= PaintMixer::SlotCount; ++k)
        shares[k - 1] = mixer.slot(k).share;
    return shares;
}

// What the mixed colour shows after a change: the design's mixer has just
// given its colour, light; mixing like paint, the pigments give theirs. No
// paint at all shows black in either.
Colour shownMixture(const WindowState& s, Colour light)
{
    if (s.mixing == MixingModel::Light)
        return light;
    // Everything is read from s as it stands, so the mixer, strengths, pigments and mixing model
    // must be set before this call.
    return mixShares(s.paintSet(), sharesOf(s.mixer));
}

// The design's mixer shows the blend after its last change; before any, the
// design's start colour is what slot 4's remix gives.
Colour lightMixture(PaintMixer& mixer)
{
    for (int k = 1; k <= PaintMixer::SlotCount; ++k)
        if (mixer.record(k).valid)
            return mixer.remix(k);
    return mixer.remix(PaintMixer::SlotCount);
}

// Callers that count slots from 1 pass slot - 1, so slot 0 arrives as -1 and is refused.
void checkIndex(int index, int count, const char* what)
{
    if (index < 0 || index >= count)
        throw std::out_of_range(what);
}

void drop(WindowState& s, PlaceId place, const Paint& paint)
{
    const Colour colour = paint.colour;
    switch (place.kind) {
    case Place::Structure:
        s.channels = {redOf(colour), greenOf(colour), blueOf(colour)};
        break;
    case Place::Swatch:
        s.swatches.at(place.index) = paint;
        break;
    case Place::Paint:
        // Stored before the remix, because mixing like paint reads the strength and pigment from
        // here. A slot outside 1 to 4 throws on this line, before the mixer is touched.
        s.paints.at(place.index - 1) = paint;
        s.mixed = shownMixture(s, s.mixer.setPaintColour(place.index, colour));
        s.bars.at(place.index - 1) = colour;
        break;
    case Place::Strip:
    case Place::Mixed:
        break; // carrying never drops here
    }
}

} // namespace

// Colours come from the mixer, which owns them, while strengths and pigments come from the paints
// array.
PaintSet WindowState::paintSet() const
{
    PaintSet set{paintsOf(mixer), {}, mixing};
    for (int k = 0; k < PaintMixer::SlotCount; ++k) {
        set.strengths[k] = paints[k].strength;
        set.pigments[k] = paints[k].pigment;
    }
    return set;
}

WindowModel::WindowModel(const WindowState& start) : m_state(start) {}

// Wraps an edit of the state in a copy and a comparison, so an edit that alters nothing is not
// reported. An exception from the edit skips notify(), which is why index checks come before the
// call.
template <typename Change>
void WindowModel::change(Change&& apply)
{
    const WindowState before = m_state;
    apply(m_state);
    notify(before, false);
}

void WindowModel::restore(const WindowState& state)
{
    // The whole state is replaced, yet only the parts that differ from the old one are reported.
    change([&](WindowState& s) { s = state; });
}

void WindowModel::notify(const WindowState& before, bool carryingChanged)
{
    if (!m_observer)
        return;
    ModelChange change;
    change.carrying = carryingChanged;
    const WindowState& after = m_state;
    if (before.picked != after.picked)
        change.places.push_back({Place::Strip});
    if (before.structure() != after.structure())
        change.places.push_back({Place::Structure});
    if (before.mixed != after.mixed)
        change.places.push_back({Place::Mixed});
    for (int i = 0; i < SwatchCount; ++i)
        if (before.swatches[i] != after.swatches[i])
            change.places.push_back({Place::Swatch, i});
    bool paintsMixDifferently = false;
    for (int k = 1; k <= PaintMixer::SlotCount; ++k) {
        const Paint& was = before.paints[k - 1];
        const Paint& is = after.paints[k - 1];
        if (before.mixer.slot(k).colour != after.mixer.slot(k).colour || was != is)
            change.places.push_back({Place::Paint, k});
        // Gathered over all four slots and reported as a mixing change, since a new strength or
        // pigment counts even when the mixed colour comes out the same.
        paintsMixDifferently = paintsMixDifferently || was.strength != is.strength || was.pigment != is.pigment;
        change.shares[k - 1] = before.mixer.slot(k).share != after.mixer.slot(k).share;
        change.bars[k - 1] = before.bars[k - 1] != after.bars[k - 1];
    }
    for (int c = 0; c < ChannelCount; ++c)
        change.channels[c] = before.channels[c] != after.channels[c];
    change.mixing = before.mixing != after.mixing || paintsMixDifferently;
    if (!change.empty())
        m_observer(change);
}

Colour WindowModel::colourAt(PlaceId place) const
{
    switch (place.kind) {
    case Place::Strip: return m_state.picked;
    case Place::Structure: return m_state.structure();
    case Place::Mixed: return m_state.mixed;
    case Place::Swatch: return m_state.swatches.at(place.index).colour;
    case Place::Paint: return m_state.mixer.slot(place.index).colour;
    }
    return colours::black;
}

Paint WindowModel::paintAt(PlaceId place) const
{
    switch (place.kind) {
    case Place::Swatch: return m_state.swatches.at(place.index);
    case Place::Paint: {
        Paint paint = m_state.paints.at(place.index - 1);
        paint.colour = m_state.mixer.slot(place.index).colour; // the mixer's colour is the paint's
        return paint;
    }
    case Place::Mixed:
        // All shares at zero give no premix, and their common divisor would be 0, so that case
        // falls through to the plain colour.
        if (const FourShares shares = sharesOf(m_state.mixer);
            m_state.mixing == MixingModel::Paint && shares != FourShares{}) {
            FourPaintsWhole paints;
            // Read through paintAt() so that each paint has the mixer's colour, not its own field.
            for (int k = 1; k <= PaintMixer::SlotCount; ++k)
                paints[k - 1] = paintAt({Place::Paint, k});
            Paint premix = premixOf(paints, shares);
            // The colour shown, which the premix alone gives to rounding.
            premix.colour = m_state.mixed;
            if (m_premixNamer) {
                // Shares 50, 25, 25, 0 have the common divisor 25 and become parts 2, 1, 1, 0; a
                // zero share does not affect the divisor.
                const int common = std::gcd(std::gcd(shares[0], shares[1]), std::gcd(shares[2], shares[3]));
                premix.name = m_premixNamer({shares[0] / common, shares[1] / common, shares[2] / common,
                                             shares[3] / common},
                                            m_state);
            }
            return premix;
        }
        break;
    default: break;
    }
    return {colourAt(place), {}, DefaultStrength, {}};
}

void WindowModel::pick(Colour colour)
{
    change([&](WindowState& s) {
        s.picked = colour;
        s.channels = {redOf(colour), greenOf(colour), blueOf(colour)};
    });
    // Recorded outside the state, after the observer has been called: during that call the history
    // does not hold this pick yet.
    m_book.recordPick(colour);
}

void WindowModel::setChannel(int channel, int value)
{
    // The array's [] does not check its index, so it is checked here; the value is stored as
    // given.
    checkIndex(channel, ChannelCount, "channel out of range");
    change([&](WindowState& s) { s.channels[channel] = value; });
}

void WindowModel::setShare(int slot, int share)
{
    // The mixer takes the share while the argument is worked out, so shownMixture() already reads
    // the new shares.
    change([&](WindowState& s) { s.mixed = shownMixture(s, s.mixer.setPaintShare(slot, share)); });
}

void WindowModel::setShares(const std::array<int, PaintMixer::SlotCount>& shares)
{
    // One change for all four shares means at most one report. The loop leaves the light blend of
    // the last step in s.mixed, and the shown mixture is chosen once at the end.
    change([&](WindowState& s) {
        for (int k = 1; k <= PaintMixer::SlotCount; ++k)
            s.mixed = s.mixer.setPaintShare(k, shares[k - 1]);
        s.mixed = shownMixture(s, s.mixed);
    });
}

void WindowModel::setMixingModel(MixingModel mixing)
{
    change([&](WindowState& s) {
        // Choosing the model already in use does not remix, so the mixed colour stays as shown.
        if (s.mixing == mixing)
            return;
        s.mixing = mixing;
        s.mixed = shownMixture(s, lightMixture(s.mixer));
    });
}

void WindowModel::setStrength(int slot, double strength)
{
    checkIndex(slot - 1, PaintMixer::SlotCount, "paint out of range");
    change([&](WindowState& s) {
        s.paints[slot - 1].strength = std::clamp(strength, MinStrength, MaxStrength);
        // The light blend does not depend on strength. Here the second argument goes unused,
        // because shownMixture() takes the pigments' result.
        if (s.mixing == MixingModel::Paint)
            s.mixed = shownMixture(s, s.mixed);
    });
}

void WindowModel::renamePaint(int slot, const std::string& name)
{
    checkIndex(slot - 1, PaintMixer::SlotCount, "paint out of range");
    change([&](WindowState& s) { s.paints[slot - 1].name = name; });
}

void WindowModel::dropOn(PlaceId place, const Paint& paint)
{
    // Goes straight to drop() without asking the carrier, so a colour being carried stays carried.
    change([&](WindowState& s) { drop(s, place, paint); });
}

void WindowModel::loadSwatches(const std::vector<PaletteEntry>& entries)
{
    change([&](WindowState& s) {
        // Stops at the shorter list: 30 entries fill the 22 swatches and the rest are ignored,
        // while 5 leave swatches 5 to 21 alone.
        for (std::size_t i = 0; i < entries.size() && i < s.swatches.size(); ++i)
            s.swatches[i] = entries[i];
    });
}

void WindowModel::loadSwatches(const std::vector<Colour>& colours)
{
    std::vector<PaletteEntry> entries;
    for (const Colour colour : colours)
        entries.push_back({colour, {}});
    loadSwatches(entries);
}

ClickResult WindowModel::click(PlaceId place)
{
    // Both are noted before the carrier handles the click, so that one report covers the dropped
    // colour and the change in carrying.
    const WindowState before = m_state;
    const bool wasCarrying = m_carrier.isCarrying();
    const ClickResult result = m_carrier.click(place.kind, colourAt(place));
    // The carrier is given only a colour; the name, strength and pigment are kept here for the
    // click that drops them.
    if (result.done == Role::Source)
        m_carried = paintAt(place);
    if (result.done == Role::Target)
        drop(m_state, place, m_carried);
    notify(before, m_carrier.isCarrying() != wasCarrying);
    return result;
}

void WindowModel::carry(const Paint& paint)
{
    m_carrier.pickUp(paint.colour);
    m_carried = paint;
    // The state is compared with itself, so the report holds the carrying alone. It is sent even
    // if another colour was being carried.
    notify(m_state, true);
}

void WindowModel::letGo()
{
    // Asked before clearing, so letting go with nothing carried reports nothing.
    const bool wasCarrying = m_carrier.isCarrying();
    m_carrier.clear();
    notify(m_state, wasCarrying);
}

} // namespace tintara
