#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copy and paste through the X clipboard: a move list put there by another program is pasted
# with Ctrl+V and shown on the board, a move played on it, and Ctrl+C hands the longer list back
# to another program. A record that does not read shows a message and changes nothing. Then the
# game, kept as it went, is taken up again by kandrix --resume, and --open of a missing file ends
# the program at once with a one-line error.
#   clipboard_e2e.sh KANDRIX XWD_TOOL
set -u
KANDRIX=$1
XWD_TOOL=$2

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool xwd xclip

press() {
  timeout 10 xdotool key "$@" || fail "xdotool cannot press $*"
}

put_on_clipboard() {  # TEXT
  printf '%s' "$1" | timeout 10 xclip -selection clipboard -i || fail "xclip cannot put $1"
}

# The clipboard's text once it reads TEXT, or a failure after 10 s.
expect_clipboard() {  # TEXT
  tries=0
  until [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "the clipboard holds '$(timeout 5 xclip -selection clipboard -o)', not '$1'"
    sleep 0.2
  done
}

start_xvfb
launch_kandrix
window=$(wait_for_window) || exit 1
timeout 10 xdotool windowfocus --sync "$window" mousemove --sync 1900 1060 || fail "cannot focus the window"
expect_pixel 100 40 f0f0f0 "the settings panel"

# The board is 1080 x 1080 at x = 420 with squares of 132 from 10 in: the centre of square
# (x, y) is at (364 + 132 x, 132 y - 56).
put_on_clipboard "F5 D6 C3"
press ctrl+v
expect_pixel 760 340 000000 "the black disc on c3 after pasting F5 D6 C3"
expect_pixel 892 736 dddddd "the white disc on d6"
expect_pixel 892 472 000000 "d4, turned by c3"

# White plays d3 on the pasted game, and the list copied out has it.
timeout 10 xdotool mousemove --sync 892 340 click 1 || fail "cannot click d3"
expect_pixel 892 340 dddddd "white's d3"
press ctrl+c
expect_clipboard "f5d6c3d3"

# A list with an illegal move: a message across the foot of the window for a few seconds, and
# the board as it was.
put_on_clipboard "f5 f5"
press ctrl+v
expect_pixel 425 1078 000000 "the message line over the board's foot"
expect_pixel 892 340 dddddd "d3 still white"
expect_pixel 425 1078 007700 "the board's foot once the message has gone"

# End, and the kept game comes back with --resume.
press Escape
wait_for_clean_exit "End"
launch_kandrix --resume
wait_for_window >/dev/null || exit 1
expect_pixel 892 340 dddddd "d3 white in the resumed game"
expect_pixel 760 340 000000 "c3 black in the resumed game"
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit "SIGTERM"

# A record file that is not there: one line on the error output, exit code 1, no window.
"$KANDRIX" --open "$WORK/missing.ggf" 2>"$WORK/open.err"
status=$?
[ "$status" -eq 1 ] || fail "--open of a missing file ended with $status"
[ "$(cat "$WORK/open.err")" = "kandrix: $WORK/missing.ggf: no such file" ] ||
  fail "--open of a missing file said: $(cat "$WORK/open.err")"
echo "PASS"
