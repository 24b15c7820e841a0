// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "IccTransform.h"

#include <lcms2.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace tintara {
namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// lcms2 writes damaged profiles to its log; a damaged profile is simply not used.
void quiet(cmsContext, cmsUInt32Number, const char*) {}

cmsUInt32Number inputFormat(int channels, InkStorage inks)
{
    switch (channels) {
    case 1: return TYPE_GRAY_8;
    case 3: return TYPE_RGB_8;
    case 4: return inks == InkStorage::Inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8;
    }
    return 0;
}

cmsColorSpaceSignature spaceOf(int channels)
{
    switch (channels) {
    case 1: return cmsSigGrayData;
    case 3: return cmsSigRgbData;
    }
    return cmsSigCmykData;
}

Transform createTransform(const QByteArray& iccProfile, int channels, InkStorage inks)
{
    static const bool silenced = (cmsSetLogErrorHandler(quiet), true);
    (void)silenced;
    Profile input(cmsOpenProfileFromMem(iccProfile.constData(), static_cast<cmsUInt32Number>(iccProfile.size())));
    if (!input || cmsGetColorSpace(input.get()) != spaceOf(channels))
        return {};
    const Profile srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return {};
    // Without lcms2's one-pixel cache a transform may run on several threads at once.
    return Transform(cmsCreateTransform(input.get(), inputFormat(channels, inks), srgb.get(), TYPE_RGB_8,
                                        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
}

// Making a transform takes longer than applying it to the view's pixels, and
// photos of one camera carry one profile: the last transform is kept.
std::shared_ptr<void> transformFor(const QByteArray& iccProfile, int channels, InkStorage inks)
{
    if (iccProfile.isEmpty())
        return {};
    struct Kept {
        QByteArray profile;
        int channels = 0;
        InkStorage inks = InkStorage::Plain;
        std::shared_ptr<void> transform;
    };
    static std::mutex mutex;
    static Kept kept;
    {
        const std::lock_guard lock(mutex);
        if (kept.profile == iccProfile && kept.channels == channels && kept.inks == inks)
            return kept.transform;
    }
    // A profile that gives no transform is kept too, as none.
    Transform created = createTransform(iccProfile, channels, inks);
    const std::shared_ptr<void> transform =
        created ? std::shared_ptr<void>(created.release(), TransformDeleter()) : nullptr;
    const std::lock_guard lock(mutex);
    kept = {iccProfile, channels, inks, transform};
    return transform;
}

// Without a profile: grey spread over the three channels, CMYK by the simple
// complement that most viewers use.
void convertPlainly(const PixelImage& pixels, InkStorage inks, QImage& image)
{
    const int w = pixels.size.width();
    for (int y = 0; y < pixels.size.height(); ++y) {
        const std::uint8_t* in = pixels.pixels.data() + std::size_t(y) * w * pixels.channels;
        uchar* out = image.scanLine(y);
        for (int x = 0; x < w; ++x, in += pixels.channels, out += 3) {
            if (pixels.channels == 1) {
                out[0] = out[1] = out[2] = in[0];
            } else if (pixels.channels == 3) {
                std::memcpy(out, in, 3);
            } else {
                const auto keep = [&](int k) { return inks == InkStorage::Inverted ? in[k] : 255 - in[k]; };
                for (int k = 0; k < 3; ++k)
                    out[k] = static_cast<uchar>((keep(k) * keep(3) + 127) / 255);
            }
        }
    }
}

} // namespace

QImage toSrgb(const PixelImage& pixels, const QByteArray& iccProfile, InkStorage inks)
{
    QImage image(pixels.size, QImage::Format_RGB888);
    if (image.isNull())
        return image;
    if (const std::shared_ptr<void> transform = transformFor(iccProfile, pixels.channels, inks)) {
        const int w = pixels.size.width();
        for (int y = 0; y < pixels.size.height(); ++y)
            cmsDoTransform(transform.get(), pixels.pixels.data() + std::size_t(y) * w * pixels.channels,
                           image.scanLine(y), static_cast<cmsUInt32Number>(w));
        return image;
    }
    convertPlainly(pixels, inks, image);
    return image;
}

} // namespace tintara
