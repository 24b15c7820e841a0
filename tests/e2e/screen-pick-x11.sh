#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Screen picking on X11, in Xvfb: xsetroot paints the root window in columns of
# two colours, xdotool moves the real pointer and types, and the colours
# expected are read off the screen by ImageMagick. Enter, a click and a nudge
# pick the pixel under the loupe's centre, "+" averages 3 x 3, Esc cancels.
# Usage: screen-pick-x11.sh PROBE
set -euo pipefail
probe=$1
for tool in Xvfb xdotool xsetroot xclip import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
e2e_start_x 640x480x24
E2E_X=0 E2E_Y=0
# The server resets, root window and all, when its last client leaves: a
# client that holds a selection stays connected between the picks.
printf x | xclip -quiet -selection secondary -i >/dev/null 2>&1 &
HOLDER_PID=$!
trap '[ -n "$HOLDER_PID" ] && kill "$HOLDER_PID" 2>/dev/null; e2e_cleanup' EXIT
for _ in $(seq 100); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

# Even columns one colour, odd ones the other.
cat >"$E2E_WORK/columns.xbm" <<'XBM'
#define columns_width 8
#define columns_height 2
static unsigned char columns_bits[] = {
   0x55, 0x55};
XBM
xsetroot -bitmap "$E2E_WORK/columns.xbm" -fg '#123456' -bg '#AB8844'
e2e_grab
[ "$(e2e_colour_at 100 100)" != "$(e2e_colour_at 101 100)" ] || fail "xsetroot did not paint columns"

# Starts a pick with the pointer at X Y, runs xdotool with the rest, and
# checks what the probe printed.
pick() { # X Y EXPECTED XDOTOOL-ARGS...
  local x=$1 y=$2 expected=$3; shift 3
  xdotool mousemove "$x" "$y"
  "$probe" >"$E2E_WORK/probe.out" 2>"$E2E_WORK/probe.err" &
  E2E_APP_PID=$!
  for _ in $(seq 100); do
    grep -q '^picking$' "$E2E_WORK/probe.out" && break
    kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the probe ended: $(cat "$E2E_WORK/probe.err")"
    sleep 0.1
  done
  grep -q '^picking$' "$E2E_WORK/probe.out" || fail "no loupe came up"
  xdotool "$@"
  local code=0
  timeout 30 tail --pid="$E2E_APP_PID" -f /dev/null || code=$?
  [ "$code" -eq 0 ] || fail "the probe did not end after: $*"
  wait "$E2E_APP_PID" || fail "the probe failed: $(cat "$E2E_WORK/probe.err")"
  E2E_APP_PID=
  local got
  got=$(sed -n 2p "$E2E_WORK/probe.out")
  [ "$got" = "$expected" ] || fail "after $*: printed \"$got\", not \"$expected\""
  echo "ok: $* -> $expected"
}

# The mean of the 3 x 3 pixels around X Y, each channel rounded half up.
mean3() { # X Y
  local sums=(0 0 0) hex i
  for dy in -1 0 1; do
    for dx in -1 0 1; do
      hex=$(e2e_colour_at $(($1 + dx)) $(($2 + dy)))
      for i in 0 1 2; do sums[i]=$((sums[i] + 16#${hex:$((2 * i)):2})); done
    done
  done
  printf '#%02X%02X%02X' $(((2 * sums[0] + 9) / 18)) $(((2 * sums[1] + 9) / 18)) $(((2 * sums[2] + 9) / 18))
}

pick 100 100 "picked #$(e2e_colour_at 100 100)" key Return
pick 100 100 "picked #$(e2e_colour_at 101 100)" key Right Return
pick 201 150 "picked #$(e2e_colour_at 201 150)" click 1
pick 51 60 "picked #$(e2e_colour_at 80 60)" mousemove 80 60 key space
pick 300 200 "picked $(mean3 300 200)" key plus Return
pick 300 200 "cancelled" key Right Escape
