#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Our window on a Wayland compositor next to foot (a terminal that draws into shared memory, the
# floor of a Wayland client), launched in alternating rounds on weston nested in Xvfb at
# 1920 x 1080 (its X11 backend, CPU rendering, the kiosk shell), as the Wayland end-to-end test
# runs it:
# - first content: from launch until a probe pixel of the compositor's output changes (ours:
#   the settings panel at (650, 250); foot: its background at (100, 100)), by
#   kandrix_first_content reading the X screen weston draws on;
# - peak memory after start: VmHWM one second after the first content;
# - peak memory after a game (ours): the 60 moves of tests/scripts/whole_game.txt;
# - GL libraries: whether EGL, GL, a Mesa driver, LLVM or Vulkan is mapped into the program.
# Prints the load average and min / median / max over the rounds.
# Usage: bench/wayland_vs_foot.sh [BUILD] [ROUNDS]
#   BUILD   a Release build folder with kandrix and bench/kandrix_first_content (build-bench)
#   ROUNDS  launches of each program (7)
set -u
BUILD=${1:-build-bench}
ROUNDS=${2:-7}
KANDRIX=$BUILD/kandrix
FIRST_CONTENT=$BUILD/bench/kandrix_first_content
WIDTH=1920
HEIGHT=1080
CELL=$(((HEIGHT - 20) / 8))
SOCKET=kandrix-bench-wayland

HERE=$(cd "$(dirname "$0")" && pwd)
GAME=$HERE/../tests/scripts/whole_game.txt
. "$HERE/../tests/e2e/xvfb_session.sh"
. "$HERE/scripted_game.sh"
WESTON_PID=
trap '[ -n "$WESTON_PID" ] && kill "$WESTON_PID"; cleanup' EXIT

for tool in Xvfb xdotool weston foot; do
  command -v "$tool" >/dev/null || fail "$tool is missing: apt-get install xvfb xdotool weston foot"
done
record() { echo "$1 $2 $3" >>"$WORK/results"; }  # program, figure, value
peak_kb() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$1/status"; }
gl_libraries() {
  grep -cE 'lib(EGL|GL|GLX|GLES|LLVM|vulkan)[^/]*\.so|_dri\.so' "/proc/$1/maps"
}

start_xvfb "${WIDTH}x${HEIGHT}x24"
XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --no-config \
  --socket="$SOCKET" --width=$WIDTH --height=$HEIGHT --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
until [ -S "$XDG_RUNTIME_DIR/$SOCKET" ]; do sleep 0.1; done
sleep 1

# Launches a program on the compositor alone and measures it; sets APP_PID.
measure() {  # label, x, y, command...
  label=$1
  shift
  WAYLAND_DISPLAY=$SOCKET SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=wayland \
    "$FIRST_CONTENT" "$1" "$2" sh -c 'unset DISPLAY; exec "$@"' - "$3" >"$WORK/launch" ||
    fail "$label showed nothing at ($1, $2)"
  read -r _ content APP_PID <"$WORK/launch"
  record "$label" content_ms "$content"
  sleep 1
  record "$label" peak_start_kb "$(peak_kb "$APP_PID")"
  record "$label" gl_libraries "$(gl_libraries "$APP_PID")"
}
finish() {  # pid
  kill "$1"
  while [ -e "/proc/$1" ] && [ "$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$1/status")" != Z ]; do
    sleep 0.1
  done
}

echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
round=0
while [ "$round" -lt "$ROUNDS" ]; do
  round=$((round + 1))
  measure kandrix 650 250 "$KANDRIX"
  play_kandrix_game
  record kandrix peak_game_kb "$(peak_kb "$APP_PID")"
  finish "$APP_PID"
  measure foot 100 100 foot
  finish "$APP_PID"
done
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg); $ROUNDS rounds; min / median / max"
for program in kandrix foot; do
  for figure in content_ms peak_start_kb peak_game_kb gl_libraries; do
    values=$(awk -v p=$program -v f=$figure '$1 == p && $2 == f { print $3 }' "$WORK/results" | sort -n)
    [ -n "$values" ] || continue
    count=$(echo "$values" | wc -l)
    echo "$program $figure $(echo "$values" | head -n 1) / $(echo "$values" | sed -n "$(((count + 1) / 2))p") / $(echo "$values" | tail -n 1)"
  done
done
