// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <array>

namespace tintara {

using FourPaints = std::array<Colour, 4>;
using FourShares = std::array<int, 4>; // each 0 to 100

// Calls f(shares) for each share vector whose first share is share1, the
// others from 0 to 100 in slot order, passing over (0, 0, 0, 0).
template <typename F>
void forEachShareVectorFrom(int share1, F&& f)
{
    for (int s2 = 0; s2 <= 100; ++s2)
        for (int s3 = 0; s3 <= 100; ++s3)
            for (int s4 = 0; s4 <= 100; ++s4)
                if (share1 + s2 + s3 + s4 > 0)
                    f(FourShares{share1, s2, s3, s4});
}

// a blended with b by blendChannel, channel by channel, for the ratio q of a
// mixer step.
Colour blendColours(Colour a, Colour b, double q);

// The colour a PaintMixer holding these paints shows after the shares are set
// one by one in slot order 1, 2, 3, 4: slot 4 blended with a fresh rest blend
// of slots 1 to 3, and black when every share is 0.
Colour mixInSlotOrder(const FourPaints& paints, const FourShares& shares);

} // namespace tintara
