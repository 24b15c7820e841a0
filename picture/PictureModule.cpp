// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The entry point of the picture module, which the program loads at its first read.
#include "FullResolution.h"
#include "PictureFormats.h"
#include "PictureReader.h"

namespace {

using namespace tintara;

QImage read(QIODevice& device, const QString& fileName, const ReadControl& control)
{
    return readPicture(device, fileName, control);
}

QImage readFile(const QString& fileName, const ReadControl& control)
{
    return readPictureFile(fileName, control);
}

std::shared_ptr<FullResolution> openFile(const QString& fileName, const ReadControl& control)
{
    return FullResolutionPicture::open(fileName, control);
}

std::shared_ptr<FullResolution> openBytes(const QByteArray& bytes, const QString& fileName, const ReadControl& control)
{
    return FullResolutionPicture::open(bytes, fileName, control);
}

} // namespace

extern "C" Q_DECL_EXPORT const tintara::PictureFormats* tintaraPictureFormats()
{
    static constexpr tintara::PictureFormats Formats{&read, &readFile, &openFile, &openBytes};
    return &Formats;
}
