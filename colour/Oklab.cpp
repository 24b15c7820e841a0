// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Oklab.h"

#include "SrgbTransfer.h"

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

} // namespace

Oklab oklabFromSrgb(Colour colour)
{
    return oklabFromLinearSrgb({srgbDecoded(redOf(colour) / 255.0), srgbDecoded(greenOf(colour) / 255.0),
                                srgbDecoded(blueOf(colour) / 255.0)});
}

Oklab oklabFromLinearSrgb(const std::array<double, 3>& linear)
{
    std::array<double, 3> lms = times(ToLms, linear);
    for (double& response : lms)
        response = std::cbrt(response);
    const std::array<double, 3> lab = times(ToLab, lms);
    return {lab[0], lab[1], lab[2]};
}

std::array<double, 3> linearSrgbFromOklab(const Oklab& lab)
{
    std::array<double, 3> lms = times(FromLab, {lab.L, lab.a, lab.b});
    for (double& response : lms)
        response = response * response * response;
    return times(FromLms, lms);
}

std::array<double, 3> srgbFromOklab(const Oklab& lab)
{
    std::array<double, 3> channels = linearSrgbFromOklab(lab);
    for (double& channel : channels)
        channel = srgbEncoded(channel);
    return channels;
}

} // namespace tintara
