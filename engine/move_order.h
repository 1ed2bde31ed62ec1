// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "engine/bitboard.h"

namespace engine {

struct OrderedMove {
  int square;
  Bitboard flips;
  int key;  // lower is tried first
};

// The legal moves of a position, best-looking first.
class MoveList {
 public:
  // Fastest-first: the moves that leave the opponent fewest replies and least room (empty
  // squares next to our discs) come first; replies on corners count double, and taking a corner
  // ourselves counts as two replies fewer. firstMove, when legal, leads the list whatever its key.
  MoveList(const Position& position, Bitboard moves, int firstMove);

  const OrderedMove* begin() const { return moves_.data(); }
  const OrderedMove* end() const { return moves_.data() + size_; }
  int size() const { return size_; }

 private:
  void Insert(const OrderedMove& move);

  std::array<OrderedMove, kSquares> moves_;
  int size_ = 0;
};

}  // namespace engine
