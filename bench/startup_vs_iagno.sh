#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of our window next to GNOME's Reversi game (iagno 3.38), both
# measured the same way in one run on a virtual X display (Xvfb, 1920 x 1080):
# - start: from launch until the window is visible, polling `xdotool search --onlyvisible
#   --name NAME` every 5 ms; the median of RUNS launches;
# - peak memory after start: VmHWM of /proc/PID/status one second after the window shows
#   (both programs go on setting up just after their window maps);
# - peak memory after a game: VmHWM after SWEEPS sweeps of clicks over all 64 squares (a sweep
#   plays every legal move it meets; in our window it plays both sides and presses Pass, which
#   covers the centre squares, when it shows; iagno plays dark against its computer, "Start Game"
#   clicked first, with a pause between clicks for the computer's answer).
# Usage: bench/startup_vs_iagno.sh [KANDRIX_BINARY] [RUNS] [SWEEPS]
set -u
KANDRIX=${1:-build-bench/kandrix}
RUNS=${2:-5}
SWEEPS=${3:-8}
IAGNO=/usr/games/iagno

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../tests/e2e/xvfb_session.sh"
APP_PID=
trap 'stop; cleanup' EXIT

[ -x "$KANDRIX" ] || fail "no program at $KANDRIX: build the target kandrix first"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing: apt-get install xvfb xdotool"
done
if [ ! -x "$IAGNO" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get install -y --no-install-recommends iagno >/dev/null || exit 1
  else
    fail "iagno is missing: as root, run apt-get install --no-install-recommends iagno"
  fi
fi

start_xvfb 1920x1080x24

now_ms() { echo $(($(date +%s%N) / 1000000)); }
peak_kb() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Launches a program and waits for its window: prints the milliseconds it took; APP_PID is set.
launch() {  # window name, command...
  name=$1
  shift
  start=$(now_ms)
  "$@" >/dev/null 2>&1 &
  APP_PID=$!
  until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do sleep 0.005; done
  echo "$(($(now_ms) - start))"
}

stop() {
  [ -n "$APP_PID" ] || return 0
  kill "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=
}

# Clicks the centres of all squares of a board at (left, top) with squares of size cell.
sweep() {  # left, top, cell, pause between clicks in seconds
  for y in 0 1 2 3 4 5 6 7; do
    for x in 0 1 2 3 4 5 6 7; do
      xdotool mousemove $(($1 + x * $3 + $3 / 2)) $(($2 + y * $3 + $3 / 2)) click 1
      sleep "$4"
    done
  done
}

measure_starts() {  # label, window name, command...
  label=$1
  shift
  : >"$WORK/$label.starts"
  for run in $(seq "$RUNS"); do
    launch "$@" >"$WORK/ms"
    sleep 1
    echo "$(cat "$WORK/ms") $(peak_kb "$APP_PID")" >>"$WORK/$label.starts"
    stop
  done
}

measure_starts kandrix '^Kandrix$' env SDL_AUDIODRIVER=dummy "$KANDRIX"
measure_starts iagno '^Reversi$' "$IAGNO"

# Our window covers the screen: Start at (52, 200), then a board of 1080 at x = 420 with squares
# of 132 from 10 in.
launch '^Kandrix$' env SDL_AUDIODRIVER=dummy "$KANDRIX" >/dev/null
sleep 1
xdotool mousemove --sync 52 200 click 1
sleep 1
for s in $(seq "$SWEEPS"); do sweep 430 10 132 0.01; done
sleep 1
kandrix_game=$(peak_kb "$APP_PID")
stop

# iagno's window is 550 x 556 at the screen's corner: "Start Game" at (273, 451), then a board
# at (59, 60) with squares of 54.
launch '^Reversi$' "$IAGNO" >/dev/null
sleep 1
xdotool mousemove --sync 273 451 click 1
sleep 1
for s in $(seq "$SWEEPS"); do sweep 59 60 54 0.1; done
sleep 1
iagno_game=$(peak_kb "$APP_PID")
stop

k_ms=$(cut -d' ' -f1 "$WORK/kandrix.starts" | median)
i_ms=$(cut -d' ' -f1 "$WORK/iagno.starts" | median)
k_kb=$(cut -d' ' -f2 "$WORK/kandrix.starts" | median)
i_kb=$(cut -d' ' -f2 "$WORK/iagno.starts" | median)
echo "load: $(cut -d' ' -f1-3 /proc/loadavg); $RUNS launches each, medians; $SWEEPS sweeps for a game"
printf '%-28s %12s %12s %10s\n' "" kandrix iagno "iagno/us"
printf '%-28s %12s %12s %10s\n' "start until shown (ms)" "$k_ms" "$i_ms" \
  "$(echo "$i_ms $k_ms" | awk '{ printf "%.1f", $1 / $2 }')"
printf '%-28s %12s %12s %10s\n' "peak memory after start (kB)" "$k_kb" "$i_kb" \
  "$(echo "$i_kb $k_kb" | awk '{ printf "%.1f", $1 / $2 }')"
printf '%-28s %12s %12s %10s\n' "peak memory after game (kB)" "$kandrix_game" "$iagno_game" \
  "$(echo "$iagno_game $kandrix_game" | awk '{ printf "%.1f", $1 / $2 }')"
