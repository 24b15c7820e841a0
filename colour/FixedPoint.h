#pragma once

#include <cstdint>

namespace tintara {

// An exact decimal with four places after the point, held as a signed 64-bit
// count of ten-thousandths: 0.01 is the count 100, the integer n is 10000 x n.
class TFixed4 {
public:
    static constexpr std::int64_t Scale = 10000;

    static constexpr TFixed4 FromCount(std::int64_t count) { return TFixed4(count); }
    static constexpr TFixed4 FromInteger(std::int64_t n) { return TFixed4(n * Scale); }

    constexpr std::int64_t Count() const { return count_; }
    constexpr double ToDouble() const { return static_cast<double>(count_) / Scale; }

    friend constexpr TFixed4 operator+(TFixed4 a, TFixed4 b) { return TFixed4(a.count_ + b.count_); }
    friend constexpr bool operator==(TFixed4 a, TFixed4 b) = default;

private:
    constexpr explicit TFixed4(std::int64_t count) : count_(count) {}
    std::int64_t count_;
};

// numerator / denominator rounded to the nearest integer, ties to even.
// The denominator must be positive.
constexpr std::int64_t DivideRoundHalfEven(std::int64_t numerator, std::int64_t denominator)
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
