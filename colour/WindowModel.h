// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ColourBook.h"
#include "ColourCarrier.h"
#include "GimpPalette.h"
#include "PaintMixer.h"
#include "Mixing.h"

#include <array>
#include <bitset>
#include <functional>
#include <vector>

namespace tintara {

constexpr int SwatchCount = 22;
constexpr int ChannelCount = 3;

// One place that shows a colour: its kind, and which swatch (0 the big one)
// or paint (slot 1 to 4) it is.
struct PlaceId {
    Place kind = Place::Strip;
    int index = 0;
    bool operator==(const PlaceId&) const = default;
};

// Everything the main window shows and the user changes, as one value: what
// an undo step restores and what is kept between runs.
struct WindowState {
    Colour picked = colours::white;          // the picked-colour strip
    std::array<int, ChannelCount> channels{}; // the colour structure: red, green, blue
    PaintMixer mixer;                         // the four paints and shares, with the mixer's caches
    Colour mixed = colours::black;            // the mixed colour as shown: the design's until the first remix
    std::array<Colour, PaintMixer::SlotCount> bars{}; // the share columns' bar colours
    // The swatches and the paints, each with the name it came with from a
    // palette, its strength and its pigment, carried along with its colour.
    // The paints' colours are the mixer's, which holds them with their
    // shares (a paint's own colour field is set with it, but not read).
    std::array<Paint, SwatchCount> swatches{};
    std::array<Paint, PaintMixer::SlotCount> paints{};
    MixingModel mixing = MixingModel::Light;

    Colour structure() const { return makeColour(channels[0], channels[1], channels[2]); }
    // The paints as Mix from the paints takes them.
    PaintSet paintSet() const;
    // The swatches as a palette holds them.
    std::vector<PaletteEntry> swatchEntries() const { return {swatches.begin(), swatches.end()}; }
    bool operator==(const WindowState&) const = default;
};

// What one change touched, for the window to show.
struct ModelChange {
    std::vector<PlaceId> places; // colour places whose colour changed
    std::bitset<ChannelCount> channels;
    std::bitset<PaintMixer::SlotCount> shares; // bit k - 1 for slot k
    std::bitset<PaintMixer::SlotCount> bars;
    bool carrying = false; // a colour was picked up or let go
    bool mixing = false;   // the mixing model or a paint's strength
    bool empty() const
    {
        return places.empty() && channels.none() && shares.none() && bars.none() && !carrying && !mixing;
    }
};

// The window's state and the product's rules that change it. Every change
// goes through here; observers hear what changed.
class WindowModel {
public:
    explicit WindowModel(const WindowState& start = {});

    const WindowState& state() const { return m_state; }
    // Puts a whole state back (undo, redo, a kept state); the carried colour stays.
    void restore(const WindowState& state);
    void setObserver(std::function<void(const ModelChange&)> observer) { m_observer = std::move(observer); }
    // Words the name of a premix, the mixed colour taken as a paint, from the
    // paints' parts in lowest terms: the window's language is not ours.
    using PremixNamer = std::function<std::string(const FourShares& parts, const WindowState& state)>;
    void setPremixNamer(PremixNamer namer) { m_premixNamer = std::move(namer); }

    Colour colourAt(PlaceId place) const;
    // The colour of a place with what it carries along: a swatch's or a
    // paint's name, strength and pigment; mixing like paint, the mixed
    // colour's pigment as a premix of the paints; elsewhere the colour alone.
    Paint paintAt(PlaceId place) const;
    // Whether carrying can drop a colour onto the place.
    static bool takesColours(PlaceId place) { return rolesOf(place.kind).whenCarrying == Role::Target; }

    // A colour picked from the picture, the screen or the colour dialog goes to
    // the strip and to the colour structure, and to the top of the book's history.
    void pick(Colour colour);
    void setChannel(int channel, int value);
    void setShare(int slot, int share);
    // The shares as if the user had moved the four share sliders in slot order.
    void setShares(const std::array<int, PaintMixer::SlotCount>& shares);
    // Puts a colour on a place as a carried colour dropped there would be;
    // places that take no colour stay as they are.
    void dropOn(PlaceId place, const Paint& paint);
    // The first swatches take the colours in order, with their names; the others keep theirs.
    void loadSwatches(const std::vector<PaletteEntry>& entries);
    void loadSwatches(const std::vector<Colour>& colours);
    // Either switch remixes the paints at once.
    void setMixingModel(MixingModel mixing);
    // A strength from MinStrength to MaxStrength; it changes the mixture only when mixing like paint.
    void setStrength(int slot, double strength);
    void renamePaint(int slot, const std::string& name);

    // Carrying a colour with two clicks: picking up is no change of the state.
    const ColourCarrier& carrier() const { return m_carrier; }
    ClickResult click(PlaceId place);
    void letGo();
    // Picks up a colour from outside the window's places (the colour book),
    // with all it carries, as a click on a place of that colour would.
    void carry(const Paint& paint);
    // The colour carried with its name, strength and pigment.
    const Paint& carried() const { return m_carried; }

    // The colour book, kept beside the window's state: its steps of undo are
    // its own splices, and restoring a state leaves it as it is.
    ColourBook& book() { return m_book; }
    const ColourBook& book() const { return m_book; }

private:
    template <typename Change>
    void change(Change&& apply);
    void notify(const WindowState& before, bool carryingChanged);

    WindowState m_state;
    ColourCarrier m_carrier;
    Paint m_carried; // what goes with the carried colour
    ColourBook m_book;
    std::function<void(const ModelChange&)> m_observer;
    PremixNamer m_premixNamer;
};

} // namespace tintara
