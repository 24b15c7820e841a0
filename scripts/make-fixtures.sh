#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Makes the picture fixtures in tests/fixtures/, small files that the tests
# read and compare with the reference tools' own decoding, and that seed the
# fuzzing corpus:
# - a 40 x 30 picture, left half red and right half blue, in every format the
#   view reads; an animated GIF and a two-page TIFF whose first frame is red;
#   a PNG whose left half is transparent (ImageMagick); metafiles (the
#   make-metafiles helper, libEMF and libuemf);
# - PNGs of every colour type and depth, with tRNS, interlaced, ICC-tagged
#   (the make-pngs helper, libpng);
# - photos of four coloured quadrants, larger than the view, as JPEG and TIFF:
#   with each EXIF or TIFF orientation (exiftool, tiffset), with embedded Adobe
#   RGB and ProPhoto profiles, progressive, striped and tiled, 16-bit;
# - an icon holding a small image first and a larger one after it;
# - a one-colour GIF of 5600 x 5600, small as a file but slow to decode
#   (Qt's decoder takes about half a second), to quit during a read;
# - detailed pictures of odd sizes for reading rectangles at full resolution:
#   JPEG (4:2:0, progressive, every EXIF orientation, Adobe RGB), TIFF
#   (striped, tiled, orientations, Adobe RGB); one-pixel checks with one odd
#   pixel as PNG and as JPEG of quality 100 without subsampling;
# and in tests/fuzz/corpus/ the fuzzing seeds: the same features in tiny
# pictures (fast to decode, so that the fuzzer runs many), with the small
# fixtures above.
# Usage: scripts/make-fixtures.sh BUILD-DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
out=$root/tests/fixtures
seeds=$root/tests/fuzz/corpus
profiles=/usr/share/color/icc/colord
mkdir -p "$out" "$seeds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

quadrants=(-size 40x30 xc:red -fill blue -draw "rectangle 20,0 39,29")
for ext in gif png jpg bmp tif; do
  convert "${quadrants[@]}" -strip "$out/quadrants.$ext"
done
convert "${quadrants[@]}" "$out/quadrants.ico"
convert -size 40x30 xc:red xc:lime -delay 10 "$out/animated.gif"
convert -size 5600x5600 xc:'#336699' "$out/slow-uniform.gif"
convert -size 40x30 xc:red xc:lime -strip "$out/two-pages.tif"
convert -size 40x30 xc:none -fill blue -draw "rectangle 20,0 39,29" "$out/transparent.png"
"$build/tests/make-metafiles" "$out"
"$build/tests/make-pngs" "$out" 720 540 "$profiles/AdobeRGB1998.icc"

# Grey and bilevel TIFFs of a picture, which the view reads without libtiff's
# RGBA conversion: 8-bit grey striped, tiled and min-is-white; bilevel as fax
# (G4, min-is-white) striped and tiled, and plain min-is-black.
# Usage: grey_tiffs PICTURE PREFIX
grey_tiffs() {
  local picture=$1 prefix=$2
  convert "$picture" -colorspace Gray -depth 8 pgm:"$work/grey.pgm"
  convert "$work/grey.pgm" -threshold 50% pbm:"$work/grey.pbm"
  convert "$work/grey.pgm" -compress lzw "$work/grey.tif"
  tiffcp -c lzw -r 16 "$work/grey.tif" "$out/$prefix-grey-striped.tif"
  tiffcp -c zip -t -w 64 -l 64 "$work/grey.tif" "$out/$prefix-grey-tiled.tif"
  pnmtotiff -miniswhite -flate "$work/grey.pgm" >"$out/$prefix-grey-min-is-white.tif" 2>/dev/null
  pnmtotiff -minisblack -lzw "$work/grey.pbm" >"$out/$prefix-bilevel.tif" 2>/dev/null
  convert "$work/grey.pbm" -compress group4 "$out/$prefix-fax.tif"
  tiffcp -c lzw -t -w 64 -l 64 "$out/$prefix-fax.tif" "$out/$prefix-fax-tiled.tif"
}

# Four quadrants of distinct colours, W x H as stored.
photo() {
  local w=$1 h=$2
  convert -size "${w}x$h" "xc:rgb(220,40,40)" \
    -fill "rgb(40,200,60)" -draw "rectangle $((w / 2)),0 $((w - 1)),$((h / 2 - 1))" \
    -fill "rgb(40,60,220)" -draw "rectangle 0,$((h / 2)) $((w / 2 - 1)),$((h - 1))" \
    -fill "rgb(230,210,40)" -draw "rectangle $((w / 2)),$((h / 2)) $((w - 1)),$((h - 1))" \
    -depth 8 "$work/photo.ppm"
}
photo 640 480
convert "$work/photo.ppm" -quality 90 "$out/photo.jpg"
for orientation in 2 3 4 5 6 7 8; do
  cp "$out/photo.jpg" "$out/photo-orientation-$orientation.jpg"
  exiftool -q -overwrite_original -n -Orientation=$orientation "$out/photo-orientation-$orientation.jpg"
done
convert "$work/photo.ppm" -quality 90 -interlace Plane "$out/photo-progressive.jpg"
convert "$work/photo.ppm" -quality 90 -colorspace Gray "$out/photo-grey.jpg"
convert "$work/photo.ppm" -quality 90 -colorspace CMYK "$out/photo-cmyk.jpg"
# An image without a profile gets this one embedded, its pixels unchanged.
for profile in AdobeRGB1998 ProPhotoRGB; do
  convert "$work/photo.ppm" -quality 90 -profile "$profiles/$profile.icc" "$out/photo-$profile.jpg"
done
# A phone photo: portrait, stored landscape, wide gamut.
cp "$out/photo-AdobeRGB1998.jpg" "$out/photo-AdobeRGB1998-orientation-6.jpg"
exiftool -q -overwrite_original -n -Orientation=6 "$out/photo-AdobeRGB1998-orientation-6.jpg"

convert "$work/photo.ppm" -compress lzw "$work/photo.tif"
tiffcp -c lzw -r 16 "$work/photo.tif" "$out/tiff-striped.tif"
tiffcp -c zip -t -w 64 -l 64 "$work/photo.tif" "$out/tiff-tiled.tif"
convert "$work/photo.ppm" -depth 16 -compress zip "$out/tiff-16.tif"
tiffcp -c jpeg -r 16 "$work/photo.tif" "$out/tiff-jpeg.tif"
tiffcp -c zip -r 100000 "$work/photo.tif" "$out/tiff-one-strip.tif"
tiffcp -c lzw -p separate -r 16 "$work/photo.tif" "$out/tiff-separate.tif"
tiffcp -c zip -p separate -t -w 64 -l 64 "$work/photo.tif" "$out/tiff-separate-tiled.tif"
for orientation in 3 6 8; do
  cp "$out/tiff-striped.tif" "$out/tiff-orientation-$orientation.tif"
  tiffset -s 274 $orientation "$out/tiff-orientation-$orientation.tif"
done
convert "$work/photo.ppm" -compress lzw -profile "$profiles/AdobeRGB1998.icc" "$out/tiff-AdobeRGB1998.tif"
convert "$work/photo.ppm" -compress lzw -alpha set -channel A -evaluate set 50% +channel "$out/tiff-alpha.tif"
grey_tiffs "$work/photo.ppm" tiff

# The small image first: the largest (48 x 48, the quadrants) is the one to show.
convert -size 16x16 xc:lime \( -size 48x48 xc:red -fill blue -draw "rectangle 24,0 47,47" \) "$out/two-sizes.ico"

# Detail in every pixel, so that a rectangle read one pixel off shows.
convert -seed 7 -size 333x251 plasma:fractal -depth 8 "$work/detail.ppm"
convert "$work/detail.ppm" -quality 90 -sampling-factor 2x2 "$out/detail.jpg"
convert "$work/detail.ppm" -quality 90 -sampling-factor 2x2 -interlace Plane "$out/detail-progressive.jpg"
for orientation in 2 3 4 5 6 7 8; do
  cp "$out/detail.jpg" "$out/detail-orientation-$orientation.jpg"
  exiftool -q -overwrite_original -n -Orientation=$orientation "$out/detail-orientation-$orientation.jpg"
done
convert "$work/detail.ppm" -quality 90 -sampling-factor 2x2 -profile "$profiles/AdobeRGB1998.icc" \
  "$out/detail-AdobeRGB1998.jpg"
convert -seed 7 -size 203x151 plasma:fractal -depth 8 -strip -compress lzw "$work/detail.tif"
tiffcp -c lzw -r 16 "$work/detail.tif" "$out/detail-striped.tif"
tiffcp -c zip -t -w 64 -l 64 "$work/detail.tif" "$out/detail-tiled.tif"
for orientation in 6 7; do
  cp "$out/detail-tiled.tif" "$out/detail-orientation-$orientation.tif"
  tiffset -s 274 $orientation "$out/detail-orientation-$orientation.tif"
done
convert "$work/detail.tif" -compress lzw -profile "$profiles/AdobeRGB1998.icc" "$out/detail-AdobeRGB1998.tif"
grey_tiffs "$work/detail.tif" detail
# One-pixel checks of black and white; the pixel at (61, 40) is red.
convert -size 97x73 pattern:gray50 -fill red -draw "point 61,40" -depth 8 -type TrueColor "$work/checks.ppm"
convert "$work/checks.ppm" -strip "$out/checks-odd-pixel.png"
cjpeg -quality 100 -sample 1x1 -outfile "$out/checks-odd-pixel.jpg" "$work/checks.ppm"

# The fuzzing seeds.
rm -f "$seeds"/*
"$build/tests/make-pngs" "$seeds" 24 18 "$profiles/Gamma6500K.icc"
photo 32 24
convert "$work/photo.ppm" -quality 90 "$seeds/photo.jpg"
convert "$work/photo.ppm" -quality 90 -interlace Plane "$seeds/photo-progressive.jpg"
convert "$work/photo.ppm" -quality 90 -colorspace Gray "$seeds/photo-grey.jpg"
convert "$work/photo.ppm" -quality 90 -colorspace CMYK "$seeds/photo-cmyk.jpg"
convert "$work/photo.ppm" -quality 90 -profile "$profiles/Gamma6500K.icc" "$seeds/photo-Gamma6500K.jpg"
cp "$seeds/photo.jpg" "$seeds/photo-orientation-6.jpg"
exiftool -q -overwrite_original -n -Orientation=6 "$seeds/photo-orientation-6.jpg"
convert "$work/photo.ppm" -strip "$work/photo.tif"
tiffcp -c lzw -r 4 "$work/photo.tif" "$seeds/tiff-striped.tif"
tiffcp -c zip -t -w 16 -l 16 "$work/photo.tif" "$seeds/tiff-tiled.tif"
tiffcp -c jpeg -r 16 "$work/photo.tif" "$seeds/tiff-jpeg.tif"
convert "$work/photo.ppm" -strip -depth 16 -compress zip "$seeds/tiff-16.tif"
cp "$seeds/tiff-striped.tif" "$seeds/tiff-orientation-6.tif"
tiffset -s 274 6 "$seeds/tiff-orientation-6.tif"
convert "$work/photo.ppm" -compress lzw -profile "$profiles/Gamma6500K.icc" "$seeds/tiff-Gamma6500K.tif"
convert "$work/photo.ppm" -strip -compress lzw -alpha set -channel A -evaluate set 50% +channel "$seeds/tiff-alpha.tif"
convert -size 8x8 xc:lime \( -size 16x16 xc:red -fill blue -draw "rectangle 8,0 15,15" \) "$seeds/two-sizes.ico"
for small in quadrants.gif quadrants.png quadrants.jpg quadrants.bmp quadrants.ico quadrants.emf quadrants.wmf \
             animated.gif transparent.png chunk-beyond-end.png oversized-record.wmf; do
  cp "$out/$small" "$seeds/"
done
