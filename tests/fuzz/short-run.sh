#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The short fuzz run of the tests: the fuzz target (built beforehand by
# scripts/test.sh, never here) over a temporary copy of the seeds, from a
# fixed seed, for a fixed number of inputs. Nothing outside the copy is
# written. Skipped (77) when the target has not been built.
# Usage: short-run.sh FUZZ-TARGET SEEDS LSAN-SUPPRESSIONS RUNS
set -euo pipefail
target=$1 seeds=$2 suppressions=$3 runs=$4
if [ ! -x "$target" ]; then
  echo "no fuzz target at $target (scripts/test.sh builds it): skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=allocator_may_return_null=1
export LSAN_OPTIONS="suppressions=$suppressions"
# libFuzzer's own failure code is 77, which CTest would take for "skipped".
"$target" -seed=1 -runs="$runs" -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=30 -error_exitcode=1 -timeout_exitcode=1 \
  -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus"
