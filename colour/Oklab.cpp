// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Oklab.h"

#include "SrgbTransfer.h"

#include <algorithm>
#include <cmath>

namespace tintara {
namespace {

// Björn Ottosson's matrices: linear sRGB to cone responses (LMS), and the
// cube roots of those to OKLab; then their inverses, as he published them.
constexpr double ToLms[3][3] = {
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
};
constexpr double ToLab[3][3] = {
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
};
constexpr double FromLab[3][3] = {
    {1.0, 0.3963377774, 0.2158037573},
    {1.0, -0.1055613458, -0.0638541728},
    {1.0, -0.0894841775, -1.2914855480},
};
constexpr double FromLms[3][3] = {
    {4.0767416621, -3.3077115913, 0.2309699292},
    {-1.2684380046, 2.6097574011, -0.3413193965},
    {-0.0041960863, -0.7034186147, 1.7076147010},
};

std::array<double, 3> times(const double (&m)[3][3], const std::array<double, 3>& v)
{
    std::array<double, 3> result{};
    for (int row = 0; row < 3; ++row)
        result[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return result;
}

// m v for every v in the spans: each row's least and greatest sum.
Spans times(const double (&m)[3][3], const Spans& v)
{
    Spans result{};
    for (int row = 0; row < 3; ++row) {
        result[row] = {0, 0};
        for (int col = 0; col < 3; ++col) {
            // A negative coefficient swaps the ends, so both products are taken and sorted: -0.5
            // times {1, 2} gives -0.5 and -1, adding -1 to lo and -0.5 to hi.
            const double a = m[row][col] * v[col].lo;
            const double b = m[row][col] * v[col].hi;
            result[row].lo += std::min(a, b);
            result[row].hi += std::max(a, b);
        }
    }
    return result;
}

} // namespace

Spans oklabSpansOfLinearSrgb(const Spans& linear)
{
    Spans lms = times(ToLms, linear);
    // The cube root rises everywhere, below 0 too, so the ends of a span map to the ends of its
    // image. The three responses are then treated as independent, which can widen the result but
    // loses no colour.
    for (Span& response : lms)
        response = {std::cbrt(response.lo), std::cbrt(response.hi)};
    return times(ToLab, lms);
}

Spans linearSrgbSpansOfOklab(const Spans& lab)
{
    Spans lms = times(FromLab, lab);
    // Cubing keeps order for negative values as well, so lo stays the lower end.
    for (Span& response : lms)
        response = {response.lo * response.lo * response.lo, response.hi * response.hi * response.hi};
    return times(FromLms, lms);
}

namespace {

Span operator+(Span x, Span y) { return {x.lo + y.lo, x.hi + y.hi}; }
Span operator*(Span x, Span y)
{
    // The extremes of a product lie at the corners: {-1, 2} times {3, 4} gives -3, -4, 6 and 8,
    // hence {-4, 8}.
    const double a = x.lo * y.lo, b = x.lo * y.hi, c = x.hi * y.lo, d = x.hi * y.hi;
    return {std::min(std::min(a, b), std::min(c, d)), std::max(std::max(a, b), std::max(c, d))};
}
Span point(double v) { return {v, v}; }
double magnitude(Span x) { return std::max(std::abs(x.lo), std::abs(x.hi)); }

using SpanMatrix = std::array<std::array<Span, 3>, 3>;

SpanMatrix product(const SpanMatrix& a, const SpanMatrix& b)
{
    SpanMatrix m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Each entry sums spans as if they varied independently, so it encloses every product
            // of matrices taken from a and b.
            m[i][j] = point(0);
            for (int k = 0; k < 3; ++k)
                m[i][j] = m[i][j] + a[i][k] * b[k][j];
        }
    return m;
}

SpanMatrix spansOf(const double (&m)[3][3])
{
    SpanMatrix s{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            s[i][j] = point(m[i][j]);
    return s;
}

// The linear sRGB of p's OKLab lightness with a and b scaled by k.
std::array<double, 3> chromaScaled(const std::array<double, 3>& p, double k)
{
    const Oklab lab = oklabFromLinearSrgb(p);
    return linearSrgbFromOklab({lab.L, k * lab.a, k * lab.b});
}

} // namespace

// Evaluates the mixture of lightness and scaled chroma once at the middle of all spans, then
// widens each channel by the largest slope times half the width of each input. The slopes must
// hold over the whole box, not just at its middle, which is why they are computed as spans.
std::optional<Spans> chromaScaledSpans(const Spans& linear, Span k)
{
    // q(p, k) = FromLms (x^3), x = L 1 + k (c - L 1), c = cbrt(ToLms p), L = ToLab row 0 . c.
    const Spans u = times(ToLms, linear);
    Spans c{};
    for (int i = 0; i < 3; ++i) {
        // The slope of the cube root grows without bound towards 0, and below 0 the ends used for
        // rootSlope would no longer be in order, so there is no bound to give.
        if (u[i].lo <= 1e-12)
            return std::nullopt;
        c[i] = {std::cbrt(u[i].lo), std::cbrt(u[i].hi)};
    }
    Span lightness = point(0);
    for (int j = 0; j < 3; ++j)
        lightness = lightness + point(ToLab[0][j]) * c[j];
    SpanMatrix cubeSlope{}, rootSlope{};
    Spans away{}; // c - L 1, each row with its own c counted once
    for (int i = 0; i < 3; ++i) {
        away[i] = point(0);
        // The coefficients are joined before multiplying: row 0 takes c[0] once, times 1 -
        // 0.2104542553. Subtracting the finished lightness span from c[0] would let c[0] vary
        // twice and widen the result.
        for (int j = 0; j < 3; ++j)
            away[i] = away[i] + point((i == j ? 1 : 0) - ToLab[0][j]) * c[j];
        const Span x = lightness + k * away[i];
        // Both factors of a square are the same value, which x * x ignores: for {-1, 2} it gives
        // {-2, 4}, while the squares lie in {0, 4}.
        const Span square = x.lo <= 0 && x.hi >= 0 ? Span{0, std::max(x.lo * x.lo, x.hi * x.hi)} : x * x;
        cubeSlope[i][i] = point(3) * square;
        // The derivative of the cube root falls as u grows, so u's hi end gives the lower slope:
        // at u = 8 it is 1/12, at u = 1 it is 1/3.
        rootSlope[i][i] = {1 / (3 * std::cbrt(u[i].hi * u[i].hi)), 1 / (3 * std::cbrt(u[i].lo * u[i].lo))};
    }
    SpanMatrix scale{}; // dx / dc = k I + (1 - k) 1 (ToLab row 0)
    // 1 - k falls as k rises, so its ends swap: k in {0.5, 0.8} gives {0.2, 0.5}.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            scale[i][j] = (i == j ? k : point(0)) + Span{1 - k.hi, 1 - k.lo} * point(ToLab[0][j]);
    // Kept apart from the full chain because the slope in k needs it too, times away.
    const SpanMatrix fromCubes = product(spansOf(FromLms), cubeSlope);
    const SpanMatrix slope = product(product(fromCubes, scale), product(rootSlope, spansOf(ToLms)));

    std::array<double, 3> middle{};
    for (int j = 0; j < 3; ++j)
        middle[j] = (linear[j].lo + linear[j].hi) / 2;
    // The centre must be the middle of the same spans, as the reach below counts half of each
    // width from it.
    const std::array<double, 3> q = chromaScaled(middle, (k.lo + k.hi) / 2);
    Spans result{};
    for (int i = 0; i < 3; ++i) {
        double reach = 0;
        for (int j = 0; j < 3; ++j)
            reach += magnitude(slope[i][j]) * (linear[j].hi - linear[j].lo) / 2;
        Span dk = point(0); // dq / dk
        for (int j = 0; j < 3; ++j)
            dk = dk + fromCubes[i][j] * away[j];
        reach += magnitude(dk) * (k.hi - k.lo) / 2;
        // The small relative and absolute margins leave room for rounding, so even spans of zero
        // width come back slightly wider than a point.
        result[i] = {q[i] - reach * (1 + 1e-9) - 1e-12, q[i] + reach * (1 + 1e-9) + 1e-12};
    }
    return result;
}

Oklab oklabFromSrgb(Colour colour)
{
    return oklabFromLinearSrgb({srgbDecoded(redOf(colour) / 255.0), srgbDecoded(greenOf(colour) / 255.0),
                                srgbDecoded(blueOf(colour) / 255.0)});
}

Oklab oklabFromLinearSrgb(const std::array<double, 3>& linear)
{
    std::array<double, 3> lms = times(ToLms, linear);
    // cbrt takes negative responses too, which linear channels outside 0..1 can produce.
    for (double& response : lms)
        response = std::cbrt(response);
    const std::array<double, 3> lab = times(ToLab, lms);
    return {lab[0], lab[1], lab[2]};
}

std::array<double, 3> linearSrgbFromOklab(const Oklab& lab)
{
    std::array<double, 3> lms = times(FromLab, std::array<double, 3>{lab.L, lab.a, lab.b});
    // The cube undoes the cube root of oklabFromLinearSrgb, sign included, so it belongs between
    // the two matrices.
    for (double& response : lms)
        response = response * response * response;
    return times(FromLms, lms);
}

std::array<double, 3> srgbFromOklab(const Oklab& lab)
{
    std::array<double, 3> channels = linearSrgbFromOklab(lab);
    // Channels are not clamped here, so that callers can still tell a colour outside sRGB.
    for (double& channel : channels)
        channel = srgbEncoded(channel);
    return channels;
}

} // namespace tintara
