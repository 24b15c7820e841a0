// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// One colour sample export (encode and write whole, as SAVE does) against a
// bare one in the same run, in turns: plain libjpeg encodes the same 702 x 540
// picture with the same settings into memory, and POSIX calls write it with
// the same flushes: an unnamed file in the folder, written and flushed, linked
// under a temporary name and renamed over the target, then the folder flushed.
// Goal: at most 1.1 times. The encodes alone are shown too, to tell the
// codec's share from the file system's.
// Usage: export-bench [RUNS] [FOLDER]
#include "ColourSample.h"
#include "Timing.h"

#include <fcntl.h>
#include <unistd.h>

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Die(const std::string& what)
{
    std::perror(what.c_str());
    std::exit(1);
}

std::vector<unsigned char> BareEncode(const std::vector<unsigned char>& row)
{
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &buffer, &size);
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
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// Replaces folder/name with the bytes as the export does, with no more than
// the calls that need doing.
void BareWrite(const std::string& folderPath, const std::string& name, const std::vector<unsigned char>& bytes)
{
    const int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        Die(folderPath);
    const int fd = openat(folder, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0644);
    if (fd < 0)
        Die("O_TMPFILE in " + folderPath);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            Die("write");
        done += static_cast<std::size_t>(n);
    }
    if (fdatasync(fd) != 0) // as the export flushes its file
        Die("fdatasync");
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const std::string temporary = "." + name + ".new";
    if (linkat(AT_FDCWD, self.c_str(), folder, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0)
        Die("linkat");
    if (renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        Die("renameat");
    close(fd);
    if (fsync(folder) != 0)
        Die("fsync of the folder");
    close(folder);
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
    const std::string exportedName = "tintara-export-bench.jpg", bareName = "tintara-bare-bench.jpg";
    const std::string exported = (folder / exportedName).string();

    const auto ours = [&] { return Seconds([&] { tintara::writeColourSample(exported, colour); }); };
    const auto bare = [&] { return Seconds([&] { BareWrite(folder.string(), bareName, BareEncode(row)); }); };
    const auto oursEncode = [&] { return Seconds([&] { tintara::encodeColourSample(colour); }); };
    const auto bareEncode = [&] { return Seconds([&] { BareEncode(row); }); };

    // In turns, each first every other time, so that a machine busy with
    // other work weighs on both alike; the first runs warm the caches.
    std::vector<double> oursTimes, bareTimes, oursEncodeTimes, bareEncodeTimes;
    for (int i = 0; i < runs + 3; ++i) {
        double a, b, c, d;
        if (i % 2 == 0) {
            a = ours();
            b = bare();
            c = oursEncode();
            d = bareEncode();
        } else {
            b = bare();
            a = ours();
            d = bareEncode();
            c = oursEncode();
        }
        if (i >= 3) {
            oursTimes.push_back(a);
            bareTimes.push_back(b);
            oursEncodeTimes.push_back(c);
            bareEncodeTimes.push_back(d);
        }
    }
    std::filesystem::remove(exported);
    std::filesystem::remove(folder / bareName);
    double load[1] = {-1};
    getloadavg(load, 1);
    std::printf("in %s, %d runs each, load average (1 min) %.1f on %ld cores\n", folder.c_str(), runs, load[0],
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("export (encode, write, flush, link in place):  median %.2f ms\n", 1000 * Median(oursTimes));
    std::printf("bare libjpeg + POSIX, the same flushes:        median %.2f ms\n", 1000 * Median(bareTimes));
    std::printf("  of which the encodes alone: ours %.2f ms, bare %.2f ms\n", 1000 * Median(oursEncodeTimes),
                1000 * Median(bareEncodeTimes));
    const double ratio = Median(oursTimes) / Median(bareTimes);
    std::printf("ratio export / bare: %.3f (goal <= 1.1) %s\n", ratio, ratio <= 1.1 ? "met" : "MISSED");
    return 0;
}
