// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixInSlotOrder.h"

#include "PaintMixer.h"

namespace tintara {
// Folds four paints into one colour by successive blends, each weighing the total share so far
// against the next.
Colour blendColours(Colour a, Colour b, double q)
{
    return makeColour(blendChannel(redOf(a), redOf(b), q), blendChannel(greenOf(a), greenOf(b), q),
                      blendChannel(blueOf(a), blueOf(b), q));
}

Colour mixInSlotOrder(const FourPaints& paints, const FourShares& shares)
{
    if (shares[0] == 0 && shares[1] == 0 && shares[2] == 0 && shares[3] == 0)
        return colours::black;
    Colour mixed = paints[0];
    int total = shares[0];
    for (int k = 1; k < 4; ++k) {
        // Shares 50, 30, 20, 0 step as 50:30, 80:20, 100:0; a 0 share is not skipped, and total
        // grows only after its blend.
        mixed = blendColours(mixed, paints[k], stepRatio(weightOf(total), weightOf(shares[k])));
        total += shares[k];
    }
    return mixed;
}

} // namespace tintara
