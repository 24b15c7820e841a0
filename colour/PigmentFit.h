// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Pigment.h"

namespace tintara {

// Paints made from what a painter knows of them: the K/S of the masstone, and
// a scattering per band fitted so that the paint tints white as it was seen
// to. The scattering is positive, smooth from band to band and within a
// thousandth to a thousand times that of a plain colour's unit; the same
// inputs give the same bits.

// A paint from its swatch card: its masstone and one tint with the card's
// white, a plain colour at strength 1. Alone it gives its masstone back;
// mixed with that white at the card's parts it gives the tint wherever a
// scattering can reach it. The card is kept on the result.
Pigment describedPigment(Colour masstone, const SwatchCard& card);

// A paint from measured reflectance (0 to 1 in each band): its masstone, one
// tint with a white at these parts, and that white.
Pigment measuredPigment(const Curve& masstone, const Curve& tint, const Curve& white, double paintParts,
                        double whiteParts);

// A measured white as a paint: the K/S of its spectrum, and the scattering a
// plain colour of the colour it shows has, so that measured paints mix with
// plain colours as they mix with it.
Pigment measuredWhite(const Curve& white);

// The colour of a paint mixed with a white at these parts, each at strength
// 1, as the mixer mixes them.
Colour tintOf(const Pigment& paint, const Pigment& white, double paintParts, double whiteParts);

// The tint a paint gives with a swatch card's white at the card's parts.
Colour tintOf(const Pigment& paint, const SwatchCard& card);

} // namespace tintara
