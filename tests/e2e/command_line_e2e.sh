#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program's command line: --help and --version print and exit 0, a command line
# it does not understand is refused with exit code 2 and a record that cannot be opened with
# exit code 1, before any window opens, even where no display would let one open.
#   command_line_e2e.sh KANDRIX VERSION
set -u
KANDRIX=$1
VERSION=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run NAME ARGS...: runs the program with no display, keeping its output in WORK/NAME.out and
# WORK/NAME.err, and sets status.
run() {
  name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    timeout 20 "$KANDRIX" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err"
  status=$?
}

run help --help
[ "$status" -eq 0 ] || fail "--help exits with $status"
[ ! -s "$WORK/help.err" ] || fail "--help writes to stderr: $(cat "$WORK/help.err")"
head -n 1 "$WORK/help.out" | grep -qx 'Usage: kandrix \[OPTION\]\.\.\.' ||
  fail "--help does not start with the usage line: $(cat "$WORK/help.out")"
for option in --opponent --level --seed --help --version; do
  grep -q -- "$option" "$WORK/help.out" || fail "--help does not name $option"
done

run version --version
[ "$status" -eq 0 ] || fail "--version exits with $status"
[ "$(cat "$WORK/version.out")" = "kandrix $VERSION" ] ||
  fail "--version prints '$(cat "$WORK/version.out")', not 'kandrix $VERSION'"

for args in "--bogus" "--level 7" "--opponent" "first.ggf stray"; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  run bad $args
  [ "$status" -eq 2 ] || fail "'$args' exits with $status, not 2"
  [ ! -s "$WORK/bad.out" ] || fail "'$args' writes to stdout"
  [ "$(wc -l <"$WORK/bad.err")" -eq 2 ] || fail "'$args' stderr: $(cat "$WORK/bad.err")"
  head -n 1 "$WORK/bad.err" | grep -q -- "^kandrix: .*${args%% *}" ||
    fail "'$args' is not named: $(cat "$WORK/bad.err")"
  tail -n 1 "$WORK/bad.err" | grep -qx "Try 'kandrix --help' for more information." ||
    fail "'$args' gives no usage hint: $(cat "$WORK/bad.err")"
done

# A record that cannot be opened ends the run before any window, in one line with exit code 1:
# a name with a newline or bytes that are not UTF-8 shown escaped, a named pipe refused at once.
mkfifo "$WORK/pipe.ggf"
newline='a
b.ggf'
for file in "$WORK/$newline" "$WORK/caf$(printf '\351').ggf" "$WORK/pipe.ggf"; do
  run open --open "$file"
  [ "$status" -eq 1 ] || fail "--open $file exits with $status, not 1"
  [ "$(wc -l <"$WORK/open.err")" -eq 1 ] || fail "--open $file: $(cat "$WORK/open.err")"
done
grep -qxF "kandrix: $WORK/pipe.ggf: not a regular file" "$WORK/open.err" ||
  fail "the pipe: $(cat "$WORK/open.err")"
run open --open "$WORK/$newline"
grep -qxF "kandrix: $WORK/a\\nb.ggf: no such file" "$WORK/open.err" || fail "$(cat "$WORK/open.err")"
run open --open "$WORK/caf$(printf '\351').ggf"
grep -qxF "kandrix: $WORK/caf\\xe9.ggf: no such file" "$WORK/open.err" || fail "$(cat "$WORK/open.err")"

# Understood options still need a display, and say so in the one-line error.
run nodisplay --opponent white --level 2
[ "$status" -eq 1 ] || fail "without a display the exit code is $status, not 1"
[ "$(wc -l <"$WORK/nodisplay.err")" -eq 1 ] || fail "without a display: $(cat "$WORK/nodisplay.err")"
echo "PASS"
