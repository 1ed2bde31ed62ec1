#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X display against the computer, once in English and once after
# the switch to Japanese: Start, black plays (4, 3), and the computer, playing white, replies by
# itself on one of white's three answers; End then closes the program.
#   computer_e2e.sh KANDRIX XWD_TOOL
set -u
KANDRIX=$1
XWD_TOOL=$2

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool xwd

click() {
  timeout 10 xdotool mousemove --sync "$1" "$2" click 1 || fail "xdotool cannot click"
}

# The colour of the screen pixel at (x, y), as rrggbb.
pixel() {
  timeout 20 xwd -root -silent >"$WORK/shot.xwd" || fail "xwd failed"
  "$XWD_TOOL" "$WORK/shot.xwd" "$1" "$2" || fail "cannot read the screenshot"
}

# Waits until one of white's answers to (4, 3) holds a white disc: (3, 3), (5, 3) or (3, 5),
# squares of 132 from (430, 10).
wait_for_white_reply() {
  tries=0
  while :; do
    for square in "760 340" "1024 340" "760 604"; do
      # shellcheck disable=SC2086
      [ "$(pixel $square)" = dddddd ] && return 0
    done
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "$1: the computer did not reply"
    sleep 0.2
  done
}

start_xvfb

play_against_computer() {  # LANGUAGE
  launch_kandrix --opponent white --level 1
  wait_for_window >/dev/null || exit 1
  expect_pixel 100 40 f0f0f0 "$1: the settings panel"
  # The Japanese button: (408, 16) in the settings panel at (96, 32), 75 x 25.
  [ "$1" = Japanese ] && click 541 60
  click 52 200
  expect_pixel 496 76 007700 "$1: the empty board after Start"
  expect_pixel 892 472 dddddd "$1: the white disc on (4, 4)"
  click 892 340
  expect_pixel 892 340 000000 "$1: the black disc placed on (4, 3)"
  wait_for_white_reply "$1"
  # End, at (16, 544) after the play-time layout.
  click 52 560
  wait_for_clean_exit "End ($1)"
}

play_against_computer English
play_against_computer Japanese
echo "PASS"
