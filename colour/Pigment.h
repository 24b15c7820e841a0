// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "Reflectance.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tintara {

// How strongly a paint colours a mixture: 1 for an ordinary paint, more for
// one that overwhelms white (a phthalo blue), less for a weak one. Its share
// counts that many times over.
constexpr double MinStrength = 0.1;
constexpr double MaxStrength = 10;
constexpr double DefaultStrength = 1;

// The least reflectance a paint has in any band: even the blackest paint
// reflects a little, and without a floor a black's absorption would be
// boundless. It shifts every curve alike and is taken off again at the end,
// so a paint alone keeps its colour exactly.
constexpr double ReflectanceFloor = 0.02;

// A swatch card: the paint's masstone beside one tint of it with white, the
// parts of paint and of white it was mixed from, and the white's colour.
struct SwatchCard {
    Colour tint = colours::white;
    double paintParts = 1;
    double whiteParts = 9;
    Colour white = colours::white;
    bool operator==(const SwatchCard&) const = default;
};

// A paint of a measured palette, by the palette's and the entry's names.
struct MeasuredSource {
    std::string palette;
    std::string entry;
    bool operator==(const MeasuredSource&) const = default;
};

struct Paint;

// One paint of a premix and its part of the whole.
struct Ingredient;

// How a paint mixes like paint (two-constant Kubelka-Munk): per band its
// absorption over scattering, K/S, and its scattering S, both never negative.
// A mixture's K and S are the sums of its paints' K = S x K/S and S, each
// times the paint's share and strength. S is in units in which a plain
// colour's is its luminance plus a tenth (dark paints are strong already).
// Beside the curves, where they came from, so that they can be kept and made
// again: at most one of card, measured and ingredients.
struct Pigment {
    Curve ks{};
    Curve scattering{};
    std::optional<SwatchCard> card;
    std::optional<MeasuredSource> measured;
    std::vector<Ingredient> ingredients;
};

// Shared and never changed once made: a paint is copied into every undo step.
using PigmentPtr = std::shared_ptr<const Pigment>;

// A colour as places, palettes and carrying hold it: with the name it came
// with (empty for none), and as a paint its strength and, for more than a
// plain colour, its pigment.
struct Paint {
    Colour colour = colours::black;
    std::string name{};
    double strength = DefaultStrength;
    PigmentPtr pigment{}; // null: a plain colour, whose pigment is made from it
    bool operator==(const Paint& other) const;
};

struct Ingredient {
    Paint paint;
    double part = 0; // its share of the premix, the shares summing to 1; its strength is the paint's
    bool operator==(const Ingredient&) const = default;
};

// The K/S of a reflectance curve in each band: lifted above the floor,
// through Kubelka-Munk's K/S = (1 - R)^2 / 2R.
Curve absorptionOfReflectance(const Curve& reflectance);

// The K/S of a plain colour: that of its smooth reflectance curve.
Curve absorptionOf(Colour colour);

// The pigment a plain colour mixes as: its own K/S, and a scattering the same
// in every band, its luminance plus a tenth.
Pigment plainPigment(Colour colour);

// The paint's pigment: its own, or its plain colour's.
Pigment pigmentOf(const Paint& paint);

// Whether two pigments mix alike: the same curves.
bool mixesAlike(const Pigment& a, const Pigment& b);

// The colour seen of a layer with the given K/S in each band: back to
// reflectance, to linear sRGB under D65, and, for a mixture more colourful
// than sRGB can show, into sRGB by lowering its chroma at the same OKLCh
// lightness and hue.
Colour colourOfAbsorption(const Curve& ks);

} // namespace tintara
