// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The picture readers as the program reaches them, through the module it
// loads: the same pictures as the readers linked in, and errors that keep
// their types across the module's edge.
#include "FullResolution.h"
#include "PictureFormats.h"
#include "PictureReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace tintara {
namespace {

const QString Fixtures = QStringLiteral(TINTARA_FIXTURES);

TEST(PictureModule, ReadsAsTheReadersLinkedIn)
{
    // A JPEG and a TIFF read by regions, a PNG, and a metafile drawn whole through Qt's SVG renderer.
    for (const char* name : {"quadrants.jpg", "quadrants.tif", "checks-odd-pixel.png", "quadrants.emf"}) {
        SCOPED_TRACE(name);
        const QString path = Fixtures + QLatin1Char('/') + QLatin1String(name);
        const QImage linkedIn = readPictureFile(path);
        EXPECT_EQ(pictureFormats().readFile(path, {}), linkedIn);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(pictureFormats().read(file, path, {}), linkedIn);

        const std::shared_ptr<FullResolution> full = pictureFormats().openFile(path, {});
        ASSERT_NE(full, nullptr);
        const std::shared_ptr<FullResolutionPicture> reference = FullResolutionPicture::open(path);
        EXPECT_EQ(full->size(), reference->size());
        const QRect all(QPoint(0, 0), reference->size());
        EXPECT_EQ(full->region(all), reference->region(all));
        EXPECT_EQ(full->cachedRegion(all), full->region(all));
        QFile bytes(path);
        ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
        EXPECT_EQ(pictureFormats().openBytes(bytes.readAll(), path, {})->region(all), reference->region(all));
    }
}

TEST(PictureModule, ErrorsAreCaughtByTheirTypes)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString notAPicture = scratch.filePath(QStringLiteral("words.png"));
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    try {
        pictureFormats().readFile(notAPicture, {});
        FAIL() << "read as a picture";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("could not be opened as a picture"), std::string::npos) << e.what();
    }

    const std::atomic<bool> stop{true};
    EXPECT_THROW(pictureFormats().readFile(Fixtures + QStringLiteral("/quadrants.png"), ReadControl{&stop, {}}),
                 PictureCancelled);
}

} // namespace
} // namespace tintara
