// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixSolutionText.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintara {
namespace {

// Checks the sentence mixSolutionText makes from a solution's difference and its withinReach flag,
// with one row for each case.
struct TextCase {
    double deltaE;
    bool withinReach;
    std::string text;
};

TEST(MixSolutionTextTest, Table)
{
    // Pairs of rows straddle the rounded values where the wording changes: 2.24 shows as 2.2 and
    // is hardly visible, 2.26 shows as 2.3 and is visible.
    const std::vector<TextCase> cases = {
        {0.0, true, "\u0394E 0.0, not visible"},
        {0.94, true, "\u0394E 0.9, not visible"},
        {0.96, true, "\u0394E 1.0, hardly visible"}, // the words follow the value shown
        {1.4, true, "\u0394E 1.4, hardly visible"},
        {2.24, true, "\u0394E 2.2, hardly visible"},
        {2.26, true, "\u0394E 2.3, visible"},
        {4.94, true, "\u0394E 4.9, visible"},
        {4.96, true, "\u0394E 5.0, far"},
        {12.3, false, "\u0394E 12.3, far: outside what these paints can mix"},
        {0.8, false, "\u0394E 0.8, not visible"}, // never "not visible" and "outside" at once
        {1.2, false, "\u0394E 1.2, hardly visible: outside what these paints can mix"},
        {104.5, true, "\u0394E 104.5, far"},
    };
    for (const TextCase& c : cases) {
        MixSolution s;
        s.deltaE = c.deltaE;
        s.withinReach = c.withinReach;
        // The difference is printed on failure because it is unique to its row and so identifies
        // it.
        EXPECT_EQ(mixSolutionText(s), c.text) << c.deltaE;
    }
}

} // namespace
} // namespace tintara
