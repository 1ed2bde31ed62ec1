#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland compositor, with SDL's Wayland video driver and no X display to
# fall back on: weston runs nested in Xvfb (its X11 backend, CPU rendering, the kiosk shell,
# which shows the one window over its whole output), so that its output can be read with xwd
# and pointer input reaches it from xdotool. The window appears with the settings panel, Start
# begins a game, a click plays a move, End closes the program with exit code 0; a second run,
# left to choose its driver itself, shows too and ends cleanly on SIGTERM.
#   wayland_e2e.sh KANDRIX XWD_TOOL
set -u
KANDRIX=$1
XWD_TOOL=$2

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool xwd weston

WESTON_PID=
stop_weston() {
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
  wait "$WESTON_PID" 2>/dev/null
  WESTON_PID=
}
trap 'stop_weston; cleanup' EXIT

start_xvfb

# A runtime folder of our own: CI may have none, and the compositor's socket goes there.
XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
SOCKET=kandrix-wayland
weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --no-config \
  --socket="$SOCKET" --width=1920 --height=1080 --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
tries=0
until [ -S "$XDG_RUNTIME_DIR/$SOCKET" ]; do
  if ! kill -0 "$WESTON_PID" 2>/dev/null; then
    echo "SKIP: weston cannot run here:"
    tail -n 5 "$WORK/weston.log"
    exit 77
  fi
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || fail "weston did not open its socket in 10 s: $(tail -n 5 "$WORK/weston.log")"
  sleep 0.1
done

# Starts the program on the compositor alone (no DISPLAY), with the environment assignments given
# and the games it keeps in WORK/data.
# Under the sanitizers, leaks are not looked for here: SDL loads the GL and Wayland client
# libraries, unloads some of them and leaves their allocations behind, which LeakSanitizer then
# cannot put down to any library to be suppressed. The X11 tests look for leaks of ours.
start_on_wayland() {  # assignments...
  env -u DISPLAY "$@" WAYLAND_DISPLAY="$SOCKET" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$WORK/data" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    timeout 180 "$KANDRIX" 2>"$WORK/kandrix.err" &
  KANDRIX_PID=$!
}

# The compositor draws the pointer into its output: after a click it goes to a corner that no
# check reads.
click() {
  timeout 10 xdotool mousemove --sync "$1" "$2" click 1 mousemove 1919 1079 ||
    fail "xdotool cannot click"
}

# The compositor's 1920 x 1080 output lies at the top left of the X screen, and on it the window
# covers the whole work area, as on X11: the same places hold the same pixels.
start_on_wayland SDL_VIDEODRIVER=wayland
expect_pixel 100 40 f0f0f0 "the settings panel"
# The window draws into shared memory: no EGL, GL, Mesa driver or LLVM is loaded for it.
PROGRAM_PID=$(pgrep -P "$KANDRIX_PID")
GL_LIBRARIES=$(grep -E 'lib(EGL|GL|GLX|GLES|LLVM|vulkan)[^/]*\.so|_dri\.so' "/proc/$PROGRAM_PID/maps")
[ -z "$GL_LIBRARIES" ] || fail "a GL library is loaded: $(echo "$GL_LIBRARIES" | awk '{print $6}' | sort -u)"
click 52 200
expect_pixel 496 76 007700 "the empty board after Start"
expect_pixel 100 40 008000 "the black count in place of the settings panel"
click 892 340
expect_pixel 892 340 000000 "the black disc placed on (4, 3)"
expect_pixel 892 472 000000 "the disc turned on (4, 4)"
# One buffer on screen and one to compose in, whatever was drawn.
BUFFERS=$(grep -c 'memfd:kandrix-frame' "/proc/$PROGRAM_PID/maps")
[ "$BUFFERS" -le 2 ] || fail "$BUFFERS window buffers exist at once"
click 52 560
wait_for_clean_exit End

# With no X display and no driver named, the program finds the compositor by itself.
start_on_wayland -u SDL_VIDEODRIVER
expect_pixel 100 40 f0f0f0 "the settings panel, with the driver chosen by the program"
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit SIGTERM
echo "PASS"
