// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Pigment.h"

#include "ColourDifference.h"
#include "Gamut.h"

#include <cmath>

namespace tintara {
namespace {

// Dark paints absorb far more than light ones: weighed by their shares alone,
// a black or a deep blue would swallow every mixture (blue and yellow at
// equal shares a blue-green, a tenth of black in white a dark grey). A plain
// colour scatters in proportion to its luminance plus this base, so that
// blue and yellow give a green and black and white a mid grey, while a black
// still darkens far more than its share.
constexpr double LightnessWeightBase = 0.1;

} // namespace

bool Paint::operator==(const Paint& other) const
{
    if (colour != other.colour || name != other.name || strength != other.strength)
        return false;
    if (pigment == other.pigment)
        return true;
    return pigment && other.pigment && mixesAlike(*pigment, *other.pigment) && pigment->card == other.pigment->card &&
           pigment->measured == other.pigment->measured && pigment->ingredients == other.pigment->ingredients;
}

Curve absorptionOfReflectance(const Curve& reflectance)
{
    Curve ks{};
    for (int i = 0; i < BandCount; ++i) {
        const double r = ReflectanceFloor + (1 - ReflectanceFloor) * reflectance[i];
        ks[i] = (1 - r) * (1 - r) / (2 * r);
    }
    return ks;
}

Curve absorptionOf(Colour colour) { return absorptionOfReflectance(reflectanceOf(colour)); }

Pigment plainPigment(Colour colour)
{
    Pigment pigment;
    pigment.ks = absorptionOf(colour);
    pigment.scattering.fill(luminanceOf(colour) + LightnessWeightBase);
    return pigment;
}

Pigment pigmentOf(const Paint& paint)
{
    return paint.pigment ? *paint.pigment : plainPigment(paint.colour);
}

bool mixesAlike(const Pigment& a, const Pigment& b)
{
    return a.ks == b.ks && a.scattering == b.scattering;
}

Colour colourOfAbsorption(const Curve& ks)
{
    Curve r{};
    for (int i = 0; i < BandCount; ++i) {
        // 1 + K/S - sqrt((K/S)^2 + 2 K/S), written without its cancellation.
        r[i] = 1 / (1 + ks[i] + std::sqrt(ks[i] * (ks[i] + 2)));
    }
    Rgb linear = linearSrgbOf(r);
    for (double& v : linear)
        v = (v - ReflectanceFloor) / (1 - ReflectanceFloor);
    return colourOfLinear(linear);
}

} // namespace tintara
