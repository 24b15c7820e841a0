#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The translations hold every text of the sources: lupdate, run over a copy of
# each language's catalogue, finds nothing new and nothing gone.
# Usage: catalogue-current.sh LUPDATE SOURCE_DIR TS...
set -euo pipefail
lupdate=$1 root=$2
shift 2
sources=()
for folder in files picture widgets forms app; do sources+=("$root/$folder"/*.cpp); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  out=$("$lupdate" "${sources[@]}" -ts "$copy" -no-obsolete -locations none 2>&1)
  if ! grep -q '(0 new and [0-9]* already existing)' <<<"$out"; then
    echo "FAIL: $(basename "$ts") lacks texts of the sources: $out" >&2
    status=1
  elif ! cmp -s <(grep -c '<source>' "$ts") <(grep -c '<source>' "$copy"); then
    echo "FAIL: $(basename "$ts") holds texts the sources no longer have" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "ok: every catalogue holds the sources' texts, and no others"
exit "$status"
