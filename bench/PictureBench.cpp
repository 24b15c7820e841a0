// Opening a large photo into the 351 x 270 view, against libjpeg-turbo's own
// `djpeg -scale 1/8` of the same file and against a full decode through Qt, in
// one run, with the peak RSS that opening adds to an idle program.
// Goal: at most 1.5 times djpeg's time; peak RSS at most idle + 40 MB.
// Usage: picture-bench [RUNS]
#include "PictureReader.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A photo-like picture: smooth colour fields with fine grain.
void PhotoRow(int y, int width, int height, unsigned char* row)
{
    std::uint32_t noise = 2166136261u * static_cast<std::uint32_t>(y + 1);
    for (int x = 0; x < width; ++x) {
        noise = noise * 1664525u + 1013904223u;
        const int grain = static_cast<int>(noise >> 28) - 8;
        const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
        const int r = static_cast<int>(128 + 100 * std::sin(6 * u + 2 * v)) + grain;
        const int g = static_cast<int>(128 + 90 * std::sin(4 * v - 3 * u)) + grain;
        const int b = static_cast<int>(128 + 80 * std::cos(5 * u * v + 1)) + grain;
        row[3 * x] = static_cast<unsigned char>(std::clamp(r, 0, 255));
        row[3 * x + 1] = static_cast<unsigned char>(std::clamp(g, 0, 255));
        row[3 * x + 2] = static_cast<unsigned char>(std::clamp(b, 0, 255));
    }
}

void WriteJpeg(const QString& path, int width, int height)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    jpeg_compress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, file);
    codec.image_width = static_cast<JDIMENSION>(width);
    codec.image_height = static_cast<JDIMENSION>(height);
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, 90, TRUE);
    jpeg_start_compress(&codec, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    JSAMPROW rows[1] = {row.data()};
    for (int y = 0; y < height; ++y) {
        PhotoRow(y, width, height, row.data());
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    std::fclose(file);
}

void WritePng(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        PhotoRow(y, width, height, image.scanLine(y));
    QImageWriter writer(path, "png");
    writer.setQuality(20); // faster compression; the file is only read back
    writer.write(image);
}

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

void Measure(const char* title, const QString& path, bool jpeg, int runs)
{
    std::vector<double> ours, full, reference;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(Seconds([&] {
            QImage raster(351, 270, QImage::Format_RGB888);
            tintara::drawPictureFile(path, raster);
        }));
        full.push_back(Seconds([&] {
            QImageReader reader(path);
            const QImage image = reader.read();
            if (image.isNull())
                std::fprintf(stderr, "full decode failed: %s\n", qPrintable(reader.errorString()));
        }));
        if (jpeg)
            reference.push_back(Djpeg(path));
    }
    std::printf("%s\n  open into the view: %.1f ms, added peak RSS %.1f MB (goal <= 40)\n", title, 1000 * Median(ours),
                AddedPeakMb(path));
    std::printf("  full decode through Qt: %.1f ms (%.1f times the open)\n", 1000 * Median(full),
                Median(full) / Median(ours));
    if (jpeg)
        std::printf("  djpeg -scale 1/8: %.1f ms; ratio open / djpeg %.2f (goal <= 1.5)\n", 1000 * Median(reference),
                    Median(ours) / Median(reference));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--peak")
        return PrintAddedPeak(QString::fromLocal8Bit(argv[2]));
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    QImageReader::setAllocationLimit(0); // the full-decode reference needs it; ours never does
    QTemporaryDir folder;
    const QString jpeg6000 = folder.filePath(QStringLiteral("6000x4000.jpg"));
    const QString jpeg8000 = folder.filePath(QStringLiteral("8000x6000.jpg"));
    const QString png6000 = folder.filePath(QStringLiteral("6000x4000.png"));
    WriteJpeg(jpeg6000, 6000, 4000);
    WriteJpeg(jpeg8000, 8000, 6000);
    WritePng(png6000, 6000, 4000);
    Measure("6000 x 4000 JPEG", jpeg6000, true, runs);
    Measure("8000 x 6000 JPEG", jpeg8000, true, runs);
    Measure("6000 x 4000 PNG", png6000, false, std::max(3, runs / 2));
    return 0;
}
