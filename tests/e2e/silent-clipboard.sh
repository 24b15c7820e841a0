#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# With a clipboard owner that never answers (a hung program), the window does
# not wait on it: a colour place's menu opens at once, and Ctrl+V says after
# a second that nothing was pasted, changing nothing; meanwhile the window
# keeps answering. Once a live program owns the clipboard, pasting works again.
# Usage: silent-clipboard.sh TINTARA CLOSE-WINDOW SILENT-CLIPBOARD-OWNER
set -euo pipefail
tintara=$1 close_window=$2 silent_owner=$3
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

e2e_start_x
e2e_start_app Tintara "$tintara"
main=$E2E_WINDOW
"$silent_owner" >"$E2E_WORK/owner.log" 2>&1 &
owner=$!
e2e_until "the stand-in to own the clipboard" grep -q owner "$E2E_WORK/owner.log"

# A right click on the first small swatch: its menu shows within 0.3 s.
open_menu() { # WHEN
  local before start took
  before=$(e2e_visible_windows)
  xdotool mousemove $((E2E_X + 124)) $((E2E_Y + 27))
  start=$(date +%s%N)
  xdotool click 3
  e2e_wait_new_window "$before" "the swatch's menu"
  took=$((($(date +%s%N) - start) / 1000000))
  [ "$took" -le 300 ] || fail "the menu took $took ms to open $1"
  echo "ok: the menu opened in $took ms $1"
  xdotool key Escape
  e2e_until "the menu to close" test "$(e2e_visible_windows)" = "$before"
}
open_menu ""

# Ctrl+V: the window answers meanwhile, and after a second says why nothing changed.
before=$(e2e_visible_windows)
xdotool key --window "$main" ctrl+v
open_menu "while a paste waits"
e2e_wait_new_window "$before" "a message that nothing was pasted"
xdotool key Return
e2e_until "the message to close" test "$(e2e_visible_windows)" = "$before"
e2e_grab
e2e_expect_colour "the structure colour after the silent paste" 465 440 7F7F7F

kill "$owner"
printf '#6B8E23' | xclip -selection clipboard -i
# Without a window manager the focus does not come back by itself.
xdotool windowfocus --sync "$main"
xdotool key --window "$main" ctrl+v
e2e_grab
e2e_expect_colour "the structure colour after pasting from xclip" 465 440 6B8E23
e2e_close_and_wait "$close_window" || fail "exit code $?"
echo "ok: closed with exit code 0"
