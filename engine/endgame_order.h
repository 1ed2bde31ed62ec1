// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "engine/bitboard.h"

namespace engine {

class MidgameSearch;

struct EndgameMove {
  int square;
  Position next;     // the position after the move, as the opponent sees it
  Bitboard replies;  // the opponent's legal moves there
  int key;           // lower is tried first
};

// The legal moves of an endgame position, fastest-first: the moves that leave the opponent the
// fewest replies come first (a reply on a corner counts double); among those, a move into a
// quadrant with an odd number of empty squares, then one that leaves the opponent the least room
// (empty squares next to our discs). With a search and an evaluationDepth of 0 or more, the
// opponent's score of the position after the move by that search of the evaluation, that many
// plies deep, counts too: worth its cost where many squares are empty and a better order saves
// large subtrees (-1: none). firstMove, when legal, leads the list.
class EndgameMoves {
 public:
  EndgameMoves(const Position& position, Bitboard moves, int firstMove, MidgameSearch* search,
               int evaluationDepth);

  const EndgameMove* begin() const { return moves_.data(); }
  const EndgameMove* end() const { return moves_.data() + size_; }
  EndgameMove* begin() { return moves_.data(); }
  EndgameMove* end() { return moves_.data() + size_; }

  // Moves square (when listed) to the front; the others keep their order.
  void Lead(int square);

 private:
  std::array<EndgameMove, 32> moves_;
  int size_;
};

}  // namespace engine
