// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourDifference.h"

#include "SrgbTransfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tintara {
namespace {

// sRGB linear light to XYZ (IEC 61966-2-1 primaries, D65).
constexpr double M[3][3] = {
    {0.4124564, 0.3575761, 0.1804375},
    {0.2126729, 0.7151522, 0.0721750},
    {0.0193339, 0.1191920, 0.9503041},
};
constexpr double WhiteX = M[0][0] + M[0][1] + M[0][2];
constexpr double WhiteY = M[1][0] + M[1][1] + M[1][2];
constexpr double WhiteZ = M[2][0] + M[2][1] + M[2][2];

double labF(double t)
{
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

// Cosines and sines of the angles in the hue weighting T.
const double Cos30 = std::cos(std::numbers::pi / 6.0);
const double Sin30 = 0.5;
const double Cos6 = std::cos(6.0 * std::numbers::pi / 180.0);
const double Sin6 = std::sin(6.0 * std::numbers::pi / 180.0);
const double Cos63 = std::cos(63.0 * std::numbers::pi / 180.0);
const double Sin63 = std::sin(63.0 * std::numbers::pi / 180.0);

constexpr double Pow25To7 = 6103515625.0; // 25^7

double pow7(double x)
{
    const double x2 = x * x;
    const double x3 = x2 * x;
    return x3 * x3 * x;
}

double degrees(double radians) { return radians * (180.0 / std::numbers::pi); }
double radians(double degrees) { return degrees * (std::numbers::pi / 180.0); }

// Hue angle in degrees in [0, 360), 0 for a colour without chroma.
double hueAngle(double b, double aPrime)
{
    if (b == 0 && aPrime == 0)
        return 0;
    const double h = degrees(std::atan2(b, aPrime));
    return h < 0 ? h + 360.0 : h;
}

} // namespace

double luminanceOf(Colour c)
{
    const auto& lin = linearOfChannels();
    return M[1][0] * lin[redOf(c)] + M[1][1] * lin[greenOf(c)] + M[1][2] * lin[blueOf(c)];
}

double lightnessOf(double luminance) { return 116.0 * labF(luminance / WhiteY) - 16.0; }

Lab labFromColour(Colour c)
{
    const auto& lin = linearOfChannels();
    return labFromLinearSrgb({lin[redOf(c)], lin[greenOf(c)], lin[blueOf(c)]});
}

Lab labFromLinearSrgb(const std::array<double, 3>& linear)
{
    const auto [r, g, b] = linear;
    const double fx = labF((M[0][0] * r + M[0][1] * g + M[0][2] * b) / WhiteX);
    const double fy = labF((M[1][0] * r + M[1][1] * g + M[1][2] * b) / WhiteY);
    const double fz = labF((M[2][0] * r + M[2][1] * g + M[2][2] * b) / WhiteZ);
    return Lab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double ciede2000(const Lab& one, const Lab& other)
{
    const double c1 = std::sqrt(one.a * one.a + one.b * one.b);
    const double c2 = std::sqrt(other.a * other.a + other.b * other.b);
    const double meanC7 = pow7((c1 + c2) / 2.0);
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + Pow25To7)));

    const double a1 = (1.0 + g) * one.a;
    const double a2 = (1.0 + g) * other.a;
    const double c1p = std::sqrt(a1 * a1 + one.b * one.b);
    const double c2p = std::sqrt(a2 * a2 + other.b * other.b);
    const double h1p = hueAngle(one.b, a1);
    const double h2p = hueAngle(other.b, a2);

    const double dL = other.L - one.L;
    const double dC = c2p - c1p;
    const bool achromatic = c1p * c2p == 0;
    double dh = 0;
    if (!achromatic) {
        dh = h2p - h1p;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2.0));

    const double meanL = (one.L + other.L) / 2.0;
    const double meanCp = (c1p + c2p) / 2.0;
    double meanH = h1p + h2p;
    if (!achromatic) {
        if (std::abs(h1p - h2p) <= 180.0)
            meanH /= 2.0;
        else if (meanH < 360.0)
            meanH = (meanH + 360.0) / 2.0;
        else
            meanH = (meanH - 360.0) / 2.0;
    }

    // T from the cosine and sine of the mean hue alone: one pair of calls
    // instead of four cosines, for the solver evaluates millions of colours.
    const double c1h = std::cos(radians(meanH));
    const double s1h = std::sin(radians(meanH));
    const double c2h = 2.0 * c1h * c1h - 1.0;
    const double s2h = 2.0 * s1h * c1h;
    const double c3h = c1h * (4.0 * c1h * c1h - 3.0);
    const double s3h = s1h * (3.0 - 4.0 * s1h * s1h);
    const double c4h = 2.0 * c2h * c2h - 1.0;
    const double s4h = 2.0 * s2h * c2h;
    const double t = 1.0 - 0.17 * (c1h * Cos30 + s1h * Sin30) + 0.24 * c2h + 0.32 * (c3h * Cos6 - s3h * Sin6)
                     - 0.20 * (c4h * Cos63 + s4h * Sin63);
    const double hueOff = (meanH - 275.0) / 25.0;
    const double dTheta = 30.0 * std::exp(-hueOff * hueOff);
    const double meanCp7 = pow7(meanCp);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + Pow25To7));
    const double l50 = (meanL - 50.0) * (meanL - 50.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    const double rt = -std::sin(radians(2.0 * dTheta)) * rc;

    const double lTerm = dL / sl;
    const double cTerm = dC / sc;
    const double hTerm = dH / sh;
    // The sum is never below 0 in exact arithmetic (|rt| <= 2); rounding may dip under.
    const double sum = lTerm * lTerm + cTerm * cTerm + hTerm * hTerm + rt * cTerm * hTerm;
    return std::sqrt(std::max(sum, 0.0));
}

} // namespace tintara
