#include "AreaShrinker.h"

#include <algorithm>
#include <cassert>

namespace tintara {

AreaShrinker::AreaShrinker(QSize source, QSize target, int channels, int maxSample)
    : m_source(source)
    , m_target(target)
    , m_channels(channels)
    , m_maxSample(maxSample)
    , m_columns(static_cast<std::size_t>(source.width()))
    , m_row(static_cast<std::size_t>(target.width() + 1) * static_cast<std::size_t>(channels))
    , m_sums(static_cast<std::size_t>(target.width()) * static_cast<std::size_t>(target.height() + 1) *
             static_cast<std::size_t>(channels))
{
    assert(target.width() >= 1 && target.height() >= 1);
    assert(target.width() <= source.width() && target.height() <= source.height());
    const std::uint64_t sw = static_cast<std::uint64_t>(source.width());
    const std::uint64_t tw = static_cast<std::uint64_t>(target.width());
    for (std::uint64_t x = 0; x < sw; ++x) {
        const std::uint64_t start = x * tw;
        const std::uint64_t column = start / sw;
        const std::uint64_t first = std::min(tw, (column + 1) * sw - start);
        m_columns[x] = {static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(first)};
    }
}

template <typename Sample>
void AreaShrinker::span(int y, int x0, int count, const Sample* samples)
{
    if (y < 0 || y >= m_source.height() || x0 < 0 || count <= 0 || x0 + count > m_source.width())
        return;
    std::fill(m_row.begin(), m_row.end(), 0);
    const std::uint32_t tw = static_cast<std::uint32_t>(m_target.width());
    const int c = m_channels;
    std::uint64_t* row = m_row.data();
    // Runs of pixels that lie wholly in one target column are summed plainly
    // and weighted once; only the pixels on a column's edge are split.
    int x = x0;
    const int end = x0 + count;
    while (x < end) {
        const Share share = m_columns[x];
        if (share.first < tw) {
            const Sample* p = samples + static_cast<std::ptrdiff_t>(x - x0) * c;
            std::uint64_t* a = row + static_cast<std::size_t>(share.column) * c;
            for (int k = 0; k < c; ++k) {
                a[k] += std::uint64_t(p[k]) * share.first;
                a[k + c] += std::uint64_t(p[k]) * (tw - share.first);
            }
            ++x;
            continue;
        }
        int runEnd = x + 1;
        while (runEnd < end && m_columns[runEnd].column == share.column && m_columns[runEnd].first == tw)
            ++runEnd;
        std::uint64_t* a = row + static_cast<std::size_t>(share.column) * c;
        const Sample* p = samples + static_cast<std::ptrdiff_t>(x - x0) * c;
        const int n = runEnd - x;
        if (c == 3) {
            std::uint64_t r = 0, g = 0, b = 0;
            for (int i = 0; i < n; ++i, p += 3) {
                r += p[0];
                g += p[1];
                b += p[2];
            }
            a[0] += r * tw;
            a[1] += g * tw;
            a[2] += b * tw;
        } else {
            for (int k = 0; k < c; ++k) {
                std::uint64_t sum = 0;
                for (int i = 0; i < n; ++i)
                    sum += p[i * c + k];
                a[k] += sum * tw;
            }
        }
        x = runEnd;
    }
    addTargetRow(y);
}

template <typename Sample>
void AreaShrinker::spaced(int y, int x0, int step, int count, const Sample* samples)
{
    if (y < 0 || y >= m_source.height() || x0 < 0 || step < 1 || count <= 0 ||
        x0 + std::int64_t(count - 1) * step >= m_source.width())
        return;
    std::fill(m_row.begin(), m_row.end(), 0);
    const std::uint32_t tw = static_cast<std::uint32_t>(m_target.width());
    const int c = m_channels;
    for (int i = 0; i < count; ++i) {
        const Share share = m_columns[x0 + i * step];
        const Sample* p = samples + static_cast<std::ptrdiff_t>(i) * c;
        std::uint64_t* a = m_row.data() + static_cast<std::size_t>(share.column) * c;
        for (int k = 0; k < c; ++k) {
            a[k] += std::uint64_t(p[k]) * share.first;
            a[k + c] += std::uint64_t(p[k]) * (tw - share.first);
        }
    }
    addTargetRow(y);
}

// Spreads the reduced row over the one or two target rows it overlaps.
void AreaShrinker::addTargetRow(int y)
{
    const std::uint64_t sh = static_cast<std::uint64_t>(m_source.height());
    const std::uint64_t th = static_cast<std::uint64_t>(m_target.height());
    const std::uint64_t start = std::uint64_t(y) * th;
    const std::uint64_t targetRow = start / sh;
    const std::uint64_t first = std::min(th, (targetRow + 1) * sh - start);
    const std::size_t width = static_cast<std::size_t>(m_target.width()) * static_cast<std::size_t>(m_channels);
    std::uint64_t* sums = m_sums.data() + targetRow * width;
    const std::uint64_t* row = m_row.data();
    for (std::size_t i = 0; i < width; ++i)
        sums[i] += row[i] * first;
    if (first < th) {
        // The spare row after the last catches nothing but zero weights.
        sums += width;
        const std::uint64_t rest = th - first;
        for (std::size_t i = 0; i < width; ++i)
            sums[i] += row[i] * rest;
    }
}

void AreaShrinker::addSpan(int y, int x0, int count, const std::uint8_t* samples) { span(y, x0, count, samples); }
void AreaShrinker::addSpan(int y, int x0, int count, const std::uint16_t* samples) { span(y, x0, count, samples); }
void AreaShrinker::addSpaced(int y, int x0, int step, int count, const std::uint8_t* samples)
{
    spaced(y, x0, step, count, samples);
}
void AreaShrinker::addSpaced(int y, int x0, int step, int count, const std::uint16_t* samples)
{
    spaced(y, x0, step, count, samples);
}

PixelImage AreaShrinker::result() const
{
    PixelImage image;
    image.size = m_target;
    image.channels = m_channels;
    const std::size_t count =
        static_cast<std::size_t>(m_target.width()) * static_cast<std::size_t>(m_target.height()) * m_channels;
    image.pixels.resize(count);
    // Every target pixel has the weight sw * sh in all; a sample of
    // maxSample becomes 255, rounded to the nearest.
    const double total = double(m_source.width()) * double(m_source.height()) * m_maxSample;
    for (std::size_t i = 0; i < count; ++i) {
        const double value = double(m_sums[i]) * 255.0 / total;
        image.pixels[i] = static_cast<std::uint8_t>(std::min(255.0, value + 0.5));
    }
    return image;
}

} // namespace tintara
