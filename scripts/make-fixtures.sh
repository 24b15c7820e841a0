#!/usr/bin/env bash
# Makes the picture fixtures in tests/fixtures/: a 40 x 30 picture, left half
# red and right half blue, in every format the view reads; an animated GIF and
# a two-page TIFF whose first frame is red; a PNG whose left half is
# transparent. Raster formats with ImageMagick, metafiles with the
# make-metafiles helper (libEMF and libuemf). Usage: scripts/make-fixtures.sh BUILD-DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
out=$root/tests/fixtures
mkdir -p "$out"

quadrants=(-size 40x30 xc:red -fill blue -draw "rectangle 20,0 39,29")
for ext in gif png jpg bmp tif; do
  convert "${quadrants[@]}" -strip "$out/quadrants.$ext"
done
convert "${quadrants[@]}" "$out/quadrants.ico"
convert -size 40x30 xc:red xc:lime -delay 10 "$out/animated.gif"
convert -size 40x30 xc:red xc:lime -strip "$out/two-pages.tif"
convert -size 40x30 xc:none -fill blue -draw "rectangle 20,0 39,29" "$out/transparent.png"
"$build/tests/make-metafiles" "$out"
