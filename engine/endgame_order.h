// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "engine/bitboard.h"

namespace engine {

struct EndgameMove {
  int square;
  Position next;  // the position after the move, as the opponent sees it
  int key;        // lower is tried first
};

// The legal moves of an endgame position, fastest-first: the moves that leave the opponent the
// fewest replies come first (a reply on a corner counts double); among those, a move into a
// quadrant with an odd number of empty squares, then one that leaves the opponent the least room
// (empty squares next to our discs). An evaluationDepth of 0 or more adds the opponent's score
// of the position after the move by a search of the evaluation that many plies deep, worth its
// cost where many squares are empty and a better order saves large subtrees (-1: none).
// firstMove, when legal, leads the list.
class EndgameMoves {
 public:
  EndgameMoves(const Position& position, Bitboard moves, int firstMove, int evaluationDepth);

  const EndgameMove* begin() const { return moves_.data(); }
  const EndgameMove* end() const { return moves_.data() + size_; }

 private:
  std::array<EndgameMove, 32> moves_;
  int size_ = 0;
};

}  // namespace engine
