#pragma once

#include "Colour.h"

#include <cstdint>

namespace tintara {

// The kinds of place that take part in carrying a colour with two clicks.
enum class TPlace {
    Strip,     // the picked-colour strip under the picture
    Structure, // the structure colour panel
    Mixed,     // the mixed-colour panel
    Swatch,    // the big swatch and the 21 small ones
    Paint,     // the four paints of the mixer
};

// What one click on a place does.
enum class TRole {
    None,   // nothing changes
    Source, // its colour is picked up (and replaces any colour carried)
    Target, // the carried colour is dropped onto it
};

struct TPlaceRoles {
    TRole WhenEmpty;
    TRole WhenCarrying;
};

constexpr TPlaceRoles RolesOf(TPlace place)
{
    switch (place) {
    case TPlace::Strip: return {TRole::Source, TRole::Source};
    case TPlace::Structure: return {TRole::Source, TRole::Target};
    case TPlace::Mixed: return {TRole::Source, TRole::None};
    case TPlace::Swatch: return {TRole::Source, TRole::Target};
    case TPlace::Paint: return {TRole::None, TRole::Target};
    }
    return {TRole::None, TRole::None};
}

// What the window has to do after a click: nothing, show that a colour is
// being carried, or give the place the dropped colour.
struct TClickResult {
    TRole Done = TRole::None;
    TColor Colour = clBlack; // the colour picked up or dropped
};

// The colour picked up for "TO ADD COLOUR", or none.
class TColourCarrier {
public:
    // A value no colour can take, so that every RGB colour can be carried.
    static constexpr std::int64_t NoCarriedColour = -1;

    bool IsCarrying() const { return CarriedColour != NoCarriedColour; }
    std::int64_t Carried() const { return CarriedColour; }
    void Clear() { CarriedColour = NoCarriedColour; }

    // A click on a place whose colour is placeColour.
    TClickResult Click(TPlace place, TColor placeColour);

private:
    std::int64_t CarriedColour = NoCarriedColour;
};

} // namespace tintara
