#pragma once

#include "Colour.h"
#include "FixedPoint.h"

#include <array>
#include <variant>

namespace tintara {

// A weight in the mixer: a whole share or total, or the fixed-point 0.01 that
// stands in for a zero so that no step ever divides by 0.
using TWeight = std::variant<int, TFixed4>;

TWeight WeightOf(int share);

// (L + R) / R as a double of at least 1. Integers divide as doubles; a
// fixed-point sum gives a fixed-point quotient rounded to four places, ties to even.
double StepRatio(TWeight left, TWeight right);

// a x L / (L + R) + b x R / (L + R) for Q = (L + R) / R, computed as a - a/Q + b/Q
// in that order and rounded to the nearest integer, ties to even.
int BlendChannel(int a, int b, double q);

struct TPaintSlot {
    TColor Colour = clBlack;
    int Share = 0;
};

// The blend of the three paints other than one slot, kept while that slot
// goes on changing.
struct TRestBlend {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    int TotalShare = 0;
    bool Valid = false;
};

// Mixes four paints by blending the paint that changed last with the blend of
// the other three. Slots are numbered 1 to 4.
class TPaintMixer {
public:
    static constexpr int SlotCount = 4;

    TPaintMixer() = default;
    explicit TPaintMixer(const std::array<TPaintSlot, SlotCount>& paints) : slots_(paints) {}

    // Clears the caches and the mixed colour; the slots keep their values.
    void Reset();
    TColor SetPaintColour(int k, TColor colour);
    TColor SetPaintShare(int k, int share);
    // Recomputes the mixture after slot k changed: clBlack when every share is 0.
    TColor Remix(int k);

    const TPaintSlot& Slot(int k) const { return slots_.at(k - 1); }
    const TRestBlend& Record(int k) const { return records_.at(k - 1); }
    TColor MixedColour() const { return mixedColour_; }

private:
    void BuildRestBlend(int k);

    std::array<TPaintSlot, SlotCount> slots_{};
    std::array<TRestBlend, SlotCount> records_{};
    TColor mixedColour_ = clBlack;
};

} // namespace tintara
