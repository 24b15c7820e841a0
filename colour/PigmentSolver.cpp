// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PigmentSolver.h"
#include "SolverGrid.h"

#include "ColourDifference.h"
#include "Oklab.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tintara {
namespace {

// A branch and bound, exact. Only the ratios of the shares count, so every
// vector is searched for through the point where its ray from (0, 0, 0, 0)
// leaves the cube of shares: on the face where its largest share is the
// grid's greatest, 100.
// The faces are cut into cells:
// - the K/S of a mixture in each band is a ratio of two functions linear in
//   the shares, so over a cell it lies between its values at the cell's
//   corners; reflectance falls as K/S rises, and each linear channel is a sum
//   of reflectances with weights of either sign, so the cell's mixtures lie
//   in spans of linear channels, and (rounded, or first brought into sRGB)
//   in a box of 8-bit colours;
//   those spans are the tighter of that and of the mean value form; where a
//   cell may reach outside sRGB, the colours it is brought in to are bounded
//   too, through the least scale of chroma that brings the whole cell inside;
// - no mixture of the cell is nearer the target than the nearest colour of
//   that box, which a small box looks up one by one and a large one bounds
//   by lightness alone;
// - a cell whose bound is above the best difference found so far is passed
//   over; a small cell's vectors, the whole numbers on the rays through it,
//   are mixed one by one as the window mixes them. Passing over only cells
//   strictly above the best keeps every vector at the least difference in
//   play, so the rules among equal differences decide, on any number of
//   threads.

constexpr int MaxShare = 100;
// A face's coordinates run from 0 to 64 times the greatest share, so that
// cells can be cut finer than one share.
constexpr int FaceScale = 64;
constexpr int LeafSize = 32;          // cells this small have their vectors mixed
constexpr long ExactColourBox = 512;    // colours looked up one by one to bound a box
constexpr long CubedColourBox = 16384;  // colours looked up by the cube to bound a box
constexpr double LinearMargin = 1e-9; // for rounding in the mixer's own sums

using Shares = std::array<int, 4>;

// What decides between two vectors: difference, total, slot order.
struct Key {
    double deltaE = std::numeric_limits<double>::infinity();
    int total = 0;
    Shares shares{};
    auto operator<=>(const Key&) const = default;
};

// A cell of the face where share `face` is the largest: the other three
// shares over it, as coordinates lo <= x < hi, or x <= hi at the face's edge.
struct Cell {
    int face = 0;
    Shares lo{};
    Shares hi{};

    int widest() const
    {
        int side = -1;
        for (int k = 0; k < 4; ++k)
            if (k != face && (side < 0 || hi[k] - lo[k] > hi[side] - lo[side]))
                side = k;
        return side;
    }
};

// What bounding a cell found. The look-up stops at the first colour as near
// as the best so far, the cell being explored then anyway; what it found is
// not a bound once the best has moved below it, only an order among cells.
struct Bound {
    double value = std::numeric_limits<double>::infinity();
    bool whole = true; // no mixture of the cell is nearer than value
};

// The 8-bit codes of red, green and blue a set of colours can have.
using ColourBox = std::array<std::array<int, 2>, 3>;

// The CIEDE2000 difference of each 8-bit colour from the target, worked out
// at its first use by whichever thread needs it first, and shared; in blocks,
// made as they are first touched. Two threads working out the same colour at
// once store the same value.
class Differences {
public:
    explicit Differences(const Lab& target) : m_target(target), m_blocks(BlockCount)
    {
        for (std::atomic<double>& d : m_cubes)
            d.store(-1, std::memory_order_relaxed);
    }
    ~Differences()
    {
        for (std::atomic<Block*>& block : m_blocks)
            delete block.load();
    }
    Differences(const Differences&) = delete;
    Differences& operator=(const Differences&) = delete;

    double operator()(std::uint32_t colour)
    {
        std::atomic<Block*>& slot = m_blocks[colour >> BlockBits];
        Block* block = slot.load(std::memory_order_acquire);
        if (!block) {
            auto made = std::unique_ptr<Block>(new Block); // filled below, not zeroed first
            for (std::atomic<double>& d : *made)
                d.store(-1, std::memory_order_relaxed);
            if (slot.compare_exchange_strong(block, made.get(), std::memory_order_acq_rel))
                block = made.release();
        }
        std::atomic<double>& known = (*block)[colour & (BlockSize - 1)];
        double d = known.load(std::memory_order_relaxed);
        if (d < 0) {
            d = ciede2000(m_target, labFromColour(static_cast<Colour>(colour)));
            known.store(d, std::memory_order_relaxed);
        }
        return d;
    }

    // No colour of the box is nearer than this: the least difference of the
    // cubes of 4 x 4 x 4 colours the box touches, each worked out once.
    double leastAround(const ColourBox& box)
    {
        double least = std::numeric_limits<double>::infinity();
        for (int b = box[2][0] / 4; b <= box[2][1] / 4; ++b)
            for (int g = box[1][0] / 4; g <= box[1][1] / 4; ++g)
                for (int r = box[0][0] / 4; r <= box[0][1] / 4; ++r)
                    least = std::min(least, cube(r, g, b));
        return least;
    }

private:
    double cube(int r, int g, int b)
    {
        std::atomic<double>& known = m_cubes[static_cast<std::size_t>((b * 64 + g) * 64 + r)];
        double d = known.load(std::memory_order_relaxed);
        if (d < 0) {
            d = std::numeric_limits<double>::infinity();
            for (int z = 4 * b; z < 4 * b + 4; ++z)
                for (int y = 4 * g; y < 4 * g + 4; ++y)
                    for (int x = 4 * r; x < 4 * r + 4; ++x)
                        d = std::min(d, (*this)(static_cast<std::uint32_t>(makeColour(x, y, z))));
            known.store(d, std::memory_order_relaxed);
        }
        return d;
    }

public:

private:
    static constexpr int BlockBits = 12;
    static constexpr std::uint32_t BlockSize = 1u << BlockBits;
    static constexpr std::uint32_t BlockCount = 1u << (24 - BlockBits);
    using Block = std::array<std::atomic<double>, BlockSize>;

    Lab m_target;
    std::vector<std::atomic<Block*>> m_blocks;
    std::vector<std::atomic<double>> m_cubes = std::vector<std::atomic<double>>(64 * 64 * 64);
};

class Search {
public:
    Search(int maxShare, const FourPaintsWhole& paints, Colour target, std::stop_token stop)
        : m_maxShare(maxShare), m_faceSize(maxShare * FaceScale), m_mix(paints), m_target(labFromColour(target)),
          m_stop(std::move(stop)), m_toLinear(curveToLinearSrgb())
    {
    }

    std::optional<MixSolution> run(int threads)
    {
        Differences differences(m_target);
        Worker first{*this, differences, {}};
        first.guess();
        m_best = first.best;

        // Each face in 4 x 4 x 4 cells, shared out among the threads, the
        // cells with the least bounds first.
        std::vector<std::pair<Bound, Cell>> cells;
        constexpr int Cut = 4;
        for (int face = 0; face < 4; ++face)
            for (int i = 0; i < Cut * Cut * Cut; ++i) {
                Cell cell{face, {}, {}};
                int part = i;
                for (int k = 0; k < 4; ++k) {
                    if (k == face) {
                        cell.lo[k] = cell.hi[k] = m_faceSize;
                        continue;
                    }
                    cell.lo[k] = part % Cut * m_faceSize / Cut;
                    cell.hi[k] = (part % Cut + 1) * m_faceSize / Cut;
                    part /= Cut;
                }
                cells.emplace_back(first.bound(cell), cell);
            }
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto& a, const auto& b) { return a.first.value < b.first.value; });

        std::atomic<std::size_t> next{0};
        const auto work = [&](Worker& worker) {
            for (std::size_t i = next++; i < cells.size() && !m_stop.stop_requested(); i = next++) {
                worker.best = std::min(worker.best, bestKey());
                worker.explore(cells[i].second, cells[i].first);
                offer(worker.best);
            }
        };
        {
            std::vector<std::jthread> helpers;
            for (int t = 1; t < threads; ++t)
                helpers.emplace_back([&] {
                    Worker worker{*this, differences, bestKey()};
                    work(worker);
                });
            work(first);
        }
        if (m_stop.stop_requested())
            return std::nullopt;
        MixSolution solution;
        solution.shares = m_best.shares;
        solution.mixed = m_mix(m_best.shares);
        solution.deltaE = m_best.deltaE;
        return solution;
    }

private:
    struct Worker {
        Search& search;
        Differences& differences;
        Key best;

        void explore(const Cell& cell, Bound bound)
        {
            if (!bound.whole && bound.value > best.deltaE)
                bound = this->bound(cell); // made against a worse best: bounded again against this one
            if (search.m_stop.stop_requested() || bound.value > best.deltaE)
                return;
            const int side = cell.widest();
            if (cell.hi[side] - cell.lo[side] <= LeafSize) {
                mixEach(cell);
                return;
            }
            const int middle = (cell.lo[side] + cell.hi[side]) / 2;
            Cell low = cell, high = cell;
            low.hi[side] = middle;
            high.lo[side] = middle;
            const Bound lowBound = this->bound(low), highBound = this->bound(high);
            if (highBound.value < lowBound.value) {
                explore(high, highBound);
                explore(low, lowBound);
            } else {
                explore(low, lowBound);
                explore(high, highBound);
            }
        }

        // Every vector whose largest share, m, is on the cell's face and whose
        // other shares s lie on rays through the cell: lo <= s x faceSize / m < hi.
        void mixEach(const Cell& cell)
        {
            const int faceSize = search.m_faceSize;
            std::array<int, 4> from{}, to{};
            for (int m = 1; m <= search.m_maxShare; ++m) {
                bool empty = false;
                for (int k = 0; k < 4 && !empty; ++k) {
                    if (k == cell.face) {
                        from[k] = to[k] = m;
                        continue;
                    }
                    from[k] = (m * cell.lo[k] + faceSize - 1) / faceSize;
                    // The face's far edge belongs to the cell; elsewhere hi is the next cell's.
                    to[k] = cell.hi[k] == faceSize ? m : (m * cell.hi[k] - 1) / faceSize;
                    empty = from[k] > to[k];
                }
                if (empty)
                    continue;
                Shares s{};
                for (s[0] = from[0]; s[0] <= to[0]; ++s[0])
                    for (s[1] = from[1]; s[1] <= to[1]; ++s[1])
                        for (s[2] = from[2]; s[2] <= to[2]; ++s[2])
                            for (s[3] = from[3]; s[3] <= to[3]; ++s[3])
                                offer(s);
            }
        }

        bool offer(const Shares& s)
        {
            const Colour mixed = search.m_mix(s);
            const Key key{differences(static_cast<std::uint32_t>(mixed)), s[0] + s[1] + s[2] + s[3], s};
            if (!(key < best))
                return false;
            best = key;
            return true;
        }

        // A coarse grid of vectors and a walk downhill from its best: a near
        // bound to start from.
        void guess()
        {
            const int most = search.m_maxShare, spacing = (most + 9) / 10;
            for (int a = 0; a <= most; a += spacing)
                for (int b = 0; b <= most; b += spacing)
                    for (int c = 0; c <= most; c += spacing)
                        for (int d = 0; d <= most; d += spacing)
                            if (a + b + c + d > 0)
                                offer({a, b, c, d});
            for (int step = 8; step >= 1; step /= 2)
                for (bool moved = true; moved && !search.m_stop.stop_requested();) {
                    moved = false;
                    for (int k = 0; k < 4; ++k)
                        for (int sign : {-1, 1}) {
                            Shares s = best.shares;
                            s[k] += sign * step;
                            if (s[k] >= 0 && s[k] <= most && s != Shares{})
                                moved = offer(s) || moved;
                        }
                }
        }

        // The look-ups stop only at or below the best, so a value above it is whole.
        Bound bound(const Cell& cell)
        {
            double least = std::numeric_limits<double>::infinity();
            search.colourBoxes(cell, [&](const ColourBox& colours) {
                least = std::min(least, bound(colours));
                return least <= best.deltaE;
            });
            return {least, least > best.deltaE};
        }

        // No colour of the box is nearer the target than this, or else the
        // difference of one at most the best.
        double bound(const ColourBox& colours)
        {
            // CIEDE2000 is never less than the lightness difference over its
            // greatest weight: enough for a box far off in lightness.
            const double lightest = lightnessOf(luminanceOf(makeColour(colours[0][1], colours[1][1], colours[2][1])));
            const double darkest = lightnessOf(luminanceOf(makeColour(colours[0][0], colours[1][0], colours[2][0])));
            const double dL = std::max({0.0, darkest - search.m_target.L, search.m_target.L - lightest});
            const double byLightness = std::max(0.0, dL / MaxLightnessWeight * (1 - 1e-9) - 1e-12);
            long count = 1;
            for (const auto& [lo, hi] : colours)
                count *= hi - lo + 1;
            if (byLightness > best.deltaE || count > CubedColourBox)
                return byLightness;
            const double byCubes = differences.leastAround(colours);
            if (byCubes > best.deltaE || count > ExactColourBox)
                return std::max(byLightness, byCubes);
            // Looked up until one is as near as the best: the box is not passed over then anyway.
            double least = std::numeric_limits<double>::infinity();
            for (int b = colours[2][0]; b <= colours[2][1]; ++b)
                for (int g = colours[1][0]; g <= colours[1][1]; ++g)
                    for (int r = colours[0][0]; r <= colours[0][1]; ++r) {
                        least = std::min(least, differences(static_cast<std::uint32_t>(makeColour(r, g, b))));
                        if (least <= best.deltaE)
                            return least;
                    }
            return least;
        }
    };

    // Boxes of the 8-bit colours, channel by channel, that the cell's mixtures
    // can show: those inside sRGB as they are, and those brought into it; each
    // given to take(box) in turn until it returns true.
    template <typename Take>
    void colourBoxes(const Cell& cell, Take&& take) const
    {
        Spans linear = linearSpans(cell);
        for (Span& v : linear)
            v = {(v.lo - ReflectanceFloor) / (1 - ReflectanceFloor) - LinearMargin,
                 (v.hi - ReflectanceFloor) / (1 - ReflectanceFloor) + LinearMargin};
        if (take(codesOf(linear)) ||
            std::all_of(linear.begin(), linear.end(), [](Span v) { return v.lo >= 0 && v.hi <= 1; }))
            return;
        // Brought into sRGB at the same OKLab lightness with its a and b
        // scaled by some k from 1 down to where it is inside. Where the cell
        // is inside at some k, scaled by that k, no colour of it is scaled
        // further: one box for k from there to 1.
        for (double k : {0.98, 0.9, 0.7, 0.4}) {
            const std::optional<Spans> scaled = chromaScaledSpans(linear, {k, k});
            if (!scaled)
                break;
            if (std::all_of(scaled->begin(), scaled->end(), [](Span v) { return v.lo >= 0 && v.hi <= 1; })) {
                if (const std::optional<Spans> mapped = chromaScaledSpans(linear, {k, 1})) {
                    take(codesOf(*mapped));
                    return;
                }
                break;
            }
        }
        // Otherwise a box for each band of k down to 0, from the spans of OKLab.
        Spans lab = oklabSpansOfLinearSrgb(linear);
        lab[0] = {std::clamp(lab[0].lo, 0.0, 1.0), std::clamp(lab[0].hi, 0.0, 1.0)};
        constexpr double Scales[] = {1, 0.9, 0.75, 0.5, 0.25, 0};
        for (std::size_t i = 0; i + 1 < std::size(Scales); ++i) {
            Spans scaled = lab;
            for (int c = 1; c < 3; ++c) {
                const double ends[] = {Scales[i] * lab[c].lo, Scales[i] * lab[c].hi, Scales[i + 1] * lab[c].lo,
                                       Scales[i + 1] * lab[c].hi};
                scaled[c] = {*std::min_element(std::begin(ends), std::end(ends)),
                             *std::max_element(std::begin(ends), std::end(ends))};
            }
            Spans mapped = linearSrgbSpansOfOklab(scaled);
            for (Span& v : mapped)
                v = {v.lo - LinearMargin, v.hi + LinearMargin};
            if (take(codesOf(mapped)))
                return;
        }
    }

    // The 8-bit codes that linear channels in the spans, clamped into 0..1, round to.
    static ColourBox codesOf(const Spans& linear)
    {
        ColourBox codes{};
        for (int k = 0; k < 3; ++k)
            codes[k] = {codeOfLinear(linear[k].lo), codeOfLinear(linear[k].hi)};
        return codes;
    }

    // The linear channels (before the floor is taken off) of the cell's
    // mixtures, as the tighter of two bounds: each band's reflectance between
    // its least and greatest over the cell, and the channels' values at the
    // cell's centre with the most their slopes over the cell can add.
    Spans linearSpans(const Cell& cell) const
    {
        const std::array<Curve, 4>& ks = m_mix.absorptions();
        const std::array<Curve, 4>& weights = m_mix.weights();
        // The mixture's K/S in each band, and its scattering, the total
        // the K/S is divided by.
        const auto mixture = [&](const std::array<double, 4>& x, Curve& out, Curve& total) {
            for (int i = 0; i < BandCount; ++i) {
                const double c[4] = {x[0] * weights[0][i], x[1] * weights[1][i], x[2] * weights[2][i],
                                     x[3] * weights[3][i]};
                total[i] = c[0] + c[1] + c[2] + c[3];
                out[i] = (c[0] * ks[0][i] + c[1] * ks[1][i] + c[2] * ks[2][i] + c[3] * ks[3][i]) / total[i];
            }
        };

        Curve least, most, at, t;
        least.fill(std::numeric_limits<double>::infinity());
        most.fill(-std::numeric_limits<double>::infinity());
        std::array<Span, BandCount> total;
        total.fill({std::numeric_limits<double>::infinity(), 0});
        for (int corner = 0; corner < 16; ++corner) {
            if ((corner >> cell.face) & 1)
                continue; // the face's own share is the same at both ends
            std::array<double, 4> x{};
            for (int k = 0; k < 4; ++k)
                x[k] = (corner >> k) & 1 ? cell.hi[k] : cell.lo[k];
            mixture(x, at, t);
            for (int i = 0; i < BandCount; ++i) {
                total[i] = {std::min(total[i].lo, t[i]), std::max(total[i].hi, t[i])};
                least[i] = std::min(least[i], at[i]);
                most[i] = std::max(most[i], at[i]);
            }
        }
        Spans linear{};
        for (int k = 0; k < 3; ++k)
            linear[k] = {0, 0};
        for (int i = 0; i < BandCount; ++i) {
            const double brightest = reflectance(least[i]), dullest = reflectance(most[i]);
            for (int k = 0; k < 3; ++k) {
                const double w = m_toLinear[k][i];
                linear[k].lo += w >= 0 ? w * dullest : w * brightest;
                linear[k].hi += w >= 0 ? w * brightest : w * dullest;
            }
        }

        // The mean value form: L(x) = L(centre) + L'(somewhere in the cell) (x - centre).
        std::array<double, 4> centre{};
        for (int k = 0; k < 4; ++k)
            centre[k] = (cell.lo[k] + cell.hi[k]) / 2.0;
        mixture(centre, at, t);
        Rgb middle{};
        std::array<Rgb, 4> slopeLo{}, slopeHi{}; // d channel / d coordinate
        for (int i = 0; i < BandCount; ++i) {
            if (least[i] <= 1e-9)
                return linear; // as white as paper: slopes without bound
            const double r = reflectance(at[i]);
            // dR / d(K/S), negative and rising with K/S.
            const Span dr{reflectanceSlope(least[i]), reflectanceSlope(most[i])};
            for (int j = 0; j < 4; ++j) {
                if (j == cell.face)
                    continue;
                // d(K/S) / dx_j = w_j (K/S of paint j - K/S of the mixture) / total concentration
                const Span top{weights[j][i] * (ks[j][i] - most[i]), weights[j][i] * (ks[j][i] - least[i])};
                const Span dks{top.lo / (top.lo >= 0 ? total[i].hi : total[i].lo),
                               top.hi / (top.hi >= 0 ? total[i].lo : total[i].hi)};
                const double ends[] = {dr.lo * dks.lo, dr.lo * dks.hi, dr.hi * dks.lo, dr.hi * dks.hi};
                const Span d{*std::min_element(std::begin(ends), std::end(ends)),
                             *std::max_element(std::begin(ends), std::end(ends))};
                for (int k = 0; k < 3; ++k) {
                    const double w = m_toLinear[k][i];
                    slopeLo[j][k] += w >= 0 ? w * d.lo : w * d.hi;
                    slopeHi[j][k] += w >= 0 ? w * d.hi : w * d.lo;
                }
            }
            for (int k = 0; k < 3; ++k)
                middle[k] += m_toLinear[k][i] * r;
        }
        for (int k = 0; k < 3; ++k) {
            double reach = 0;
            for (int j = 0; j < 4; ++j)
                if (j != cell.face)
                    reach += std::max(std::abs(slopeLo[j][k]), std::abs(slopeHi[j][k])) * (cell.hi[j] - cell.lo[j]) / 2.0;
            linear[k] = {std::max(linear[k].lo, middle[k] - reach * (1 + 1e-9)),
                         std::min(linear[k].hi, middle[k] + reach * (1 + 1e-9))};
        }
        return linear;
    }

    static double reflectance(double ks) { return 1 / (1 + ks + std::sqrt(ks * (ks + 2))); }
    static double reflectanceSlope(double ks) { return 1 - (ks + 1) / std::sqrt(ks * (ks + 2)); }

    Key bestKey()
    {
        const std::lock_guard lock(m_bestLock);
        return m_best;
    }
    void offer(const Key& key)
    {
        const std::lock_guard lock(m_bestLock);
        m_best = std::min(m_best, key);
    }

    const int m_maxShare;
    const int m_faceSize;
    const PigmentMix m_mix;
    const Lab m_target;
    const std::stop_token m_stop;
    const std::array<Curve, 3> m_toLinear;
    std::mutex m_bestLock;
    Key m_best;
};

} // namespace

std::optional<MixSolution> solvePigmentMixOnGrid(int maxShare, const FourPaintsWhole& paints, Colour target,
                                                 std::stop_token stop, int threads)
{
    if (threads <= 0)
        threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // The mixer and the differences look at the channels alone.
    return Search(maxShare, paints, target, std::move(stop)).run(threads);
}

std::optional<MixSolution> solvePigmentMix(const FourPaintsWhole& paints, Colour target, std::stop_token stop,
                                           int threads)
{
    std::optional<MixSolution> solution = solvePigmentMixOnGrid(MaxShare, paints, target, std::move(stop), threads);
    if (solution)
        solution->withinReach = solution->deltaE < FarDifference;
    return solution;
}

} // namespace tintara
