// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Opening large pictures into the 351 x 270 view, each against a reference
// in the same run, with the peak RSS that opening adds to an idle program:
//   24 MP JPEG: at most 1.0 x libjpeg-turbo's own `djpeg -scale 1/8`;
//   the same JPEG tagged (Adobe RGB profile, EXIF orientation 6): at most
//     1.1 x the untagged one;
//   24 MP 8-bit PNG: at most 1.1 x a bare libpng decode of all rows into one
//     row buffer;
//   24 MP 16-bit PNG, 48 MP TIFF (striped and tiled): added peak RSS at most
//     40 MB each;
//   cancelling a read under way: it ends within 0.2 s.
// Usage: picture-bench [RUNS]
#include "BenchPictures.h"
#include "PictureReader.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// In a fresh process (this program with --peak): the peak RSS that opening
// the picture adds to the idle program, in MB.
double AddedPeakMb(const QString& path)
{
    const std::string command =
        "'" + QCoreApplication::applicationFilePath().toStdString() + "' --peak '" + path.toStdString() + "'";
    FILE* child = popen(command.c_str(), "r");
    double added = -1;
    if (child && std::fscanf(child, "%lf", &added) != 1)
        added = -1;
    if (child)
        pclose(child);
    return added;
}

int PrintAddedPeak(const QString& path)
{
    std::ofstream("/proc/self/clear_refs") << "5"; // the high-water mark starts from now
    const long idle = StatusKb("VmRSS:");
    QImage raster(351, 270, QImage::Format_RGB888);
    tintara::drawPictureFile(path, raster);
    std::printf("%.1f\n", (StatusKb("VmHWM:") - idle) / 1024.0);
    return 0;
}

double Djpeg(const QString& path)
{
    const std::string command = "djpeg -scale 1/8 -outfile /dev/null '" + path.toStdString() + "'";
    return Seconds([&] {
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "djpeg failed\n");
    });
}

// libpng alone: every row of the file decoded into one row buffer, no transformation.
double BareLibpng(const QString& path)
{
    return Seconds([&] {
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_read_info(png, info);
        std::vector<png_byte> row(png_get_rowbytes(png, info));
        for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y)
            png_read_row(png, row.data(), nullptr);
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
    });
}

double Open(const QString& path)
{
    return Seconds([&] { tintara::readPictureFile(path); });
}

// The medians of two measures taken in turn, after one unmeasured warm-up
// each, so that a machine busy with other work weighs on both alike.
std::pair<double, double> MediansInTurn(int runs, const std::function<double()>& ours,
                                        const std::function<double()>& reference)
{
    ours();
    reference();
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(ours());
        b.push_back(reference());
    }
    return {Median(a), Median(b)};
}

// The longest time a read takes to end once asked to stop, asked at a few points under way.
double CancelLatency(const QString& path)
{
    double longest = 0;
    for (const int afterMs : {50, 150, 400}) {
        std::atomic<bool> cancel{false};
        std::thread reader([&] {
            tintara::ReadControl control;
            control.cancel = &cancel;
            try {
                tintara::readPictureFile(path, control);
            } catch (const tintara::PictureCancelled&) {
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        const auto start = std::chrono::steady_clock::now();
        cancel = true;
        reader.join();
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return longest;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--peak")
        return PrintAddedPeak(QString::fromLocal8Bit(argv[2]));
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    QTemporaryDir folder;
    const auto file = [&folder](const char* name) { return folder.filePath(QString::fromLatin1(name)); };
    const QString jpeg = file("6000x4000.jpg"), tagged = file("6000x4000-tagged.jpg");
    const QString png = file("6000x4000.png"), png16 = file("6000x4000-16.png");
    const QString tiff = file("8000x6000.tif"), tiled = file("8000x6000-tiled.tif");
    std::fprintf(stderr, "writing the pictures...\n");
    WriteJpeg(jpeg, 6000, 4000, false);
    WriteJpeg(tagged, 6000, 4000, true);
    WritePng(png, 6000, 4000, 8);
    WritePng(png16, 6000, 4000, 16);
    WriteTiff(tiff, 8000, 6000, false);
    WriteTiff(tiled, 8000, 6000, true);

    std::printf("%-44s %10s %10s %8s %6s\n", "measure", "ours", "reference", "ratio", "goal");
    const auto row = [](const char* what, double ours, double reference, double goal) {
        std::printf("%-44s %8.1f ms %8.1f ms %8.2f %6.2f %s\n", what, 1000 * ours, 1000 * reference, ours / reference,
                    goal, ours / reference <= goal ? "met" : "MISSED");
    };
    const auto compare = [&row](const char* what, int times, const std::function<double()>& ours,
                                const std::function<double()>& reference, double goal) {
        const auto [a, b] = MediansInTurn(times, ours, reference);
        row(what, a, b, goal);
    };
    compare("24 MP JPEG / djpeg -scale 1/8", runs, [&] { return Open(jpeg); }, [&] { return Djpeg(jpeg); }, 1.0);
    compare("tagged (ICC, orientation) / untagged JPEG", runs, [&] { return Open(tagged); },
            [&] { return Open(jpeg); }, 1.1);
    compare("24 MP 8-bit PNG / bare libpng rows", std::max(3, runs / 2), [&] { return Open(png); },
            [&] { return BareLibpng(png); }, 1.1);

    std::printf("\n%-44s %10s %6s\n", "added peak RSS when opened", "MB", "goal");
    const auto peak = [](const char* what, const QString& path) {
        const double mb = AddedPeakMb(path);
        std::printf("%-44s %10.1f %6d %s\n", what, mb, 40, mb >= 0 && mb <= 40 ? "met" : "MISSED");
    };
    peak("24 MP JPEG", jpeg);
    peak("24 MP 8-bit PNG", png);
    peak("24 MP 16-bit PNG", png16);
    peak("48 MP 8-bit TIFF, strips", tiff);
    peak("48 MP 8-bit TIFF, tiles", tiled);

    std::printf("\n%-44s %10s %6s\n", "cancelled under way: ends within", "ms", "goal");
    for (const auto& [what, path] : {std::pair{"24 MP JPEG", jpeg}, std::pair{"24 MP 16-bit PNG", png16},
                                     std::pair{"48 MP TIFF, tiles", tiled}}) {
        const double latency = CancelLatency(path);
        std::printf("%-44s %10.1f %6d %s\n", what, 1000 * latency, 200, latency <= 0.2 ? "met" : "MISSED");
    }
    return 0;
}
