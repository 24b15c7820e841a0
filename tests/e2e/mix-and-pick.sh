#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The real program: a colour pasted from the X clipboard is mixed from the
# paints with Ctrl+M, and the mixed colour on the screen is the exact
# optimum's; a colour is picked from the screen with P (another program's
# colour: the root window's), nudged and clicked; Esc leaves everything as it was.
# Usage: mix-and-pick.sh TINTARA MIX-OPTIMUM
set -euo pipefail
tintara=$1 mix_optimum=$2
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

e2e_start_x
e2e_start_app Tintara "$tintara"
e2e_grab
e2e_expect_colour "the structure colour" 465 440 7F7F7F

printf '#6B8E23' | xclip -selection clipboard -i
xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+v
e2e_grab
e2e_expect_colour "the pasted structure colour" 465 440 6B8E23

expected=$("$mix_optimum" EB144A FFFF00 5262F5 FFFFFF 6B8E23)
xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+m
e2e_grab
e2e_expect_colour "the mixed colour after Ctrl+M" 700 440 "$expected"

# The root window around Tintara's in one known colour, two columns apart in another.
xsetroot -solid '#123456'
before=$(e2e_colour_at 465 440)
xdotool windowfocus --sync "$E2E_WINDOW" key p
xdotool mousemove 20 20
xdotool key Right
xdotool click 1
e2e_grab
e2e_expect_colour "the structure colour picked from the screen" 465 440 123456
e2e_expect_colour "the strip picked from the screen" 100 400 123456

# Esc: nothing changes.
xsetroot -solid '#ABCDEF'
xdotool windowfocus --sync "$E2E_WINDOW" key p
xdotool mousemove 20 20
xdotool key Escape
e2e_grab
e2e_expect_colour "the structure colour after Esc" 465 440 123456
[ "$before" != 123456 ] || fail "the structure colour was 123456 before the pick"
echo "ok: Ctrl+M mixed $expected, P picked 123456, Esc changed nothing"
