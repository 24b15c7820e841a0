// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourSample.h"

#include "PngSample.h"
#include "RgbCompression.h"

#include <csetjmp>
#include <cstdio>
#include <string_view>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace tintara {
namespace {

// libjpeg's default error handler ends the process. This one jumps back to
// the encoder with the message number, and from there it becomes an exception
// (an exception must not unwind through libjpeg's C frames).
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void errorExit(j_common_ptr codec)
{
    auto* manager = reinterpret_cast<ErrorManager*>(codec->err);
    std::longjmp(manager->jump, 1);
}

void outputMessage(j_common_ptr) {} // warnings are not shown

// The compressed bytes go into a buffer that this code owns and grows, so
// whatever libjpeg fails on, the buffer is freed once, by its owner.
// (jpeg_mem_dest frees and replaces its buffer as it grows, behind our back.)
constexpr std::size_t FirstBufferSize = 16 * 1024; // a 702 x 540 sample takes about 6.6 KB

struct Destination {
    jpeg_destination_mgr base;
    std::vector<unsigned char>* bytes;
    const BufferGrowth* growth;
};

void initDestination(j_compress_ptr codec)
{
    auto* destination = reinterpret_cast<Destination*>(codec->dest);
    codec->dest->next_output_byte = destination->bytes->data();
    codec->dest->free_in_buffer = destination->bytes->size();
}

boolean emptyOutputBuffer(j_compress_ptr codec)
{
    auto* destination = reinterpret_cast<Destination*>(codec->dest);
    std::vector<unsigned char>& bytes = *destination->bytes;
    const std::size_t used = bytes.size(); // libjpeg calls this only on a full buffer
    bool grown = false;
    try {
        if (!*destination->growth || (*destination->growth)(2 * used)) {
            bytes.resize(2 * used);
            grown = true;
        }
    } catch (...) {
    }
    if (!grown) // jumps away: nothing with a destructor is alive here
        ERREXIT1(codec, JERR_OUT_OF_MEMORY, 0);
    codec->dest->next_output_byte = bytes.data() + used;
    codec->dest->free_in_buffer = bytes.size() - used;
    return TRUE;
}

void termDestination(j_compress_ptr codec)
{
    auto* destination = reinterpret_cast<Destination*>(codec->dest);
    destination->bytes->resize(destination->bytes->size() - codec->dest->free_in_buffer);
}

// The encoding itself, free of C++ objects with destructors so that a jump out
// of libjpeg skips nothing. Returns 0, or the codec's message number.
int encode(Rgb colour, int width, int height, unsigned char* row, Destination* destination)
{
    jpeg_compress_struct codec;
    ErrorManager errors;
    codec.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.output_message = outputMessage;
    if (setjmp(errors.jump)) {
        const int code = errors.base.msg_code;
        jpeg_destroy_compress(&codec);
        return code == 0 ? -1 : code;
    }
    jpeg_create_compress(&codec);
    destination->base.init_destination = initDestination;
    destination->base.empty_output_buffer = emptyOutputBuffer;
    destination->base.term_destination = termDestination;
    codec.dest = &destination->base;
    setUpRgbCompression(codec, width, height, 90);
    codec.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&codec, TRUE);
    for (int x = 0; x < width; ++x) {
        row[3 * x] = colour.red;
        row[3 * x + 1] = colour.green;
        row[3 * x + 2] = colour.blue;
    }
    JSAMPROW rows[1] = {row};
    while (codec.next_scanline < codec.image_height)
        jpeg_write_scanlines(&codec, rows, 1);
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return 0;
}

// The extensions a sample's name may end in; any other name gets ".jpg".
constexpr std::string_view SampleExtensions[] = {".jpg", ".jpeg", ".png"};

bool endsWithIgnoringCase(std::string_view text, std::string_view lowerEnd)
{
    if (text.size() < lowerEnd.size())
        return false;
    const std::string_view end = text.substr(text.size() - lowerEnd.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
        if (c != lowerEnd[i])
            return false;
    }
    return true;
}

} // namespace

JpegError::JpegError(int messageCode)
    : std::runtime_error("JPEG error #" + std::to_string(messageCode)), m_messageCode(messageCode)
{
}

std::vector<unsigned char> encodeColourSample(Rgb colour, int width, int height, const BufferGrowth& growth)
{
    std::vector<unsigned char> row(static_cast<std::size_t>(width > 0 ? width : 1) * 3);
    std::vector<unsigned char> bytes(FirstBufferSize);
    Destination destination{{}, &bytes, &growth};
    if (const int error = encode(colour, width, height, row.data(), &destination))
        throw JpegError(error);
    return bytes;
}

std::string sampleFileName(const std::string& chosen, SampleKind kind)
{
    // The file's own name, after the last '/' (npos + 1 is 0: the whole of it).
    const std::string_view name = std::string_view(chosen).substr(chosen.rfind('/') + 1);
    bool hasExtension = false;
    for (const std::string_view extension : SampleExtensions) {
        if (!endsWithIgnoringCase(name, extension))
            continue;
        // A name that is only an extension names no file: ".jpg" would be
        // saved as a hidden file of that name.
        if (name.size() == extension.size())
            return {};
        hasExtension = true;
    }
    if (name.empty())
        return {};
    return hasExtension ? chosen : chosen + (kind == SampleKind::Png ? ".png" : ".jpg");
}

void writeColourSample(const std::string& path, Rgb colour, const AtomicWriteOptions& options)
{
    writeFileAtomically(path, endsWithIgnoringCase(path, ".png") ? encodePngColourSample(colour)
                                                                 : encodeColourSample(colour),
                        options);
}

} // namespace tintara
