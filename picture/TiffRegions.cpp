// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "TiffRegions.h"

#include "PictureLimits.h"
#include "TiffDevice.h"

#include <QIODevice>

#include <algorithm>
#include <vector>

namespace tintara {
namespace {

// Rows are read in bands of at most this many pixels, so that a tall
// rectangle is not held as 4-byte pixels whole.
constexpr qint64 BandPixels = qint64(1) << 20;

class TiffRegions : public RegionSource {
public:
    TiffRegions(std::unique_ptr<QIODevice> device, const ReadContext& context) : m_device(std::move(device))
    {
        m_tiff = openTiff(*m_device);
        // Rows as stored: the orientation is applied to each rectangle.
        if (!m_rgba.begin(m_tiff.get()))
            context.fail();
        const TIFFRGBAImage& image = m_rgba.image;
        checkDeclaredSize(image.width, image.height, context);
        storedSize = QSize(static_cast<int>(image.width), static_cast<int>(image.height));
        orientation = image.orientation;
        iccProfile = iccProfileOf(m_tiff.get());
    }

    RegionAccess access() const override { return RegionAccess::Random; }

    PixelImage decode(const QRect& area, const ReadContext& context) override
    {
        PixelImage pixels;
        pixels.size = area.size();
        pixels.channels = 3;
        const std::size_t stride = std::size_t(area.width()) * 3;
        pixels.pixels.resize(stride * area.height());
        TIFFRGBAImage& image = m_rgba.image;
        // libtiff's RGBA reading starts a row at the wrong column when its
        // samples are not bytes, and when its planes are stored apart: those
        // rows are read whole and cut here.
        const bool cutByLibtiff = image.bitspersample == 8 && image.isContig;
        const int left = cutByLibtiff ? area.left() : 0;
        const int width = cutByLibtiff ? area.width() : storedSize.width();
        const int band = static_cast<int>(std::clamp<qint64>(BandPixels / width, 1, area.height()));
        std::vector<uint32_t> rgba(std::size_t(width) * band);
        for (int y = area.top(); y <= area.bottom(); y += band) {
            context.checkCancelled();
            const int rows = std::min(band, area.bottom() + 1 - y);
            image.row_offset = y;
            image.col_offset = left;
            if (!TIFFRGBAImageGet(&image, rgba.data(), static_cast<uint32_t>(width), static_cast<uint32_t>(rows)))
                context.fail();
            for (int r = 0; r < rows; ++r)
                rgbaOverWhite(rgba.data() + std::size_t(r) * width + (area.left() - left), std::size_t(area.width()),
                              pixels.pixels.data() + std::size_t(y - area.top() + r) * stride);
        }
        return pixels;
    }

private:
    std::unique_ptr<QIODevice> m_device;
    TiffHandle m_tiff;
    TiffRgbaImage m_rgba;
};

} // namespace

std::unique_ptr<RegionSource> openTiffRegions(std::unique_ptr<QIODevice> device, const ReadContext& context)
{
    return std::make_unique<TiffRegions>(std::move(device), context);
}

} // namespace tintara
