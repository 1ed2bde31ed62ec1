#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound off on a real desktop: started with --mute, a game with Start, a move and End opens
# nothing on the audio device, whose output SDL's disk driver would write to a file; F9 then
# switches the cues back on and the next one reaches the device.
#   mute_e2e.sh KANDRIX
set -u
KANDRIX=$1

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool
start_xvfb

click() {
  timeout 10 xdotool mousemove --sync "$1" "$2" click 1 || fail "xdotool cannot click"
}

# Start, black's move on (4, 3) and End: no cue, so no device and no sound file.
launch_on_disk --mute
window=$(wait_for_window) || exit 1
click 52 200
click 892 340
click 52 560
wait_for_clean_exit "End with the sound off"
[ ! -e "$WORK/sound" ] || fail "with --mute the audio device was opened"

# F9 switches the sound on: Start's cue reaches the device.
launch_on_disk --mute
window=$(wait_for_window) || exit 1
timeout 10 xdotool key --window "$window" F9 || fail "xdotool cannot press F9"
click 52 200
tries=0
until [ -s "$WORK/sound" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || fail "after F9 Start's cue did not reach the audio device"
  sleep 0.1
done
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit SIGTERM
echo "PASS"
