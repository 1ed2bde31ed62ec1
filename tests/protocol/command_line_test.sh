#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kandrix-gtp's command line: its help, the levels it takes and those it cannot, each protocol on
# its pipes, and quit ending the session before the lines after it.
#   sh command_line_test.sh KANDRIX_GTP
set -u
GTP=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

"$GTP" --help | grep -q "^usage: kandrix-gtp" || fail "--help prints no usage"
"$GTP" --level 9 </dev/null >/dev/null 2>&1
[ $? -eq 2 ] || fail "--level 9 is not refused with exit code 2"
"$GTP" --level 7 </dev/null >/dev/null 2>&1
[ $? -eq 2 ] || fail "--level 7, one past the strongest, is not refused with exit code 2"
"$GTP" --speed 2 </dev/null >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option is not refused with exit code 2"

# The engine's move may be any of black's four: it is shown as MOVE.
answers=$(printf 'name\nkandrix-level 1\ngenmove black\nquit\nname\n' | "$GTP" --level 5 |
  sed -E 's/^= (c4|d3|e6|f5)$/= MOVE/')
[ "$answers" = "$(printf '= Kandrix\n\n=\n\n= MOVE\n\n=')" ] || fail "GTP session: $answers"

strongest=$(printf 'genmove black\nquit\n' | "$GTP" --level 6 | sed -E 's/^= (c4|d3|e6|f5)$/= MOVE/')
[ "$strongest" = "$(printf '= MOVE\n\n=')" ] || fail "level 6: $strongest"

said=$(printf 'nboard 2\nping 3\n' | "$GTP" --nboard)
[ "$said" = "$(printf 'set myname Kandrix\npong 3')" ] || fail "NBoard session: $said"
echo "kandrix-gtp's command line is as it should be"
