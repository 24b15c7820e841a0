#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Installs what is missing and builds Tintara into build/ (or $TINTARA_BUILD_DIR).
# TINTARA_SANITIZE=1 builds with AddressSanitizer and UBSan into build-asan/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh"

if [ "${TINTARA_SANITIZE:-0}" = 1 ]; then
  build=${TINTARA_BUILD_DIR:-$root/build-asan}
  options=(-DCMAKE_BUILD_TYPE=Debug -DTINTARA_SANITIZE=ON)
else
  build=${TINTARA_BUILD_DIR:-$root/build}
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
