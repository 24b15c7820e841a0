// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "TiffDevice.h"

#include <QIODevice>

namespace tintara {
namespace {

tmsize_t readProc(thandle_t handle, void* data, tmsize_t size)
{
    return static_cast<tmsize_t>(static_cast<QIODevice*>(handle)->read(static_cast<char*>(data), size));
}

tmsize_t writeProc(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t seekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* device = static_cast<QIODevice*>(handle);
    qint64 to = static_cast<qint64>(offset);
    if (whence == SEEK_CUR)
        to += device->pos();
    else if (whence == SEEK_END)
        to += device->size();
    if (to < 0 || !device->seek(to))
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(to);
}

int closeProc(thandle_t)
{
    return 0;
}

toff_t sizeProc(thandle_t handle)
{
    return static_cast<toff_t>(static_cast<QIODevice*>(handle)->size());
}

int mapProc(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapProc(thandle_t, void*, toff_t) {}

// Errors and warnings are not printed; a failed call says enough.
int quiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

} // namespace

TiffHandle openTiff(QIODevice& device)
{
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    if (!options)
        return {};
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), MaxTiffAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quiet, nullptr);
    // "m": read through the device, never mapped.
    return std::unique_ptr<TIFF, TiffCloser>(TIFFClientOpenExt("picture", "rm", &device, readProc, writeProc, seekProc,
                                                               closeProc, sizeProc, mapProc, unmapProc,
                                                               options.get()));
}

} // namespace tintara
