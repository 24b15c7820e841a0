// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "AtomicFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tintara {

// A colour sample is a picture of one colour, 702 x 540 pixels: a baseline
// JFIF JPEG, or a PNG (see writeColourSample).
constexpr int SampleWidth = 702;
constexpr int SampleHeight = 540;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// An error of the codec, shown as "JPEG error #N" with the codec's message number.
class JpegError : public std::runtime_error {
public:
    explicit JpegError(int messageCode);
    int messageCode() const { return m_messageCode; }

private:
    int m_messageCode;
};

// Asked before the encoder's output buffer grows to newSize bytes; false
// refuses the memory as a failed allocation would. Tests refuse on purpose.
using BufferGrowth = std::function<bool(std::size_t newSize)>;

// Encodes a width x height picture of one colour: three RGB components,
// libjpeg's defaults, quality 90 forced to baseline, the floating-point DCT.
std::vector<unsigned char> encodeColourSample(Rgb colour, int width = SampleWidth, int height = SampleHeight,
                                              const BufferGrowth& growth = {});

// The kinds of sample: a JPEG, or a PNG that holds the colour exactly.
enum class SampleKind { Jpeg, Png };

// The name a sample is saved under: the chosen name, with the kind's
// extension (".jpg" or ".png") appended unless it already ends in ".jpg",
// ".jpeg" or ".png", in any case. Empty when the chosen file name (after the
// last '/') is empty or only such an extension, as ".jpg": then there is no
// name, and nothing is to be written.
std::string sampleFileName(const std::string& chosen, SampleKind kind = SampleKind::Jpeg);

// Writes a colour sample to path whole or not at all (see writeFileAtomically):
// a PNG, exact to the byte, when path ends in ".png" in any case, else a JPEG.
// Throws std::runtime_error naming the file when it cannot be created or written.
void writeColourSample(const std::string& path, Rgb colour, const AtomicWriteOptions& options = {});

} // namespace tintara
