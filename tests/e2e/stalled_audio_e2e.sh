#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X display with a sound device that has stopped taking sound:
# SDL's disk driver writes into a full pipe that nobody reads. End, after its clip's usual
# limit, and a SIGTERM must still end the program within a bounded time.
#   stalled_audio_e2e.sh KANDRIX
set -u
KANDRIX=$1

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool

start_xvfb

# This shell keeps the pipe open for reading and never reads; the pipe is filled to the brim,
# so the device's first write already waits for ever.
mkfifo "$WORK/sound"
exec 3<>"$WORK/sound"
while dd if=/dev/zero of="$WORK/sound" bs=4096 count=1 oflag=nonblock 2>/dev/null; do :; done

now_ms() { echo $(($(date +%s%N) / 1000000)); }

start_kandrix() {
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound" \
    LSAN_OPTIONS="suppressions=$HERE/lsan.supp:print_suppressions=0" \
    timeout -k 5 120 "$KANDRIX" 2>"$WORK/kandrix.err" &
  KANDRIX_PID=$!
  wait_for_window >/dev/null || exit 1
}

# Waits up to LIMIT ms from START for the program to end with exit code 0 after WHAT, and
# says how long it took.
expect_exit_within() {
  while kill -0 "$KANDRIX_PID" 2>/dev/null; do
    [ $(($(now_ms) - $1)) -le "$2" ] || fail "the program is still running $2 ms after $3"
    sleep 0.05
  done
  wait "$KANDRIX_PID"
  status=$?
  KANDRIX_PID=
  [ "$status" -eq 0 ] || fail "after $3 the program ended with exit code $status"
  echo "$3 with the sound device stalled: ended after $(($(now_ms) - $1)) ms"
}

click() {
  timeout 10 xdotool mousemove --sync "$1" "$2" click 1 || fail "xdotool cannot click"
}

# End on the settings screen, at (16, 224): its 1.3 s clip cannot be heard, so End waits for it
# no longer than a second more, then the window and the program go.
start_kandrix
click 52 240
expect_exit_within "$(now_ms)" 5000 End

# Start's clip opens the device, which takes nothing; the desktop then asks the program to end.
start_kandrix
click 52 200
sleep 0.5
started=$(now_ms)
kill -TERM "$KANDRIX_PID"
expect_exit_within "$started" 2500 SIGTERM
echo "PASS"
