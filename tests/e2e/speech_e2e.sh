#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, played from the keyboard with --speech, speaks through a speech-dispatcher
# daemon the test starts for itself (its dummy module speaks to nowhere): every text the player
# should hear reaches the daemon, review's steps too. The daemon then stops for a while
# (SIGSTOP): the program says once, on its message line and its error output, that speech is held
# up, and what was asked meanwhile is not said late when the daemon goes on. Then, with no speech
# service at all, the program says once on its error output why speech is off and how to install
# the service, and plays on.
#   speech_e2e.sh KANDRIX XWD_TOOL
set -u
KANDRIX=$1
XWD_TOOL=$2

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"
SPEECHD="$HERE/../speech/private_speechd.sh"

skip_without Xvfb xdotool xwd speech-dispatcher

trap '"$SPEECHD" stop "$WORK/speechd"; cleanup' EXIT
# In a sanitizer build the leak that speech-dispatcher's client library leaves is suppressed by
# its frame (lsan.supp), which only the slow unwinder sees past GLib's allocator.
ASAN_OPTIONS=fast_unwind_on_malloc=0
export ASAN_OPTIONS

press() {
  timeout 10 xdotool key "$@" || fail "xdotool cannot press $*"
}

# Waits up to 10 s for the daemon to receive TEXT as one message.
expect_said() {
  tries=0
  until grep -a -F -q ":DATA:|$1" "$WORK/speechd/logs/protocol.log" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the speech service never received \"$1\""
    sleep 0.1
  done
}

# A game started, a move played from the keyboard and the counts asked for, then End: the board
# is 1080 x 1080 at x = 420 with squares of 132 from 10 in, as in the keyboard's test.
# Without a window manager the keyboard follows the pointer: it goes onto the window, away from
# every control, at X (a place it is not at yet, or xdotool would wait for it to move).
play_a_move() {  # X
  window=$(wait_for_window) || exit 1
  timeout 10 xdotool windowfocus --sync "$window" mousemove --sync "$1" 1060 ||
    fail "cannot focus the window"
  press n
  expect_pixel 496 76 007700 "the empty board after N"
  press Up Up Return
  expect_pixel 892 340 000000 "the black disc placed on (4, 3)"
  press c
}

start_xvfb
SPEECHD_ADDRESS=$("$SPEECHD" start "$WORK/speechd") || fail "the speech daemon did not start"
export SPEECHD_ADDRESS
launch_kandrix --speech
play_a_move 1900
expect_said "Speech on. S: speech off, C: counts, V: legal moves, L: last move"
expect_said "New game"
expect_said "d3, empty, you can play here"
expect_said "Black d3, turns 1"
expect_said "White to move"
expect_said "Black 4, White 1, White to move"
# Review is said as it steps back: one step from the first move is the start.
press Page_Up
expect_said "Start of the game"
press End
[ -s "$WORK/kandrix.err" ] && fail "the program wrote on its error output with speech working"

# Held up: the counts asked for three times while the daemon stands. The first is handed over
# and cancelled once the daemon goes on; the others are dropped. The message line covers the foot
# of the board (bands of 54 rows on 1080).
daemon=$(cat "$WORK/speechd/run/daemon.pid")
kill -STOP "$daemon"
press c c c
tries=0
until grep -q "^kandrix: speech is held up: " "$WORK/kandrix.err"; do
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || { kill -CONT "$daemon"; fail "the program never said speech is held up"; }
  sleep 0.1
done
expect_pixel 496 1075 000000 "the message line saying speech is held up"
kill -CONT "$daemon"
# What is asked before the daemon's first answer is still dropped, so L is pressed until heard.
tries=0
until grep -a -F -q ":DATA:|Last move: Black d3" "$WORK/speechd/logs/protocol.log"; do
  tries=$((tries + 1))
  [ "$tries" -le 50 ] || fail "speech did not go on once the daemon did"
  press l
  sleep 0.2
done
counts=$(grep -a -c -F ":DATA:|Black 4, White 1, White to move" "$WORK/speechd/logs/protocol.log")
[ "$counts" -le 2 ] || fail "the counts asked for while speech was held up were said late ($counts times)"
[ "$(wc -l <"$WORK/kandrix.err")" -eq 1 ] || fail "the program said more than that speech is held up"
press Escape
wait_for_clean_exit "End"

# No service at all: one line says why, and the game goes on.
"$SPEECHD" stop "$WORK/speechd"
SPEECHD_ADDRESS="unix_socket:$WORK/no-service.sock"
launch_kandrix --speech
play_a_move 1890
press Escape
wait_for_clean_exit "End without a speech service"
lines=$(grep -c "^kandrix: speech is off: " "$WORK/kandrix.err")
[ "$lines" -eq 1 ] || fail "expected one line saying why speech is off, got $lines"
[ "$(wc -l <"$WORK/kandrix.err")" -eq 1 ] || fail "the program wrote more than that line"
grep -qF "(speech needs speech-dispatcher: sudo apt-get install speech-dispatcher " "$WORK/kandrix.err" ||
  fail "the line does not say how to install the speech service: $(cat "$WORK/kandrix.err")"
echo "PASS"
