#include "PaintMixer.h"

#include "Colour.h"

#include <stdexcept>

namespace tintara {
namespace {

constexpr TFixed4 ZeroShareWeight = TFixed4::FromCount(100); // 0.01

TFixed4 AsFixed(TWeight w)
{
    if (const int* n = std::get_if<int>(&w))
        return TFixed4::FromInteger(*n);
    return std::get<TFixed4>(w);
}

// The three slots other than k, in increasing order.
std::array<int, 3> OthersOf(int k)
{
    std::array<int, 3> others{};
    int i = 0;
    for (int s = 1; s <= TPaintMixer::SlotCount; ++s)
        if (s != k)
            others[i++] = s;
    return others;
}

void CheckSlot(int k)
{
    if (k < 1 || k > TPaintMixer::SlotCount)
        throw std::out_of_range("paint slot out of range");
}

} // namespace

TWeight WeightOf(int share)
{
    if (share == 0)
        return ZeroShareWeight;
    return share;
}

double StepRatio(TWeight left, TWeight right)
{
    const int* l = std::get_if<int>(&left);
    const int* r = std::get_if<int>(&right);
    if (l && r)
        return static_cast<double>(*l + *r) / static_cast<double>(*r);

    const TFixed4 sum = AsFixed(left) + AsFixed(right);
    if (r) // fixed-point over integer: the count divided, rounded to a count
        return TFixed4::FromCount(DivideRoundHalfEven(sum.Count(), *r)).ToDouble();
    // fixed-point over fixed-point, rounded to four places
    const std::int64_t divisor = std::get<TFixed4>(right).Count();
    return TFixed4::FromCount(DivideRoundHalfEven(sum.Count() * TFixed4::Scale, divisor)).ToDouble();
}

int BlendChannel(int a, int b, double q)
{
    const double t1 = static_cast<double>(a) / q;
    const double t2 = static_cast<double>(a) - t1;
    const double t3 = static_cast<double>(b) / q;
    const double t4 = t2 + t3;
    return static_cast<int>(RoundHalfEven(t4));
}

void TPaintMixer::Reset()
{
    records_ = {};
    mixedColour_ = clBlack;
}

TColor TPaintMixer::SetPaintColour(int k, TColor colour)
{
    CheckSlot(k);
    slots_[k - 1].Colour = colour;
    return Remix(k);
}

TColor TPaintMixer::SetPaintShare(int k, int share)
{
    CheckSlot(k);
    slots_[k - 1].Share = share;
    return Remix(k);
}

void TPaintMixer::BuildRestBlend(int k)
{
    const auto [a, b, c] = OthersOf(k);
    const TPaintSlot& A = slots_[a - 1];
    const TPaintSlot& B = slots_[b - 1];
    const TPaintSlot& C = slots_[c - 1];

    const double q1 = StepRatio(WeightOf(A.Share), WeightOf(B.Share));
    int red = BlendChannel(RedOf(A.Colour), RedOf(B.Colour), q1);
    int green = BlendChannel(GreenOf(A.Colour), GreenOf(B.Colour), q1);
    int blue = BlendChannel(BlueOf(A.Colour), BlueOf(B.Colour), q1);

    int total = A.Share + B.Share;
    const double q2 = StepRatio(WeightOf(total), WeightOf(C.Share));
    red = BlendChannel(red, RedOf(C.Colour), q2);
    green = BlendChannel(green, GreenOf(C.Colour), q2);
    blue = BlendChannel(blue, BlueOf(C.Colour), q2);
    total += C.Share;

    for (TRestBlend& record : records_)
        record.Valid = false;
    records_[k - 1] = TRestBlend{red, green, blue, total, true};
}

TColor TPaintMixer::Remix(int k)
{
    CheckSlot(k);
    if (!records_[k - 1].Valid)
        BuildRestBlend(k);

    const TRestBlend& rest = records_[k - 1];
    const TPaintSlot& paint = slots_[k - 1];
    const double q = StepRatio(WeightOf(rest.TotalShare), WeightOf(paint.Share));
    mixedColour_ = MakeColour(BlendChannel(rest.Red, RedOf(paint.Colour), q),
                              BlendChannel(rest.Green, GreenOf(paint.Colour), q),
                              BlendChannel(rest.Blue, BlueOf(paint.Colour), q));

    bool allZero = true;
    for (const TPaintSlot& slot : slots_)
        allZero = allZero && slot.Share == 0;
    return allZero ? clBlack : mixedColour_;
}

} // namespace tintara
