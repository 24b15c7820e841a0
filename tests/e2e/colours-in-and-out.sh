#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The colours that leave and enter the real program under a private X server,
# through the real X clipboard (xclip), keys, menus, drags and palette files.
# Usage: colours-in-and-out.sh TINTARA CLOSE-WINDOW
set -euo pipefail
tintara=$1 close_window=$2
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

swatch_x() { echo $((110 + 35 * ($1 - 1) + 14)); } # small swatch 1 to 21
key() { xdotool windowfocus --sync "$E2E_WINDOW" key "$@"; }
clipboard_text_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
# grep reads all that it is given: stopping at the first match (-q) could end
# the writer by SIGPIPE, which pipefail takes for a failure.
clipboard_offers() { xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -x "$1" >/dev/null; }
# Opens a swatch's context menu with a right click, chooses its entry N from
# the bottom by keys, and answers the file dialog that opens with a file name.
file_through_swatch_menu() { # SWATCH N PATH
  local before keys=()
  before=$(e2e_visible_windows)
  xdotool mousemove --sync $((E2E_X + $(swatch_x "$1"))) $((E2E_Y + 27)) click 3
  e2e_wait_new_window "$before" "the swatch's context menu"
  before=$(e2e_visible_windows)
  for _ in $(seq "$2"); do keys+=(Up); done
  xdotool key "${keys[@]}" Return
  e2e_wait_new_window "$before" "the file dialog"
  xdotool windowfocus --sync "$E2E_NEW_WINDOW" type --delay 20 "$3"
  xdotool key Return
  e2e_until "the file dialog to close" e2e_new_window_gone
}
e2e_new_window_gone() { ! e2e_visible_windows | grep -x "$E2E_NEW_WINDOW" >/dev/null; }

e2e_start_x
e2e_start_app Tintara "$tintara"
e2e_grab
e2e_expect_colour "the structure colour" 465 440 7F7F7F

# Ctrl+C: the structure colour as text and as a colour.
key ctrl+c
e2e_until "Ctrl+C to put #7F7F7F on the clipboard" clipboard_text_is "#7F7F7F"
clipboard_offers application/x-color || fail "no application/x-color on the clipboard"
echo "ok: Ctrl+C copies #7F7F7F, also as application/x-color"

# A PNG on the clipboard, Ctrl+V: the view shows it, and a press picks from it.
convert -size 40x30 xc:'#12A4C8' -fill '#F0E010' -draw "rectangle 20,0 39,29" "$E2E_WORK/pasted.png"
xclip -selection clipboard -t image/png -i "$E2E_WORK/pasted.png" &
e2e_until "xclip to offer the PNG" clipboard_offers image/png
key ctrl+v
e2e_grab
e2e_expect_colour "the pasted picture's left half" 98 226 12A4C8
e2e_expect_colour "the pasted picture's right half" 273 226 F0E010
e2e_click 273 226
e2e_grab
e2e_expect_colour "the structure colour after a pick" 465 440 F0E010

# Text naming a colour, Ctrl+V: taken as a pick.
printf '#3366CC' | xclip -selection clipboard -i &
e2e_until "xclip to offer #3366CC" clipboard_text_is "#3366CC"
key ctrl+v
e2e_grab
e2e_expect_colour "the structure colour after pasting #3366CC" 465 440 3366CC

# A swatch dragged onto another one with the mouse, until the drop shows: a
# gesture that came before the program was ready is repeated.
drag_swatch() { # FROM TO
  local x
  xdotool mousemove --sync $((E2E_X + $(swatch_x "$1"))) $((E2E_Y + 27)) mousedown 1
  for x in $(seq $((E2E_X + $(swatch_x "$1") + 10)) 30 $((E2E_X + $(swatch_x "$2")))); do
    xdotool mousemove --sync "$x" $((E2E_Y + 27))
  done
  xdotool mousemove --sync $((E2E_X + $(swatch_x "$2"))) $((E2E_Y + 27))
  xdotool mousemove --sync $((E2E_X + $(swatch_x "$2") + 1)) $((E2E_Y + 27))
  xdotool mouseup 1
}
e2e_colour_now() { e2e_grab; [ "$(e2e_colour_at "$1" "$2")" = "$3" ]; }
dropped_yet() { # FROM TO RRGGBB
  for _ in $(seq 20); do # two seconds, then the gesture again
    e2e_colour_now "$(swatch_x "$2")" 27 "$3" && return 0
    sleep 0.1
  done
  drag_swatch "$1" "$2"
  return 1
}
drag_swatch 1 17
e2e_until "swatch 1 to be dropped on swatch 17" dropped_yet 1 17 00997D
e2e_grab
e2e_expect_colour "swatch 17 after a drag from swatch 1" "$(swatch_x 17)" 27 00997D
e2e_expect_colour "swatch 1 after dragging it" "$(swatch_x 1)" 27 00997D

# The swatches saved as a palette through the context menu and its dialog.
palette=$E2E_WORK/swatches.gpl
file_through_swatch_menu 2 3 "$palette" # the last three entries: save, load, reset
# Written once the dialog has closed, whole: it appears complete or not at all.
e2e_until "the palette to be saved" test -s "$palette"
head -n1 "$palette" | grep -qx "GIMP Palette" || fail "the palette has no GIMP header"
grep -c '^ *[0-9]\+ \+[0-9]\+ \+[0-9]\+' "$palette" | grep -qx 22 || fail "the palette does not hold 22 colours"
echo "ok: the swatches were saved as a GIMP palette"

# Change swatch 2 by carrying, then load the palette back.
e2e_click "$(swatch_x 4)" 27
e2e_click "$(swatch_x 2)" 27
e2e_grab
e2e_expect_colour "swatch 2 after carrying" "$(swatch_x 2)" 27 F14E23
file_through_swatch_menu 2 2 "$palette"
e2e_grab
e2e_expect_colour "swatch 2 after loading the palette" "$(swatch_x 2)" 27 00A05A

pkill -P $$ xclip 2>/dev/null || true
e2e_wait_window Tintara
e2e_close_and_wait "$close_window" || fail "exit code $?"
echo "ok: closed with exit code 0"
