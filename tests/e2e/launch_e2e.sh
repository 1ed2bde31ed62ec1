#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as the desktop's launcher sees it: its class is the desktop entry's ID, and a launch
# with startup notification ends when the window shows, with the window tagged with the launch's
# ID and the launcher told "remove" for it. On a Japanese desktop the window starts as if
# Japanese had been pressed: its button is gone from the settings panel.
#   launch_e2e.sh KANDRIX STARTUP_LISTENER APP_ID XWD_TOOL
set -u
KANDRIX=$1
LISTENER=$2
APP_ID=$3
XWD_TOOL=$4

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb_session.sh"

skip_without Xvfb xdotool xprop xwd
start_xvfb

timeout 60 "$LISTENER" >"$WORK/startup" 2>&1 &
LISTENER_PID=$!
tries=0
until grep -q '^ready$' "$WORK/startup"; do
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || fail "the startup listener did not start: $(cat "$WORK/startup")"
  sleep 0.1
done

ID='kandrix-e2e-"1"_TIME0'
export DESKTOP_STARTUP_ID="$ID"
launch_kandrix
unset DESKTOP_STARTUP_ID
window=$(wait_for_window) || exit 1

wait "$LISTENER_PID" || fail "no startup message reached the root window: $(cat "$WORK/startup")"
[ "$(sed -n 2p "$WORK/startup")" = 'remove: ID="kandrix-e2e-\"1\"_TIME0"' ] ||
  fail "the launch is completed with: $(cat "$WORK/startup")"
timeout 10 xprop -id "$window" _NET_STARTUP_ID | grep -qxF '_NET_STARTUP_ID(UTF8_STRING) = "kandrix-e2e-\"1\"_TIME0"' ||
  fail "the window is tagged: $(xprop -id "$window" _NET_STARTUP_ID)"
timeout 10 xprop -id "$window" WM_CLASS | grep -qxF "WM_CLASS(STRING) = \"$APP_ID\", \"$APP_ID\"" ||
  fail "the window's class: $(xprop -id "$window" WM_CLASS)"

# The top-left corner of the Japanese button, white in its bevel, and the settings panel's face
# where the button was.
expect_pixel 504 48 ffffff "the Japanese button on an English desktop"
# A second SIGTERM while the program ends (whoever signals a whole process group sends it one
# more) leaves the exit clean.
program=$(pgrep -P "$KANDRIX_PID")
kill -TERM "$program"
while timeout 5 xdotool search --onlyvisible --name '^Kandrix$' >/dev/null 2>&1; do sleep 0.02; done
kill -TERM "$program" 2>/dev/null
wait_for_clean_exit "two SIGTERMs"

for locale in "LANG=ja_JP.UTF-8" "LC_MESSAGES=ja_JP.UTF-8" "LC_ALL=ja_JP.eucJP"; do
  export "$locale"
  launch_kandrix
  unset LANG LC_MESSAGES LC_ALL
  window=$(wait_for_window) || exit 1
  expect_pixel 504 48 f0f0f0 "no Japanese button with $locale"
  kill -TERM "$KANDRIX_PID"
  wait_for_clean_exit SIGTERM
done
echo "PASS"
