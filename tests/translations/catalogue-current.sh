#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The translations hold every text of the sources: lupdate, run over a copy of
# each language's catalogue, finds nothing new and nothing gone.
# Usage: catalogue-current.sh LUPDATE TS... -- SOURCE...
set -euo pipefail
lupdate=$1
shift
catalogues=()
while [ "$1" != -- ]; do catalogues+=("$1"); shift; done
shift
sources=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${catalogues[@]}"; do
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
