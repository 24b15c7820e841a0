// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JpegAreaCoefficients.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include <jerror.h>

namespace tintara {

// Lives in libjpeg's pool of the picture, like libjpeg's own arrays, and is
// freed with it; everything here is plain data, since a libjpeg error leaves
// by longjmp.
struct AreaBlockArray {
    AreaBlockArray* next;
    JDIMENSION blocksPerRow, rows, maxAccess;
    JDIMENSION keptLeft, keptRight, keptTop, keptBottom; // the kept blocks: [left, right) x [top, bottom)
    JBLOCKROW kept;          // their coefficients, row by row
    std::uint64_t* nonzero;  // for every block, bit k: coefficient k is not zero
    JBLOCKARRAY rowsLent;    // maxAccess rows as libjpeg sees them
    JDIMENSION lentFirst, lentCount;
    std::uint64_t lentBand; // the coefficients libjpeg may write into the rows lent: bit k for coefficient k
};

namespace {

// Any nonzero value will do for a block outside the area: a later scan only
// asks whether a coefficient is zero, and refining it keeps it nonzero.
constexpr JCOEF Nonzero = 1;

JDIMENSION keptWidth(const AreaBlockArray& array)
{
    return array.keptRight - array.keptLeft;
}

JBLOCKROW keptRow(const AreaBlockArray& array, JDIMENSION row)
{
    return array.kept + std::size_t(row - array.keptTop) * keptWidth(array);
}

bool rowIsKept(const AreaBlockArray& array, JDIMENSION row)
{
    return row >= array.keptTop && row < array.keptBottom;
}

// Where the coefficients of a scan's band (in the order of the file) lie in a block.
constexpr int NaturalOrder[DCTSIZE2] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// The coefficients the current scan may write: its band, or all of them.
std::uint64_t scanBand(j_common_ptr common)
{
    if (!common->is_decompressor)
        return ~std::uint64_t(0);
    const auto codec = reinterpret_cast<j_decompress_ptr>(common);
    std::uint64_t band = 0;
    for (int k = std::max(codec->Ss, 0); k <= std::min(codec->Se, DCTSIZE2 - 1); ++k)
        band |= std::uint64_t(1) << NaturalOrder[k];
    return band;
}

// A scan of a few coefficients is handled one coefficient at a time; a wider
// one a whole block at a time (with memset, and a loop the compiler vectorises).
bool isNarrow(std::uint64_t band)
{
    return band != 0 && std::popcount(band) <= 8;
}

// Back from the rows last lent, when libjpeg may have written into them.
void foldBack(AreaBlockArray& array)
{
    const std::uint64_t band = array.lentBand;
    if (band == 0)
        return;
    for (JDIMENSION i = 0; i < array.lentCount; ++i) {
        const JDIMENSION row = array.lentFirst + i;
        const JBLOCKROW lent = array.rowsLent[i];
        std::uint64_t* nonzero = array.nonzero + std::size_t(row) * array.blocksPerRow;
        for (JDIMENSION column = 0; column < array.blocksPerRow; ++column) {
            std::uint64_t bits = 0;
            if (isNarrow(band)) {
                for (std::uint64_t rest = band; rest != 0; rest &= rest - 1) {
                    const int k = std::countr_zero(rest);
                    bits |= std::uint64_t(lent[column][k] != 0) << k;
                }
            } else {
                for (int k = 0; k < DCTSIZE2; ++k)
                    bits |= std::uint64_t(lent[column][k] != 0) << k;
            }
            nonzero[column] = (nonzero[column] & ~band) | (bits & band);
        }
        if (rowIsKept(array, row))
            std::memcpy(keptRow(array, row), lent + array.keptLeft, keptWidth(array) * sizeof(JBLOCK));
    }
    array.lentBand = 0;
}

// A row for libjpeg: the kept coefficients where there are any; elsewhere
// stand-ins, nonzero where the coefficients are, in the band being written,
// and whatever is there in the rest of the block, which libjpeg then neither
// reads nor writes (nor anything when reading to make pixels: those pixels
// are not wanted).
void lend(AreaBlockArray& array, JDIMENSION row, JBLOCKROW lent, std::uint64_t band)
{
    const std::uint64_t* nonzero = array.nonzero + std::size_t(row) * array.blocksPerRow;
    if (isNarrow(band)) {
        for (JDIMENSION column = 0; column < array.blocksPerRow; ++column)
            for (std::uint64_t rest = band; rest != 0; rest &= rest - 1) {
                const int k = std::countr_zero(rest);
                lent[column][k] = (nonzero[column] >> k) & 1 ? Nonzero : 0;
            }
    } else if (band != 0) {
        std::memset(lent, 0, std::size_t(array.blocksPerRow) * sizeof(JBLOCK));
        for (JDIMENSION column = 0; column < array.blocksPerRow; ++column)
            for (std::uint64_t rest = nonzero[column] & band; rest != 0; rest &= rest - 1)
                lent[column][std::countr_zero(rest)] = Nonzero;
    }
    if (rowIsKept(array, row))
        std::memcpy(lent + array.keptLeft, keptRow(array, row), keptWidth(array) * sizeof(JBLOCK));
}

// The blocks [first, last) of `extent` blocks that cover the pixels [from, to),
// where a block covers `side` pixels.
std::pair<JDIMENSION, JDIMENSION> blocksCovering(long from, long to, long side, JDIMENSION extent)
{
    const long first = std::max(0L, from) / side;
    const long last = (std::max(0L, to) + side - 1) / side;
    return {JDIMENSION(std::min<long>(first, extent)), JDIMENSION(std::min<long>(last, extent))};
}

// Three iMCUs around the area: one each side for the upsampling's context,
// two for block smoothing.
QSize keptMargin(const jpeg_decompress_struct& codec)
{
    return QSize(3 * codec.max_h_samp_factor * codec.min_DCT_scaled_size,
                 3 * codec.max_v_samp_factor * codec.min_DCT_scaled_size);
}

} // namespace

JpegAreaMemory::JpegAreaMemory(const jpeg_decompress_struct& codec) : m_margin(keptMargin(codec))
{
    for (int c = 0; c < codec.num_components; ++c) {
        const jpeg_component_info& component = codec.comp_info[c];
        m_nonzeroBytes += qint64(component.width_in_blocks) * component.height_in_blocks * sizeof(std::uint64_t);
        m_coefficientBytesPerPixel += double(sizeof(JBLOCK)) * component.h_samp_factor * component.v_samp_factor /
                                      (double(codec.max_h_samp_factor) * codec.max_v_samp_factor * DCTSIZE2);
    }
}

qint64 JpegAreaMemory::bytes(const QRect& area) const
{
    const QSize kept = area.size() + 2 * m_margin;
    return m_nonzeroBytes + qint64(m_coefficientBytesPerPixel * kept.width() * kept.height());
}

JpegAreaCoefficients::JpegAreaCoefficients(jpeg_decompress_struct& codec, const QRect& area) : m_area(area)
{
    codec.client_data = this;
    m_realizeOthers = codec.mem->realize_virt_arrays;
    codec.mem->request_virt_barray = request;
    codec.mem->realize_virt_arrays = realize;
    codec.mem->access_virt_barray = access;
}

jvirt_barray_ptr JpegAreaCoefficients::request(j_common_ptr common, int pool, boolean, JDIMENSION blocksPerRow,
                                               JDIMENSION rows, JDIMENSION maxAccess)
{
    if (pool != JPOOL_IMAGE)
        ERREXIT1(common, JERR_BAD_POOL_ID, pool);
    auto* self = static_cast<JpegAreaCoefficients*>(common->client_data);
    auto* array = static_cast<AreaBlockArray*>((*common->mem->alloc_small)(common, pool, sizeof(AreaBlockArray)));
    *array = AreaBlockArray{nullptr, blocksPerRow, rows, maxAccess, 0, blocksPerRow, 0, rows, nullptr, nullptr,
                            nullptr, 0, 0, 0};
    // libjpeg asks for one array a component, in their order; anything else
    // is kept whole.
    const auto codec = reinterpret_cast<j_decompress_ptr>(common);
    if (common->is_decompressor && self->m_arrayCount < codec->num_components) {
        const jpeg_component_info& component = codec->comp_info[self->m_arrayCount];
        const QSize margin = keptMargin(*codec);
        const long blockWidth = long(component.DCT_scaled_size) * codec->max_h_samp_factor / component.h_samp_factor;
        const long blockHeight = long(component.DCT_scaled_size) * codec->max_v_samp_factor / component.v_samp_factor;
        const QRect& area = self->m_area;
        std::tie(array->keptLeft, array->keptRight) =
            blocksCovering(area.left() - margin.width(), area.right() + 1 + margin.width(), blockWidth, blocksPerRow);
        std::tie(array->keptTop, array->keptBottom) =
            blocksCovering(area.top() - margin.height(), area.bottom() + 1 + margin.height(), blockHeight, rows);
    }
    ++self->m_arrayCount;
    AreaBlockArray** last = &self->m_arrays;
    while (*last)
        last = &(*last)->next;
    *last = array;
    return reinterpret_cast<jvirt_barray_ptr>(array);
}

void JpegAreaCoefficients::realize(j_common_ptr common)
{
    auto* self = static_cast<JpegAreaCoefficients*>(common->client_data);
    std::size_t bytes = 0;
    for (const AreaBlockArray* array = self->m_arrays; array; array = array->next)
        bytes += (std::size_t(keptWidth(*array)) * (array->keptBottom - array->keptTop) +
                  std::size_t(array->blocksPerRow) * array->maxAccess) * sizeof(JBLOCK) +
                 std::size_t(array->blocksPerRow) * array->rows * sizeof(std::uint64_t);
    if (bytes > std::size_t(common->mem->max_memory_to_use))
        ERREXIT1(common, JERR_OUT_OF_MEMORY, 0);
    for (AreaBlockArray* array = self->m_arrays; array; array = array->next) {
        if (array->kept)
            continue;
        const std::size_t keptBytes = std::size_t(keptWidth(*array)) * (array->keptBottom - array->keptTop) * sizeof(JBLOCK);
        const std::size_t nonzeroBytes = std::size_t(array->blocksPerRow) * array->rows * sizeof(std::uint64_t);
        array->kept = static_cast<JBLOCKROW>((*common->mem->alloc_large)(common, JPOOL_IMAGE, std::max<std::size_t>(keptBytes, 1)));
        std::memset(array->kept, 0, keptBytes);
        array->nonzero = static_cast<std::uint64_t*>((*common->mem->alloc_large)(common, JPOOL_IMAGE, std::max<std::size_t>(nonzeroBytes, 1)));
        std::memset(array->nonzero, 0, nonzeroBytes);
        array->rowsLent = (*common->mem->alloc_barray)(common, JPOOL_IMAGE, array->blocksPerRow, array->maxAccess);
    }
    self->m_realizeOthers(common);
}

JBLOCKARRAY JpegAreaCoefficients::access(j_common_ptr common, jvirt_barray_ptr pointer, JDIMENSION firstRow,
                                         JDIMENSION rowCount, boolean writable)
{
    auto& array = *reinterpret_cast<AreaBlockArray*>(pointer);
    if (!array.kept || rowCount > array.maxAccess || firstRow > array.rows || rowCount > array.rows - firstRow)
        ERREXIT(common, JERR_BAD_VIRTUAL_ACCESS);
    foldBack(array);
    const std::uint64_t band = writable ? scanBand(common) : 0;
    for (JDIMENSION i = 0; i < rowCount; ++i)
        lend(array, firstRow + i, array.rowsLent[i], band);
    array.lentFirst = firstRow;
    array.lentCount = rowCount;
    array.lentBand = band;
    return array.rowsLent;
}

} // namespace tintara
