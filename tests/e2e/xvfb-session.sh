# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Shared by the end-to-end tests: a private X server, the program in it, and
# reading colours off the screen. Source it; it cleans up on exit. Each test
# has its own display, home and XDG folders, so that tests run side by side;
# every wait polls for what it waits for, up to E2E_TIMEOUT seconds (60), so
# that the tests hold on a loaded machine.

E2E_WORK=$(mktemp -d)
E2E_XVFB_PID=
E2E_APP_PID=
E2E_TIMEOUT=${E2E_TIMEOUT:-60}

export HOME="$E2E_WORK/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export XDG_STATE_HOME="$HOME/.local/state" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# Each test has a session bus of its own or none, so that programs of two
# tests never meet on one bus (a test that needs one starts it first).
[ -n "${TINTARA_ON_PRIVATE_BUS:-}" ] || export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/no-bus"

e2e_cleanup() {
  [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null
  [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs a command every tenth of a second until it succeeds; fails after
# E2E_TIMEOUT seconds. Usage: e2e_until WHAT COMMAND...
e2e_until() {
  local what=$1; shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${E2E_TIMEOUT} s for $what"
    [ -z "$E2E_APP_PID" ] || kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the program ended: $(cat "$E2E_WORK/app.log")"
    sleep 0.1
  done
}

# Starts Xvfb on a free display and exports DISPLAY.
e2e_start_x() {
  local size=${1:-1280x800x24}
  exec 3>"$E2E_WORK/display"
  # -noreset: the server does not reset when its last client goes, so the
  # program started again right after closing finds it.
  Xvfb -displayfd 3 -screen 0 "$size" -br -noreset -nolisten tcp >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  e2e_until "Xvfb to start ($(cat "$E2E_WORK/xvfb.log"))" test -s "$E2E_WORK/display"
  export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
  export QT_QPA_PLATFORM=xcb
}

# Starts a program and waits for its visible window named exactly $1;
# sets E2E_WINDOW, E2E_X, E2E_Y (the client area's top left), E2E_W, E2E_H.
e2e_start_app() {
  local title=$1; shift
  "$@" >"$E2E_WORK/app.log" 2>&1 &
  E2E_APP_PID=$!
  e2e_wait_window "$title"
}

e2e_find_window() { # TITLE
  E2E_WINDOW=$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | head -n1) && [ -n "$E2E_WINDOW" ]
}

# Waits for the program's visible window named exactly $1 and makes it the
# window that e2e_colour_at, e2e_click and e2e_close_and_wait work on.
e2e_wait_window() {
  e2e_until "a window titled $1" e2e_find_window "$1"
  e2e_window_geometry "$E2E_WINDOW"
}

# Waits until no visible window is named exactly $1.
e2e_wait_gone() {
  e2e_until "the window titled $1 to close" e2e_gone "$1"
}
e2e_gone() { ! xdotool search --onlyvisible --name "^${1}\$" >/dev/null 2>&1; }

# The program's visible windows (its main window, dialogs, menus), one a line.
e2e_visible_windows() {
  xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | sort
}

# Waits until the program shows a window (a menu, a dialog) that it did not
# show when the list $1 was taken, and sets E2E_NEW_WINDOW to it.
e2e_wait_new_window() { # BEFORE WHAT
  e2e_until "$2" e2e_new_window "$1"
}
e2e_new_window() {
  E2E_NEW_WINDOW=$(comm -13 <(echo "$1") <(e2e_visible_windows) | head -n1) && [ -n "$E2E_NEW_WINDOW" ]
}

e2e_window_geometry() {
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print "E2E_X="$4} /Absolute upper-left Y/{print "E2E_Y="$4} /Width:/{print "E2E_W="$2} /Height:/{print "E2E_H="$2}')"
}

# Grabs the screen into $E2E_WORK/screen.png.
e2e_grab() {
  import -window root "$E2E_WORK/screen.png"
}

# The colour at a point of the window's client area, as RRGGBB.
e2e_colour_at() {
  convert "$E2E_WORK/screen.png" -format "%[hex:u.p{$((E2E_X + $1)),$((E2E_Y + $2))}]" info: | cut -c1-6
}

# Checks a colour on the last grab; the program may not have painted the last
# events yet, so a different colour is looked for again on new grabs for a while.
e2e_expect_colour() { # NAME X Y RRGGBB
  local got deadline=$((SECONDS + E2E_TIMEOUT))
  while :; do
    got=$(e2e_colour_at "$2" "$3")
    [ "$got" = "$4" ] && { echo "ok: $1 is $4"; return 0; }
    [ "$SECONDS" -lt "$deadline" ] || fail "$1 at ($2, $3) shows $got, not $4"
    sleep 0.1
    e2e_grab
  done
}

# As e2e_expect_colour, allowing each channel to differ by up to TOLERANCE
# (a JPEG brings its colours back only nearly).
e2e_expect_near_colour() { # NAME X Y RRGGBB TOLERANCE
  local got
  for _ in $(seq 50); do
    got=$(e2e_colour_at "$2" "$3")
    if [ -n "$got" ] && [ $(( (16#${got:0:2} - 16#${4:0:2}) ** 2 <= $5 ** 2 && (16#${got:2:2} - 16#${4:2:2}) ** 2 <= $5 ** 2 &&
                             (16#${got:4:2} - 16#${4:4:2}) ** 2 <= $5 ** 2 )) = 1 ]; then
      echo "ok: $1 is $got, near $4"
      return 0
    fi
    sleep 0.1
    e2e_grab
  done
  fail "$1 at ($2, $3) shows $got, not near $4"
}

e2e_click() { # X Y in the client area
  xdotool mousemove "$((E2E_X + $1))" "$((E2E_Y + $2))" click 1
}

# Closes the window as its close button does and waits for the exit code.
e2e_close_and_wait() { # CLOSE-HELPER
  "$1" "$E2E_WINDOW"
  local code=0
  wait "$E2E_APP_PID" || code=$?
  E2E_APP_PID=
  return "$code"
}
