// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// What the reference tools make of a picture: a shell pipeline of libjpeg's,
// libpng's (through netpbm), libtiff's, lcms2's or ImageMagick's programs
// that writes a PPM or PGM, and the comparison of the view with it.
#include "PictureFit.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace tintara::testing_support {

// Runs the pipeline with %1 replaced by the picture's path, in a scratch
// folder; its PPM or PGM output as RGB888, or a null image.
inline QImage referenceDecoding(const QString& pipeline, const QString& picture)
{
    QTemporaryDir scratch;
    QProcess shell;
    shell.setWorkingDirectory(scratch.path());
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), pipeline.arg(picture)});
    shell.waitForFinished(120000);
    const QByteArray output = shell.readAllStandardOutput();
    EXPECT_EQ(shell.exitCode(), 0) << pipeline.arg(picture).toStdString() << ": "
                                   << shell.readAllStandardError().toStdString();
    return QImage::fromData(output).convertToFormat(QImage::Format_RGB888);
}

inline int channelDistance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Compares the view, over a grid of points, with the reference (upright, at
// any size): inside the fitted rectangle a point shows the reference's colour
// at the same place within the tolerance, outside it is white. Points within
// a few pixels of the rectangle's edges, or of the boundaries between
// quadrants when `quadrants`, are left out: there the resampling decides.
// Returns the largest difference of a channel seen.
inline int expectViewMatches(const QImage& view, const QImage& reference, int tolerance, bool quadrants,
                              const std::string& what)
{
    if (reference.isNull()) {
        ADD_FAILURE() << what << ": no reference";
        return 256;
    }
    int largest = 0;
    const FitRect rect = fitPicture(reference.width(), reference.height(), view.width(), view.height());
    int compared = 0;
    for (int y = 6; y < view.height(); y += 11) {
        for (int x = 6; x < view.width(); x += 11) {
            const double u = (x + 0.5 - rect.x) / rect.width, v = (y + 0.5 - rect.y) / rect.height;
            const double marginU = 3.0 / rect.width, marginV = 3.0 / rect.height;
            const bool inside = u > marginU && u < 1 - marginU && v > marginV && v < 1 - marginV;
            const bool outside = u < -marginU || u > 1 + marginU || v < -marginV || v > 1 + marginV;
            if (!inside && !outside)
                continue;
            if (inside && quadrants && (std::abs(u - 0.5) < 0.04 || std::abs(v - 0.5) < 0.04))
                continue;
            const QColor want = inside ? reference.pixelColor(int(u * reference.width()), int(v * reference.height()))
                                       : QColor(Qt::white);
            const QColor got = view.pixelColor(x, y);
            ++compared;
            largest = std::max(largest, channelDistance(got, want));
            if (channelDistance(got, want) > tolerance) {
                ADD_FAILURE() << what << ": at (" << x << ", " << y << ") the view has " << got.name().toStdString()
                              << ", the reference " << want.name().toStdString();
                return largest; // one point says enough
            }
        }
    }
    EXPECT_GT(compared, 100) << what;
    return largest;
}

} // namespace tintara::testing_support
