#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Makes the JPEG XL fixtures in tests/fixtures/ with libjxl's own encoder,
# cjxl, from the JPEG and PNG fixtures there (which scripts/make-fixtures.sh
# makes): a lossy photo (XYB), the same lossless, a JPEG carried over
# losslessly with its EXIF orientation (6) and one with its Adobe RGB profile,
# a picture with transparency, a 16-bit one, and an animation whose first
# frame is red.
# Usage: scripts/make-jxl-fixtures.sh
set -euo pipefail
out=$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/fixtures" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cjxl() { command cjxl "$@" >/dev/null 2>&1; }

# ImageMagick would tag its PNGs with a plain gamma, which cjxl keeps; the
# sources stay untagged sRGB.
djpeg -outfile "$work/photo.ppm" "$out/photo.jpg"
cjxl -d 1 "$work/photo.ppm" "$out/jxl-photo.jxl"
cjxl -d 0 "$work/photo.ppm" "$out/jxl-photo-lossless.jxl"
cjxl "$out/photo-orientation-6.jpg" "$out/jxl-photo-orientation-6.jxl"
cjxl "$out/photo-AdobeRGB1998.jpg" "$out/jxl-photo-AdobeRGB1998.jxl"
convert "$out/transparent.png" -define png:exclude-chunks=gAMA,cHRM,sRGB PNG32:"$work/transparent.png"
cjxl -d 0 "$work/transparent.png" "$out/jxl-transparent.jxl"
cjxl -d 0 "$out/png-rgb-16.png" "$out/jxl-rgb-16.jxl"
cjxl -d 0 "$out/animated.gif" "$out/jxl-animated.jxl"
ls -l "$out"/jxl-*.jxl
