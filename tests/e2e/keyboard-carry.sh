#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Carries a colour from a swatch to a paint with the keyboard only, in the
# real program on a real X server: Tab until the row of swatches shows the
# focus frame, Right to swatch 2, Space to pick it up, Tab on to the paints,
# Enter to drop it on paint 1. Usage: keyboard-carry.sh TINTARA CLOSE-WINDOW
set -euo pipefail
tintara=$1 close_window=$2
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

e2e_start_x
e2e_start_app Tintara "$tintara"
xdotool windowfocus --sync "$E2E_WINDOW"

# Presses Tab until the point, just inside a place's edge, no longer shows the
# place's own colour: the focus frame is drawn there.
tab_until_framed() { # WHAT X Y RRGGBB
  for _ in $(seq 60); do
    xdotool key --window "$E2E_WINDOW" Tab
    sleep 0.05
    e2e_grab
    [ "$(e2e_colour_at "$2" "$3")" != "$4" ] && { echo "ok: $1 has the focus"; return 0; }
  done
  fail "Tab never reached $1"
}

tab_until_framed "the big swatch" 10 20 EA31B7
xdotool key --window "$E2E_WINDOW" Right
e2e_grab
e2e_expect_colour "the big swatch without the frame" 10 20 EA31B7
xdotool key --window "$E2E_WINDOW" space
tab_until_framed "paint 1" 600 396 EB144A
xdotool key --window "$E2E_WINDOW" Return
e2e_grab
e2e_expect_colour "paint 1 after the keyboard's drop" 612 396 00997D
e2e_close_and_wait "$close_window" || fail "exit code $?"
echo "ok: closed with exit code 0"
