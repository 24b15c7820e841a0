// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PictureFormats.h"

#include <QCoreApplication>
#include <QLibrary>

#include <stdexcept>

namespace tintara {

const PictureFormats& pictureFormats()
{
    // Where the module is installed, seen from the program's folder; the build
    // tree keeps the same layout for the program and the tests.
    static const PictureFormats* const formats = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/" TINTARA_PICTURE_MODULE));
        const auto entry = reinterpret_cast<decltype(&tintaraPictureFormats)>(module.resolve("tintaraPictureFormats"));
        if (!entry)
            throw std::runtime_error(
                QStringLiteral("Tintara cannot read pictures: its picture module could not be loaded (%1).")
                    .arg(module.errorString())
                    .toStdString());
        return entry(); // the module stays loaded: a QLibrary unloads only when asked to
    }();
    return *formats;
}

} // namespace tintara
