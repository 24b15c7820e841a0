// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixReach.h"

#include <array>
#include <cmath>

namespace tintara {
namespace {

constexpr double Tolerance = 1.5;

// a . x <= b over the weights x of paints 1 to 3 (paint 4 takes the rest).
struct HalfSpace {
    std::array<double, 3> a;
    double b;
};

double det3(const std::array<std::array<double, 3>, 3>& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

int channel(Colour c, int k) { return k == 0 ? redOf(c) : k == 1 ? greenOf(c) : blueOf(c); }

} // namespace

bool withinReach(const FourPaints& paints, Colour target)
{
    // The weights that put the mixture within the tolerance of the target form
    // a bounded polytope; it is empty unless one of its corners, where three
    // of the bounding planes meet, satisfies every bound.
    std::array<HalfSpace, 10> bounds{};
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        HalfSpace h{{0, 0, 0}, 0};
        h.a[i] = -1; // weight i >= 0
        bounds[n++] = h;
    }
    bounds[n++] = HalfSpace{{1, 1, 1}, 1}; // weight of paint 4 >= 0
    for (int k = 0; k < 3; ++k) {
        const double base = channel(paints[3], k);
        std::array<double, 3> a{};
        for (int i = 0; i < 3; ++i)
            a[i] = channel(paints[i], k) - base;
        const double offset = channel(target, k) - base;
        bounds[n++] = HalfSpace{a, offset + Tolerance};
        bounds[n++] = HalfSpace{{-a[0], -a[1], -a[2]}, -offset + Tolerance};
    }

    constexpr double Slack = 1e-9;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                const std::array<std::array<double, 3>, 3> m = {bounds[i].a, bounds[j].a, bounds[k].a};
                const double d = det3(m);
                if (std::abs(d) < 1e-9)
                    continue;
                const std::array<double, 3> rhs = {bounds[i].b, bounds[j].b, bounds[k].b};
                std::array<double, 3> x{};
                for (int col = 0; col < 3; ++col) { // Cramer's rule
                    auto mc = m;
                    for (int row = 0; row < 3; ++row)
                        mc[row][col] = rhs[row];
                    x[col] = det3(mc) / d;
                }
                bool inside = true;
                for (int h = 0; h < n && inside; ++h)
                    inside = bounds[h].a[0] * x[0] + bounds[h].a[1] * x[1] + bounds[h].a[2] * x[2]
                             <= bounds[h].b + Slack * (1 + std::abs(bounds[h].b));
                if (inside)
                    return true;
            }
    return false;
}

} // namespace tintara
