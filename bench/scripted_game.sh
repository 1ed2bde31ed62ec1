# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that play the scripted game (GAME, tests/scripts/whole_game.txt) in
# our real window on a screen of WIDTH x HEIGHT through xdotool, recording with record() and
# timing with FIRST_CONTENT, in the scratch folder WORK.

# Our window covers the screen. Before the game Start is at (52, 200); then the board is a
# square of the screen's height in its middle, with squares of (height - 20) / 8 from 10 in,
# and Pass covers the centre of the screen.
square_x() { echo $(((WIDTH - HEIGHT) / 2 + 10 + ($1 - 1) * CELL + CELL / 2)); }
square_y() { echo $((10 + ($1 - 1) * CELL + CELL / 2)); }

# The fill seed of the wreath's first leaf on the right: it turns from the board's colours to
# pale green when the game-over screen shows.
leaf_probe() {
  awk -v w="$WIDTH" -v s="$HEIGHT" 'BEGIN {
    c = int(s / 2); r = int(c * 8.8 / 10 + 0.5); k = int(s / 400 + 0.5); a = atan2(1, 0) / 9
    printf "%d %d\n", (w - s) / 2 + int(c + 20 * k * cos(a) + 10 * k * sin(a) + 0.5),
                      int(c + r - 20 * k * sin(a) + 10 * k * cos(a) + 0.5) }'
}

# Plays the whole scripted game in the launched window; with "timed", the last move is timed
# from its click to the game-over frame.
play_kandrix_game() {  # [timed]
  xdotool mousemove --sync 52 200 click 1
  sleep 1
  grep -E '^(square|click Button3)' "$GAME" >"$WORK/moves"
  moves=$(grep -c '^square' "$WORK/moves")
  played=0
  while read -r what x y; do
    if [ "$what" = click ]; then
      xdotool mousemove --sync $((WIDTH / 2)) $((HEIGHT / 2)) click 1
    else
      played=$((played + 1))
      xdotool mousemove --sync "$(square_x "$x")" "$(square_y "$y")"
      if [ "$played" -lt "$moves" ]; then
        xdotool click 1
      elif [ "${1:-}" = timed ]; then
        # The release is timed: it makes the click. (xdotool's own click waits between the two.)
        sleep 1
        xdotool mousedown 1
        sleep 0.2
        if "$FIRST_CONTENT" $(leaf_probe) xdotool mouseup 1 >"$WORK/click"; then
          record kandrix game_over_ms "$(cut -d' ' -f2 "$WORK/click")"
        else
          echo "$SIZE: no game-over frame (a click of the game was lost?); not counted" >&2
        fi
      else
        xdotool click 1
      fi
    fi
    sleep 0.02
  done <"$WORK/moves"
  sleep 1
}
