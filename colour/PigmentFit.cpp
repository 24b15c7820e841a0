// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PigmentFit.h"

#include "ColourDifference.h"
#include "PigmentMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tintara {
namespace {

// The fit runs on u = ln S, which keeps S positive; u stays within a factor
// of a thousand either way of a plain colour's unit of scattering, where a
// tint that no scattering reaches (lighter than the white, or as dark as the
// masstone) leaves it instead of running off.
constexpr double LogScatteringLimit = 6.907755278982137; // ln 1000

// The weights of the fit's terms, each squared in its sum: a tenth of a unit
// of CIELAB from the tint's colour, a reflectance step of 1/100 from a
// measured tint, a second difference of 1/10 in ln S and a distance of 10 in
// ln S from where a band's own tint puts it all cost alike. The colour wins:
// a tint that can be reached is met well within a CIEDE2000 of 1, and the
// smoothness decides what the colour leaves open.
constexpr double ColourWeight = 10;
// Beyond this many units of CIELAB the colour's cost grows with the distance
// rather than its square (a pseudo-Huber cost): a tint that cannot be reached
// pulls no harder than a near one, and the smoothness still holds S together.
constexpr double ColourReach = 1;
constexpr double SpectrumWeight = 100;
constexpr double SmoothnessWeight = 10;
constexpr double StartWeight = 0.1;
// Keeps every band tied a little to its start, so that a band no term
// decides (paint and white alike in it) still has one answer.
constexpr double LeastStartWeight = 1e-4;

constexpr int MaxIterations = 100;

// What the fit aims at: the tint's colour, its K/S per band (where the fit
// starts), and for a measured tint its floored reflectance.
struct Target {
    Lab colour;
    Curve ks;
    std::optional<Curve> reflectance;
};

// The two paints of a tint: per band K/S and what their parts add to the
// scattering, the paint's without its S.
struct Tint {
    Curve paintKs;
    Curve whiteKs;
    double paintParts;
    Curve whiteScattering; // parts times S
};

double floored(double reflectance) { return ReflectanceFloor + (1 - ReflectanceFloor) * reflectance; }

// The tint for a paint of scattering e^u, per band: its floored reflectance
// and that reflectance's slope in u, then its colour. The mixer's sums for
// two paints, K/S = x K/S_paint + (1 - x) K/S_white with x the paint's part
// of the scattering, kept with their derivatives.
struct Mixture {
    Curve reflectance{};
    Curve slope{};
    Rgb linear{};
    Lab colour{};
};

Mixture mixtureAt(const Tint& tint, const Curve& u)
{
    Mixture m;
    for (int i = 0; i < BandCount; ++i) {
        const double p = tint.paintParts * std::exp(u[i]);
        const double x = p / (p + tint.whiteScattering[i]);
        const double ks = x * tint.paintKs[i] + (1 - x) * tint.whiteKs[i];
        const double root = std::sqrt(ks * (ks + 2));
        const double r = 1 / (1 + ks + root);
        m.reflectance[i] = r;
        // dR/dK/S = -R / root; at K/S = 0 the paint takes no part (x = 0 or
        // both absorb nothing), and the slope is 0.
        const double dks = (tint.paintKs[i] - tint.whiteKs[i]) * x * (1 - x);
        m.slope[i] = root > 0 ? -r / root * dks : 0;
    }
    const Rgb seen = linearSrgbOf(m.reflectance);
    for (int k = 0; k < 3; ++k)
        m.linear[k] = (seen[k] - ReflectanceFloor) / (1 - ReflectanceFloor);
    m.colour = labFromLinearSrgb(m.linear);
    return m;
}

// Per band, the ln S at which the mixture's K/S is the tint's own, where that
// lies between the paint's and the white's; with it how far to trust it.
struct Start {
    Curve u{};
    Curve weight{};
};

Start startOf(const Tint& tint, const Curve& targetKs, const Curve& plainScattering)
{
    Start start;
    for (int i = 0; i < BandCount; ++i) {
        const double span = tint.paintKs[i] - tint.whiteKs[i];
        const double x = span != 0 ? (targetKs[i] - tint.whiteKs[i]) / span : 0;
        start.weight[i] = LeastStartWeight;
        if (span == 0) {
            // Paint and white alike: the tint says nothing of S here.
            start.u[i] = std::log(plainScattering[i]);
        } else if (x > 0 && x < 1) {
            const double s = tint.whiteScattering[i] * x / ((1 - x) * tint.paintParts);
            start.u[i] = std::log(s);
            start.weight[i] = StartWeight;
        } else {
            // Out of reach: as much or as little scattering as allowed.
            start.u[i] = x >= 1 ? LogScatteringLimit : -LogScatteringLimit;
        }
        start.u[i] = std::clamp(start.u[i], -LogScatteringLimit, LogScatteringLimit);
    }
    // Bands out of reach begin at their nearest reachable neighbour's start
    // rather than at a limit; the smoothness and the colour take them on.
    for (int pass = 0; pass < 2; ++pass)
        for (int step = 0; step < BandCount; ++step) {
            const int i = pass == 0 ? step : BandCount - 1 - step;
            const int before = pass == 0 ? i - 1 : i + 1;
            if (start.weight[i] == LeastStartWeight && before >= 0 && before < BandCount &&
                start.weight[before] != LeastStartWeight)
                start.u[i] = start.u[before];
        }
    return start;
}

// The second difference of u at band i (1 to BandCount - 2), and its terms.
constexpr std::array<double, 3> SecondDifference{1, -2, 1};

// The colour's part of the cost for a squared CIELAB distance, and the
// weight its residuals take in a Gauss-Newton step (1 near the tint).
double colourCost(double squared)
{
    constexpr double reach2 = ColourWeight * ColourWeight * ColourReach * ColourReach;
    return 2 * reach2 * (std::sqrt(1 + ColourWeight * ColourWeight * squared / reach2) - 1);
}

double colourStepWeight(double squared)
{
    return 1 / std::sqrt(1 + squared / (ColourReach * ColourReach));
}

struct Cost {
    double value = 0;
    Mixture mixture;
};

Cost costAt(const Tint& tint, const Target& target, const Start& start, const Curve& u)
{
    Cost c{0, mixtureAt(tint, u)};
    const Lab& lab = c.mixture.colour;
    const double dL = lab.L - target.colour.L, da = lab.a - target.colour.a, db = lab.b - target.colour.b;
    c.value += colourCost(dL * dL + da * da + db * db);
    for (int i = 0; i < BandCount; ++i) {
        if (target.reflectance) {
            const double d = SpectrumWeight * (c.mixture.reflectance[i] - (*target.reflectance)[i]);
            c.value += d * d;
        }
        const double p = start.weight[i] * (u[i] - start.u[i]);
        c.value += p * p;
    }
    for (int i = 1; i + 1 < BandCount; ++i) {
        double d = 0;
        for (int k = 0; k < 3; ++k)
            d += SecondDifference[k] * u[i - 1 + k];
        c.value += SmoothnessWeight * SmoothnessWeight * d * d;
    }
    return c;
}

// The normal equations of the cost linearised at u: J^T J as a band matrix
// (the smoothness, the start and the spectrum: entries at most two bands off
// the diagonal) plus the colour's three rows of J, and J^T r. The band and the
// three rows are solved apart, a band solve a few times and a 3 x 3 system
// (Woodbury), so that a step costs little more than the cost does.
struct Linearised {
    std::array<Curve, 3> band{}; // band[k][i]: the entry at (i, i + k)
    std::array<Curve, 3> rows{};
    Curve gradient{};
};

Linearised linearised(const Target& target, const Start& start, const Curve& u, const Mixture& m)
{
    Linearised l;
    // Colour: CIELAB by the linear channels (forward differences), by the
    // floored reflectances, by u.
    std::array<Rgb, 3> labByLinear{};
    constexpr double h = 1e-7;
    for (int k = 0; k < 3; ++k) {
        Rgb moved = m.linear;
        moved[k] += h;
        const Lab lab = labFromLinearSrgb(moved);
        labByLinear[0][k] = (lab.L - m.colour.L) / h;
        labByLinear[1][k] = (lab.a - m.colour.a) / h;
        labByLinear[2][k] = (lab.b - m.colour.b) / h;
    }
    const std::array<Curve, 3>& toLinear = curveToLinearSrgb();
    const Rgb difference{m.colour.L - target.colour.L, m.colour.a - target.colour.a, m.colour.b - target.colour.b};
    // The rows and the residuals each take the root of the step weight.
    const double weight = ColourWeight * std::sqrt(colourStepWeight(
                                             difference[0] * difference[0] + difference[1] * difference[1] +
                                             difference[2] * difference[2]));
    const Rgb residual{weight * difference[0], weight * difference[1], weight * difference[2]};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < BandCount; ++i) {
            double byReflectance = 0;
            for (int k = 0; k < 3; ++k)
                byReflectance += labByLinear[j][k] * toLinear[k][i];
            l.rows[j][i] = weight * byReflectance / (1 - ReflectanceFloor) * m.slope[i];
            l.gradient[i] += l.rows[j][i] * residual[j];
        }
    for (int i = 0; i < BandCount; ++i) {
        if (target.reflectance) {
            const double row = SpectrumWeight * m.slope[i];
            l.band[0][i] += row * row;
            l.gradient[i] += row * SpectrumWeight * (m.reflectance[i] - (*target.reflectance)[i]);
        }
        const double w2 = start.weight[i] * start.weight[i];
        l.band[0][i] += w2;
        l.gradient[i] += w2 * (u[i] - start.u[i]);
    }
    constexpr double w2 = SmoothnessWeight * SmoothnessWeight;
    for (int i = 1; i + 1 < BandCount; ++i) {
        double d = 0;
        for (int k = 0; k < 3; ++k)
            d += SecondDifference[k] * u[i - 1 + k];
        for (int j = 0; j < 3; ++j) {
            l.gradient[i - 1 + j] += w2 * SecondDifference[j] * d;
            for (int k = j; k < 3; ++k)
                l.band[k - j][i - 1 + j] += w2 * SecondDifference[j] * SecondDifference[k];
        }
    }
    return l;
}

// Holds band i where it is: its row and column of J^T J become the
// identity's and its gradient 0, so that a step leaves it.
void hold(Linearised& l, int i)
{
    for (Curve& row : l.rows)
        row[i] = 0;
    l.band[0][i] = 1;
    for (int k = 1; k < 3; ++k) {
        l.band[k][i] = 0;
        if (i >= k)
            l.band[k][i - k] = 0;
    }
    l.gradient[i] = 0;
}

// The Cholesky factor of a symmetric band matrix with two bands off the
// diagonal, in the same layout but with the reciprocals of its diagonal (the
// solves multiply instead of dividing); nothing when the matrix is not
// positive definite.
std::optional<std::array<Curve, 3>> bandFactor(const std::array<Curve, 3>& a)
{
    std::array<Curve, 3> f{}; // f[k][i]: the factor's entry at (i + k, i)
    for (int i = 0; i < BandCount; ++i) {
        double d = a[0][i];
        for (int k = 1; k < 3; ++k)
            if (i >= k)
                d -= f[k][i - k] * f[k][i - k];
        if (!(d > 0))
            return std::nullopt;
        f[0][i] = 1 / std::sqrt(d);
        if (i + 1 < BandCount) {
            double e = a[1][i];
            if (i >= 1)
                e -= f[2][i - 1] * f[1][i - 1];
            f[1][i] = e * f[0][i];
        }
        if (i + 2 < BandCount)
            f[2][i] = a[2][i] * f[0][i];
    }
    return f;
}

// Solves (f f^T) x = b in place.
void bandSolve(const std::array<Curve, 3>& f, Curve& b)
{
    for (int i = 0; i < BandCount; ++i) {
        for (int k = 1; k < 3; ++k)
            if (i >= k)
                b[i] -= f[k][i - k] * b[i - k];
        b[i] *= f[0][i];
    }
    for (int i = BandCount; i-- > 0;) {
        for (int k = 1; k < 3; ++k)
            if (i + k < BandCount)
                b[i] -= f[k][i] * b[i + k];
        b[i] *= f[0][i];
    }
}

// The Levenberg-Marquardt step for this damping: (J^T J + damping diag) x =
// J^T r; nothing when the system cannot be solved.
std::optional<Curve> stepFor(const Linearised& l, double damping)
{
    std::array<Curve, 3> a = l.band;
    for (int i = 0; i < BandCount; ++i) {
        double diagonal = a[0][i];
        for (const Curve& row : l.rows)
            diagonal += row[i] * row[i];
        a[0][i] += damping * (diagonal + LeastStartWeight);
    }
    const std::optional<std::array<Curve, 3>> f = bandFactor(a);
    if (!f)
        return std::nullopt;
    // (A + V V^T)^-1 g = y - Z (I + V^T Z)^-1 V^T y, with y = A^-1 g and
    // Z = A^-1 V, V the colour's rows as columns.
    Curve y = l.gradient;
    bandSolve(*f, y);
    std::array<Curve, 3> z = l.rows;
    for (Curve& column : z)
        bandSolve(*f, column);
    double m[3][4]{};
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k) {
            double sum = j == k;
            for (int i = 0; i < BandCount; ++i)
                sum += l.rows[j][i] * z[k][i];
            m[j][k] = sum;
        }
        for (int i = 0; i < BandCount; ++i)
            m[j][3] += l.rows[j][i] * y[i];
    }
    // I + V^T A^-1 V is symmetric positive definite: elimination without pivots.
    for (int j = 0; j < 3; ++j)
        for (int r = j + 1; r < 3; ++r) {
            const double q = m[r][j] / m[j][j];
            for (int c = j; c < 4; ++c)
                m[r][c] -= q * m[j][c];
        }
    std::array<double, 3> w{};
    for (int j = 3; j-- > 0;) {
        double sum = m[j][3];
        for (int c = j + 1; c < 3; ++c)
            sum -= m[j][c] * w[c];
        w[j] = sum / m[j][j];
    }
    for (int i = 0; i < BandCount; ++i)
        for (int k = 0; k < 3; ++k)
            y[i] -= z[k][i] * w[k];
    for (double v : y)
        if (!std::isfinite(v))
            return std::nullopt;
    return y;
}

// Levenberg-Marquardt on ln S from the per-band start. A band at a limit
// that the cost would push beyond it stays there for the step, so that steps
// are not cut short by the limits and then refused.
Curve fitLogScattering(const Tint& tint, const Target& target, const Curve& plainScattering)
{
    const Start start = startOf(tint, target.ks, plainScattering);
    Curve u = start.u;
    Cost cost = costAt(tint, target, start, u);
    double damping = 1e-3;
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        Linearised l = linearised(target, start, u, cost.mixture);
        for (int i = 0; i < BandCount; ++i)
            if ((u[i] <= -LogScatteringLimit && l.gradient[i] > 0) || (u[i] >= LogScatteringLimit && l.gradient[i] < 0))
                hold(l, i);
        std::optional<Cost> accepted;
        Curve next{};
        while (!accepted && damping < 1e12) {
            const std::optional<Curve> step = stepFor(l, damping);
            if (!step) {
                damping *= 4;
                continue;
            }
            for (int i = 0; i < BandCount; ++i)
                next[i] = std::clamp(u[i] - (*step)[i], -LogScatteringLimit, LogScatteringLimit);
            Cost nextCost = costAt(tint, target, start, next);
            if (nextCost.value < cost.value)
                accepted = std::move(nextCost);
            else
                damping *= 4;
        }
        if (!accepted)
            break;
        // Done once a step gains next to nothing or hardly moves: the rest
        // would not show (a millionth of the cost is a thousandth of a unit
        // of CIELAB at most).
        double moved = 0;
        for (int i = 0; i < BandCount; ++i)
            moved = std::max(moved, std::abs(next[i] - u[i]));
        const bool settled = cost.value - accepted->value <= 1e-6 * cost.value || moved < 1e-5;
        u = next;
        cost = std::move(*accepted);
        damping = std::max(damping / 4, 1e-9);
        if (settled)
            break;
    }
    return u;
}

// The scattering of a paint whose K/S and plain scattering (its colour's
// luminance plus a tenth) are given, from its tint with a white.
Curve fitScattering(const Pigment& paint, const Pigment& white, double paintParts, double whiteParts,
                    const Target& target)
{
    Tint tint{paint.ks, white.ks, paintParts, {}};
    for (int i = 0; i < BandCount; ++i)
        tint.whiteScattering[i] = whiteParts * white.scattering[i];
    const Curve u = fitLogScattering(tint, target, paint.scattering);
    Curve s{};
    for (int i = 0; i < BandCount; ++i)
        s[i] = std::exp(u[i]);
    return s;
}

// A card or a measurement without both paint and white in its tint says
// nothing of the scattering.
bool partsTellScattering(double paintParts, double whiteParts)
{
    return std::isfinite(paintParts) && std::isfinite(whiteParts) && paintParts > 0 && whiteParts > 0;
}

Curve flooredCurve(const Curve& reflectance)
{
    Curve r{};
    for (int i = 0; i < BandCount; ++i)
        r[i] = floored(reflectance[i]);
    return r;
}

} // namespace

Pigment describedPigment(Colour masstone, const SwatchCard& card)
{
    Pigment pigment = plainPigment(masstone);
    pigment.card = card;
    if (!partsTellScattering(card.paintParts, card.whiteParts))
        return pigment;
    const Target target{labFromColour(card.tint), absorptionOf(card.tint), std::nullopt};
    pigment.scattering = fitScattering(pigment, plainPigment(card.white), card.paintParts, card.whiteParts, target);
    return pigment;
}

Pigment measuredWhite(const Curve& white)
{
    // The plain colour's scattering with the spectrum's own K/S.
    const Curve ks = absorptionOfReflectance(white);
    Pigment pigment = plainPigment(colourOfAbsorption(ks));
    pigment.ks = ks;
    return pigment;
}

Pigment measuredPigment(const Curve& masstone, const Curve& tint, const Curve& white, double paintParts,
                        double whiteParts)
{
    // Without a tint to fit to, a paint scatters as a white of its colour would.
    Pigment pigment = measuredWhite(masstone);
    if (!partsTellScattering(paintParts, whiteParts))
        return pigment;
    const Target target{labFromLinearSrgb(linearSrgbOf(tint)), absorptionOfReflectance(tint), flooredCurve(tint)};
    pigment.scattering = fitScattering(pigment, measuredWhite(white), paintParts, whiteParts, target);
    return pigment;
}

Colour tintOf(const Pigment& paint, const Pigment& white, double paintParts, double whiteParts)
{
    const auto paintOf = [](const Pigment& p) {
        return Paint{colourOfAbsorption(p.ks), {}, DefaultStrength, std::make_shared<const Pigment>(p)};
    };
    const Paint w = paintOf(white);
    const PigmentMix mix({paintOf(paint), w, w, w});
    // As the mixer takes shares: none below 0, and equal ones when none is above
    // (a part that is no number is none).
    const auto part = [](double p) { return p > 0 && std::isfinite(p) ? p : 0; };
    std::array<double, 4> parts{part(paintParts), part(whiteParts), 0, 0};
    if (parts[0] == 0 && parts[1] == 0)
        parts = {1, 1, 0, 0};
    return colourOfAbsorption(mix.absorptionFor(parts));
}

Colour tintOf(const Pigment& paint, const SwatchCard& card)
{
    return tintOf(paint, plainPigment(card.white), card.paintParts, card.whiteParts);
}

} // namespace tintara
