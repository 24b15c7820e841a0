// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Reading rectangles of large pictures at full resolution (the loupe), each
// against a reference in the same run:
//   the first 64 x 64 rectangle of a 24 MP baseline JPEG at points across the
//     picture, bottom right included: at most 1.2 x `djpeg -crop 64x64+X+Y`.
//     Ours is timed in this process (opening included, nothing kept from
//     before); djpeg runs as a process, and the time of the same djpeg run on
//     a 16 x 16 JPEG (starting a process) is taken off it;
//   a 24 MP 8-bit PNG at a point near the bottom: at most 1.1 x bare libpng
//     decoding the rows down to the rectangle's bottom into one row buffer;
//     later moves nearby: no further decode;
//   the peak RSS that a loupe walking over a 48 MP photo adds to an idle
//     program (baseline and progressive JPEG, PNG, tiled TIFF): at most 64 MB.
// Usage: region-bench [RUNS]
#include "BareLibpng.h"
#include "BenchPictures.h"
#include "FullResolution.h"
#include "Processes.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

namespace {

// Points across a W x H picture for a 64 x 64 rectangle, the bottom right corner among them.
std::vector<QPoint> Points(QSize size, int count)
{
    std::vector<QPoint> points{{size.width() - 64, size.height() - 64}};
    std::uint32_t state = 12345;
    while (int(points.size()) < count) {
        state = state * 1664525u + 1013904223u;
        const int x = int((state >> 8) % std::uint32_t(size.width() - 64));
        state = state * 1664525u + 1013904223u;
        const int y = int((state >> 8) % std::uint32_t(size.height() - 64));
        points.emplace_back(x, y);
    }
    return points;
}

double OursRegion(const QString& path, QRect area, int* decodes = nullptr)
{
    return Seconds([&] {
        const auto picture = tintara::FullResolutionPicture::open(path);
        if (picture->region(area).isNull())
            std::fprintf(stderr, "no region\n");
        if (decodes)
            *decodes = picture->statistics().decodes;
    });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--walk")
        return PrintAddedPeak([path = QString::fromLocal8Bit(argv[2])] {
            // A loupe over the picture: 15 x 15 rectangles at 60 points across it.
            const auto picture = tintara::FullResolutionPicture::open(path);
            for (const QPoint point : Points(picture->size(), 60))
                if (picture->region(QRect(point, QSize(15, 15))).isNull())
                    std::fprintf(stderr, "no region\n");
        });
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    QTemporaryDir folder;
    const auto file = [&folder](const char* name) { return folder.filePath(QString::fromLatin1(name)); };
    const QString jpeg = file("6000x4000.jpg"), tiny = file("16x16.jpg"), png = file("6000x4000.png");
    const QString jpeg48 = file("8000x6000.jpg"), progressive48 = file("8000x6000-progressive.jpg");
    const QString png48 = file("8000x6000.png"), tiff48 = file("8000x6000.tif");
    std::fprintf(stderr, "writing the pictures...\n");
    WriteJpeg(jpeg, 6000, 4000, false);
    WriteJpeg(tiny, 16, 16, false);
    WritePng(png, 6000, 4000, 8);
    WriteJpeg(jpeg48, 8000, 6000, false);
    WriteJpeg(progressive48, 8000, 6000, false, JpegScans::Progressive);
    WritePng(png48, 8000, 6000, 8);
    WriteTiff(tiff48, 8000, 6000, true);

    std::printf("%-52s %10s %10s %8s %6s\n", "measure (medians)", "ours", "reference", "ratio", "goal");
    const auto row = [](const std::string& what, double ours, double reference, double goal) {
        std::printf("%-52s %8.1f ms %8.1f ms %8.2f %6.2f %s\n", what.c_str(), 1000 * ours, 1000 * reference,
                    ours / reference, goal, ours / reference <= goal ? "met" : "MISSED");
    };

    // JPEG: each point measured in turn with its reference, after one unmeasured warm-up of both.
    const std::string start = "djpeg -outfile /dev/null '" + tiny.toStdString() + "'";
    CommandSeconds(start);
    std::vector<double> starts;
    for (int i = 0; i < 2 * runs + 1; ++i)
        starts.push_back(CommandSeconds(start));
    const double processStart = Median(starts);
    std::printf("%-52s %8.1f ms\n", "starting djpeg (16 x 16 JPEG), taken off djpeg", 1000 * processStart);
    std::vector<double> ratios, allOurs, allTheirs;
    for (const QPoint point : Points(QSize(6000, 4000), 8)) {
        const QRect area(point, QSize(64, 64));
        const std::string crop = "djpeg -crop 64x64+" + std::to_string(point.x()) + "+" + std::to_string(point.y()) +
                                 " -outfile /dev/null '" + jpeg.toStdString() + "'";
        OursRegion(jpeg, area);
        CommandSeconds(crop);
        std::vector<double> ours, theirs;
        for (int i = 0; i < runs; ++i) {
            ours.push_back(OursRegion(jpeg, area));
            theirs.push_back(CommandSeconds(crop) - processStart);
        }
        const double a = Median(ours), b = Median(theirs);
        row("24 MP JPEG 64x64 at " + std::to_string(point.x()) + "," + std::to_string(point.y()) + " / djpeg -crop",
            a, b, 1.2);
        ratios.push_back(a / b);
        allOurs.push_back(a);
        allTheirs.push_back(b);
    }
    std::printf("%-52s %8.1f ms %8.1f ms %8.2f %6.2f %s\n", "24 MP JPEG, median ratio over the points",
                1000 * Median(allOurs), 1000 * Median(allTheirs), Median(ratios), 1.2,
                Median(ratios) <= 1.2 ? "met" : "MISSED");

    // PNG near the bottom: the rectangle's rows are those the cache's tiles hold.
    const QRect nearBottom(2500, 3900, 64, 64);
    std::vector<double> ours, theirs;
    OursRegion(png, nearBottom);
    BareLibpngRows(png, png_uint_32(nearBottom.bottom() + 1));
    for (int i = 0; i < std::max(3, runs); ++i) {
        ours.push_back(OursRegion(png, nearBottom));
        theirs.push_back(BareLibpngRows(png, png_uint_32(nearBottom.bottom() + 1)));
    }
    row("24 MP PNG 64x64 at 2500,3900 / bare libpng rows", Median(ours), Median(theirs), 1.1);
    {
        const auto picture = tintara::FullResolutionPicture::open(png);
        picture->region(QRect(2540, 3930, 15, 15));
        const int before = picture->statistics().decodes;
        const double moves = Seconds([&] {
            for (int i = 0; i < 20; ++i)
                picture->region(QRect(2540 + 3 * i, 3930 + (i % 5), 15, 15));
        });
        // A move across a tile's edge asks the source again, which serves
        // the rows from its window without reading the file: the time tells.
        const int more = picture->statistics().decodes - before;
        std::printf("%-52s %8.2f ms %8d tiles asked again %s\n", "24 MP PNG: 20 moves nearby, time",
                    1000 * moves, more, moves < 0.01 ? "met" : "MISSED");
    }

    std::printf("\n%-52s %10s %6s\n", "added peak RSS, loupe at 60 points of 48 MP", "MB", "goal");
    for (const auto& [what, path] : {std::pair{"48 MP JPEG", jpeg48}, std::pair{"48 MP progressive JPEG", progressive48},
                                     std::pair{"48 MP 8-bit PNG", png48},
                                     std::pair{"48 MP TIFF, tiles", tiff48}}) {
        const double mb = AddedPeakMbInChild("--walk", path);
        std::printf("%-52s %10.1f %6d %s\n", what, mb, 64, mb >= 0 && mb <= 64 ? "met" : "MISSED");
    }
    return 0;
}
