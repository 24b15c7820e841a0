// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PaintMixer.h"

#include "Colour.h"

#include <stdexcept>

namespace tintara {
namespace {

// Blends four paints in rounded steps: the three slots other than k go in increasing order into a
// record, and remix then blends slot k with it. The setters store a value and call remix, which
// reuses the record while the same slot keeps changing. As every step rounds to whole channels,
// the result can depend on which slot was set last.
constexpr Fixed4 ZeroShareWeight = Fixed4::fromCount(100); // 0.01

Fixed4 asFixed(Weight w)
{
    if (const int* n = std::get_if<int>(&w))
        return Fixed4::fromInteger(*n);
    return std::get<Fixed4>(w);
}

// The three slots other than k, in increasing order.
std::array<int, 3> othersOf(int k)
{
    std::array<int, 3> others{};
    int i = 0;
    for (int s = 1; s <= PaintMixer::SlotCount; ++s)
        if (s != k)
            others[i++] = s;
    return others;
}

void checkSlot(int k)
{
    if (k < 1 || k > PaintMixer::SlotCount)
        throw std::out_of_range("paint slot out of range");
}

} // namespace

Weight weightOf(int share)
{
    if (share == 0)
        return ZeroShareWeight;
    return share;
}

double stepRatio(Weight left, Weight right)
{
    const int* l = std::get_if<int>(&left);
    const int* r = std::get_if<int>(&right);
    // Whole weights keep full double precision: 30 and 70 give 100 / 70, with no rounding to four
    // places.
    if (l && r)
        return static_cast<double>(*l + *r) / static_cast<double>(*r);

    const Fixed4 sum = asFixed(left) + asFixed(right);
    // A left weight of 0.01 against 50 has the sum 50.01, count 500100; divided by 50 that is
    // 10002, or 1.0002.
    if (r) // fixed-point over integer: the count divided, rounded to a count
        return Fixed4::fromCount(divideRoundHalfEven(sum.count(), *r)).toDouble();
    // fixed-point over fixed-point, rounded to four places
    const std::int64_t divisor = std::get<Fixed4>(right).count();
    // Scaling first keeps the four places: 30 against 0.01 is 300100 x 10000 / 100, or 3001. Two
    // zero weights give 2, an even blend.
    return Fixed4::fromCount(divideRoundHalfEven(sum.count() * Fixed4::Scale, divisor)).toDouble();
}

int blendChannel(int a, int b, double q)
{
    // With a = 200, b = 100 and q = 4 this is 200 - 50 + 25 = 175, three quarters of a.
    const double t1 = static_cast<double>(a) / q;
    const double t2 = static_cast<double>(a) - t1;
    const double t3 = static_cast<double>(b) / q;
    const double t4 = t2 + t3;
    return static_cast<int>(roundHalfEven(t4));
}

void PaintMixer::reset()
{
    m_records = {};
    m_mixedColour = colours::black;
}

Colour PaintMixer::setPaintColour(int k, Colour colour)
{
    checkSlot(k);
    m_slots[k - 1].colour = colour;
    return remix(k);
}

Colour PaintMixer::setPaintShare(int k, int share)
{
    checkSlot(k);
    m_slots[k - 1].share = share;
    return remix(k);
}

void PaintMixer::buildRestBlend(int k)
{
    const auto [a, b, c] = othersOf(k);
    const PaintSlot& A = m_slots[a - 1];
    const PaintSlot& B = m_slots[b - 1];
    const PaintSlot& C = m_slots[c - 1];

    const double q1 = stepRatio(weightOf(A.share), weightOf(B.share));
    int red = blendChannel(redOf(A.colour), redOf(B.colour), q1);
    int green = blendChannel(greenOf(A.colour), greenOf(B.colour), q1);
    int blue = blendChannel(blueOf(A.colour), blueOf(B.colour), q1);

    // The running total weighs the first two paints together; if both shares are 0, it too becomes
    // 0.01.
    int total = A.share + B.share;
    const double q2 = stepRatio(weightOf(total), weightOf(C.share));
    red = blendChannel(red, redOf(C.colour), q2);
    green = blendChannel(green, greenOf(C.colour), q2);
    blue = blendChannel(blue, blueOf(C.colour), q2);
    total += C.share;

    // The other records contain slot k, whose changes would leave them stale while k's record is
    // reused. At most one record is therefore valid.
    for (RestBlend& record : m_records)
        record.valid = false;
    m_records[k - 1] = RestBlend{red, green, blue, total, true};
}

Colour PaintMixer::remix(int k)
{
    checkSlot(k);
    if (!m_records[k - 1].valid)
        buildRestBlend(k);

    const RestBlend& rest = m_records[k - 1];
    const PaintSlot& paint = m_slots[k - 1];
    const double q = stepRatio(weightOf(rest.totalShare), weightOf(paint.share));
    m_mixedColour = makeColour(blendChannel(rest.red, redOf(paint.colour), q),
                              blendChannel(rest.green, greenOf(paint.colour), q),
                              blendChannel(rest.blue, blueOf(paint.colour), q));

    bool allZero = true;
    for (const PaintSlot& slot : m_slots)
        allZero = allZero && slot.share == 0;
    // Only the returned colour turns black; m_mixedColour keeps the blend of the zero weights.
    return allZero ? colours::black : m_mixedColour;
}

} // namespace tintara
