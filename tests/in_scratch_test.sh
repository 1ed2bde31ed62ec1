#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The scratch folder every test runs in: what a test writes where it should goes with the
# folder, and a test that writes into HOME fails, as a program started without its own
# XDG_DATA_HOME would.
#   in_scratch_test.sh IN_SCRATCH KANDRIX_SCRIPT
set -u
IN_SCRATCH=$1
SCRIPT=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

sh "$IN_SCRATCH" sh -c 'touch "$XDG_DATA_HOME/a" "$XDG_CONFIG_HOME/b" "$XDG_CACHE_HOME/c" \
  "$TMPDIR/d" && dirname "$HOME"' >"$OUT/scratch" 2>"$OUT/err" || fail "$(cat "$OUT/err")"
[ ! -e "$(cat "$OUT/scratch")" ] || fail "the scratch folder $(cat "$OUT/scratch") is left"

sh "$IN_SCRATCH" sh -c 'touch "$HOME/.stray"' 2>"$OUT/err" && fail "a write into HOME passed"
grep -q "wrote into HOME: ./.stray" "$OUT/err" || fail "unexpected complaint: $(cat "$OUT/err")"

# The fault this guards against: a game kept by a program whose XDG_DATA_HOME was not set.
printf 'click Button2\nsquare 6 5\n' |
  sh "$IN_SCRATCH" env -u XDG_DATA_HOME "$SCRIPT" --work-area 1024x738 --keep-games \
    2>"$OUT/err" && fail "a game kept under HOME passed"
grep -q "wrote into HOME: ./.local" "$OUT/err" || fail "unexpected complaint: $(cat "$OUT/err")"
echo "PASS"
