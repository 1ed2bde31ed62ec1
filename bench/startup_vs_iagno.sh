#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What our window costs next to GNOME's Reversi game (iagno 3.38) and a plain Xlib client
# (xlogo), each measured the same way on virtual X displays (Xvfb) of several sizes, the three
# programs launched in alternating rounds:
# - first content: from launch until a probe pixel inside the program's first picture changes,
#   and until its window was mapped (both from kandrix_first_content);
# - peak memory after start: VmHWM of /proc/PID/status one second after the first content;
# - peak memory after a game: ours plays the 60 moves of tests/scripts/whole_game.txt, which
#   end with the wreath, once a round; iagno is clicked through "Start Game" and SWEEPS sweeps of
#   clicks over its 64 squares against its computer, once a size; xlogo plays no game;
# - the game-over frame, at GAME_OVER_SIZES: from the click on the game's last move until the
#   first leaf of the wreath shows on the screen (kandrix_first_content timing the release of
#   the button, `xdotool mouseup 1`, whose own start, 10–20 ms, is included);
# - idle wake-ups, at IDLE_SIZES: the context switches (voluntary and involuntary, perf's
#   software event) of all of a program's threads over IDLE_SECONDS in which nothing happens,
#   the three programs idle side by side on one display.
# Our program runs with SDL's dummy sound driver, as in the tests. Prints the load average and,
# per size and program, min / median / max over the rounds.
# Usage: bench/startup_vs_iagno.sh [BUILD] [ROUNDS]
#   BUILD   a Release build folder with kandrix and bench/kandrix_first_content (build-bench)
#   ROUNDS  launches of each program, and games of ours, per size (3)
# Environment: SIZES ("1024x768 1920x1080 3840x2160 7680x4320"), IDLE_SIZES ("1920x1080
# 3840x2160"), IDLE_SECONDS (60), GAME_OVER_SIZES ("1920x1080 3840x2160"), SWEEPS (8); an empty
# IDLE_SIZES or GAME_OVER_SIZES leaves that figure out.
set -u
BUILD=${1:-build-bench}
ROUNDS=${2:-3}
SIZES=${SIZES-1024x768 1920x1080 3840x2160 7680x4320}
IDLE_SIZES=${IDLE_SIZES-1920x1080 3840x2160}
IDLE_SECONDS=${IDLE_SECONDS:-60}
GAME_OVER_SIZES=${GAME_OVER_SIZES-1920x1080 3840x2160}
SWEEPS=${SWEEPS:-8}
KANDRIX=$BUILD/kandrix
FIRST_CONTENT=$BUILD/bench/kandrix_first_content
IAGNO=/usr/games/iagno

HERE=$(cd "$(dirname "$0")" && pwd)
GAME=$HERE/../tests/scripts/whole_game.txt
. "$HERE/../tests/e2e/xvfb_session.sh"
. "$HERE/scripted_game.sh"
PIDS=
trap 'for pid in $PIDS; do stop "$pid"; done; cleanup' EXIT

for program in "$KANDRIX" "$FIRST_CONTENT"; do
  [ -x "$program" ] || fail "no program at $program: build the targets kandrix and kandrix_first_content"
done
for tool in Xvfb xdotool xlogo perf; do
  command -v "$tool" >/dev/null || fail "$tool is missing: apt-get install xvfb xdotool x11-apps linux-perf"
done
if [ ! -x "$IAGNO" ]; then
  [ "$(id -u)" -eq 0 ] || fail "iagno is missing: as root, run apt-get install --no-install-recommends iagno"
  apt-get install -y --no-install-recommends iagno >/dev/null || exit 1
fi
export SDL_AUDIODRIVER=dummy

peak_kb() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$1/status"; }
record() { echo "$SIZE $1 $2 $3" >>"$WORK/results"; }  # program, figure, value

# Launches a program and waits for its first content at the probe point (x, y); sets APP_PID,
# MAPPED_MS and CONTENT_MS.
launch() {  # label, x, y, command...
  label=$1
  shift
  "$FIRST_CONTENT" "$@" >"$WORK/launch" || fail "$label showed nothing at ($1, $2)"
  read -r MAPPED_MS CONTENT_MS APP_PID <"$WORK/launch"
  PIDS="$PIDS $APP_PID"
}

# Ends a program this script launched. It is not this shell's child but the launcher's, so it is
# gone once it is a zombie.
running() { [ -e "/proc/$1" ] && [ "$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$1/status")" != Z ]; }
stop() {  # pid
  kill "$1" 2>/dev/null
  tries=0
  while running "$1" && [ "$tries" -lt 50 ]; do
    tries=$((tries + 1))
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
  PIDS=$(echo "$PIDS" | tr ' ' '\n' | grep -vx "$1" | tr '\n' ' ')
}

launch_kandrix() { launch kandrix 650 250 "$KANDRIX"; }       # inside the settings panel
launch_iagno() { launch iagno 100 100 "$IAGNO"; }             # its window's background
launch_xlogo() { launch xlogo 90 50 xlogo; }                  # the logo's white background

# iagno's window is 550 x 556 at the screen's corner: "Start Game" at (273, 451), then a board
# at (59, 60) with squares of 54. A sweep clicks every square, with a pause for the computer.
play_iagno_game() {
  xdotool mousemove --sync 273 451 click 1
  sleep 1
  for sweep in $(seq "$SWEEPS"); do
    for y in 0 1 2 3 4 5 6 7; do
      for x in 0 1 2 3 4 5 6 7; do
        xdotool mousemove $((59 + x * 54 + 27)) $((60 + y * 54 + 27)) click 1
        sleep 0.1
      done
    done
  done
  sleep 1
}

measure_starts() {
  for round in $(seq "$ROUNDS"); do
    for program in kandrix iagno xlogo; do
      "launch_$program"
      record "$program" mapped_ms "$MAPPED_MS"
      record "$program" content_ms "$CONTENT_MS"
      sleep 1
      record "$program" start_kb "$(peak_kb "$APP_PID")"
      stop "$APP_PID"
    done
  done
}

measure_games() {
  timed=
  case " $GAME_OVER_SIZES " in *" $SIZE "*) timed=timed ;; esac
  for round in $(seq "$ROUNDS"); do
    launch_kandrix
    play_kandrix_game $timed
    record kandrix game_kb "$(peak_kb "$APP_PID")"
    stop "$APP_PID"
  done
  launch_iagno
  play_iagno_game
  record iagno game_kb "$(peak_kb "$APP_PID")"
  stop "$APP_PID"
}

# The three programs side by side, idle: after 3 s of settling, perf counts the context
# switches of all the threads of each over IDLE_SECONDS, threads that end meanwhile included.
measure_idle() {
  idle=
  for program in kandrix iagno xlogo; do
    "launch_$program"
    idle="$idle $program:$APP_PID"
  done
  sleep 3
  counters=
  for entry in $idle; do
    perf stat -x, -e context-switches -p "${entry#*:}" -o "$WORK/idle.${entry%%:*}" \
      sleep "$IDLE_SECONDS" &
    counters="$counters $!"
  done
  wait $counters
  for entry in $idle; do
    # A process that never ran in the time is "<not counted>": no switch at all.
    count=$(grep context-switches "$WORK/idle.${entry%%:*}" | cut -d, -f1)
    record "${entry%%:*}" idle_switches "$(echo "$count" | sed 's/<not counted>/0/')"
    stop "${entry#*:}"
  done
}

# min / median / max of a figure of a program at a size, or "-" where it was not measured.
spread() {  # size, program, figure
  awk -v s="$1" -v p="$2" -v f="$3" '$1 == s && $2 == p && $3 == f { print $4 }' "$WORK/results" |
    sort -n | awk '{ v[NR] = $1 } END {
      if (NR == 0) { print "-"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      if (NR == 1) print v[1]; else printf "%s / %s / %s\n", v[1], m, v[NR] }'
}

echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$WORK/results"
for SIZE in $SIZES; do
  WIDTH=${SIZE%x*}
  HEIGHT=${SIZE#*x}
  CELL=$(((HEIGHT - 20) / 8))
  start_xvfb "${SIZE}x24"
  measure_starts
  measure_games
  case " $IDLE_SIZES " in *" $SIZE "*) measure_idle ;; esac
  stop_xvfb
done
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg); $ROUNDS rounds; min / median / max"
printf '%-10s %-8s %-18s %-18s %-22s %-22s %-14s %s\n' size program "mapped (ms)" \
  "first content (ms)" "peak after start (kB)" "peak after game (kB)" "idle switches" \
  "game-over frame (ms)"
for SIZE in $SIZES; do
  for program in kandrix iagno xlogo; do
    printf '%-10s %-8s %-18s %-18s %-22s %-22s %-14s %s\n' "$SIZE" "$program" \
      "$(spread "$SIZE" $program mapped_ms)" "$(spread "$SIZE" $program content_ms)" \
      "$(spread "$SIZE" $program start_kb)" "$(spread "$SIZE" $program game_kb)" \
      "$(spread "$SIZE" $program idle_switches)" "$(spread "$SIZE" $program game_over_ms)"
  done
done
