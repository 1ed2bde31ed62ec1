#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X display played from the keyboard: N starts, the arrows call up
# and move the square cursor, Return plays its square; then the window manager asks the window
# to close (Alt+F4), which runs End and ends the program with exit code 0. A second run is ended
# by SIGTERM, at once and as cleanly. A third one is started with Return while the pointer rests
# where the board will lie, and a click there with no pointer move before it plays that square.
#   keyboard_e2e.sh KANDRIX XWD_TOOL CLOSE_REQUEST
set -u
KANDRIX=$1
XWD_TOOL=$2
CLOSE_REQUEST=$3

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool xwd

start_xvfb
launch_kandrix
window=$(wait_for_window) || exit 1

press() {
  timeout 10 xdotool key "$@" || fail "xdotool cannot press $*"
}

# Without a window manager the keyboard follows the pointer: put it on the window, away from
# every control.
timeout 10 xdotool windowfocus --sync "$window" mousemove --sync 1900 1060 || fail "cannot focus the window"
expect_pixel 100 40 f0f0f0 "the settings panel"

# The board is 1080 x 1080 at x = 420 with squares of 132 from 10 in.
press n
expect_pixel 496 76 007700 "the empty board after N"

# The first arrow shows the cursor on (4, 4), its yellow frame 3 pixels inside the square's
# corner at (826, 406); the second moves it to (4, 3).
press Up
expect_pixel 829 409 ffff00 "the cursor on (4, 4)"
press Up
expect_pixel 829 277 ffff00 "the cursor on (4, 3)"
expect_pixel 829 409 007700 "(4, 4) without the cursor"

# Return plays (4, 3) for black, turning the white disc on (4, 4).
press Return
expect_pixel 892 340 000000 "the black disc placed on (4, 3)"
expect_pixel 892 472 000000 "the disc turned on (4, 4)"

# The window manager's request to close: End's clip, then a clean exit.
"$CLOSE_REQUEST" "$window" || fail "cannot send the close request"
wait_for_clean_exit "the window manager's close request"

# SIGTERM: a clean exit.
launch_kandrix
wait_for_window >/dev/null || exit 1
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit "SIGTERM"

# Return starts with the pointer resting on (4, 3)'s centre; the click lands there unmoved.
launch_kandrix
window=$(wait_for_window) || exit 1
timeout 10 xdotool windowfocus --sync "$window" mousemove --sync 892 340 || fail "cannot focus the window"
expect_pixel 100 40 f0f0f0 "the settings panel"
press Return
expect_pixel 496 76 007700 "the empty board after Return"
timeout 10 xdotool click 1 || fail "xdotool cannot click"
expect_pixel 892 340 000000 "the black disc placed on (4, 3) by a click without a move"
expect_pixel 892 472 000000 "the disc turned on (4, 4) by that click"
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit "SIGTERM after the click"
echo "PASS"
