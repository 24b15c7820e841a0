#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Every source file of the project names its licence and its copyright in
# its first lines (after a #! line), as SPDX tags.
# Usage: licence-headers.sh SOURCE-DIR
set -euo pipefail
cd "$1"
if ! files=$(git ls-files 2>/dev/null); then
  echo "not a git checkout: no list of the project's files; skipped"
  exit 77
fi
missing=0 checked=0
while IFS= read -r file; do
  case "$file" in
    *.h|*.cpp|*.sh|*.py|*.cmake|*CMakeLists.txt|.ci/run|*.desktop|*.xml.in|*.1.in) ;;
    *) continue ;;
  esac
  checked=$((checked + 1))
  head=$(head -n 4 "$file")
  if ! grep -q 'SPDX-License-Identifier: ' <<<"$head" || ! grep -q 'SPDX-FileCopyrightText: ' <<<"$head"; then
    echo "no SPDX licence and copyright lines at the top of $file"
    missing=$((missing + 1))
  fi
done <<<"$files"
echo "$checked files checked, $missing without SPDX lines"
[ "$missing" -eq 0 ]
