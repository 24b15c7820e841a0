#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Fuzzes the picture reader with libFuzzer (clang), starting from the seeds in
# tests/fuzz/corpus/. Builds the fuzz target in build-fuzz/ first.
#   scripts/fuzz-picture.sh [SECONDS]      run for a time (default 60)
#   scripts/fuzz-picture.sh --runs N       N inputs from a fixed seed: repeatable
#   scripts/fuzz-picture.sh --build-only   only build the target (scripts/test.sh
#                                          does, for the short run in the tests)
# New inputs stay in build-fuzz/corpus/; crashes are written to build-fuzz/.
# A single allocation over 512 MB counts as a failure: decoding is bounded.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TINTARA_FUZZ_BUILD_DIR:-$root/build-fuzz}
bash "$root/scripts/install-deps.sh"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINTARA_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target picture_fuzz
[ "${1:-}" = --build-only ] && exit 0

if [ "${1:-}" = --runs ]; then limit=(-runs="${2:?}" -seed=1); else limit=(-max_total_time="${1:-60}"); fi
corpus=$build/corpus
mkdir -p "$corpus"
cp -n "$root"/tests/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$build"
./tests/picture_fuzz "${limit[@]}" -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=30 -print_final_stats=1 "$corpus"
