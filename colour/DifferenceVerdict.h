// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

namespace tintara {

// How visible a difference is, by its ΔE as shown to one decimal: below 1
// not visible, below 2.3 hardly visible, below 5 visible, else far.
enum class DifferenceBand { NotVisible, HardlyVisible, Visible, Far };

// How close a mixture comes to its target, as the window tells it
// ("ΔE 1.4, hardly visible"): the ΔE shown, in tenths, its band, and whether
// the target lies outside what the paints can mix. A difference that is not
// visible is never called outside reach.
struct DifferenceVerdict {
    long long tenths = 0;
    DifferenceBand band = DifferenceBand::NotVisible;
    bool outsideReach = false;
};

DifferenceVerdict differenceVerdict(double deltaE, bool withinReach);

} // namespace tintara
