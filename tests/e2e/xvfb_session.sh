# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the real program on a virtual X display, and by the start-up
# benchmark. It makes the scratch folder WORK, removes it and stops the program (KANDRIX_PID)
# and Xvfb (XVFB_PID) on exit, and offers fail, skip_without, start_xvfb, stop_xvfb,
# launch_kandrix, launch_on_disk, wait_for_window and expect_pixel (which reads screenshots with
# the tool named by XWD_TOOL).
WORK=$(mktemp -d)
# The program keeps its preferences in a folder of the test's own, and speaks English whatever
# the locale of the machine the tests run on.
export XDG_CONFIG_HOME="$WORK/config"
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8
XVFB_PID=
KANDRIX_PID=

cleanup() {
  [ -n "$KANDRIX_PID" ] && kill "$KANDRIX_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Says what went wrong, with the program's error output if it wrote any, and fails the test.
fail() {
  echo "FAIL: $*" >&2
  [ -s "$WORK/kandrix.err" ] && sed 's/^/kandrix: /' "$WORK/kandrix.err" >&2
  exit 1
}

# Skips the test (exit code 77) unless every TOOL named is installed.
skip_without() {  # TOOL...
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# Starts Xvfb with a screen of WIDTHxHEIGHTxDEPTH (1920x1080x24 unless given) on a display
# number it picks itself and exports DISPLAY.
start_xvfb() {
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080x24}" -noreset 3>"$WORK/display" 2>"$WORK/xvfb.err" &
  XVFB_PID=$!
  tries=0
  until [ -s "$WORK/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.err")"
    sleep 0.1
  done
  DISPLAY=:$(head -n 1 "$WORK/display")
  export DISPLAY
}

stop_xvfb() {
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
}

# Starts the program KANDRIX in the background with ARGS and no sound, its error output in
# kandrix.err and the games it keeps in WORK/data, and sets KANDRIX_PID. In a sanitizer build,
# leaks of the system libraries behind SDL are not the program's: they are suppressed through
# lsan.supp in the calling test's folder (HERE).
launch_kandrix() {  # ARGS...
  SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$HERE/lsan.supp:print_suppressions=0" \
    XDG_DATA_HOME="$WORK/data" timeout 180 "$KANDRIX" "$@" 2>"$WORK/kandrix.err" &
  KANDRIX_PID=$!
}

# Starts the program as launch_kandrix does, its sound going to SDL's disk driver: a cue that
# reaches the audio device is written to WORK/sound, which is not there before.
launch_on_disk() {  # ARGS...
  rm -f "$WORK/sound"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound" XDG_DATA_HOME="$WORK/data" \
    LSAN_OPTIONS="suppressions=$HERE/lsan.supp:print_suppressions=0" \
    timeout 180 "$KANDRIX" "$@" 2>"$WORK/kandrix.err" &
  KANDRIX_PID=$!
}

# Prints the id of the visible window named "Kandrix" once it shows, or fails after 30 s.
wait_for_window() {
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kandrix$' | head -n 1)
  [ -n "$window" ] || fail "the window did not appear"
  echo "$window"
}

# Waits up to 10 s for the program to end after WHAT (e.g. "End"), and fails unless it ended
# with exit code 0.
wait_for_clean_exit() {
  tries=0
  while kill -0 "$KANDRIX_PID" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the program is still running 10 s after $1"
    sleep 0.1
  done
  wait "$KANDRIX_PID"
  status=$?
  KANDRIX_PID=
  [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}

# Waits until the screen pixel at (x, y) reads the colour (rrggbb), or fails naming what.
expect_pixel() {
  tries=0
  while :; do
    timeout 20 xwd -root -silent >"$WORK/shot.xwd" || fail "xwd failed"
    got=$("$XWD_TOOL" "$WORK/shot.xwd" "$1" "$2") || fail "cannot read the screenshot"
    [ "$got" = "$3" ] && return 0
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "$4: pixel ($1, $2) is $got, not $3"
    sleep 0.2
  done
}
