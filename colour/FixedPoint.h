// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <cstdint>

namespace tintara {

// An exact decimal with four places after the point, held as a signed 64-bit
// count of ten-thousandths: 0.01 is the count 100, the integer n is 10000 x n.
class Fixed4 {
public:
    static constexpr std::int64_t Scale = 10000;

    static constexpr Fixed4 fromCount(std::int64_t count) { return Fixed4(count); }
    static constexpr Fixed4 fromInteger(std::int64_t n) { return Fixed4(n * Scale); }

    constexpr std::int64_t count() const { return m_count; }
    constexpr double toDouble() const { return static_cast<double>(m_count) / Scale; }

    friend constexpr Fixed4 operator+(Fixed4 a, Fixed4 b) { return Fixed4(a.m_count + b.m_count); }
    friend constexpr bool operator==(Fixed4 a, Fixed4 b) = default;

private:
    constexpr explicit Fixed4(std::int64_t count) : m_count(count) {}
    std::int64_t m_count;
};

// numerator / denominator rounded to the nearest integer, ties to even.
// The denominator must be positive.
constexpr std::int64_t divideRoundHalfEven(std::int64_t numerator, std::int64_t denominator)
{
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    if (remainder < 0) { // floor division
        --quotient;
        remainder += denominator;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

} // namespace tintara
