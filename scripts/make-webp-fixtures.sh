#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Makes the WebP fixtures in tests/fixtures/ with Debian's webp tools (cwebp,
# img2webp, webpmux) from pictures that ImageMagick draws:
# - lossy and lossless pictures larger than the view, and a lossy one of odd
#   size, smaller than the view, with detail in every pixel for reading
#   rectangles;
# - transparency, lossy (an alpha chunk) and lossless;
# - an animation of two frames, the first red on its left half only;
# - an EXIF orientation 6 (webpmux -set exif) and an Adobe RGB profile
#   (webpmux -set icc) on a smooth picture.
# Usage: scripts/make-webp-fixtures.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/tests/fixtures
profiles=/usr/share/color/icc/colord
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The encoders take 8-bit RGB or RGBA PNGs only as such: PNG24: and PNG32:.
convert -seed 7 -size 900x600 plasma:fractal -blur 0x1 -depth 8 PNG24:"$work/detail.png"
cwebp -quiet -q 75 "$work/detail.png" -o "$out/webp-lossy.webp"
# Smooth, so that converting colour before or after shrinking gives the same.
convert -size 900x600 "gradient:rgb(100,170,120)-rgb(190,100,150)" \( -size 600x900 "gradient:white-rgb(60,60,60)" \
  -rotate 90 \) -compose multiply -composite -depth 8 PNG24:"$work/smooth.png"
cwebp -quiet -q 75 "$work/smooth.png" -o "$work/smooth.webp"
webpmux -set icc "$profiles/AdobeRGB1998.icc" "$work/smooth.webp" -o "$out/webp-AdobeRGB1998.webp"

convert -seed 11 -size 333x251 plasma:fractal -depth 8 PNG24:"$work/odd.png"
cwebp -quiet -q 80 "$work/odd.png" -o "$out/webp-lossy-odd.webp"

convert -size 901x601 "gradient:rgb(250,20,60)-rgb(10,120,240)" -fill "rgb(40,200,60)" \
  -draw "circle 450,300 450,150" -depth 8 PNG24:"$work/gradient.png"
cwebp -quiet -lossless "$work/gradient.png" -o "$out/webp-lossless.webp"

# Opaque on the left, fading to clear on the right.
convert "$work/detail.png" \( -size 600x900 gradient:white-black -rotate 90 \) \
  -alpha off -compose CopyOpacity -composite -depth 8 PNG32:"$work/fading.png"
cwebp -quiet -q 75 -alpha_q 100 "$work/fading.png" -o "$out/webp-alpha.webp"

# Clear around a disc whose edge fades, and one sharp clear square.
convert -size 701x489 "gradient:rgb(250,220,20)-rgb(20,40,200)" \( -size 701x489 radial-gradient:white-black \
  -level 40%,60% -fill black -draw "rectangle 100,100 180,160" \) \
  -alpha off -compose CopyOpacity -composite -depth 8 PNG32:"$work/disc.png"
cwebp -quiet -lossless "$work/disc.png" -o "$out/webp-lossless-alpha.webp"

convert -size 400x300 xc:none -fill red -draw "rectangle 0,0 199,299" -depth 8 PNG32:"$work/frame1.png"
convert -size 400x300 xc:lime -depth 8 PNG32:"$work/frame2.png"
img2webp -q 5 -lossless "$work/frame1.png" "$work/frame2.png" -o "$out/webp-animated.webp"

# Four quadrants stored landscape, to be turned a quarter clockwise: an EXIF
# block of one entry, orientation 6, big-endian.
convert -size 600x400 "xc:rgb(220,40,40)" \
  -fill "rgb(40,200,60)" -draw "rectangle 300,0 599,199" \
  -fill "rgb(40,60,220)" -draw "rectangle 0,200 299,399" \
  -fill "rgb(230,210,40)" -draw "rectangle 300,200 599,399" -depth 8 PNG24:"$work/quadrants.png"
cwebp -quiet -q 80 "$work/quadrants.png" -o "$work/quadrants.webp"
printf 'MM\0*\0\0\0\010\0\001\001\022\0\003\0\0\0\001\0\006\0\0\0\0\0\0' >"$work/exif.bin"
webpmux -set exif "$work/exif.bin" "$work/quadrants.webp" -o "$out/webp-orientation-6.webp"
