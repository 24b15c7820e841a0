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
#include <span>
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
constexpr int LeafSize = 128;         // cells this small have their vectors mixed
constexpr long ExactColourBox = 512;    // colours looked up one by one to bound a box
constexpr long CubedColourBox = 16384;  // colours looked up by the cube to bound a box
constexpr double LinearMargin = 1e-9; // for rounding in the mixer's own sums

using Shares = std::array<int, 4>;

// What decides between two vectors: the difference, then the order of
// their ranks (Ranking).
struct Key {
    double deltaE = std::numeric_limits<double>::infinity();
    std::array<int, 10> rank{};
    auto operator<=>(const Key&) const = default;
};

// How vectors at the same difference rank. Four paints: the total of the
// shares, then slot order. A paint box, whose paints a search's slots hold
// (box[k] the paint of slot k, in the box's order): what the vector mixes
// from the box, as the paints with a share and their shares, ranked by the
// number of paints, the total of the shares, the paints in the box's order
// and then their shares; so that the same mixture found through any four
// paints ranks the same.
struct Ranking {
    std::optional<std::array<int, 4>> box;

    // Whether a vector of at least this many paints and this total, at the
    // best's difference, can rank before it.
    bool mayRankBefore(int fewestPaints, int leastTotal, const Key& best) const
    {
        if (!box)
            return leastTotal <= best.rank[0];
        return std::pair(fewestPaints, leastTotal) <= std::pair(best.rank[0], best.rank[1]);
    }

    // The shares of a key of four paints.
    static Shares sharesOf(const Key& key) { return {key.rank[1], key.rank[2], key.rank[3], key.rank[4]}; }

    Key keyOf(double deltaE, const Shares& s) const
    {
        Key key{deltaE, {}};
        const int total = s[0] + s[1] + s[2] + s[3];
        if (!box) {
            key.rank = {total, s[0], s[1], s[2], s[3]};
            return key;
        }
        int count = 0;
        for (int k = 0; k < 4; ++k)
            if (s[k] > 0) {
                key.rank[2 + count] = (*box)[static_cast<std::size_t>(k)];
                key.rank[6 + count] = s[k];
                ++count;
            }
        key.rank[0] = count;
        key.rank[1] = total;
        return key;
    }
};

// The best key so far of one search, or of all the searches of a paint box.
class SharedBest {
public:
    Key get()
    {
        const std::lock_guard lock(m_lock);
        return m_key;
    }
    void offer(const Key& key)
    {
        const std::lock_guard lock(m_lock);
        m_key = std::min(m_key, key);
    }

private:
    std::mutex m_lock;
    Key m_key;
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
    const Lab& target() const { return m_target; }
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
    // The paints of slots 0 to present - 1 take part; the others' shares stay 0.
    Search(int maxShare, const FourPaintsWhole& paints, int present, Ranking ranking, Differences& differences,
           SharedBest& best, std::stop_token stop)
        : m_maxShare(maxShare), m_faceSize(maxShare * FaceScale), m_present(present), m_mix(paints),
          m_ranking(std::move(ranking)), m_target(differences.target()), m_differences(differences), m_best(best),
          m_stop(std::move(stop)), m_toLinear(curveToLinearSrgb())
    {
    }

    // Four paints on `threads` threads, from a guess: each face in
    // 4 x 4 x 4 cells, shared out among the threads, the cells with the
    // least bounds first.
    void run(int threads)
    {
        Worker first{*this, {}};
        first.guess();
        std::vector<std::pair<Bound, Cell>> cells;
        constexpr int Cut = 4;
        for (int face = 0; face < m_present; ++face)
            for (int i = 0; i < Cut * Cut * Cut; ++i) {
                Cell cell = faceCell(face);
                int part = i;
                for (int k = 0; k < m_present; ++k) {
                    if (k == face)
                        continue;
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
            for (std::size_t i = next++; i < cells.size() && !m_stop.stop_requested(); i = next++)
                worker.explore(cells[i].second, cells[i].first);
        };
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back([&] {
                Worker worker{*this, m_best.get()};
                work(worker);
            });
        work(first);
    }

    // The least bound of the faces against the best so far.
    double bound()
    {
        Worker worker{*this, m_best.get()};
        double least = std::numeric_limits<double>::infinity();
        for (int face = 0; face < m_present; ++face)
            least = std::min(least, worker.bound(faceCell(face)).value);
        return least;
    }

    // A coarse guess on the calling thread.
    void guess(int spacing)
    {
        Worker worker{*this, m_best.get()};
        worker.guess(spacing);
    }

    // On the calling thread, each face whole.
    void runFaces()
    {
        Worker worker{*this, m_best.get()};
        for (int face = 0; face < m_present && !m_stop.stop_requested(); ++face)
            worker.explore(faceCell(face), {-std::numeric_limits<double>::infinity(), false});
    }

    Colour mix(const Shares& shares) const { return m_mix(shares); }

    // Whether a vector of the cell can rank before the best at its
    // difference: by the fewest paints its vectors take (a share can be 0
    // only where the cell starts at 0) and the least total of their shares
    // (that of its vector of the least greatest share).
    bool mayRankBefore(const Cell& cell, const Key& best) const
    {
        int fewestPaints = m_present;
        for (int k = 0; k < m_present; ++k)
            fewestPaints -= k != cell.face && cell.lo[k] == 0;
        Shares from{}, to{};
        for (int m = 1; m <= m_maxShare; ++m)
            if (sharesOnRays(cell, m, from, to)) {
                const int leastTotal = from[0] + from[1] + from[2] + from[3];
                return m_ranking.mayRankBefore(fewestPaints, leastTotal, best);
            }
        return false; // no vector at all
    }

    // The shares, from and to, of the vectors of the cell whose greatest share is m; false for none.
    bool sharesOnRays(const Cell& cell, int m, Shares& from, Shares& to) const
    {
        for (int k = 0; k < 4; ++k) {
            if (k == cell.face) {
                from[k] = to[k] = m;
                continue;
            }
            from[k] = (m * cell.lo[k] + m_faceSize - 1) / m_faceSize;
            // The face's far edge belongs to the cell; elsewhere hi is the next cell's.
            to[k] = cell.hi[k] == m_faceSize ? m : cell.hi[k] == 0 ? 0 : (m * cell.hi[k] - 1) / m_faceSize;
            if (from[k] > to[k])
                return false;
        }
        return true;
    }

private:
    // A face whole: its own share the greatest, those of the paints present from 0 up to it.
    Cell faceCell(int face) const
    {
        Cell cell{face, {}, {}};
        for (int k = 0; k < m_present; ++k)
            cell.hi[k] = m_faceSize;
        cell.lo[face] = m_faceSize;
        return cell;
    }

private:
    struct Worker {
        Search& search;
        Key best;

        void explore(const Cell& cell, Bound bound)
        {
            best = std::min(best, search.m_best.get());
            if (!bound.whole && bound.value > best.deltaE)
                bound = this->bound(cell); // made against a worse best: bounded again against this one
            if (search.m_stop.stop_requested() || bound.value > best.deltaE ||
                (bound.value == best.deltaE && bound.whole && !search.mayRankBefore(cell, best)))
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
            Shares from{}, to{};
            for (int m = 1; m <= search.m_maxShare; ++m) {
                if (!search.sharesOnRays(cell, m, from, to))
                    continue;
                Shares s{};
                for (s[0] = from[0]; s[0] <= to[0]; ++s[0])
                    for (s[1] = from[1]; s[1] <= to[1]; ++s[1])
                        for (s[2] = from[2]; s[2] <= to[2]; ++s[2])
                            for (s[3] = from[3]; s[3] <= to[3]; ++s[3])
                                offer(s);
            }
        }

        Key offer(const Shares& s)
        {
            const Colour mixed = search.m_mix(s);
            const Key key = search.m_ranking.keyOf(search.m_differences(static_cast<std::uint32_t>(mixed)), s);
            if (key < best) {
                best = key;
                search.m_best.offer(key);
            }
            return key;
        }

        // A coarse grid of the vectors of the paints present and a walk
        // downhill from the nearest: a near bound to start from.
        void guess(int spacing = 0)
        {
            const int most = search.m_maxShare, present = search.m_present;
            if (spacing == 0)
                spacing = (most + 9) / 10;
            Key nearest;
            Shares from{};
            const auto tryAt = [&](const Shares& s) {
                const Key key = offer(s);
                if (!(key < nearest))
                    return false;
                nearest = key;
                from = s;
                return true;
            };
            const auto top = [&](int k) { return k < present ? most : 0; };
            for (int a = 0; a <= top(0); a += spacing)
                for (int b = 0; b <= top(1); b += spacing)
                    for (int c = 0; c <= top(2); c += spacing)
                        for (int d = 0; d <= top(3); d += spacing)
                            if (a + b + c + d > 0)
                                tryAt({a, b, c, d});
            for (int step = 8; step >= 1; step /= 2)
                for (bool moved = true; moved && !search.m_stop.stop_requested();) {
                    moved = false;
                    for (int k = 0; k < present; ++k)
                        for (int sign : {-1, 1}) {
                            Shares s = from;
                            s[k] += sign * step;
                            if (s[k] >= 0 && s[k] <= most && s != Shares{})
                                moved = tryAt(s) || moved;
                        }
                }
        }

        // The look-ups stop only at or below the best, so a value above it is whole.
        Bound bound(const Cell& cell)
        {
            double least = std::numeric_limits<double>::infinity();
            search.colourBoxes(cell, [&](const ColourBox& colours) {
                least = std::min(least, bound(colours));
                return least < best.deltaE;
            });
            return {least, least >= best.deltaE};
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
            const double byCubes = search.m_differences.leastAround(colours);
            if (byCubes > best.deltaE || count > ExactColourBox)
                return std::max(byLightness, byCubes);
            // Looked up until one is as near as the best: the box is not passed over then anyway.
            double least = std::numeric_limits<double>::infinity();
            for (int b = colours[2][0]; b <= colours[2][1]; ++b)
                for (int g = colours[1][0]; g <= colours[1][1]; ++g)
                    for (int r = colours[0][0]; r <= colours[0][1]; ++r) {
                        least = std::min(least, search.m_differences(static_cast<std::uint32_t>(makeColour(r, g, b))));
                        if (least < best.deltaE)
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

    const int m_maxShare;
    const int m_faceSize;
    const int m_present;
    const PigmentMix m_mix;
    const Ranking m_ranking;
    const Lab m_target;
    Differences& m_differences;
    SharedBest& m_best;
    const std::stop_token m_stop;
    const std::array<Curve, 3> m_toLinear;
};

int defaultThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

} // namespace

std::optional<MixSolution> solvePigmentMixOnGrid(int maxShare, const FourPaintsWhole& paints, Colour target,
                                                 std::stop_token stop, int threads)
{
    if (threads <= 0)
        threads = defaultThreads();
    Differences differences(labFromColour(target));
    SharedBest best;
    Search search(maxShare, paints, 4, Ranking{}, differences, best, stop);
    search.run(threads);
    if (stop.stop_requested())
        return std::nullopt;
    const Key key = best.get();
    MixSolution solution;
    solution.shares = Ranking::sharesOf(key);
    solution.mixed = search.mix(solution.shares);
    solution.deltaE = key.deltaE;
    return solution;
}

std::optional<MixSolution> solvePigmentMix(const FourPaintsWhole& paints, Colour target, std::stop_token stop,
                                           int threads)
{
    std::optional<MixSolution> solution = solvePigmentMixOnGrid(MaxShare, paints, target, std::move(stop), threads);
    if (solution)
        solution->withinReach = solution->deltaE < FarDifference;
    return solution;
}

std::optional<PaintBoxSolution> solvePaintBoxOnGrid(int maxShare, std::span<const Paint> box, Colour target,
                                                    std::stop_token stop, int threads)
{
    if (box.empty())
        return std::nullopt;
    if (threads <= 0)
        threads = defaultThreads();
    const int n = static_cast<int>(box.size());
    const int size = std::min(n, 4);
    Differences differences(labFromColour(target));
    SharedBest best;
    // Every mixture of up to four paints is one of some `size` paints: the
    // searches of all choices of `size` paints, in the box's order, cover them.
    std::vector<std::array<int, 4>> choices;
    {
        std::array<int, 4> c{0, 1, 2, 3};
        const auto next = [&] {
            int k = size - 1;
            while (k >= 0 && c[static_cast<std::size_t>(k)] == n - size + k)
                --k;
            if (k < 0)
                return false;
            ++c[static_cast<std::size_t>(k)];
            for (int j = k + 1; j < size; ++j)
                c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
            return true;
        };
        do
            choices.push_back(c);
        while (next());
    }
    // A choice's paints on the slots; slots past its size repeat its first, at share 0.
    const auto paintsOf = [&](const std::array<int, 4>& choice) {
        FourPaintsWhole paints;
        for (int k = 0; k < 4; ++k)
            paints[static_cast<std::size_t>(k)] = box[static_cast<std::size_t>(k < size ? choice[k] : choice[0])];
        return paints;
    };
    const auto searchOf = [&](const std::array<int, 4>& choice) {
        return Search(maxShare, paintsOf(choice), size, Ranking{choice}, differences, best, stop);
    };
    // Each paint alone, then the choices with the least bounds first.
    for (int i = 0; i < n; ++i) {
        const std::array<int, 4> alone{i, i, i, i};
        const Shares one{1, 0, 0, 0};
        best.offer(Ranking{alone}.keyOf(differences(static_cast<std::uint32_t>(PigmentMix(paintsOf(alone))(one))), one));
    }
    std::vector<std::pair<double, std::size_t>> order(choices.size());
    std::atomic<std::size_t> next{0};
    const auto inParallel = [&](auto&& work) {
        next = 0;
        const auto each = [&] {
            for (std::size_t i = next++; i < choices.size() && !stop.stop_requested(); i = next++)
                work(i);
        };
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(each);
        each();
    };
    inParallel([&](std::size_t i) { searchOf(choices[i]).guess(25); });
    inParallel([&](std::size_t i) { order[i] = {searchOf(choices[i]).bound(), i}; });
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    inParallel([&](std::size_t i) {
        if (order[i].first <= best.get().deltaE)
            searchOf(choices[order[i].second]).runFaces();
    });
    if (stop.stop_requested())
        return std::nullopt;
    const Key key = best.get();
    PaintBoxSolution solution;
    solution.count = key.rank[0];
    for (int k = 0; k < solution.count; ++k) {
        solution.paints[static_cast<std::size_t>(k)] = key.rank[2 + k];
        solution.shares[static_cast<std::size_t>(k)] = key.rank[6 + k];
    }
    std::array<int, 4> choice = solution.paints;
    for (int k = solution.count; k < 4; ++k)
        choice[static_cast<std::size_t>(k)] = choice[0];
    solution.mixed = PigmentMix(paintsOf(choice))(solution.shares);
    solution.deltaE = key.deltaE;
    solution.withinReach = key.deltaE < FarDifference;
    return solution;
}

std::optional<PaintBoxSolution> solvePaintBox(std::span<const Paint> box, Colour target, std::stop_token stop,
                                              int threads)
{
    return solvePaintBoxOnGrid(MaxShare, box, target, std::move(stop), threads);
}

} // namespace tintara
