// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "FixedPoint.h"

#include <array>
#include <variant>

namespace tintara {

// A weight in the mixer: a whole share or total, or the fixed-point 0.01 that
// stands in for a zero so that no step ever divides by 0.
using Weight = std::variant<int, Fixed4>;

Weight weightOf(int share);

// (L + R) / R as a double of at least 1. Integers divide as doubles; a
// fixed-point sum gives a fixed-point quotient rounded to four places, ties to even.
double stepRatio(Weight left, Weight right);

// a x L / (L + R) + b x R / (L + R) for Q = (L + R) / R, computed as a - a/Q + b/Q
// in that order and rounded to the nearest integer, ties to even.
int blendChannel(int a, int b, double q);

struct PaintSlot {
    Colour colour = colours::black;
    int share = 0;
    bool operator==(const PaintSlot&) const = default;
};

// The blend of the three paints other than one slot, kept while that slot
// goes on changing.
struct RestBlend {
    int red = 0;
    int green = 0;
    int blue = 0;
    int totalShare = 0;
    bool valid = false;
    bool operator==(const RestBlend&) const = default;
};

// Mixes four paints by blending the paint that changed last with the blend of
// the other three. Slots are numbered 1 to 4.
class PaintMixer {
public:
    static constexpr int SlotCount = 4;

    PaintMixer() = default;
    explicit PaintMixer(const std::array<PaintSlot, SlotCount>& paints) : m_slots(paints) {}

    // Clears the caches and the mixed colour; the slots keep their values.
    void reset();
    Colour setPaintColour(int k, Colour colour);
    Colour setPaintShare(int k, int share);
    // Recomputes the mixture after slot k changed: colours::black when every share is 0.
    Colour remix(int k);

    const PaintSlot& slot(int k) const { return m_slots.at(k - 1); }
    const RestBlend& record(int k) const { return m_records.at(k - 1); }
    Colour mixedColour() const { return m_mixedColour; }

    // Equal slots, caches and mixed colour: the next change mixes alike.
    bool operator==(const PaintMixer&) const = default;

private:
    void buildRestBlend(int k);

    std::array<PaintSlot, SlotCount> m_slots{};
    std::array<RestBlend, SlotCount> m_records{};
    Colour m_mixedColour = colours::black;
};

} // namespace tintara
