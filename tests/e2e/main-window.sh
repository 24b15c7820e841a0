#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Starts the real program in a private X server, reads the designed colours off
# the screen, carries a colour from one swatch to another with real clicks and
# closes the window. Usage: main-window.sh TINTARA CLOSE-WINDOW [SCREENSHOT.png]
set -euo pipefail
tintara=$1 close_window=$2 screenshot=${3:-}
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

e2e_start_x
e2e_start_app Tintara "$tintara"
[ "$E2E_W" = 851 ] && [ "$E2E_H" = 481 ] || fail "the window is ${E2E_W}x${E2E_H}, not 851x481"
e2e_grab

e2e_expect_colour "the structure colour" 465 440 7F7F7F
e2e_expect_colour "the mixed colour" 700 440 CF9E8F
e2e_expect_colour "the big swatch" 52 24 EA31B7
# The small swatches: frame at 110 + 35 i, swatch inset by one pixel.
swatches=(00997D 00A05A 7CC9B5 F14E23 E41D30 BF5025 8E4B21 A9342D F68567 FFDF2C F7941D D19C3E 016DB8 434180
          000000 FFFFFF FFFFFF FFFFFF FFFFFF FFFFFF FFFFFF)
for i in "${!swatches[@]}"; do
  e2e_expect_colour "swatch $i" $((110 + 35 * i + 14)) 27 "${swatches[$i]}"
done
e2e_expect_colour "the frame of the first small swatch" 110 8 000000
# The last grab showed the whole design painted.
[ -z "$screenshot" ] || convert "$E2E_WORK/screen.png" -crop "851x481+$E2E_X+$E2E_Y" +repage "$screenshot"

# Carry small swatch 4 onto small swatch 16.
e2e_click $((110 + 35 * 3 + 14)) 27
e2e_click $((110 + 35 * 15 + 14)) 27
e2e_grab
e2e_expect_colour "small swatch 16 after the drop" $((110 + 35 * 15 + 14)) 27 F14E23
e2e_expect_colour "small swatch 4 after the drop" $((110 + 35 * 3 + 14)) 27 F14E23

e2e_close_and_wait "$close_window" || fail "exit code $?"
echo "ok: closed with exit code 0"
