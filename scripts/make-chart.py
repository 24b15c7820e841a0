#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
"""Draws the built-in picture of the view: a colour chart of 351 x 270 pixels,
24 bits per pixel. Hues run across; each column goes from white through the
full colour to black downwards; a strip of greys runs along the bottom.
Written as raw RGB rows from the top (so that the program starts without
loading an image decoder), or as a BMP file to look at when OUTPUT ends in .bmp.
Usage: make-chart.py OUTPUT.rgb|OUTPUT.bmp"""

import colorsys
import struct
import sys

WIDTH, HEIGHT = 351, 270
GREY_ROWS = 24
CHART_ROWS = HEIGHT - GREY_ROWS


def chart_pixel(x, y):
    if y >= CHART_ROWS:  # greys from white to black, left to right
        v = round(255 * (1 - x / (WIDTH - 1)))
        return v, v, v
    hue = x / WIDTH
    r, g, b = colorsys.hsv_to_rgb(hue, 1.0, 1.0)
    t = y / (CHART_ROWS - 1)  # 0 white, 0.5 full colour, 1 black
    if t <= 0.5:
        k = t / 0.5
        mix = [1 - k + k * c for c in (r, g, b)]
    else:
        k = (t - 0.5) / 0.5
        mix = [(1 - k) * c for c in (r, g, b)]
    return tuple(round(255 * c) for c in mix)


def write_bmp(path):
    row_size = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in reversed(range(HEIGHT)):  # BMP rows run bottom-up
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = chart_pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        pixels += row
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(file_header + info_header + pixels)


def write_raw(path):
    with open(path, "wb") as f:
        for y in range(HEIGHT):
            f.write(bytes(c for x in range(WIDTH) for c in chart_pixel(x, y)))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "chart.rgb"
    (write_bmp if out.endswith(".bmp") else write_raw)(out)
