#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace tintara::testing_support {

// What a decoder sees of a JPEG file.
struct TDecodedJpeg {
    int Width = 0;
    int Height = 0;
    int Components = 0;
    bool Progressive = false;
    bool Baseline = false; // a SOF0 frame
    bool Jfif = false;
    int JfifMajor = 0, JfifMinor = 0, DensityUnit = -1, XDensity = 0, YDensity = 0;
    bool Adobe = false;
    std::vector<std::pair<int, int>> Sampling; // per component
    std::vector<std::vector<unsigned>> QuantTables;
    std::vector<unsigned char> Pixels; // RGB rows
};

TDecodedJpeg DecodeJpeg(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadFileBytes(const std::string& path);
// The quantisation tables libjpeg makes for a quality, forced to baseline.
std::vector<std::vector<unsigned>> QualityTables(int quality);

} // namespace tintara::testing_support
