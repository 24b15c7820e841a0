// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QImage>
#include <QString>

namespace tintara {

// A picture kept as raw rows from the top (a resource or file), read without
// an image decoder so that start-up loads none. A null image when the data
// does not have the size that width, height and format give.
QImage loadRawImage(const QString& path, QSize size, QImage::Format format);

} // namespace tintara
