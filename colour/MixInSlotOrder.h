// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <array>

namespace tintara {

using FourPaints = std::array<Colour, 4>;
using FourShares = std::array<int, 4>; // each 0 to 100

// a blended with b by blendChannel, channel by channel, for the ratio q of a
// mixer step.
Colour blendColours(Colour a, Colour b, double q);

// The colour a PaintMixer holding these paints shows after the shares are set
// one by one in slot order 1, 2, 3, 4: slot 4 blended with a fresh rest blend
// of slots 1 to 3, and black when every share is 0.
Colour mixInSlotOrder(const FourPaints& paints, const FourShares& shares);

} // namespace tintara
