#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Starts the real program natively on Wayland, in a headless weston:
# 1. with QT_QPA_PLATFORM=wayland, its protocol log must show the toplevel
#    titled "Tintara", named after the desktop entry, of the designed fixed
#    size, and mapped by the compositor; the compositor's screen must show the
#    design painted; SIGTERM must end it with exit code 0 after it has
#    destroyed its window;
# 2. as a desktop starts it in a Wayland session that also has an X server
#    (Xwayland's place is taken by Xvfb): by the desktop entry's command,
#    without QT_QPA_PLATFORM, it must choose Wayland by itself, print nothing,
#    and end with exit code 0 on SIGTERM.
# Usage: wayland.sh TINTARA DESKTOP-ENTRY
set -euo pipefail
tintara=$1 desktop_entry=$2
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"
# In a sanitizer build, the list of suppressed leaks in system libraries would
# count as printed output.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

E2E_WESTON_PID=
wayland_cleanup() {
  [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null
  [ -n "$E2E_WESTON_PID" ] && kill "$E2E_WESTON_PID" 2>/dev/null && wait "$E2E_WESTON_PID" 2>/dev/null
  e2e_cleanup
}
trap wayland_cleanup EXIT

weston_listens() {
  [ -S "$XDG_RUNTIME_DIR/tintara-test" ] && return 0
  kill -0 "$E2E_WESTON_PID" 2>/dev/null || fail "weston ended: $(cat "$E2E_WORK/weston.log")"
  return 1
}

# A plain background and no panel or animations, so that the window is all
# that differs from the background on the screen.
e2e_start_weston() {
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  # The colours a run keeps stay with this test.
  export XDG_STATE_HOME="$E2E_WORK/state"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$E2E_WORK/shots"
  cat >"$E2E_WORK/weston.ini" <<'EOF'
[shell]
background-color=0xff203040
panel-position=none
startup-animation=none
animation=none
close-animation=none
EOF
  # --debug lets weston-screenshooter read the screen; the pixman renderer draws it.
  weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --socket=tintara-test \
    --idle-time=0 --config="$E2E_WORK/weston.ini" --debug --log="$E2E_WORK/weston.log" 2>/dev/null &
  E2E_WESTON_PID=$!
  e2e_until "weston to start" weston_listens
  export WAYLAND_DISPLAY=tintara-test
}

# The compositor's screen into $E2E_WORK/screen.png; the shared helpers that
# read colours off the screen call it.
e2e_grab() {
  rm -f "$E2E_WORK"/shots/*.png
  (cd "$E2E_WORK/shots" && WAYLAND_DEBUG=0 weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
  mv "$E2E_WORK"/shots/*.png "$E2E_WORK/screen.png"
}

# Waits for the window on the compositor's screen and sets E2E_X, E2E_Y to its
# client area's top left. The compositor places it; Qt draws its own title bar
# above the client area and an equal border on the other three sides.
wayland_find_window() {
  e2e_until "a window on the compositor's screen" wayland_window_shown
}
wayland_window_shown() {
  local box w h x y
  e2e_grab
  box=$(convert "$E2E_WORK/screen.png" -format '%@' info: 2>/dev/null)
  read -r w h x y <<<"${box//[x+]/ }"
  [ "$w" -ge 851 ] && [ "$h" -ge 481 ] && [ "$w" -lt 1280 ] || return 1
  E2E_X=$((x + (w - 851) / 2))
  E2E_Y=$((y + h - 481 - (w - 851) / 2))
}

# The same designed colours as on X11.
expect_design_painted() {
  e2e_expect_colour Panel15 465 440 7F7F7F
  e2e_expect_colour Panel16 700 440 CF9E8F
  e2e_expect_colour Panel8 52 24 EA31B7
  e2e_expect_colour "the first swatch" $((110 + 14)) 27 00997D
  e2e_expect_colour "the black swatch" $((110 + 35 * 14 + 14)) 27 000000
}

# Waits for a line matching an extended regular expression in a log.
wait_for_line() { # FILE REGEX WHAT
  e2e_until "$3 in $(basename "$1")" grep -Eq "$2" "$1"
}

# Asks the program to end as a session does, with SIGTERM, and waits for its exit code.
end_and_wait() {
  kill -TERM "$E2E_APP_PID"
  local code=0
  wait "$E2E_APP_PID" || code=$?
  E2E_APP_PID=
  return "$code"
}

e2e_start_weston

# --- 1. natively, by request -----------------------------------------------------------
log=$E2E_WORK/protocol.log
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$tintara" >"$E2E_WORK/app.log" 2>"$log" &
E2E_APP_PID=$!
wait_for_line "$log" 'xdg_toplevel@[0-9]+\.set_title\("Tintara"\)' "toplevel titled Tintara"
echo "ok: connected and created its toplevel, titled Tintara"
app_id=$(basename "$desktop_entry" .desktop)
grep -Fq "set_app_id(\"$app_id\")" "$log" || fail "the toplevel is not named $app_id: $(grep -F set_app_id "$log")"
echo "ok: the toplevel is named after the desktop entry, $app_id"
grep -Eq 'xdg_toplevel@[0-9]+\.set_min_size\(851, 481\)' "$log" &&
  grep -Eq 'xdg_toplevel@[0-9]+\.set_max_size\(851, 481\)' "$log" || fail "the window's size is not fixed at 851x481"
echo "ok: a fixed size of 851x481"
# The compositor tells a surface which output shows it once it is mapped.
surface=$(grep -Eo 'get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)' "$log" | head -n1 | grep -Eo 'wl_surface@[0-9]+')
[ -n "$surface" ] || fail "no xdg_surface was made"
wait_for_line "$log" "^\[ *[0-9.]+\] ${surface}\.enter\(wl_output@" "mapping of the window"
echo "ok: the compositor mapped the window on its output"
wayland_find_window
expect_design_painted
end_and_wait || fail "SIGTERM: exit code $?"
grep -Eq 'xdg_toplevel@[0-9]+\.destroy\(\)' "$log" || fail "the program ended without destroying its window"
echo "ok: SIGTERM ended it with exit code 0, its window destroyed first"

# --- 2. in a Wayland session, by the desktop entry -------------------------------------
e2e_start_x
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland
# Started without a file, the field code for one is dropped, as desktops do.
exec_line=$(sed -n 's/^Exec=//p' "$desktop_entry" | sed 's/ %[fFuU]//g')
PATH="$(dirname "$tintara"):$PATH" $exec_line >"$E2E_WORK/app.log" 2>&1 &
E2E_APP_PID=$!
wayland_find_window
expect_design_painted
! xdotool search --name '^Tintara$' >/dev/null 2>&1 || fail "the window opened on X11 too"
echo "ok: started as the desktop entry says, it chose Wayland over X11"
end_and_wait || fail "SIGTERM: exit code $?"
[ ! -s "$E2E_WORK/app.log" ] || fail "it printed: $(cat "$E2E_WORK/app.log")"
echo "ok: nothing printed, and SIGTERM ended it with exit code 0"
