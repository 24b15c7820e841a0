#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Screen picking through the desktop portal, on a private session bus with a
# stand-in portal: on the offscreen platform, and natively on Wayland in a
# headless weston. Channels arrive rounded to the nearest integer, a cancel
# and a failure pick nothing, and a desktop without the portal, or with one too
# old for PickColor, gets the message.
# Usage: screen-pick-portal.sh PROBE
set -euo pipefail
probe=$1
here=$(dirname "${BASH_SOURCE[0]}")
for tool in dbus-run-session dbus-daemon /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || { echo "SKIP: python3-dbus or python3-gi is missing"; exit 77; }
[ -n "${TINTARA_ON_PRIVATE_BUS:-}" ] || TINTARA_ON_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)

. "$here/xvfb-session.sh"
unset DISPLAY
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
portal_log=$E2E_WORK/portal.log
PORTAL_PID=
WESTON_PID=
portal_cleanup() {
  stop_portal
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
  e2e_cleanup
}
trap portal_cleanup EXIT

start_portal() { # VERSION ANSWER...
  local version=$1; shift
  : >"$portal_log"
  /usr/bin/python3 "$here/stand-in-portal.py" "$version" "$portal_log" "$@" 2>"$E2E_WORK/portal.err" &
  PORTAL_PID=$!
  for _ in $(seq 100); do
    grep -q '^ready$' "$portal_log" && return 0
    kill -0 "$PORTAL_PID" 2>/dev/null || fail "the stand-in portal ended: $(cat "$E2E_WORK/portal.err")"
    sleep 0.1
  done
  fail "the stand-in portal did not start"
}
stop_portal() {
  if [ -n "$PORTAL_PID" ]; then kill "$PORTAL_PID" 2>/dev/null; wait "$PORTAL_PID" 2>/dev/null || true; fi
  PORTAL_PID=
}

# Runs the probe for as many picks as lines are expected, and compares; the
# portal may leave a pick unanswered for PATIENCE milliseconds (default 60000).
expect_picks() { # WHAT EXPECTED-LINES...
  local what=$1; shift
  local expected got
  expected=$(printf '%s\n' "$@")
  got=$(timeout 90 "$probe" "$#" "${PATIENCE:-60000}" ${AGAIN_AFTER:+"$AGAIN_AFTER"} 2>"$E2E_WORK/probe.err") ||
    fail "$what: the probe ended with $?: $(tail -n 5 "$E2E_WORK/probe.err")"
  [ "$got" = "$expected" ] || fail "$what on $QT_QPA_PLATFORM: printed \"$got\", not \"$expected\""
  echo "ok: $what on $QT_QPA_PLATFORM"
}

unavailable="failed: This desktop does not let programs pick colours from the screen."
no_colour="failed: The desktop's colour picker answered with no colour that can be shown."
silent="failed: The desktop's colour picker did not answer."

run_cases() {
  # 0.5 -> 127.5 -> 128, 0.2 -> 51, 0.998 -> 254.49 -> 254 (not truncated: 127, 50)
  start_portal 2 0:0.5,0.2,0.998
  expect_picks "channels rounded to the nearest" "picked #8033FE"
  stop_portal
  # An answer sent before PickColor returns still arrives: the probe listened first.
  # 1/255 * 0.5 rounds down, 0.0021 up, and values out of range are kept to 0..1.
  start_portal 2 early0:1.0,0.00196,0.0021 0:1.5,-0.25,0.5019
  expect_picks "an early answer, and a second pick with a token of its own" "picked #FF0001" "picked #FF0080"
  mapfile -t tokens < <(sed -n 's/^pick token=//p' "$portal_log")
  [ "${#tokens[@]}" -eq 2 ] && [ -n "${tokens[0]}" ] && [ "${tokens[0]}" != "${tokens[1]}" ] ||
    fail "handle tokens not unique per call: ${tokens[*]}"
  grep -q "^get org.freedesktop.portal.Screenshot version$" "$portal_log" || fail "the version was not read"
  stop_portal
  start_portal 2 1 2
  expect_picks "a cancel, then a failure" "cancelled" "failed: The colour could not be picked from the screen."
  stop_portal
  # A colour that is no number is refused, not taken as black.
  start_portal 2 0:nan,nan,nan 0:inf,0,0
  expect_picks "a colour of no numbers" "$no_colour" "$no_colour"
  stop_portal
  # A portal that never answers, or never returns the call, ends the pick, is
  # asked to close it, and the next pick is asked anew.
  start_portal 2 silent hang 0:0.5,0.2,0.998
  PATIENCE=1500 expect_picks "a silent portal" "$silent" "$silent" "picked #8033FE"
  grep -q '^close ' "$portal_log" || fail "the unanswered request was not closed"
  stop_portal
  # P again while the portal still has a pick: that one is cancelled and closed, and a new one asked.
  start_portal 2 silent 0:0.5,0.2,0.998
  AGAIN_AFTER=$portal_log expect_picks "a second P while the portal waits" "cancelled" "picked #8033FE"
  [ "$(grep -c '^pick ' "$portal_log")" = 2 ] && grep -q '^close ' "$portal_log" ||
    fail "the waiting request was not closed before the new one: $(cat "$portal_log")"
  stop_portal
  start_portal 2 error:org.freedesktop.portal.Error.Failed
  expect_picks "a picker that fails" "failed: The desktop's colour picker failed: the picker broke"
  stop_portal
  start_portal 1 0:0.5,0.5,0.5
  expect_picks "a portal of version 1" "$unavailable"
  ! grep -q '^pick' "$portal_log" || fail "PickColor was called on a portal of version 1"
  stop_portal
  expect_picks "no portal on the bus" "$unavailable"
}

export QT_QPA_PLATFORM=offscreen
run_cases

if command -v weston >/dev/null; then
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  weston --backend=headless-backend.so --socket=tintara-pick --idle-time=0 --log="$E2E_WORK/weston.log" 2>/dev/null &
  WESTON_PID=$!
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/tintara-pick" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended: $(cat "$E2E_WORK/weston.log")"
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/tintara-pick" ] || fail "weston did not start"
  export WAYLAND_DISPLAY=tintara-pick QT_QPA_PLATFORM=wayland
  run_cases
else
  echo "SKIP: the Wayland cases, weston is missing"
  exit 77
fi
