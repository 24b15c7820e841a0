#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Installs what is missing, builds Tintara and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/build.sh"
# The fuzz target for the short fuzz run among the tests, built here so that
# the tests themselves install and build nothing.
bash "$root/scripts/fuzz-picture.sh" --build-only
if [ "${TINTARA_SANITIZE:-0}" = 1 ]; then
  build=${TINTARA_BUILD_DIR:-$root/build-asan}
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
else
  build=${TINTARA_BUILD_DIR:-$root/build}
fi
ctest --test-dir "$build" --output-on-failure --timeout 300
