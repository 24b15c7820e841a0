#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Start-up benchmark: Tintara against a bare Qt window, in one run under Xvfb.
# Goal: Tintara's time at most 1.3 times the bare window's.
# Usage: bench/run-startup.sh [RUNS]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TINTARA_BUILD_DIR:-$root/build}
runs=${1:-15}
. "$root/tests/e2e/xvfb-session.sh"
e2e_start_x 1280x800x24
# The structure colour's grey marks Tintara as painted; white marks the bare window.
"$build/bench/startup-bench" "$runs" \
  tintara 465 440 7F7F7F "$build/app/tintara" \
  bare 465 440 FFFFFF "$build/bench/bare-window"
