#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's preferences on the real window: the high-contrast look and the sound switched
# off are chosen, the program closed and started again, and the board comes in that look with
# no cue reaching the audio device (SDL's disk driver would write it to a file).
# --no-preferences starts as the window always did and writes nothing; a damaged file gives
# one line on the error output and the game plays.
#   preferences_e2e.sh KANDRIX XWD_TOOL
set -u
KANDRIX=$1
XWD_TOOL=$2

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool xwd
start_xvfb
FILE=$XDG_CONFIG_HOME/kandrix/preferences.ini

# The pointer goes somewhere else first: a move to where it already is never ends.
click() {
  timeout 10 xdotool mousemove --sync 1 1 mousemove --sync "$1" "$2" click 1 ||
    fail "xdotool cannot click"
}
key() {
  timeout 10 xdotool key --window "$window" "$1" || fail "xdotool cannot press $1"
}

# Chosen: the high-contrast look (F6) and no sound (F9), each kept as soon as it is chosen.
launch_on_disk
window=$(wait_for_window) || exit 1
key F6
key F9
tries=0
until grep -qx 'high-contrast=true' "$FILE" 2>/dev/null && grep -qx 'sound=false' "$FILE"; do
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || fail "the choices are not kept: $(cat "$FILE" 2>&1)"
  sleep 0.1
done
# End, at its place on the settings panel, closes at once with the sound off.
click 52 240
wait_for_clean_exit "End"
cp "$FILE" "$WORK/kept"

# Started again: Start shows the board in the high-contrast look, and nothing sounds.
launch_on_disk
window=$(wait_for_window) || exit 1
click 52 200
expect_pixel 496 208 000050 "square (1, 2) in the high-contrast look"
click 52 560
wait_for_clean_exit "End"
[ ! -e "$WORK/sound" ] || fail "the sound, switched off, was heard after the start again"

# Without preferences: the usual board, Start's cue, and the file as it was.
launch_on_disk --no-preferences
window=$(wait_for_window) || exit 1
click 52 200
expect_pixel 496 208 007700 "square (1, 2) in the usual look"
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit SIGTERM
[ -s "$WORK/sound" ] || fail "with --no-preferences Start's cue was not heard"
cmp -s "$FILE" "$WORK/kept" || fail "--no-preferences changed the file: $(cat "$FILE")"

# A damaged file: one line says so, and the game starts with the defaults.
printf '\211PNG\r\n\032\n\000\000' >"$FILE"
launch_on_disk --mute
window=$(wait_for_window) || exit 1
click 52 200
expect_pixel 496 208 007700 "square (1, 2) with the defaults"
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit SIGTERM
[ "$(grep -c "^kandrix: $FILE: not a key file" "$WORK/kandrix.err")" -eq 1 ] ||
  fail "the damaged file is not told in one line: $(cat "$WORK/kandrix.err")"
echo "PASS"
