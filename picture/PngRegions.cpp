// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PngRegions.h"

#include "OverWhite.h"
#include "PictureLimits.h"
#include "PngDecoder.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tintara {
namespace {

// The window of decoded rows holds at least this many rows, more when they fit this size.
constexpr std::size_t WindowBytes = std::size_t(8) << 20;
constexpr int LeastWindowRows = 256;

// Turns `count` pixels of a decoded row into 8-bit colour samples, as the view
// does: transparency over white, 16 bits rounded to 8.
void toColour(const PngLayout& layout, png_bytep row, std::size_t count, std::uint8_t* out)
{
    const bool alpha = layout.channels == 2 || layout.channels == 4;
    const int colours = alpha ? layout.channels - 1 : layout.channels;
    const std::size_t samples = count * colours;
    if (layout.depth == 16) {
        auto* in = reinterpret_cast<png_uint_16*>(row);
        if (alpha)
            compositeOverWhite(in, count, colours, 65535u);
        for (std::size_t i = 0; i < samples; ++i)
            out[i] = static_cast<std::uint8_t>((std::uint32_t(in[i]) * 255 + 32767) / 65535);
    } else {
        if (alpha)
            compositeOverWhite(row, count, colours, 255u);
        std::memcpy(out, row, samples);
    }
}

class PngRegions : public RegionSource {
public:
    PngRegions(std::unique_ptr<QIODevice> device, const ReadContext& context) : m_device(std::move(device))
    {
        PngDecoder decoder(*m_device);
        start(decoder, context);
        storedSize = QSize(static_cast<int>(m_layout.width), static_cast<int>(m_layout.height));
        orientation = m_layout.orientation;
        if (m_layout.icc)
            iccProfile = QByteArray(reinterpret_cast<const char*>(m_layout.icc), qsizetype(m_layout.iccLength));
        m_colours = m_layout.channels == 2 || m_layout.channels == 4 ? m_layout.channels - 1 : m_layout.channels;
        m_rowBytes = std::size_t(m_layout.width) * m_colours;
    }

    RegionAccess access() const override
    {
        return m_layout.interlace != PNG_INTERLACE_NONE ? RegionAccess::WholePass : RegionAccess::Sequential;
    }

    PixelImage decode(const QRect& area, const ReadContext& context) override
    {
        PixelImage pixels;
        pixels.size = area.size();
        pixels.channels = m_colours;
        pixels.pixels.resize(std::size_t(area.width()) * area.height() * m_colours);
        if (m_layout.interlace != PNG_INTERLACE_NONE)
            decodeInterlaced(area, context, pixels);
        else
            decodeRows(area, context, pixels);
        return pixels;
    }

private:
    // Reads the header from the start of the file; checks what it declares.
    void start(PngDecoder& decoder, const ReadContext& context)
    {
        if (!decoder.info || !m_device->seek(0))
            context.fail();
        m_layout = readCheckedPngHeader(decoder, context);
    }

    // Rows in order into the window, until row `last` is in it.
    PngStop readRowsTo(int last, const ReadContext& context)
    {
        png_structp png = m_decoder->png;
        if (setjmp(png_jmpbuf(png)))
            return PngStop::Failed;
        const int windowRows = static_cast<int>(m_window.size() / m_rowBytes);
        // Rows that would leave the window before `last` is read need no converting.
        const int firstKept = last - windowRows + 1;
        while (m_nextRow <= last) {
            png_read_row(png, m_row.data(), nullptr);
            if (m_nextRow >= firstKept)
                toColour(m_layout, m_row.data(), m_layout.width,
                         m_window.data() + std::size_t(m_nextRow % windowRows) * m_rowBytes);
            ++m_nextRow;
            if (context.cancelled())
                return PngStop::Cancelled;
            context.report(double(m_nextRow) / double(last + 1));
        }
        return PngStop::None;
    }

    void decodeRows(const QRect& area, const ReadContext& context, PixelImage& out)
    {
        const int windowRows = static_cast<int>(
            std::max<std::size_t>({std::size_t(LeastWindowRows), WindowBytes / m_rowBytes, std::size_t(area.height())}));
        const int rows = std::min(windowRows, storedSize.height());
        if (m_window.size() != std::size_t(rows) * m_rowBytes) {
            m_decoder.reset(); // a window of another size holds nothing yet
            m_window.assign(std::size_t(rows) * m_rowBytes, 0);
        }
        if (!m_decoder || area.top() < m_nextRow - rows) {
            m_decoder.reset();
            m_decoder = std::make_unique<PngDecoder>(*m_device);
            start(*m_decoder, context);
            m_row.resize(m_layout.rowBytes);
            m_nextRow = 0;
        }
        const PngStop stop = readRowsTo(area.bottom(), context);
        if (stop != PngStop::None) {
            // Neither a failed decoder nor the window of a stopped one can be trusted.
            m_decoder.reset();
            if (stop == PngStop::Cancelled)
                throw PictureCancelled();
            context.fail();
        }
        const std::size_t length = std::size_t(area.width()) * m_colours;
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(out.pixels.data() + std::size_t(y - area.top()) * length,
                        m_window.data() + std::size_t(y % rows) * m_rowBytes + std::size_t(area.left()) * m_colours,
                        length);
    }

    // Every pass is read; of each pass row, the pixels inside the area are kept.
    PngStop readPasses(PngDecoder& decoder, const QRect& area, const ReadContext& context, PixelImage& out,
                       std::vector<std::uint8_t>& colour)
    {
        png_structp png = decoder.png;
        if (setjmp(png_jmpbuf(png)))
            return PngStop::Failed;
        const std::size_t stride = std::size_t(area.width()) * m_colours;
        for (int pass = 0; pass < PNG_INTERLACE_ADAM7_PASSES; ++pass) {
            const png_uint_32 rows = PNG_PASS_ROWS(m_layout.height, pass);
            const png_uint_32 columns = PNG_PASS_COLS(m_layout.width, pass);
            if (rows == 0 || columns == 0)
                continue;
            const int x0 = PNG_PASS_START_COL(pass), step = 1 << PNG_PASS_COL_SHIFT(pass);
            for (png_uint_32 r = 0; r < rows; ++r) {
                png_read_row(png, m_row.data(), nullptr);
                if (context.cancelled())
                    return PngStop::Cancelled;
                const int y = static_cast<int>(PNG_ROW_FROM_PASS_ROW(r, pass));
                if (y < area.top() || y > area.bottom())
                    continue;
                toColour(m_layout, m_row.data(), columns, colour.data());
                // The pass columns inside the area: x = x0 + i * step.
                const int first = std::max(0, (area.left() - x0 + step - 1) / step);
                for (int i = first; x0 + i * step <= area.right() && i < int(columns); ++i)
                    std::memcpy(out.pixels.data() + std::size_t(y - area.top()) * stride +
                                    std::size_t(x0 + i * step - area.left()) * m_colours,
                                colour.data() + std::size_t(i) * m_colours, std::size_t(m_colours));
            }
        }
        return PngStop::None;
    }

    void decodeInterlaced(const QRect& area, const ReadContext& context, PixelImage& out)
    {
        PngDecoder decoder(*m_device);
        start(decoder, context);
        m_row.resize(m_layout.rowBytes);
        std::vector<std::uint8_t> colour(m_rowBytes);
        const PngStop stop = readPasses(decoder, area, context, out, colour);
        if (stop == PngStop::Cancelled)
            throw PictureCancelled();
        if (stop == PngStop::Failed)
            context.fail();
    }

    std::unique_ptr<QIODevice> m_device;
    PngLayout m_layout;
    int m_colours = 3;
    std::size_t m_rowBytes = 0;          // a row of 8-bit colour samples
    std::unique_ptr<PngDecoder> m_decoder; // reading rows in order, if one is under way
    int m_nextRow = 0;
    std::vector<png_byte> m_row;             // one row as libpng hands it over
    std::vector<std::uint8_t> m_window;      // the last rows read, row y at y modulo its rows
};

} // namespace

std::unique_ptr<RegionSource> openPngRegions(std::unique_ptr<QIODevice> device, const ReadContext& context)
{
    return std::make_unique<PngRegions>(std::move(device), context);
}

} // namespace tintara
