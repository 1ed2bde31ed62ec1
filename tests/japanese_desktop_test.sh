#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kandrix-script on a Japanese desktop starts in Japanese and tells its messages, its review and
# its speech in Japanese; on an English desktop the same events are told in English. kandrix's
# --help is Japanese there too, its lines as wide as the English ones at most. The machine needs
# no Japanese locale: the catalogue is found in the build tree.
#   japanese_desktop_test.sh KANDRIX_SCRIPT KANDRIX
set -u
SCRIPT=$1
KANDRIX=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# The same events on each desktop: a message (no game to continue), two moves, then the first
# reviewed.
play() {  # LOCALE STATE
  printf '%s\n' "key R" "state $2.settings" "click Button2" "square 6 5" "square 4 6" \
    "key PageUp" "state $2.review" |
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$1" "$SCRIPT" --work-area 1280x984 --seed 1 \
      --speech || fail "kandrix-script failed under LANG=$1"
}

expect() {  # FILE TEXT
  grep -qF -- "$2" "$1" || fail "$1 lacks \"$2\": $(cat "$1")"
}

play ja_JP.UTF-8 "$TMPDIR/ja"
expect "$TMPDIR/ja.settings" '"message": "続けられる終わっていない対局はありません"'
expect "$TMPDIR/ja.review" '"おんせい オン。S で おんせい オフ、'
expect "$TMPDIR/ja.review" '"くろ f5、1まい かえし"'
expect "$TMPDIR/ja.review" '"ぜん2て ちゅう 1てめ。くろ f5"'
expect "$TMPDIR/ja.review" '"reviewLine": "1手目 / 2手 · 黒 f5 · '

play C.UTF-8 "$TMPDIR/en"
expect "$TMPDIR/en.settings" '"message": "There is no unfinished game to continue"'
expect "$TMPDIR/en.review" '"Speech on. S: speech off, C: counts, '
expect "$TMPDIR/en.review" '"Black f5, turns 1"'
expect "$TMPDIR/en.review" '"Move 1 of 2. Black f5"'
expect "$TMPDIR/en.review" '"reviewLine": "Move 1 of 2 · Black f5 · '
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=ja_JP.UTF-8 "$KANDRIX" --help >"$TMPDIR/help" ||
  fail "kandrix --help failed"
expect "$TMPDIR/help" '使い方: kandrix [オプション]...'
expect "$TMPDIR/help" '  H                      ヒント: キーを押している間 打てるマスに印を付ける'
widest=$(LC_ALL=C.UTF-8 wc -L <"$TMPDIR/help")
[ "$widest" -le 79 ] || fail "a line of the Japanese --help is $widest columns wide"
echo PASS
