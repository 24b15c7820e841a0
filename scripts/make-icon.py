#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
"""Draws the help window's icon: a navy disc with a white "i", SIZE x SIZE
pixels with alpha, as a PNG, or as raw RGBA rows from the top when OUTPUT ends
in .rgba (the program loads that one without an image decoder). The
application's own icon is resources/tintara.svg.
Usage: make-icon.py OUTPUT.png|OUTPUT.rgba [SIZE]"""

import colorsys
import math
import struct
import sys
import zlib


def help_pixel(x, y, size):
    c = (size - 1) / 2
    u, v = (x - c) / (size / 2), (y - c) / (size / 2)
    r = math.hypot(u, v)
    if r > 1.0:
        return 0, 0, 0, 0
    alpha = 255 if r < 0.94 else round(255 * (1.0 - r) / 0.06)
    dot = math.hypot(u, v + 0.45) < 0.16
    stem = abs(u) < 0.13 and -0.2 < v < 0.62
    return (255, 255, 255, alpha) if dot or stem else (0, 0, 128, alpha)


def write_png(path, size, draw):
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        for x in range(size):
            raw += bytes(draw(x, y, size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_raw(path, size, draw):
    with open(path, "wb") as f:
        for y in range(size):
            f.write(bytes(c for x in range(size) for c in draw(x, y, size)))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "icon.png"
    size = int(sys.argv[2]) if len(sys.argv) > 2 else 32
    (write_raw if out.endswith(".rgba") else write_png)(out, size, help_pixel)
