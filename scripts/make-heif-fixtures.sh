#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Makes the HEIF (HEIC) and AVIF fixtures in tests/fixtures/, each a few KB:
# - four coloured quadrants of an odd size larger than the view (901 x 599),
#   as HEIC (heif-enc) and AVIF (avifenc, 4:2:0 and lossless 4:4:4);
# - AVIFs turned and mirrored by their irot and imir boxes (avifenc);
# - Display P3 (nclx primaries 12, sRGB transfer; heif-enc 1.15 writes no nclx
#   for a PNG), BT.2020 at 10 bits, and Adobe RGB as an ICC profile (colord's,
#   18 KB of the file); a HEIC with a thumbnail;
# - 10-bit and 12-bit AVIF and a 10-bit HEIC of a smooth 16-bit gradient;
# - AVIF and HEIC with alpha, an AVIF with premultiplied alpha; an AVIF grid of 2 x 2 cells and a HEIC grid of
#   3 x 2 tiles cut to 700 x 370;
# - a detailed picture of an odd size for reading rectangles at full resolution;
# - one colour at 48 MP and 12 MP.
# heif-enc mis-reads palette PNGs: every source is written as an RGB PNG.
# Usage: scripts/make-heif-fixtures.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/tests/fixtures
profiles=/usr/share/color/icc/colord
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Four quadrants of distinct colours, W x H.
quadrants() {
  local w=$1 h=$2 file=$3
  convert -size "${w}x$h" "xc:rgb(220,40,40)" \
    -fill "rgb(40,200,60)" -draw "rectangle $((w / 2)),0 $((w - 1)),$((h / 2 - 1))" \
    -fill "rgb(40,60,220)" -draw "rectangle 0,$((h / 2)) $((w / 2 - 1)),$((h - 1))" \
    -fill "rgb(230,210,40)" -draw "rectangle $((w / 2)),$((h / 2)) $((w - 1)),$((h - 1))" \
    -depth 8 "PNG24:$file"
}
avif() { avifenc -s 6 --min 8 --max 16 "$@" >/dev/null; }

quadrants 901 599 "$work/quadrants.png"
heif-enc -q 95 "$work/quadrants.png" -o "$out/heif-quadrants.heic" >/dev/null
avif --yuv 420 "$work/quadrants.png" "$out/avif-quadrants.avif"
avifenc -s 6 -l "$work/quadrants.png" "$out/avif-lossless.avif" >/dev/null

# irot turns anticlockwise by quarters; imir 0 swaps top and bottom, 1 left and right.
quadrants 300 200 "$work/small.png"
for rot in 1 2 3; do
  avif --irot $rot "$work/small.png" "$out/avif-irot-$rot.avif"
done
for mode in 0 1; do
  avif --imir $mode "$work/small.png" "$out/avif-imir-$mode.avif"
done
avif --irot 1 --imir 0 "$work/small.png" "$out/avif-irot-1-imir-0.avif"
avif --irot 3 --imir 1 "$work/small.png" "$out/avif-irot-3-imir-1.avif"

# The same values tagged as other colour spaces: shown differently.
avif --cicp 12/13/6 "$work/quadrants.png" "$out/avif-p3.avif"
convert "$work/quadrants.png" -profile "$profiles/AdobeRGB1998.icc" "PNG24:$work/adobe.png"
avif --icc "$profiles/AdobeRGB1998.icc" "$work/quadrants.png" "$out/avif-AdobeRGB1998.avif"
heif-enc -q 95 "$work/adobe.png" -o "$out/heif-AdobeRGB1998.heic" >/dev/null
avif --depth 10 --cicp 9/14/9 "$work/small.png" "$out/avif-bt2020-10.avif"

# With a thumbnail larger than the view's target (400 x 264, near the picture's proportion).
heif-enc -q 95 -t 400 "$work/quadrants.png" -o "$out/heif-thumbnail.heic" >/dev/null

# A smooth 16-bit gradient: more than 8 bits of it survive.
convert -size 301x203 -depth 16 gradient:"rgb(10%,20%,80%)-rgb(90%,70%,15%)" "PNG48:$work/deep.png"
avif --depth 10 "$work/deep.png" "$out/avif-10.avif"
avif --depth 12 "$work/deep.png" "$out/avif-12.avif"
heif-enc -q 95 -b 10 "$work/deep.png" -o "$out/heif-10.heic" >/dev/null

# Half transparent on the left, opaque on the right.
convert "$work/small.png" -alpha set -region 150x200+0+0 -channel A -evaluate set 40% +channel \
  "PNG32:$work/alpha.png"
avif "$work/alpha.png" "$out/avif-alpha.avif"
avif -p "$work/alpha.png" "$out/avif-alpha-premultiplied.avif"
heif-enc -q 95 "$work/alpha.png" -o "$out/heif-alpha.heic" >/dev/null

# Phones write large pictures as grids of tiles.
quadrants 512 384 "$work/grid.png"
avif --yuv 420 --grid 2x2 "$work/grid.png" "$out/avif-grid.avif"

# heif-enc writes no grid: one is put together as phones write theirs, from
# tiles heif-enc coded one by one (their hvcC and data), into a file of a
# grid item and its hidden tiles, cut to less than the tiles cover.
grid_heic() {
  python3 - "$@" <<'PY'
import struct, sys

def boxes(data, start, end):
    at = start
    while at + 8 <= end:
        size, kind = struct.unpack('>I4s', data[at:at + 8])
        header = 8
        if size == 1:
            size = struct.unpack('>Q', data[at + 8:at + 16])[0]
            header = 16
        elif size == 0:
            size = end - at
        yield kind.decode('latin-1'), at, at + header, at + size
        at += size

def child(data, start, end, kind):
    for k, at, body, stop in boxes(data, start, end):
        if k == kind:
            return at, body, stop
    raise SystemExit('no ' + kind)

def tile(path):
    """The hvcC box and the coded data of a one-picture file of heif-enc's."""
    data = open(path, 'rb').read()
    _, meta, meta_end = child(data, 0, len(data), 'meta')
    meta += 4  # a full box
    _, iprp, iprp_end = child(data, meta, meta_end, 'iprp')
    _, ipco, ipco_end = child(data, iprp, iprp_end, 'ipco')
    at, _, stop = child(data, ipco, ipco_end, 'hvcC')
    hvcc = data[at:stop]
    _, iloc, _ = child(data, meta, meta_end, 'iloc')
    version = data[iloc]
    sizes = data[iloc + 4], data[iloc + 5]
    offset_size, length_size, base_size = sizes[0] >> 4, sizes[0] & 15, sizes[1] >> 4
    index_size = sizes[1] & 15 if version in (1, 2) else 0
    at = iloc + 6
    count = struct.unpack('>H', data[at:at + 2])[0]
    at += 2
    def number(n):
        nonlocal at
        value = int.from_bytes(data[at:at + n], 'big') if n else 0
        at += n
        return value
    assert count == 1, 'one item expected'
    number(2)  # item ID
    if version in (1, 2):
        number(2)  # construction method
    number(2)  # data reference index
    base = number(base_size)
    extents = number(2)
    coded = b''
    for _ in range(extents):
        number(index_size)
        offset = number(offset_size)
        length = number(length_size)
        coded += data[base + offset:base + offset + length]
    return hvcc, coded

def box(kind, body):
    return struct.pack('>I4s', 8 + len(body), kind.encode()) + body

def full(kind, version, flags, body):
    return box(kind, struct.pack('>I', (version << 24) | flags) + body)

def main():
    cols, rows, tile_w, tile_h, width, height, out = sys.argv[1:8]
    cols, rows, tile_w, tile_h, width, height = map(int, (cols, rows, tile_w, tile_h, width, height))
    tiles = [tile(p) for p in sys.argv[8:]]
    assert len(tiles) == cols * rows
    n = len(tiles)
    grid_descriptor = struct.pack('>BBBBHH', 0, 0, rows - 1, cols - 1, width, height)
    infe = [full('infe', 2, 0, struct.pack('>HH4s', 1, 0, b'grid') + b'\0')]
    infe += [full('infe', 2, 1, struct.pack('>HH4s', 2 + i, 0, b'hvc1') + b'\0') for i in range(n)]
    ipco = box('ipco', b''.join(h for h, _ in tiles) +
               full('ispe', 0, 0, struct.pack('>II', tile_w, tile_h)) +
               full('ispe', 0, 0, struct.pack('>II', width, height)))
    associations = struct.pack('>HB', 1, 1) + bytes([n + 2])
    for i in range(n):
        associations += struct.pack('>HB', 2 + i, 2) + bytes([0x80 | (i + 1), n + 1])
    ipma = full('ipma', 0, 0, struct.pack('>I', n + 1) + associations)
    items = [grid_descriptor] + [coded for _, coded in tiles]

    def meta_with(first_offset):
        iloc = struct.pack('>BBH', 0x44, 0x00, len(items))
        offset = first_offset
        for i, item in enumerate(items):
            iloc += struct.pack('>HHHII', 1 + i, 0, 1, offset, len(item))
            offset += len(item)
        return full('meta', 0, 0,
                    full('hdlr', 0, 0, struct.pack('>I4s12s', 0, b'pict', b'\0' * 12) + b'\0') +
                    full('pitm', 0, 0, struct.pack('>H', 1)) +
                    full('iinf', 0, 0, struct.pack('>H', len(infe)) + b''.join(infe)) +
                    full('iref', 0, 0, box('dimg', struct.pack('>HH', 1, n) +
                                          b''.join(struct.pack('>H', 2 + i) for i in range(n)))) +
                    box('iprp', ipco + ipma) +
                    full('iloc', 0, 0, iloc))

    ftyp = box('ftyp', b'heic' + struct.pack('>I', 0) + b'mif1heic')
    meta = meta_with(0)
    meta = meta_with(len(ftyp) + len(meta) + 8)
    with open(out, 'wb') as f:
        f.write(ftyp + meta + box('mdat', b''.join(items)))

main()
PY
}
quadrants 700 370 "$work/heic-grid.png"
convert "$work/heic-grid.png" -background white -extent 768x384 -crop 256x192 +repage "PNG24:$work/tile-%d.png"
for i in 0 1 2 3 4 5; do
  heif-enc -q 95 "$work/tile-$i.png" -o "$work/tile-$i.heic" >/dev/null
done
grid_heic 3 2 256 192 700 370 "$out/heif-grid.heic" "$work"/tile-{0,1,2,3,4,5}.heic

convert -seed 7 -size 203x151 plasma:fractal -depth 8 "PNG24:$work/detail.png"
heif-enc -q 60 "$work/detail.png" -o "$out/heif-detail.heic" >/dev/null
avif --yuv 420 --min 20 --max 30 "$work/detail.png" "$out/avif-detail.avif"
avif --yuv 420 --min 20 --max 30 --irot 1 --imir 1 "$work/detail.png" "$out/avif-detail-irot-1-imir-1.avif"

# One colour at 48 MP and at 12 MP, a KB each: large to decode (a stop leaves
# it; the loupe keeps the 12 MP one, refuses the 48 MP one).
convert -size 8000x6000 "xc:rgb(200,100,50)" "PNG24:$work/48mp.png"
avifenc -s 10 "$work/48mp.png" "$out/avif-48mp.avif" >/dev/null
convert -size 4032x3024 "xc:rgb(200,100,50)" "PNG24:$work/12mp.png"
avifenc -s 10 "$work/12mp.png" "$out/avif-12mp.avif" >/dev/null
