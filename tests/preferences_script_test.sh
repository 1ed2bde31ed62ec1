#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kandrix-script keeps the player's preferences only when asked: choices made without
# --keep-preferences leave no file; made with it, they come back at the next run that asks for
# them, and a run that does not ask starts with the defaults.
#   preferences_script_test.sh KANDRIX_SCRIPT
set -u
SCRIPT=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
FILE=$XDG_CONFIG_HOME/kandrix/preferences.ini

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

choose() {  # OPTION...
  printf 'select RadioGroup1 1\nselect LevelGroup 0\nclick Button4\nkey F7\nkey F9\nclose\n' |
    "$SCRIPT" --work-area 1280x984 "$@" || fail "kandrix-script $* failed"
}
# state NAME OPTION...: the window's state at the start, in WORK/NAME.json.
state() {
  name=$1
  shift
  echo "state $WORK/$name.json" | "$SCRIPT" --work-area 1280x984 "$@" ||
    fail "kandrix-script $* failed"
}

choose
[ ! -e "$FILE" ] && [ ! -e "$XDG_CONFIG_HOME" ] || fail "without --keep-preferences a file was written"
choose --keep-preferences
[ -s "$FILE" ] || fail "with --keep-preferences nothing was written"

state kept --keep-preferences
state plain
for pair in '"sound": false' '"coordinates": true' '"caption": "スタート"'; do
  tr -d '\n' <"$WORK/kept.json" | grep -qF "$pair" || fail "the kept state lacks $pair"
  tr -d '\n' <"$WORK/plain.json" | grep -qF "$pair" && fail "a run without preferences has $pair"
done
echo "PASS"
