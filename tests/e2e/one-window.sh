#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# One window per session: a second start, on the same session bus, hands its
# picture to the running window, which shows it, and ends with exit code 0.
# Without a session bus a second window has the colours of its own and keeps
# none, and says so once; the first goes on keeping its own.
# Usage: one-window.sh TINTARA
set -euo pipefail
tintara=$1
here=$(dirname "${BASH_SOURCE[0]}")
command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is missing"; exit 77; }
[ -n "${TINTARA_ON_PRIVATE_BUS:-}" ] || TINTARA_ON_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
. "$here/xvfb-session.sh"

e2e_start_x
mkdir -p "$E2E_WORK/pictures"
convert -size 64x64 'xc:#336699' "$E2E_WORK/pictures/blue.png"
windows() { xdotool search --onlyvisible --name '^Tintara$' 2>/dev/null | wc -l; }

e2e_start_app Tintara "$tintara"
# From another folder, naming the picture as a terminal user does.
(cd "$E2E_WORK/pictures" && timeout 30 "$tintara" blue.png) >"$E2E_WORK/second.log" 2>&1 ||
  fail "the second start ended with exit code $?: $(cat "$E2E_WORK/second.log")"
[ "$(windows)" = 1 ] || fail "$(windows) windows after the second start"
e2e_grab
e2e_expect_colour "the picture handed over" 185 226 336699
echo "ok: a second start hands its picture to the running window and ends"

# No session bus: a window of its own, which says that it keeps nothing.
kept="$XDG_STATE_HOME/tintara/colours.gpl"
DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/no-bus" "$tintara" >"$E2E_WORK/third.log" 2>&1 &
third=$!
three() { [ "$(windows)" = 3 ]; }
e2e_until "the second window and its message" three
kill "$third"
wait "$third" 2>/dev/null || true
[ ! -e "$kept" ] || fail "the window that keeps nothing wrote $kept"
# The first window still keeps its colours.
e2e_click 124 27; e2e_click 824 27
holds() { grep -q '^  0 153 125' "$kept" 2>/dev/null; }
e2e_until "the first window to keep its change" holds
echo "ok: without a session bus a second window keeps nothing and says so; the first keeps its own"
