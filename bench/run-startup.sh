#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Start-up benchmark, in one run under Xvfb, the programs in turns:
# - Tintara with an empty state folder at most 1.3 times a bare Qt window
#   with a label, a button and a scroll bar (text starts Qt's text engine,
#   as in any window with text);
# - Tintara starting from a full kept-colours file, every line unlike the
#   design's, at most 1.05 times Tintara with the empty state folder.
# Usage: bench/run-startup.sh [RUNS]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TINTARA_BUILD_DIR:-$root/build}
runs=${1:-15}
. "$root/tests/e2e/xvfb-session.sh"
e2e_start_x 1280x800x24

empty="$E2E_WORK/empty-state"
full="$E2E_WORK/full-state"
mkdir -p "$empty" "$full/tintara"
"$build/bench/kept-state-file" "$full/tintara/colours.gpl"
cp -p "$full/tintara/colours.gpl" "$E2E_WORK/colours.gpl.before"

# The structure colour marks Tintara as painted: the design's grey, or the
# kept file's #254A96; the label's ground marks the bare window.
"$build/bench/startup-bench" "$runs" \
  tintara 465 440 7F7F7F "$build/app/tintara" "XDG_STATE_HOME=$empty" \
  kept 465 440 254A96 "$build/app/tintara" "XDG_STATE_HOME=$full" \
  bare 300 440 3C5A78 "$build/bench/bare-window" \
  --goal tintara bare 1.3 \
  --goal kept tintara 1.05

# Starting and closing writes nothing: the kept file is as it was, and the
# empty folder stays empty.
cmp "$E2E_WORK/colours.gpl.before" "$full/tintara/colours.gpl" || fail "a start changed the kept colours"
[ "$(ls -A "$full/tintara")" = colours.gpl ] || fail "a start left files beside the kept colours"
[ -z "$(ls -A "$empty")" ] || fail "a start without kept colours wrote to the state folder"
echo "the kept colours and the empty state folder are as they were"
