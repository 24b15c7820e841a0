// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "DifferenceVerdict.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(DifferenceVerdictTest, Table)
{
    using enum DifferenceBand;
    const struct {
        double deltaE;
        bool withinReach;
        long long tenths;
        DifferenceBand band;
        bool outsideReach;
    } cases[] = {
        {0.0, true, 0, NotVisible, false},
        {0.94, true, 9, NotVisible, false},
        {0.95, true, 9, NotVisible, false}, // 0.95 is a hair below, and is shown 0.9
        {0.96, true, 10, HardlyVisible, false}, // the band follows the value shown
        {1.4, true, 14, HardlyVisible, false},
        {2.24, true, 22, HardlyVisible, false},
        {2.26, true, 23, Visible, false},
        {4.94, true, 49, Visible, false},
        {4.96, true, 50, Far, false},
        {12.3, false, 123, Far, true},
        {0.8, false, 8, NotVisible, false}, // never not visible and outside at once
        {1.2, false, 12, HardlyVisible, true},
        {104.5, true, 1045, Far, false},
    };
    for (const auto& c : cases) {
        const DifferenceVerdict v = differenceVerdict(c.deltaE, c.withinReach);
        EXPECT_EQ(v.tenths, c.tenths) << c.deltaE;
        EXPECT_EQ(v.band, c.band) << c.deltaE;
        EXPECT_EQ(v.outsideReach, c.outsideReach) << c.deltaE;
    }
}

} // namespace
} // namespace tintara
