#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Makes the HEIF (HEIC) and AVIF fixtures in tests/fixtures/, each a few KB:
# - four coloured quadrants of an odd size larger than the view (901 x 599),
#   as HEIC (heif-enc) and AVIF (avifenc, 4:2:0 and lossless 4:4:4);
# - AVIFs turned and mirrored by their irot and imir boxes (avifenc);
# - Display P3 (nclx primaries 12, sRGB transfer; heif-enc 1.15 writes no nclx
#   for a PNG) and Adobe RGB as an ICC profile (colord's, 18 KB of the file);
# - 10-bit and 12-bit AVIF and a 10-bit HEIC of a smooth 16-bit gradient;
# - AVIF and HEIC with alpha; an AVIF grid of 2 x 2 cells;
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

# A smooth 16-bit gradient: more than 8 bits of it survive.
convert -size 301x203 -depth 16 gradient:"rgb(10%,20%,80%)-rgb(90%,70%,15%)" "PNG48:$work/deep.png"
avif --depth 10 "$work/deep.png" "$out/avif-10.avif"
avif --depth 12 "$work/deep.png" "$out/avif-12.avif"
heif-enc -q 95 -b 10 "$work/deep.png" -o "$out/heif-10.heic" >/dev/null

# Half transparent on the left, opaque on the right.
convert "$work/small.png" -alpha set -region 150x200+0+0 -channel A -evaluate set 40% +channel \
  "PNG32:$work/alpha.png"
avif "$work/alpha.png" "$out/avif-alpha.avif"
heif-enc -q 95 "$work/alpha.png" -o "$out/heif-alpha.heic" >/dev/null

# Phones write large pictures as grids of tiles.
quadrants 512 384 "$work/grid.png"
avif --yuv 420 --grid 2x2 "$work/grid.png" "$out/avif-grid.avif"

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
