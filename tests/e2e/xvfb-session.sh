# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Shared by the end-to-end tests: a private X server, the program in it, and
# reading colours off the screen. Source it; it cleans up on exit.

E2E_WORK=$(mktemp -d)
E2E_XVFB_PID=
E2E_APP_PID=

e2e_cleanup() {
  [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null
  [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY.
e2e_start_x() {
  local size=${1:-1280x800x24}
  exec 3>"$E2E_WORK/display"
  Xvfb -displayfd 3 -screen 0 "$size" -br -nolisten tcp >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$E2E_WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$E2E_WORK/display" ] || fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
  export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# Starts a program and waits for its visible window named exactly $1;
# sets E2E_WINDOW, E2E_X, E2E_Y (the client area's top left), E2E_W, E2E_H.
e2e_start_app() {
  local title=$1; shift
  "$@" >"$E2E_WORK/app.log" 2>&1 &
  E2E_APP_PID=$!
  e2e_wait_window "$title"
}

# Waits for the program's visible window named exactly $1 and makes it the
# window that e2e_colour_at, e2e_click and e2e_close_and_wait work on.
e2e_wait_window() {
  E2E_WINDOW=
  for _ in $(seq 100); do
    E2E_WINDOW=$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | head -n1) || true
    [ -n "$E2E_WINDOW" ] && break
    kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the program ended: $(cat "$E2E_WORK/app.log")"
    sleep 0.1
  done
  [ -n "$E2E_WINDOW" ] || fail "no window titled $1"
  e2e_window_geometry "$E2E_WINDOW"
}

# Waits until no visible window is named exactly $1.
e2e_wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^${1}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window titled $1 is still open"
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
  local got
  for _ in $(seq 50); do
    got=$(e2e_colour_at "$2" "$3")
    [ "$got" = "$4" ] && { echo "ok: $1 is $4"; return 0; }
    sleep 0.1
    e2e_grab
  done
  fail "$1 at ($2, $3) shows $got, not $4"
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
