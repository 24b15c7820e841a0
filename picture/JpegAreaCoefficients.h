// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QRect>

#include <cstdio>

#include <jpeglib.h>

namespace tintara {

struct AreaBlockArray;

// libjpeg keeps every coefficient of a progressive JPEG until its last scan
// has been read: 128 bytes an 8 x 8 block, 144 MB for 48 MP. To decode one
// area, this keeps them only for the area's blocks and a margin around it
// (upsampling and block smoothing look up to two block rows and columns
// further), and for every other block only which of its 64 coefficients are
// nonzero, all that the parsing of a later scan depends on: 8 bytes a block.
// Pixels outside the margin then come out wrong; they are not wanted.
//
// It takes over the decoder's virtual block arrays (libjpeg asks for them
// only for files of several scans) and must outlive the decompression. Every
// row handed to libjpeg is filled from what is kept and folded back into it
// at the next access, as a memory manager with a backing store would do.
// What JpegAreaCoefficients hold for an area of a picture, known from its
// header (after jpeg_read_header).
class JpegAreaMemory {
public:
    JpegAreaMemory() = default;
    explicit JpegAreaMemory(const jpeg_decompress_struct& codec);
    qint64 bytes(const QRect& area) const;

private:
    qint64 m_nonzeroBytes = 0;
    double m_coefficientBytesPerPixel = 0;
    QSize m_margin;
};

class JpegAreaCoefficients {
public:
    // Call before jpeg_start_decompress; `area` in the decoder's output pixels.
    JpegAreaCoefficients(jpeg_decompress_struct& codec, const QRect& area);
    JpegAreaCoefficients(const JpegAreaCoefficients&) = delete;
    JpegAreaCoefficients& operator=(const JpegAreaCoefficients&) = delete;

private:
    static jvirt_barray_ptr request(j_common_ptr codec, int pool, boolean preZero, JDIMENSION blocksPerRow,
                                    JDIMENSION rows, JDIMENSION maxAccess);
    static void realize(j_common_ptr codec);
    static JBLOCKARRAY access(j_common_ptr codec, jvirt_barray_ptr array, JDIMENSION firstRow, JDIMENSION rowCount,
                              boolean writable);

    QRect m_area;
    void (*m_realizeOthers)(j_common_ptr) = nullptr;
    AreaBlockArray* m_arrays = nullptr; // in the order asked: one per component
    int m_arrayCount = 0;
};

} // namespace tintara
