#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at the edges of a desktop: video drivers that show nothing and a display
# whose pixels it cannot write are refused in one line with exit code 1; on a real display the
# window follows a change of the work area at once, and while nothing happens the program's
# main thread does not wake up at all.
#   desktop_e2e.sh KANDRIX
set -u
KANDRIX=$1

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"
# In a sanitizer build, leaks of the system libraries behind SDL are not the program's.
LSAN_OPTIONS="suppressions=$HERE/lsan.supp:print_suppressions=0"
export LSAN_OPTIONS

# Runs the program, which must refuse to start: exit code 1 and one line naming WHAT.
expect_refusal() {  # label, pattern the line must match, environment assignments...
  label=$1
  pattern=$2
  shift 2
  # A refused start leaves the system D-Bus library's connection buffer behind; under the
  # sanitizers, LeakSanitizer would report it on stderr as a second message.
  env "$@" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    timeout 20 "$KANDRIX" >/dev/null 2>"$WORK/refusal.err"
  status=$?
  [ "$status" -eq 1 ] || fail "$label: the exit code is $status, not 1"
  [ "$(wc -l <"$WORK/refusal.err")" -eq 1 ] || fail "$label: stderr is not one line: $(cat "$WORK/refusal.err")"
  grep -q "^kandrix: .*$pattern" "$WORK/refusal.err" || fail "$label: $(cat "$WORK/refusal.err")"
}

for driver in dummy offscreen; do
  expect_refusal "SDL_VIDEODRIVER=$driver" "\"$driver\" shows no window" SDL_VIDEODRIVER=$driver
done

skip_without Xvfb xdotool xprop

# --- An 8-bit display: its pixels are palette entries, which the program does not write.
start_xvfb 640x480x8
expect_refusal "an 8-bit display" "pixel format" -u SDL_VIDEODRIVER
stop_xvfb

# --- A 24-bit display.
start_xvfb
SDL_AUDIODRIVER=dummy timeout 180 "$KANDRIX" 2>"$WORK/kandrix.err" &
KANDRIX_PID=$!
window=$(wait_for_window) || exit 1

# Voluntary context switches of the main thread: each is a wake-up from waiting for events.
wake_ups() { sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "/proc/$KANDRIX_PID/task/$KANDRIX_PID/status"; }
sleep 1
before=$(wake_ups)
sleep 4
after=$(wake_ups)
[ "$((after - before))" -le 1 ] || fail "idle, the main thread woke $((after - before)) times in 4 s"

# The desktop reserves 40 pixels at the top: the window moves below them and shrinks.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 40, 1920, 1040" || fail "xprop failed"
tries=0
until timeout 10 xdotool getwindowgeometry "$window" | tr -d '\n' | grep -q 'Position: 0,40 .*Geometry: 1920x1040'; do
  tries=$((tries + 1))
  [ "$tries" -le 20 ] || fail "the window did not follow the work area: $(xdotool getwindowgeometry "$window")"
  sleep 0.1
done
echo "PASS"
