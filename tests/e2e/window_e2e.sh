#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X display: its window appears, Start begins a game, a click on
# the board places a black disc, End closes the program. Without a display it says so and fails.
#   window_e2e.sh KANDRIX XWD_TOOL
set -u
KANDRIX=$1
XWD_TOOL=$2

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

# --- No display at all: one line on stderr and a failing exit code, never a crash.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 20 "$KANDRIX" >/dev/null 2>"$WORK/nodisplay.err"
status=$?
[ "$status" -ne 0 ] && [ "$status" -lt 124 ] || fail "without a display the exit code is $status"
[ "$(wc -l <"$WORK/nodisplay.err")" -eq 1 ] || fail "without a display stderr is not one line"
grep -qi '^kandrix: .*display' "$WORK/nodisplay.err" || fail "without a display: $(cat "$WORK/nodisplay.err")"

# --- The real window on Xvfb.
skip_without Xvfb xdotool xwd

start_xvfb

launch_kandrix

window=$(wait_for_window) || exit 1
timeout 10 xdotool search --classname '^io\.github\.kandrix\.kandrix$' | grep -qx "$window" ||
  fail "the window's class is not the desktop entry's ID"

click() {
  timeout 10 xdotool mousemove --sync "$1" "$2" click 1 || fail "xdotool cannot click"
}

# On 1920 x 1080 with no work-area property the window covers the screen. The settings panel
# shows at its design place; Start is the button at (16, 184), 73 x 33.
expect_pixel 100 40 f0f0f0 "the settings panel"

# The click that gives the window the focus is a click like any other. The program is stopped
# while the focus leaves, comes back and Start is pressed, so that it reads all three at once.
kill -STOP $(pgrep -P "$KANDRIX_PID")
timeout 10 xdotool windowfocus --sync "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" &&
  timeout 10 xdotool windowfocus --sync "$window" || fail "xdotool cannot move the focus"
click 52 200
kill -CONT $(pgrep -P "$KANDRIX_PID")

# The board is 1080 x 1080 at x = 420 with squares of 132 from 10 in: square (1, 1) is empty
# green, the settings panel has gone under the black count.
expect_pixel 496 76 007700 "the empty board after Start"
expect_pixel 100 40 008000 "the black count in place of the settings panel"

# Black moves first and plays (4, 3), turning the white disc on (4, 4).
expect_pixel 892 340 007700 "square (4, 3) before the move"
click 892 340
expect_pixel 892 340 000000 "the black disc placed on (4, 3)"
expect_pixel 892 472 000000 "the disc turned on (4, 4)"
expect_pixel 496 76 007700 "square (1, 1) after the move"

# End, at (16, 544) after the play-time layout, plays its clip and closes the program.
click 52 560
wait_for_clean_exit End
echo "PASS"
