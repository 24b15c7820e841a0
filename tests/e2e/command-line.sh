#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# --help and --version print and end with exit code 0 without any display,
# as in a terminal over ssh or a packager's build, in the user's language.
# Usage: command-line.sh TINTARA VERSION
set -euo pipefail
tintara=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANGUAGE= LANG=C.UTF-8)
for option in --help -h; do
  out=$("${bare[@]}" "$tintara" "$option" 2>&1) || fail "$option ended with exit code $?: $out"
  grep -q '^Usage: .*tintara \[options\] \[picture\]' <<<"$out" || fail "$option printed: $out"
  grep -q -- '--version' <<<"$out" || fail "$option does not name --version: $out"
done
for option in --version -v; do
  out=$("${bare[@]}" "$tintara" "$option" 2>&1) || fail "$option ended with exit code $?: $out"
  [ "$out" = "tintara $version" ] || fail "$option printed: $out"
done
# In German: the program's own words and Qt's.
out=$("${bare[@]}" LANGUAGE=de "$tintara" --help 2>&1) || fail "--help in German ended with exit code $?: $out"
grep -q '^Aufruf: .*tintara \[Optionen\] \[Bild\]' <<<"$out" || fail "--help in German printed: $out"
grep -q '^Farben zusammenstellen, Malfarben mischen' <<<"$out" || fail "--help in German printed: $out"
echo "ok: --help and --version without a display, in English and German"
