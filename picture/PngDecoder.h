// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"

#include <QByteArray>

#include <csetjmp>

#include <png.h>

class QIODevice;

namespace tintara {

// How a guarded libpng step ended.
enum class PngStop { None, Failed, Cancelled };

// Owns a libpng decoder reading from a device, with bounded sides and chunks;
// text chunks are skipped unread.
// Every libpng call that may fail runs inside a step that sets its jump with
// setjmp(png_jmpbuf(decoder.png)) and returns instead of unwinding; a step
// keeps no objects that need destroying.
struct PngDecoder {
    png_structp png = nullptr;
    png_infop info = nullptr; // null when libpng could not be set up

    explicit PngDecoder(QIODevice& device);
    ~PngDecoder();
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
};

// What the header tells, after the transformations that bring every PNG to
// grey, grey and alpha, RGB or RGB and alpha of 8 or 16 bits (16-bit samples
// in the machine's byte order).
struct PngLayout {
    png_uint_32 width = 0, height = 0;
    int interlace = PNG_INTERLACE_NONE;
    int channels = 0;
    int depth = 0;
    png_size_t rowBytes = 0;
    png_bytep icc = nullptr;
    png_uint_32 iccLength = 0;
    int orientation = 1; // from an eXIf chunk, see Orientation.h
};

// Reads the header and sets those transformations up. Interlacing is left to
// the caller: each pass comes as its own small picture.
PngStop readPngHeader(PngDecoder& decoder, PngLayout* layout);

// The header as a read takes it: fails the read when libpng could not be set
// up, the header is damaged, its size is out of bounds, or the samples are
// neither 8 nor 16 bits.
PngLayout readCheckedPngHeader(PngDecoder& decoder, const ReadContext& context);

} // namespace tintara
