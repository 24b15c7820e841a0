// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace tintara::testing_support {

// What a decoder sees of a JPEG file.
struct DecodedJpeg {
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
    bool baseline = false; // a SOF0 frame
    bool jfif = false;
    int jfifMajor = 0, jfifMinor = 0, densityUnit = -1, xDensity = 0, yDensity = 0;
    bool adobe = false;
    std::vector<std::pair<int, int>> sampling; // per component
    std::vector<std::vector<unsigned>> quantTables;
    std::vector<unsigned char> pixels; // RGB rows
};

DecodedJpeg decodeJpeg(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> readFileBytes(const std::string& path);
// The quantisation tables libjpeg makes for a quality, forced to baseline.
std::vector<std::vector<unsigned>> qualityTables(int quality);

} // namespace tintara::testing_support
