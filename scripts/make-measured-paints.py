#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
"""Writes colour/MeasuredPaintData.cpp, the measured paints built into the
program, from the measured spectra: per set its white, per paint its masstone,
its tint with that white and the parts of the tint, every spectrum resampled
to the mixer's 36 bands (380 to 730 nm in steps of 10 nm) as reflectance from
0 to 1. Also the zinc white and bone black mixtures of the oil set, which the
fit is checked against.
Usage: make-measured-paints.py [DATA-DIR] [--output FILE]
DATA-DIR defaults to ../shared/data/pigments beside the project; FILE to
colour/MeasuredPaintData.cpp, '-' for standard output."""

import argparse
import json
import math
import os
import sys

BANDS = [380 + 10 * i for i in range(36)]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

OIL_PALETTE = "Oil paints (measured)"
ACRYLIC_PALETTE = "Acrylic paints (measured)"

# The oil set's sample numbers, in the order of the palette, with the
# pigments' names in plain English.
OIL_PAINTS = [
    ("01", "Eosin lake with wax"),
    ("02", "Eosin lake"),
    ("03", "Eosin lead lake with wax"),
    ("04", "Cochineal lake"),
    ("05", "Minium"),
    ("06", "Vermilion"),
    ("09", "Viridian"),
    ("10", "Emerald green"),
    ("11", "Ultramarine blue"),
    ("12", "Cobalt blue"),
    ("13", "Prussian blue"),
    ("14", "Chrome yellow"),
    ("15", "Chrome yellow, second recipe"),
]
OIL_WHITE = ("07A", "Zinc white")
OIL_BONE_BLACK = ["07C", "07D", "07E", "07F"]

# The acrylic set's paints as its files name them, with the palette's names.
ACRYLIC_PAINTS = [
    ("cold yellow", "Cold yellow"),
    ("warm yellow", "Warm yellow"),
    ("yellow oxide", "Yellow oxide"),
    ("orange", "Orange"),
    ("red", "Red"),
    ("red oxide", "Red oxide"),
    ("magenta", "Magenta"),
    ("violet", "Violet"),
    ("blue red shade", "Blue, red shade"),
    ("blue green shade", "Blue, green shade"),
    ("green", "Green"),
    ("black", "Black"),
]
ACRYLIC_WHITE = ("white", "White")


def resampled(wavelengths, values):
    """The values at the bands: linear between the measured wavelengths, the
    end values held beyond them."""
    out = []
    for band in BANDS:
        if band <= wavelengths[0]:
            out.append(values[0])
        elif band >= wavelengths[-1]:
            out.append(values[-1])
        else:
            k = next(i for i in range(1, len(wavelengths)) if wavelengths[i] >= band)
            t = (band - wavelengths[k - 1]) / (wavelengths[k] - wavelengths[k - 1])
            out.append(values[k - 1] + t * (values[k] - values[k - 1]))
    return out


def mean(rows):
    return [sum(column) / len(rows) for column in zip(*rows)]


def opaque_reflectance(over_white, over_black, card_white, card_black):
    """Kubelka-Munk's reflectance of a layer too thick to see through, from
    one layer measured over the card's white and over its black, each bare
    part of the card measured beside it. A layer of reflectance R0 over black
    and transmittance T shows R0 + T^2 g / (1 - R0 g) over a ground g; two
    grounds give R0 (the equations are linear in it) and T^2, and with them
    a = (1 + R0^2 - T^2) / 2 R0 and R = a - sqrt(a^2 - 1). Where the layer
    hides the card (the two readings agree to their noise, so T^2 or R0 comes
    out at or below 0) it is its reading over white."""
    rw, rb, gw, gb = over_white, over_black, card_white, card_black
    denominator = 1 / gb - 1 / gw + rb - rw
    if denominator <= 0:
        return rw
    r0 = (rb / gb - rw / gw) / denominator
    t2 = (rw - r0) * (1 - r0 * gw) / gw
    if r0 <= 0 or t2 <= 0:
        return rw
    a = (1 + r0 * r0 - t2) / (2 * r0)
    if a <= 1:
        return rw
    return a - math.sqrt(a * a - 1)


def read_oil(folder):
    rows = {}
    with open(os.path.join(folder, "spectra.tsv"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "Name":
                wavelengths = [float(v) for v in fields[1:]]
            else:
                rows.setdefault(fields[0], []).append([float(v) / 100 for v in fields[1:]])
    parts = {}
    with open(os.path.join(folder, "mixtures.tsv"), encoding="utf-8") as f:
        for line in f:
            code, recipe = line.rstrip("\n").split("\t")
            parts[code] = [float(v) for v in recipe.split("|")[1].split("-")]

    def spectrum(code):
        layer = {side: mean(rows[code + "_" + side]) for side in ("ow", "ob", "w", "b")}
        opaque = [opaque_reflectance(*bands) for bands in zip(layer["ow"], layer["ob"], layer["w"], layer["b"])]
        return resampled(wavelengths, opaque)

    paints = []
    for number, name in OIL_PAINTS:
        paint, white, _ = parts[number + "B"]
        paints.append((name, spectrum(number + "A"), spectrum(number + "B"), paint, white))
    series = [(parts[code][0], parts[code][1], spectrum(code)) for code in OIL_BONE_BLACK]
    return (OIL_PALETTE, OIL_WHITE[1], spectrum(OIL_WHITE[0]), paints), series


def read_acrylic(folder):
    def load(name):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            entries = json.load(f)
        wavelengths = next(e["values"] for e in entries if e["type"] == "wavelengths")
        return wavelengths, [e for e in entries if e["type"] != "wavelengths"]

    def spectrum(wavelengths, measurements):
        # The files hold percent, whatever their notes say.
        average = [v / 100 for v in mean([m["reflectance"] for m in measurements])]
        if max(average) > 1.5 or max(average) < 0.015:
            sys.exit("acrylic reflectance is not in percent")
        return resampled(wavelengths, average)

    wavelengths, masstones = load("masstone.json")
    mix_wavelengths, mixtures = load("mix1.json")
    white_key = ACRYLIC_WHITE[0]

    def masstone(key):
        return spectrum(wavelengths, [m for m in masstones if m["name"] == key])

    paints = []
    for key, name in ACRYLIC_PAINTS:
        tints = [m for m in mixtures if set(m["components"]) == {key, white_key}]
        if len({json.dumps(m["components"], sort_keys=True) for m in tints}) != 1:
            sys.exit(f"no single tint of {key} with white")
        components = tints[0]["components"]
        paints.append((name, masstone(key), spectrum(mix_wavelengths, tints), components[key], components[white_key]))
    return ACRYLIC_PALETTE, ACRYLIC_WHITE[1], masstone(white_key), paints


def curve(values):
    return "{" + ", ".join(f"{v:.6f}" for v in values) + "}"


def number(v):
    return f"{v:g}"


def source(sets, series):
    out = [
        "// SPDX-License-Identifier: CC0-1.0 AND CC-BY-4.0",
        "// SPDX-FileCopyrightText: the Revigo project (CC0 1.0); Michal Iwanicki (CC BY 4.0)",
        "// Made by scripts/make-measured-paints.py from the measured spectra: do not edit.",
        "//",
        "// Oil paints: the Revigo project's reconstructions of nineteenth-century oil",
        "// paints (fligt/revigo-spectra), CC0 1.0. M. Geldof, A. Proaño Gaibor,",
        "// E. Kirchner, F. Ligterink, \"Reconstructing Van Gogh's palette to determine",
        "// the optical characteristics of his paints\", Heritage Science 6:17 (2018),",
        "// doi:10.1186/s40494-018-0181-6.",
        "// Acrylic paint measurements by Michal Iwanicki (PaintMixing), CC BY 4.0.",
        "//",
        "// Each oil layer was measured over a card's white and its black: its",
        "// reflectance here is that of a layer too thick to see through, by",
        "// Kubelka-Munk from the two readings and the bare card's, or its reading over",
        "// white where it hides the card. Oil spectra run 400-700 nm and acrylic ones",
        "// 381-720 nm: the end values are held beyond them, and repeated measurements",
        "// averaged.",
        '#include "MeasuredPaintData.h"',
        "",
        "namespace tintara {",
        "namespace {",
        "",
    ]
    for index, (_, _, _, paints) in enumerate(sets):
        out.append(f"const MeasuredPaintSpectra Set{index}[] = {{")
        for name, masstone, tint, paint, white in paints:
            out.append(f'    {{"{name}",')
            out.append(f"     {curve(masstone)},")
            out.append(f"     {curve(tint)},")
            out.append(f"     {number(paint)}, {number(white)}}},")
        out.append("};")
        out.append("")
    out.append("const MeasuredSetSpectra Sets[] = {")
    for index, (palette, white_name, white, _) in enumerate(sets):
        out.append(f'    {{"{palette}", "{white_name}",')
        out.append(f"     {curve(white)},")
        out.append(f"     Set{index}}},")
    out.append("};")
    out.append("")
    out.append("const MeasuredMixtureSpectrum ZincWhiteBoneBlack[] = {")
    for white, black, reflectance in series:
        out.append(f"    {{{number(white)}, {number(black)},")
        out.append(f"     {curve(reflectance)}}},")
    out.append("};")
    out += [
        "",
        "} // namespace",
        "",
        "std::span<const MeasuredSetSpectra> measuredSetSpectra() { return Sets; }",
        "",
        "std::span<const MeasuredMixtureSpectrum> zincWhiteBoneBlackSpectra() { return ZincWhiteBoneBlack; }",
        "",
        "} // namespace tintara",
        "",
    ]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data", nargs="?", default=os.path.join(ROOT, "..", "shared", "data", "pigments"))
    parser.add_argument("--output", default=os.path.join(ROOT, "colour", "MeasuredPaintData.cpp"))
    args = parser.parse_args()
    oil, series = read_oil(os.path.join(args.data, "oil-revigo"))
    acrylic = read_acrylic(os.path.join(args.data, "acrylic-kimera"))
    text = source([oil, acrylic], series)
    if args.output == "-":
        sys.stdout.write(text)
    else:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
