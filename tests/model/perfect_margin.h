// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <vector>

#include "tests/fuzz/plain_rules.h"

// The final margin of the side to move with perfect play by both sides, the empty squares going
// to the winner, found by trying every line to the end.
inline int PerfectMargin(const Grid& board, Disc side) {
  const std::vector<Square> moves = fuzz::Moves(board, side);
  if (moves.empty()) {
    if (!fuzz::Moves(board, Opponent(side)).empty()) return -PerfectMargin(board, Opponent(side));
    const int own = fuzz::Count(board, side), other = fuzz::Count(board, Opponent(side));
    const int empty = fuzz::Count(board, cvEmpty);
    return own > other ? own - other + empty : own < other ? own - other - empty : 0;
  }
  int best = -64;
  for (const Square& move : moves) {
    best =
        std::max(best, -PerfectMargin(fuzz::Played(board, move.x, move.y, side), Opponent(side)));
  }
  return best;
}
