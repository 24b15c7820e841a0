// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MetafileConverters.h"

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tintara {

namespace {

std::int32_t int32At(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(value);
}

std::uint32_t uInt32At(const std::string& bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(int32At(bytes, offset));
}

// libwmf allocates what the header declares as the largest record before it
// reads any; a record cannot be larger than the file, so a header that says
// otherwise is refused rather than allowed to claim gigabytes.
bool windowsHeaderIsPlausible(const std::string& contents)
{
    const std::size_t header = uInt32At(contents, 0) == 0x9AC6CDD7 ? 22 : 0; // after a placeable header
    if (contents.size() < header + 18)
        return false;
    const std::uint64_t largestRecordBytes = 2ull * uInt32At(contents, header + 12);
    return largestRecordBytes <= contents.size();
}

} // namespace

std::string enhancedMetafileToSvg(std::string contents)
{
    if (contents.size() < 24)
        return {};
    // The picture's size is that of its bounds in device pixels (inclusive);
    // the drawing is scaled to it.
    const std::int64_t width = std::int64_t(int32At(contents, 16)) - int32At(contents, 8) + 1;
    const std::int64_t height = std::int64_t(int32At(contents, 20)) - int32At(contents, 12) + 1;
    if (width <= 0 || height <= 0 || width > (1 << 24) || height > (1 << 24))
        return {};
    generatorOptions options{};
    options.imgWidth = static_cast<double>(width);
    options.imgHeight = static_cast<double>(height);
    options.nameSpace = const_cast<char*>("svg");
    options.svgDelimiter = true;
    options.emfplus = true;
    char* svg = nullptr;
    size_t length = 0;
    const int ok = emf2svg(contents.data(), contents.size(), &svg, &length, &options);
    std::string result;
    if (ok && svg)
        result.assign(svg, length);
    std::free(svg);
    return result;
}

std::string windowsMetafileToSvg(std::string contents)
{
    if (!windowsHeaderIsPlausible(contents))
        return {};
    wmfAPI_Options apiOptions{};
    apiOptions.function = wmf_svg_function;
    wmfAPI* api = nullptr;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &apiOptions) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {};
    }
    std::string result;
    wmfD_Rect bounds{};
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(contents.data()), static_cast<long>(contents.size())) ==
            wmf_E_None &&
        wmf_scan(api, 0, &bounds) == wmf_E_None) {
        wmf_svg_t* svg = WMF_SVG_GetData(api);
        unsigned int width = 0, height = 0;
        wmf_display_size(api, &width, &height, 96, 96);
        svg->out = wmf_stream_create(api, nullptr);
        svg->Description = const_cast<char*>("picture");
        svg->bbox = bounds;
        svg->width = width;
        svg->height = height;
        svg->flags |= WMF_SVG_INLINE_IMAGES; // bitmaps go into the document, never into files
        const bool played = svg->out && wmf_play(api, 0, &bounds) == wmf_E_None;
        char* text = nullptr;
        unsigned long length = 0;
        if (svg->out)
            wmf_stream_destroy(api, svg->out, &text, &length);
        if (played && text)
            result.assign(text, length);
    }
    wmf_api_destroy(api); // frees what the library allocated, the text too
    return result;
}

} // namespace tintara
