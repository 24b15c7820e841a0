// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "AreaShrinker.h"

#include <QByteArray>
#include <QImage>

namespace tintara {

// How 4-channel pixels store ink: as amounts, or inverted as Adobe's JPEGs do.
enum class InkStorage { Plain, Inverted };

// The pixels as sRGB (RGB888), converted from the colour space that the
// embedded ICC profile describes, relative colorimetric intent. Pixels
// without a profile, or with one that does not fit them or cannot be read,
// are taken as sRGB already (grey as equal channels; CMYK naively).
QImage toSrgb(const PixelImage& pixels, const QByteArray& iccProfile, InkStorage inks = InkStorage::Plain);

} // namespace tintara
