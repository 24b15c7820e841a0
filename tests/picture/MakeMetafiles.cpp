// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Writes the metafile fixtures of the picture tests: a 400 x 300 picture whose
// left half is red and right half blue, as an EMF (through libEMF's drawing
// calls; libEMF pads the bounds it computes by a few units) and as a
// placeable WMF (through libuemf's records).
// Usage: make-metafiles OUTPUT-FOLDER
#include <libEMF/emf.h>
#include <uwmf.h>

#include <cstdio>
#include <string>

namespace {

bool WriteEmf(const std::string& path)
{
    // No frame: it is computed from what is drawn.
    HDC dc = CreateEnhMetaFileA(0, path.c_str(), nullptr, "Tintara fixture");
    if (!dc)
        return false;
    SelectObject(dc, GetStockObject(NULL_PEN));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, red);
    Rectangle(dc, 0, 0, 201, 301);
    SelectObject(dc, blue);
    Rectangle(dc, 200, 0, 401, 301);
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    DeleteObject(red);
    DeleteObject(blue);
    return DeleteEnhMetaFile(metafile);
}

bool WriteWmf(const std::string& path)
{
    WMFTRACK* track = nullptr;
    WMFHANDLES* handles = nullptr;
    if (wmf_start(path.c_str(), 1 << 16, 1 << 14, &track) || wmf_htable_create(64, 64, &handles))
        return false;
    U_PAIRF* size = U_PAIRF_set(400.0f / 96, 300.0f / 96); // inches
    wmf_header_append(reinterpret_cast<U_METARECORD*>(U_WMRHEADER_set(size, 96)), track, 1);
    free(size);
    wmf_append(reinterpret_cast<U_METARECORD*>(U_WMRSETWINDOWORG_set(point16_set(0, 0))), track, 1);
    wmf_append(reinterpret_cast<U_METARECORD*>(U_WMRSETWINDOWEXT_set(point16_set(400, 300))), track, 1);

    uint32_t pen = 0;
    wmf_append(reinterpret_cast<U_METARECORD*>(wcreatepenindirect_set(&pen, handles, U_PEN_set(U_PS_NULL, 1, colorref_set(0, 0, 0)))), track, 1);
    wmf_append(reinterpret_cast<U_METARECORD*>(wselectobject_set(pen, handles)), track, 1);
    const struct {
        U_COLORREF colour;
        int16_t left, right;
    } halves[] = {{colorref_set(255, 0, 0), 0, 201}, {colorref_set(0, 0, 255), 200, 401}};
    for (const auto& half : halves) {
        uint32_t brush = 0;
        wmf_append(reinterpret_cast<U_METARECORD*>(wcreatebrushindirect_set(&brush, handles, U_WLOGBRUSH_set(U_BS_SOLID, half.colour, 0))), track, 1);
        wmf_append(reinterpret_cast<U_METARECORD*>(wselectobject_set(brush, handles)), track, 1);
        wmf_append(reinterpret_cast<U_METARECORD*>(U_WMRRECTANGLE_set(U_RECT16_set(point16_set(half.left, 0), point16_set(half.right, 301)))), track, 1);
    }
    wmf_append(reinterpret_cast<U_METARECORD*>(U_WMREOF_set()), track, 1);
    const bool ok = wmf_finish(track) == 0;
    wmf_free(&track);
    wmf_htable_free(&handles);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!WriteEmf(folder + "/quadrants.emf") || !WriteWmf(folder + "/quadrants.wmf")) {
        std::fprintf(stderr, "could not write the metafiles\n");
        return 1;
    }
    return 0;
}
