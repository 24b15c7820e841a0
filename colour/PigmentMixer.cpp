// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PigmentMixer.h"

#include "ColourDifference.h"
#include "Oklab.h"
#include "SrgbTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace tintara {
namespace {

// Dark paints absorb far more than light ones: weighed by their shares alone,
// a black or a deep blue would swallow every mixture (blue and yellow at
// equal shares a blue-green, a tenth of black in white a dark grey). Each
// paint's share counts in proportion to its luminance plus this base, so that
// blue and yellow give a green and black and white a mid grey, while a black
// still darkens far more than its share.
constexpr double LightnessWeightBase = 0.1;

// Rounding in the sums leaves a colour that is exactly inside a hair outside.
constexpr double GamutSlack = 1e-9;

bool insideSrgb(const Rgb& linear)
{
    return std::all_of(linear.begin(), linear.end(),
                       [](double v) { return v >= -GamutSlack && v <= 1 + GamutSlack; });
}

// The light halfway between each 8-bit code and the next: a channel is the
// number of these its light reaches, the nearest code without a power per call.
const std::array<double, 255>& codeEdges()
{
    static const std::array<double, 255> edges = [] {
        std::array<double, 255> e{};
        for (int c = 0; c < 255; ++c)
            e[c] = srgbDecoded((c + 0.5) / 255);
        return e;
    }();
    return edges;
}

} // namespace

int codeOfLinear(double linear)
{
    const std::array<double, 255>& edges = codeEdges();
    return static_cast<int>(std::upper_bound(edges.begin(), edges.end(), linear) - edges.begin());
}

Curve absorptionOf(Colour paint)
{
    const Curve reflectance = reflectanceOf(paint);
    Curve ks{};
    for (int i = 0; i < BandCount; ++i) {
        const double r = ReflectanceFloor + (1 - ReflectanceFloor) * reflectance[i];
        ks[i] = (1 - r) * (1 - r) / (2 * r);
    }
    return ks;
}

Rgb intoSrgbGamut(const Rgb& linear)
{
    if (insideSrgb(linear))
        return {std::clamp(linear[0], 0.0, 1.0), std::clamp(linear[1], 0.0, 1.0), std::clamp(linear[2], 0.0, 1.0)};
    const Oklab lab = oklabFromLinearSrgb(linear);
    if (lab.L >= 1)
        return {1, 1, 1};
    if (lab.L <= 0)
        return {0, 0, 0};
    // The grey of the same lightness is inside: bisect the chroma between it
    // and the colour, keeping the inside end.
    double inside = 0, outside = 1;
    Rgb best = linearSrgbFromOklab({lab.L, 0, 0});
    for (int step = 0; step < 32; ++step) {
        const double k = (inside + outside) / 2;
        const Rgb tried = linearSrgbFromOklab({lab.L, k * lab.a, k * lab.b});
        if (insideSrgb(tried)) {
            inside = k;
            best = tried;
        } else {
            outside = k;
        }
    }
    for (double& v : best)
        v = std::clamp(v, 0.0, 1.0);
    return best;
}

Colour colourOfAbsorption(const Curve& absorption)
{
    Curve r{};
    for (int i = 0; i < BandCount; ++i) {
        const double ks = absorption[i];
        // 1 + K/S - sqrt((K/S)^2 + 2 K/S), written without its cancellation.
        r[i] = 1 / (1 + ks + std::sqrt(ks * (ks + 2)));
    }
    Rgb linear = linearSrgbOf(r);
    for (double& v : linear)
        v = (v - ReflectanceFloor) / (1 - ReflectanceFloor);
    const Rgb shown = intoSrgbGamut(linear);
    return makeColour(codeOfLinear(shown[0]), codeOfLinear(shown[1]), codeOfLinear(shown[2]));
}

PigmentMix::PigmentMix(const FourPaints& paints, const FourStrengths& strengths)
    : m_paints(paints), m_strengths(strengths)
{
    for (int k = 0; k < 4; ++k) {
        m_absorptions[k] = absorptionOf(paints[k]);
        m_weights[k] = strengths[k] * (luminanceOf(paints[k]) + LightnessWeightBase);
    }
}

Curve PigmentMix::absorptionFor(const std::array<double, 4>& concentrations) const
{
    // Summed in an order fixed by the paints and their concentrations alone,
    // not by their slots, so that the same paints in other slots mix to the bit alike.
    std::array<int, 4> order{0, 1, 2, 3};
    const auto key = [&](int k) {
        return std::tuple(static_cast<std::uint32_t>(m_paints[k]) & 0xFFFFFF, m_strengths[k], concentrations[k]);
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    double total = 0;
    for (int k : order)
        total += concentrations[k];
    Curve ks{};
    for (int i = 0; i < BandCount; ++i) {
        double sum = 0;
        for (int k : order)
            sum += concentrations[k] * m_absorptions[k][i];
        ks[i] = sum / total;
    }
    return ks;
}

std::array<double, 4> PigmentMix::concentrationsOf(const FourShares& shares) const
{
    const bool none = shares[0] == 0 && shares[1] == 0 && shares[2] == 0 && shares[3] == 0;
    std::array<double, 4> c{};
    for (int k = 0; k < 4; ++k)
        c[k] = (none ? 1 : shares[k]) * m_weights[k];
    return c;
}

Colour PigmentMix::operator()(const FourShares& shares) const
{
    return colourOfAbsorption(absorptionFor(concentrationsOf(shares)));
}

Colour mixPigments(const FourPaints& paints, const FourShares& shares, const FourStrengths& strengths)
{
    return PigmentMix(paints, strengths)(shares);
}

} // namespace tintara
