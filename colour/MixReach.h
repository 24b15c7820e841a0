// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "MixInSlotOrder.h"

namespace tintara {

// Whether four paints can mix a colour: the mixer only ever averages the
// paints' channel values, so every mixture lies in the convex hull of the four
// paints as points in RGB channel space, save for rounding. Each of the three
// blend steps rounds by at most half a unit, and a later step shrinks what
// an earlier one left, so a mixture strays less than 1.5 units per channel from
// that hull. A target whose nearest hull point is more than 1.5 units away in
// some channel is outside reach; every colour the paints do mix is within it.
bool withinReach(const FourPaints& paints, Colour target);

} // namespace tintara
