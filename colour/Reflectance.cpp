// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Reflectance.h"

#include "SrgbTransfer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tintara {
namespace {

// The CIE 1931 2-degree colour-matching functions x, y, z and the CIE
// standard illuminant D65 (relative power, 1 at 560 nm), every 10 nm from
// 380 to 730 nm: the CIE's published tables, as Debian's colord-data ships
// them (CIE1931-2deg-XYZ.cmf and CIE-D65.sp).
struct Band {
    int wavelength;
    double x, y, z;
    double d65;
};

constexpr Band Cie[BandCount] = {
    {380, 0.001368, 3.9e-05, 0.006450001, 0.499755},   {390, 0.004243, 0.00012, 0.02005001, 0.546482},
    {400, 0.01431, 0.000396, 0.06785001, 0.827549},    {410, 0.04351, 0.00121, 0.2074, 0.91486},
    {420, 0.13438, 0.004, 0.6456, 0.934318},           {430, 0.2839, 0.0116, 1.3856, 0.866823},
    {440, 0.34828, 0.023, 1.74706, 1.04865},           {450, 0.3362, 0.038, 1.77211, 1.17008},
    {460, 0.2908, 0.06, 1.6692, 1.17812},              {470, 0.19536, 0.09098, 1.28764, 1.14861},
    {480, 0.09564, 0.13902, 0.8129501, 1.15923},       {490, 0.03201, 0.20802, 0.46518, 1.08811},
    {500, 0.0049, 0.323, 0.272, 1.09354},              {510, 0.0093, 0.503, 0.1582, 1.07802},
    {520, 0.06327, 0.71, 0.07824999, 1.0479},          {530, 0.1655, 0.862, 0.04216, 1.07689},
    {540, 0.2904, 0.954, 0.0203, 1.04405},             {550, 0.4334499, 0.9949501, 0.008749999, 1.04046},
    {560, 0.5945, 0.995, 0.0039, 1.0},                 {570, 0.7621, 0.952, 0.0021, 0.963342},
    {580, 0.9163, 0.87, 0.001650001, 0.95788},         {590, 1.0263, 0.757, 0.0011, 0.886856},
    {600, 1.0622, 0.631, 0.0008, 0.900062},            {610, 1.0026, 0.503, 0.00034, 0.895991},
    {620, 0.8544499, 0.381, 0.00019, 0.876987},        {630, 0.6424, 0.265, 4.999999e-05, 0.832886},
    {640, 0.4479, 0.175, 2e-05, 0.836992},             {650, 0.2835, 0.107, 0.0, 0.800268},
    {660, 0.1649, 0.061, 0.0, 0.802146},               {670, 0.0874, 0.032, 0.0, 0.822778},
    {680, 0.04677, 0.017, 0.0, 0.782842},              {690, 0.0227, 0.00821, 0.0, 0.697213},
    {700, 0.01135916, 0.004102, 0.0, 0.716091},        {710, 0.005790346, 0.002091, 0.0, 0.74349},
    {720, 0.002899327, 0.001047, 0.0, 0.61604},        {730, 0.001439971, 0.00052, 0.0, 0.698856},
};

// XYZ to linear sRGB (IEC 61966-2-1).
constexpr double XyzToSrgb[3][3] = {
    {3.2404542, -1.5371385, -0.4985314},
    {-0.9692660, 1.8760108, 0.0415560},
    {0.0556434, -0.2040259, 1.0572252},
};

std::array<Curve, 3> makeCurveToLinearSrgb()
{
    std::array<Curve, 3> t{};
    double whiteY = 0;
    for (const Band& band : Cie)
        whiteY += band.y * band.d65;
    for (int i = 0; i < BandCount; ++i) {
        const Band& band = Cie[i];
        const double xyz[3] = {band.x * band.d65 / whiteY, band.y * band.d65 / whiteY, band.z * band.d65 / whiteY};
        for (int k = 0; k < 3; ++k)
            t[k][i] = XyzToSrgb[k][0] * xyz[0] + XyzToSrgb[k][1] * xyz[1] + XyzToSrgb[k][2] * xyz[2];
    }
    // The tables' white is D65 in 10 nm bands, a hair off the matrix's: each
    // row is scaled so that the perfect white is sRGB's white exactly.
    for (Curve& row : t) {
        double sum = 0;
        for (double v : row)
            sum += v;
        for (double& v : row)
            v /= sum;
    }
    return t;
}

// Solves a x = b in place by Gaussian elimination with partial pivoting.
void solve(std::vector<std::vector<double>>& a, std::vector<double>& b)
{
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col]))
                pivot = row;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const double f = a[row][col] / a[col][col];
            for (std::size_t k = col; k < n; ++k)
                a[row][k] -= f * a[col][k];
            b[row] -= f * b[col];
        }
    }
    for (std::size_t col = n; col-- > 0;) {
        for (std::size_t k = col + 1; k < n; ++k)
            b[col] -= a[col][k] * b[k];
        b[col] /= a[col][col];
    }
}

// Scott Allen Burns' least hyperbolic tangent slope squared curve (LHTSS):
// the reflectance (tanh z + 1) / 2, always inside (0, 1), whose z changes
// least from band to band in the sum of squares, with the given linear sRGB
// colour. Newton's method on the Lagrange conditions.
Curve leastSlopeCurve(const Rgb& target)
{
    const std::array<Curve, 3>& t = curveToLinearSrgb();
    constexpr int n = BandCount;
    std::vector<double> z(n, 0.0);
    std::array<double, 3> lambda{};
    for (int iteration = 0; iteration < 100; ++iteration) {
        Curve r{}, dr{}, ddr{};
        for (int i = 0; i < n; ++i) {
            const double th = std::tanh(z[i]);
            r[i] = (th + 1) / 2;
            dr[i] = (1 - th * th) / 2;
            ddr[i] = -th * (1 - th * th);
        }
        std::vector<std::vector<double>> jac(n + 3, std::vector<double>(n + 3, 0.0));
        std::vector<double> f(n + 3, 0.0);
        for (int i = 0; i < n; ++i) {
            // The gradient of the squared slopes, 2 D z, D the path's Laplacian.
            const double left = i > 0 ? z[i] - z[i - 1] : 0;
            const double right = i < n - 1 ? z[i] - z[i + 1] : 0;
            f[i] = 2 * (left + right);
            jac[i][i] = 2 * ((i > 0) + (i < n - 1));
            if (i > 0)
                jac[i][i - 1] = -2;
            if (i < n - 1)
                jac[i][i + 1] = -2;
            double tl = 0;
            for (int k = 0; k < 3; ++k) {
                f[i] += t[k][i] * dr[i] * lambda[k];
                tl += t[k][i] * lambda[k];
                jac[i][n + k] = t[k][i] * dr[i];
                jac[n + k][i] = t[k][i] * dr[i];
            }
            jac[i][i] += ddr[i] * tl;
        }
        double residual = 0;
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < n; ++i)
                f[n + k] += t[k][i] * r[i];
            f[n + k] -= target[k];
            residual = std::max(residual, std::abs(f[n + k]));
        }
        if (residual < 1e-15)
            return r;
        for (double& v : f)
            v = -v;
        solve(jac, f);
        for (int i = 0; i < n; ++i)
            z[i] += f[i];
        for (int k = 0; k < 3; ++k)
            lambda[k] += f[n + k];
    }
    throw std::logic_error("a reflectance curve did not converge");
}

// White, then per channel the primary alone and the secondary without it:
// red, green, blue, cyan, magenta, yellow.
struct Basis {
    std::array<Curve, 3> primary;
    std::array<Curve, 3> secondary; // secondary[k] lacks channel k
};

const Basis& basis()
{
    static const Basis b = [] {
        Basis made;
        for (int k = 0; k < 3; ++k) {
            Rgb primary{0, 0, 0}, secondary{1, 1, 1};
            primary[k] = 1;
            secondary[k] = 0;
            made.primary[k] = leastSlopeCurve(primary);
            made.secondary[k] = leastSlopeCurve(secondary);
        }
        return made;
    }();
    return b;
}

} // namespace

const std::array<Curve, 3>& curveToLinearSrgb()
{
    static const std::array<Curve, 3> t = makeCurveToLinearSrgb();
    return t;
}

Rgb linearSrgbOf(const Curve& reflectance)
{
    const std::array<Curve, 3>& t = curveToLinearSrgb();
    Rgb rgb{};
    for (int k = 0; k < 3; ++k) {
        double sum = 0;
        for (int i = 0; i < BandCount; ++i)
            sum += t[k][i] * reflectance[i];
        rgb[k] = sum;
    }
    return rgb;
}

Curve reflectanceOf(Colour colour)
{
    const std::array<double, 256>& linear = linearOfChannels();
    const Rgb rgb = {linear[redOf(colour)], linear[greenOf(colour)], linear[blueOf(colour)]};
    // The channels from the largest down: white up to the least, the
    // secondary of the two largest up to the middle, the largest's primary
    // above that.
    std::array<int, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rgb[a] > rgb[b]; });
    const double white = rgb[order[2]];
    const double secondary = rgb[order[1]] - white;
    const double primary = rgb[order[0]] - rgb[order[1]];
    const Basis& b = basis();
    const Curve& secondaryCurve = b.secondary[order[2]];
    const Curve& primaryCurve = b.primary[order[0]];
    Curve r{};
    for (int i = 0; i < BandCount; ++i)
        r[i] = white + secondary * secondaryCurve[i] + primary * primaryCurve[i];
    return r;
}

} // namespace tintara
