#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The real program mixes from a paint box kept in the colour book: Ctrl+Shift+B
# puts the best of its paints on the mixer, with the colour the solver finds;
# Esc stops a search and leaves the window as it was; Ctrl+Z takes the whole
# of it back; the mark stays in the kept book.
# Usage: paint-box.sh TINTARA CLOSE-WINDOW MIX-OPTIMUM
set -euo pipefail
tintara=$1 close_window=$2 mix_optimum=$3
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"
tubes=(F4F4F0 0F3D8C FFE100 B02030 3B2A1E)

book="$XDG_STATE_HOME/tintara/colour-book.gpl"
mkdir -p "$(dirname "$book")"
{
  printf 'GIMP Palette\nName: Picked colours\nColumns: 0\n#\n# paint box 1\n'
  printf 'GIMP Palette\nName: My tubes\nColumns: 0\n#\n'
  for t in "${tubes[@]}"; do
    printf '%3d %3d %3d\tTube %s\n' $((16#${t:0:2})) $((16#${t:2:2})) $((16#${t:4:2})) "$t"
  done
} > "$book"

e2e_start_x
e2e_start_app Tintara "$tintara"
e2e_grab
e2e_expect_colour "the design's mixed colour" 700 440 CF9E8F

printf '#7FA0C8' | xclip -selection clipboard -i
xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+v
e2e_grab
e2e_expect_colour "the pasted structure colour" 465 440 7FA0C8

# A search stopped at once changes nothing, also once it would have ended (under a second).
xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+shift+b key Escape
sleep 3
e2e_grab
e2e_expect_colour "the mixed colour after Esc" 700 440 CF9E8F

expected=$("$mix_optimum" --box "${tubes[@]}" 7FA0C8)
xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+shift+b
e2e_grab
e2e_expect_colour "the mixed colour from the paint box" 700 440 "$expected"
xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+z
e2e_grab
e2e_expect_colour "the mixed colour after one undo" 700 440 CF9E8F

e2e_close_and_wait "$close_window" || fail "the program ended with $?"
grep -q '^# paint box 1$' "$book" || fail "the kept book lost the paint box"
echo "ok: the paint box mixed $expected for 7FA0C8, Esc and Ctrl+Z put the window back, the mark is kept"
