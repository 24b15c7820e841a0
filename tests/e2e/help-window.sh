#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# HELP in the real program: a window titled "Help" of 575 x 399 opens, and
# "Exit" closes it. Usage: help-window.sh TINTARA CLOSE-WINDOW
set -euo pipefail
tintara=$1 close_window=$2
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

e2e_start_x
e2e_start_app Tintara "$tintara"
main=$E2E_WINDOW
e2e_click $((286 + 37)) $((439 + 12)) # HELP
e2e_wait_window Help
[ "$E2E_W" = 575 ] && [ "$E2E_H" = 399 ] || fail "the help window is ${E2E_W}x${E2E_H}, not 575x399"
echo "ok: the help window is open, 575x399"
e2e_grab
e2e_expect_colour "the help window's background" 4 390 00FFFF
e2e_click $((464 + 37)) $((362 + 12)) # Exit
e2e_wait_gone Help
echo "ok: Exit closed the help window"

E2E_WINDOW=$main
e2e_close_and_wait "$close_window" || fail "exit code $?"
echo "ok: closed with exit code 0"
