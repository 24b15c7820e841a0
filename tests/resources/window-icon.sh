#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The window's icon, kept in the resources as raw rows so that the build runs
# no tool of its own, is the icon's source rendered at 32 pixels.
# Usage: window-icon.sh RENDER-ICON SOURCE.svg KEPT.rgba
set -euo pipefail
render_icon=$1 source=$2 kept=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$render_icon" "$source" 32 "$work/icon.rgba"
cmp "$work/icon.rgba" "$kept" || { echo "$kept is not $source at 32 pixels: render it again" >&2; exit 1; }
echo "the window icon is its source at 32 pixels"
