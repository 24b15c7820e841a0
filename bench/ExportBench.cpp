// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// One colour sample export (encode and write, as SAVE does) against a bare
// libjpeg encode of the same 702 x 540 picture with the same settings written
// with stdio, in one run. Goal: at most 1.2 times. The export flushes the
// file to disk before it replaces the target, and the folder after, so a bare
// encode flushed the same way is measured too.
// Usage: export-bench [RUNS] [FOLDER]
#include "ColourSample.h"
#include "Timing.h"

#include <fcntl.h>
#include <unistd.h>

#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void BareEncode(const std::string& path, const std::vector<unsigned char>& row, bool flush)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    jpeg_compress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, file);
    codec.image_width = tintara::SampleWidth;
    codec.image_height = tintara::SampleHeight;
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, 90, TRUE);
    codec.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&codec, TRUE);
    JSAMPROW rows[1] = {const_cast<unsigned char*>(row.data())};
    while (codec.next_scanline < codec.image_height)
        jpeg_write_scanlines(&codec, rows, 1);
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    if (flush) {
        std::fflush(file);
        fdatasync(fileno(file));
    }
    std::fclose(file);
    if (flush) {
        const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        fsync(folder);
        close(folder);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
    const std::filesystem::path folder = argc > 2 ? argv[2] : std::filesystem::temp_directory_path();
    const tintara::Rgb colour{234, 49, 183};
    std::vector<unsigned char> row(tintara::SampleWidth * 3);
    for (int x = 0; x < tintara::SampleWidth; ++x) {
        row[3 * x] = colour.red;
        row[3 * x + 1] = colour.green;
        row[3 * x + 2] = colour.blue;
    }
    const std::string exported = (folder / "tintara-export-bench.jpg").string();
    const std::string bare = (folder / "tintara-bare-bench.jpg").string();

    std::vector<double> exportTimes, bareTimes, flushedTimes;
    for (int i = 0; i < runs + 3; ++i) {
        const double e = Seconds([&] { tintara::writeColourSample(exported, colour); });
        const double b = Seconds([&] { BareEncode(bare, row, false); });
        const double f = Seconds([&] { BareEncode(bare, row, true); });
        if (i >= 3) { // the first runs warm the caches
            exportTimes.push_back(e);
            bareTimes.push_back(b);
            flushedTimes.push_back(f);
        }
    }
    std::filesystem::remove(exported);
    std::filesystem::remove(bare);
    std::printf("export (encode, write, flush, link in place):  median %.2f ms\n", 1000 * Median(exportTimes));
    std::printf("bare libjpeg encode to a stdio file:           median %.2f ms\n", 1000 * Median(bareTimes));
    std::printf("bare encode, file and folder flushed as well:  median %.2f ms\n", 1000 * Median(flushedTimes));
    std::printf("ratio export / bare: %.2f (goal <= 1.2)\n", Median(exportTimes) / Median(bareTimes));
    std::printf("ratio export / bare flushed: %.2f\n", Median(exportTimes) / Median(flushedTimes));
    return 0;
}
