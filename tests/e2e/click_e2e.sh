#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X display: the pointer rests where the board will lie, Return
# starts the game, and a click with no pointer move before it plays the square under the pointer.
#   click_e2e.sh KANDRIX XWD_TOOL
set -u
KANDRIX=$1
XWD_TOOL=$2

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool xwd

start_xvfb
launch_kandrix
window=$(wait_for_window) || exit 1

# The board is 1080 x 1080 at x = 420 with squares of 132 from 10 in: (4, 3) has its centre at
# (892, 340). Without a window manager the keyboard follows the pointer, which rests there.
timeout 10 xdotool windowfocus --sync "$window" mousemove --sync 892 340 || fail "cannot focus the window"
expect_pixel 100 40 f0f0f0 "the settings panel"

timeout 10 xdotool key Return || fail "xdotool cannot press Return"
expect_pixel 496 76 007700 "the empty board after Return"

timeout 10 xdotool click 1 || fail "xdotool cannot click"
expect_pixel 892 340 000000 "the black disc placed on (4, 3) by a click without a move"
expect_pixel 892 472 000000 "the disc turned on (4, 4)"

kill -TERM "$KANDRIX_PID"
wait_for_clean_exit "SIGTERM"
echo "PASS"
