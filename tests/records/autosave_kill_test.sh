#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A game kept by kandrix-script, killed with SIGKILL between two moves, comes back whole with
# --resume: at its last move, against the computer it was played against. Killed at random
# moments while a move is being kept, it leaves that move or the one before it whole, and the
# next start clears what the killed write left.
#   autosave_kill_test.sh KANDRIX_SCRIPT
set -u
SCRIPT=$1
WORK=$(mktemp -d)
PLAYER=
cleanup() {
  [ -n "$PLAYER" ] && kill -KILL "$PLAYER" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
export XDG_DATA_HOME="$WORK/data"
GAMES="$XDG_DATA_HOME/kandrix/games"

# Waits until the one kept game holds TEXT.
wait_for_kept() {  # TEXT
  tries=0
  until grep -qF "$1" "$GAMES"/*.ggf 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the kept game never held $1: $(cat "$GAMES"/*.ggf 2>/dev/null)"
    sleep 0.1
  done
}

# A game against the computer at level 2 playing white, the script fed line by line through a
# pipe that stays open, so that the program waits for more between the moves.
mkfifo "$WORK/events"
"$SCRIPT" --work-area 1024x738 --seed 3 --keep-games <"$WORK/events" 2>"$WORK/err" &
PLAYER=$!
exec 3>"$WORK/events"
printf 'select OpponentGroup 1\nselect LevelGroup 1\nclick Button2\nsquare 6 5\n' >&3
wait_for_kept "B[f5]W["
kill -KILL "$PLAYER"
wait "$PLAYER" 2>/dev/null
PLAYER=
exec 3>&-
[ "$(ls "$GAMES" | wc -l)" -eq 1 ] || fail "expected one kept game and nothing else: $(ls "$GAMES")"
KEPT=$(sed -n 's/.*\(B\[f5\].*\);)$/\1/p' "$GAMES"/*.ggf)
[ -n "$KEPT" ] || fail "the kept game is not whole: $(cat "$GAMES"/*.ggf)"

# Whatever the kill left, the game resumes at the kept file's last move, with the computer.
printf 'state %s\n' "$WORK/state.json" |
  "$SCRIPT" --work-area 1024x738 --resume 2>"$WORK/err" || fail "--resume: $(cat "$WORK/err")"
RECORD=$(tr -d '\n ' <"$WORK/state.json" | sed -n 's/.*"record":"\([a-h1-8]*\)".*/\1/p')
WANT=$(printf '%s' "$KEPT" | sed 's/C\[[^]]*\]//g; s/[BW]\[PA\]//g; s/[BW]\[\([a-h][1-8]\)\]/\1/g')
[ "$RECORD" = "$WANT" ] || fail "resumed at '$RECORD', the kept file holds '$WANT'"
tr -d '\n ' <"$WORK/state.json" | grep -q '"opponent":{"kind":"white","level":2,' ||
  fail "the resumed game is not against the computer playing white at level 2"

# Kills at random moments of a move's keeping: each time the kept game holds the move or the one
# before it, and the next start leaves no temporary file behind.
MOVES="d3 e3 f3 e2 f1 g2 e6 d1"
square_of() {  # MOVE -> "X Y"
  printf '%s\n' "$1" | sed 's/^a/1/; s/^b/2/; s/^c/3/; s/^d/4/; s/^e/5/; s/^f/6/; s/^g/7/; s/^h/8/;
    s/^\(.\)\(.\)$/\1 \2/'
}
kept_moves() {
  cat "$GAMES"/*.ggf 2>/dev/null |
    sed -n 's/.*BO\[[^]]*\]\(.*\);)$/\1/p' | sed 's/[BW]\[\([a-h][1-8]\)\]/\1 /g; s/ $//'
}
for round in 1 2 3 4 5 6 7 8; do
  rm -rf "$XDG_DATA_HOME"
  "$SCRIPT" --work-area 1024x738 --keep-games <"$WORK/events" 2>"$WORK/err" &
  PLAYER=$!
  exec 3>"$WORK/events"
  printf 'click Button2\n' >&3
  played=
  for move in $(printf '%s' "$MOVES" | cut -d' ' -f1-"$round"); do
    before=$played
    played=${played:+$played }$move
    printf 'square %s\n' "$(square_of "$move")" >&3
    [ "$played" = "$(printf '%s' "$MOVES" | cut -d' ' -f1-"$round")" ] && break
    wait_for_kept "$(printf '%s' "$played" | awk '{ printf "[%s];)", $NF }')"
  done
  sleep "$(awk -v seed="$round$$" 'BEGIN { srand(seed); printf "%.3f", rand() * 0.03 }')"
  kill -KILL "$PLAYER"
  wait "$PLAYER" 2>/dev/null
  PLAYER=
  exec 3>&-
  KEPT=$(kept_moves)
  [ "$KEPT" = "$played" ] || [ "$KEPT" = "$before" ] ||
    fail "round $round: killed while keeping '$played', the kept game holds '$KEPT'"
  printf 'state %s\n' "$WORK/state.json" |
    "$SCRIPT" --work-area 1024x738 --resume 2>"$WORK/err" || fail "--resume: $(cat "$WORK/err")"
  ls "$GAMES" 2>/dev/null | grep -q 'tmp-' && fail "round $round: left after the next start: $(ls "$GAMES")"
done
echo "PASS: resumed at $RECORD; every kill left the move or the one before it"
