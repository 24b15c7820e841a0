#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# The colours a user leaves are there at the next start of the real program:
# after Ctrl+Q, after a kill right after a change (the state before or after
# it, never a damaged one), and a damaged file is moved aside and said once.
# Usage: kept-colours.sh TINTARA CLOSE-WINDOW
set -euo pipefail
tintara=$1
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

e2e_start_x
kept="$XDG_STATE_HOME/tintara/colours.gpl"

swatch_x() { echo $((110 + 35 * ($1 - 2) + 14)); } # small swatch N (2 to 22)
# What the places named show: swatches 2, 5, 21 and 22, paint 1, the structure and the mixed colour.
places=("swatch 2:$(swatch_x 2):27" "swatch 5:$(swatch_x 5):27" "swatch 21:$(swatch_x 21):27"
        "swatch 22:$(swatch_x 22):27" "paint 1:612:396" "the structure colour:465:440" "the mixed colour:700:440")
shown() {
  e2e_grab
  local place
  for place in "${places[@]}"; do
    IFS=: read -r _ x y <<<"$place"
    printf '%s ' "$(e2e_colour_at "$x" "$y")"
  done
}
expect_shown() { # EXPECTED...
  local place i=0 expected=("$@")
  for place in "${places[@]}"; do
    IFS=: read -r name x y <<<"$place"
    e2e_expect_colour "$name" "$x" "$y" "${expected[$i]}"
    i=$((i + 1))
  done
}
kept_holds() { grep -q -- "$1" "$kept" 2>/dev/null; }
# Waits until the kept file holds a text, or fails.
wait_kept() { e2e_until "the kept colours to hold \"$1\"" kept_holds "$1"; }

# A first run shows the design and writes nothing until a change.
e2e_start_app Tintara "$tintara"
e2e_grab
expect_shown 00997D F14E23 FFFFFF FFFFFF EB144A 7F7F7F CF9E8F
[ ! -e "$kept" ] || fail "a first run wrote $kept before any change"

# Swatch 2 onto swatch 22, swatch 5 onto paint 1, share 1 and red up a step.
e2e_click "$(swatch_x 2)" 27; e2e_click "$(swatch_x 22)" 27
e2e_click "$(swatch_x 5)" 27; e2e_click 612 396
e2e_click 638 116
e2e_click 430 116
wait_kept "# structure #807F7F"
read -r -a left <<<"$(shown)"
[ "${left[3]}" = 00997D ] && [ "${left[4]}" = F14E23 ] && [ "${left[5]}" = 807F7F ] ||
  fail "the changes did not show: ${left[*]}"

xdotool windowfocus --sync "$E2E_WINDOW" key ctrl+q
wait "$E2E_APP_PID" || fail "Ctrl+Q ended the program with exit code $?"
E2E_APP_PID=
e2e_start_app Tintara "$tintara"
expect_shown "${left[@]}"
echo "ok: everything as left after Ctrl+Q"
cp "$kept" "$E2E_WORK/kept-good"

# Killed right after a change: the next start shows the state before or after it.
for round in 1 2 3 4 5; do
  before=$(shown)
  e2e_click "$(swatch_x $((2 + round)))" 27; e2e_click "$(swatch_x 21)" 27
  # Give the change a varying moment to be written, or none.
  for _ in $(seq "$round"); do xdotool getmouselocation >/dev/null; done
  kill -KILL "$E2E_APP_PID"
  wait "$E2E_APP_PID" 2>/dev/null || true
  E2E_APP_PID=
  e2e_start_app Tintara "$tintara"
  e2e_grab
  read -r -a b <<<"$before"
  # Once painted, every other place shows what it showed before the kill.
  for i in 0 1 3 4 5 6; do
    IFS=: read -r name x y <<<"${places[$i]}"
    e2e_expect_colour "round $round: $name" "$x" "$y" "${b[$i]}"
  done
  read -r -a a <<<"$(shown)"
  [ "$(xdotool search --onlyvisible --name '^Tintara$' | wc -l)" = 1 ] || fail "round $round: a message came up"
  echo "ok: round $round, swatch 21 shows ${a[2]} (was ${b[2]})"
done
ls -A "$(dirname "$kept")" | grep -v -x -e colours.gpl -e .lock && fail "files left beside the kept colours"

# A pick goes to the colour book's history, which is kept beside the colours:
# still there, and read again, after a kill right after it is written.
book="$(dirname "$kept")/colour-book.gpl"
e2e_click 100 200
e2e_until "the pick in the kept colour book" test -s "$book"
kill -KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=
picked_lines() { grep -cE '^ *[0-9]+ +[0-9]+ +[0-9]+' "$book"; }
[ "$(grep -c '^GIMP Palette$' "$book")" = 1 ] && [ "$(picked_lines)" = 1 ] ||
  fail "the kept book is not the history of one pick: $(cat "$book")"
e2e_start_app Tintara "$tintara"
e2e_click 300 120
e2e_until "the second pick in the kept colour book" sh -c "[ \"\$(grep -cE '^ *[0-9]+ +[0-9]+ +[0-9]+' '$book')\" = 2 ]"
echo "ok: the colour book's history is kept through a kill and read again"

# A paint described from a swatch card is kept by its card on its line, and
# read back at the next start: it shows its masstone, and the next write
# keeps the card again.
e2e_close_and_wait "$2" || fail "exit code $?"
sed -i -e 's/^\(# paint 1 .* strength [0-9.]*\)\(.*\)$/\1 tint #F8C9B8 10:90 with #FFFFFF\2/' \
  -e 's/^# mixing light$/# mixing paint/' "$kept"
grep -q '^# paint 1 .* tint #F8C9B8 10:90 with #FFFFFF' "$kept" || fail "the test could not describe paint 1: $(cat "$kept")"
e2e_start_app Tintara "$tintara"
e2e_grab
e2e_expect_colour "the described paint 1" 612 396 F14E23
e2e_click 638 116
wait_kept "# paint 1 #F14E23 share [0-9]* bar #[0-9A-F]* strength 1 tint #F8C9B8 10:90 with #FFFFFF"
echo "ok: a described paint is kept by its swatch card across a restart"

# A damaged file: the design's colours, one message, the file kept aside as it was.
e2e_close_and_wait "$2" || fail "exit code $?"
printf 'GIMP Palette\n1 2\n' >"$kept"
e2e_start_app Tintara "$tintara"
two_windows() { [ "$(xdotool search --onlyvisible --name '^Tintara$' | wc -l)" = 2 ]; }
e2e_until "a message about the damaged file" two_windows
cmp -s "$(dirname "$kept")/colours.damaged.gpl" <(printf 'GIMP Palette\n1 2\n') || fail "the damaged file was not kept aside"
expect_shown 00997D F14E23 FFFFFF FFFFFF EB144A 7F7F7F CF9E8F
echo "ok: a damaged file is moved aside, the start colours shown"

# Under a file-size limit a write fails as on a full disk: one message, the
# program goes on, and the kept file stays as it was.
kill -KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=
cp "$E2E_WORK/kept-good" "$kept"
rm -f "$(dirname "$kept")/colours.damaged.gpl"
e2e_start_app Tintara bash -c 'ulimit -f 0 && exec "$0"' "$tintara"
e2e_click "$(swatch_x 3)" 27; e2e_click "$(swatch_x 20)" 27
e2e_until "a message about the colours that cannot be kept" two_windows
kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the file-size limit ended the program"
cmp -s "$kept" "$E2E_WORK/kept-good" || fail "the kept file changed under the limit"
ls -A "$(dirname "$kept")" | grep -v -x -e colours.gpl -e colour-book.gpl -e .lock && fail "files left beside the kept colours"
echo "ok: a file-size limit fails the write with a message, and the program goes on"
