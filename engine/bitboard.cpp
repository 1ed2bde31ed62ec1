// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bitboard.h"

namespace engine {

int FinalScore(const Position& position) {
  const int own = DiscCount(position.own);
  const int other = DiscCount(position.other);
  const int empty = kSquares - own - other;
  // With 40 own discs, 20 opposing ones and 4 empty squares, the result is 40 - 20 + 4 = 24.
  if (own > other) return own - other + empty;
  if (own < other) return own - other - empty;
  return 0;
}

}  // namespace engine
