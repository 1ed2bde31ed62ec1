#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kandrix-solve on positions whose answers can be checked by hand.
#   kandrix_solve_test.sh path/to/kandrix-solve
set -u
solve=$1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

x62=XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
x32=XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
o32=OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO
# Black takes h8 and turns g8: a full board of black. White cannot take h8 and passes. With
# no white disc the game is over, the empty square going to black. A full board half and half.
input="$x62"'O- X
'"$x62"'O- O
'"$x62"'X- O
'"$x32$o32"' X'
expected='h8 +64
pass -64
pass -64
pass 0'

for threads in "--threads 1" "--threads 2" "--jobs 2" "--jobs 2 --threads 2"; do
  output=$(printf '%s\n' "$input" | "$solve" $threads) || fail "exit status with $threads"
  echo "$output" | grep -Eqv '^([a-h][1-8]|pass) (\+[1-9][0-9]*|-[1-9][0-9]*|0) [0-9]+ [0-9]+$' &&
    fail "a line out of format: $output"
  [ "$(echo "$output" | cut -d' ' -f1,2)" = "$expected" ] || fail "answers with $threads: $output"
done

level=$(printf '%s\n' "$x62"'O- X' | "$solve" --level 3) || fail "exit status of --level"
echo "$level" | grep -Eq '^h8 [0-9]+ [0-9]+$' || fail "--level answer: $level"

# Every move scored: exact (marked =) near the end, an estimate from the start. White has
# no move, so passing is all it can do; a finished game has no move to score.
moves=$(printf '%s\n' "$x62"'O- X' "$x62"'O- O' "$x32$o32"' X' \
  '---------------------------OX------XO--------------------------- X' |
  "$solve" --all-moves --depth 3) || fail "exit status of --all-moves"
echo "$moves" | sed -n 1,3p | grep -Eqv '^(.* )?[0-9]+ [0-9]+$' && fail "nodes and ms: $moves"
[ "$(echo "$moves" | sed -n 1,2p | sed -E 's/ [0-9]+ [0-9]+$//')" = 'h8:=+64
pass:=-64' ] || fail "exact moves: $moves"
echo "$moves" | sed -n 3p | grep -Eq '^[0-9]+ [0-9]+$' || fail "a finished game: $moves"
echo "$moves" | sed -n 4p | grep -Eq '^(([cdef][3456]):[-+]?[0-9]+ ){4}[0-9]+ [0-9]+$' ||
  fail "estimated moves: $moves"
# The exact reach ends at 22 empty squares: black's one move h6 takes white's last disc, solved
# with 22 empty squares and estimated with 23.
x39=XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
reach=$(printf '%s\n' "${x39}O----------------------XX X" "${x39}O-----------------------X X" |
  "$solve" --all-moves | sed -E 's/ [0-9]+ [0-9]+$//')
[ "$reach" = 'h6:=+64
h6:+64' ] || fail "the exact reach: $reach"
printf '%s\n%s\n' "$x62"'O- X' "$x62"'O-- X' | "$solve" --all-moves >out.txt 2>err.txt
status=$?
[ $status -eq 1 ] && [ "$(cut -d' ' -f1 out.txt)" = "h8:=+64" ] && grep -q 'line 2:' err.txt ||
  fail "--all-moves on a malformed line: status $status, $(cat out.txt err.txt)"
"$solve" --all-moves --level 3 </dev/null 2>/dev/null && fail "--all-moves with --level accepted"
"$solve" --all-moves --depth 0 </dev/null 2>/dev/null && fail "--depth 0 accepted"

# The second line is too short: the first is answered, the run stops at line 2 with status 1.
printf '%s\n%s\n%s\n' "$x62"'O- X' "$x62"'O X' "$x62"'O- X' | "$solve" >out.txt 2>err.txt
status=$?
[ $status -eq 1 ] || fail "status $status after a malformed line"
[ "$(cut -d' ' -f1 out.txt)" = "h8" ] || fail "answers before the malformed line: $(cat out.txt)"
grep -q 'line 2:' err.txt || fail "no line number: $(cat err.txt)"

printf '%s\n' "$x62"'O- Z' | "$solve" 2>err.txt >/dev/null && fail "side Z accepted"
grep -q 'line 1:.*X or O' err.txt || fail "bad side not named: $(cat err.txt)"

"$solve" --help | grep -q -- '--jobs' || fail "--help"
"$solve" --help | grep -q -- '--all-moves' || fail "--help without --all-moves"
"$solve" --level 7 </dev/null 2>/dev/null && fail "--level 7 accepted"
"$solve" --level 6 </dev/null 2>/dev/null || fail "--level 6 refused"

[ $failures -eq 0 ] && echo "all passed"
exit $failures
