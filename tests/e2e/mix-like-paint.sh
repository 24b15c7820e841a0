#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The real program mixes like paint after Ctrl+Shift+M, still does after it
# is closed and started again, and Ctrl+M then finds the exact optimum of
# that model; the mixture on the screen is the one the mixer computes.
# Usage: mix-like-paint.sh TINTARA CLOSE-WINDOW MIX-OPTIMUM
set -euo pipefail
tintara=$1 close_window=$2 mix_optimum=$3
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"
paints=(EB144A FFFF00 5262F5 FFFFFF)

e2e_start_x
e2e_start_app Tintara "$tintara"
e2e_grab
e2e_expect_colour "the design's mixed colour" 700 440 CF9E8F

xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+shift+m
like_paint=$("$mix_optimum" --paint --shares 50,50,50,50 "${paints[@]}")
e2e_grab
e2e_expect_colour "the paints mixed like paint" 700 440 "$like_paint"

kept="$XDG_STATE_HOME/tintara/colours.gpl"
e2e_until "the kept colours to say so" grep -q '^# mixing paint$' "$kept"
e2e_close_and_wait "$close_window" || fail "the program ended with $?"
e2e_start_app Tintara "$tintara"
e2e_grab
e2e_expect_colour "the paints mixed like paint after a new start" 700 440 "$like_paint"

printf '#6B8E23' | xclip -selection clipboard -i
xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+v
e2e_grab
e2e_expect_colour "the pasted structure colour" 465 440 6B8E23
expected=$("$mix_optimum" --paint "${paints[@]}" 6B8E23)
xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+m
e2e_grab
e2e_expect_colour "the mixed colour after Ctrl+M" 700 440 "$expected"
echo "ok: like paint $like_paint, kept across a start; Ctrl+M mixed $expected"
