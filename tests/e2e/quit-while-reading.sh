#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Quits during a read that cannot be stopped at once: the program opens a
# picture that Qt's decoder takes about half a second over, and its window is
# closed as soon as it shows, which stops the read and leaves the decoder's
# work to end by itself. The program ends promptly, with exit code 0 and
# nothing on its error output (a sanitizer's report included, in a sanitized
# build). Usage: quit-while-reading.sh TINTARA CLOSE-WINDOW FIXTURES
set -euo pipefail
tintara=$1 close_window=$2 fixtures=$3
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"
# A sanitized build's leak checker lists the suppressions it used: no report.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

e2e_start_x
for round in 1 2 3; do
  e2e_start_app Tintara "$tintara" "$fixtures/slow-uniform.gif"
  started=$SECONDS
  e2e_close_and_wait "$close_window" || fail "exit code $?: $(cat "$E2E_WORK/app.log")"
  took=$((SECONDS - started))
  [ "$took" -le 10 ] || fail "the program took $took s to end"
  [ ! -s "$E2E_WORK/app.log" ] || fail "the program said: $(cat "$E2E_WORK/app.log")"
  echo "ok: round $round ended in $took s with exit code 0 and nothing on its error output"
done
