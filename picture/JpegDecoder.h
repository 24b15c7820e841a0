// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "IccTransform.h"
#include "ReadControl.h"

#include <QByteArray>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

class QIODevice;

namespace tintara {

// How a guarded libjpeg step ended.
enum class JpegStop { None, Failed, Cancelled };

// libjpeg's callbacks reach the reader through the structs they are given;
// each struct begins with libjpeg's own part.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    JpegStop stop = JpegStop::None;
};

struct JpegSourceManager {
    jpeg_source_mgr base;
    QIODevice* device;
    std::vector<JOCTET> buffer;
};

struct JpegProgressManager {
    jpeg_progress_mgr base;
    const ReadContext* context;
};

// Owns a libjpeg decoder reading from a device, stopped by the context and
// bounded in memory and scans. Every libjpeg call that may fail runs inside a
// step that sets its jump with setjmp(decoder.errors.jump) and returns
// errors.stop when it is taken, instead of unwinding; a step keeps no objects
// that need destroying.
struct JpegDecoder {
    jpeg_decompress_struct codec{};
    JpegErrorManager errors;
    JpegSourceManager source;
    JpegProgressManager progress;

    JpegDecoder(QIODevice& device, const ReadContext& context);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
};

// What the header tells beyond libjpeg's own fields.
struct JpegHeader {
    QByteArray iccProfile;
    int orientation = 1;
    InkStorage inks = InkStorage::Plain;
};

// Creates libjpeg's decoder, then reads the header with its EXIF and ICC
// markers and chooses the output colour space: grey, RGB or CMYK (inks as
// Adobe stores them when it says so). The first step on a new decoder.
JpegStop readJpegHeader(JpegDecoder& decoder, JpegHeader* header);

// Throws PictureCancelled or PictureError for a step that did not end well.
void checkJpegStep(JpegStop stop, const ReadContext& context);

} // namespace tintara
