// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_order.h"

namespace engine {
namespace {

constexpr Bitboard kCorners = 0x8100000000000081ULL;
constexpr int kFirst = -1000;

int FastestFirstKey(const Position& position, int square, Bitboard flips) {
  const Bitboard replies = LegalMoves(AfterMove(position, square, flips));
  const int cornerBonus = (SquareBit(square) & kCorners) ? 2 : 0;
  return DiscCount(replies) + DiscCount(replies & kCorners) - cornerBonus;
}

}  // namespace

MoveList::MoveList(const Position& position, Bitboard moves, int firstMove) {
  while (moves) {
    const int square = PopSquare(moves);
    const Bitboard flips = Flips(position, square);
    const int key = square == firstMove ? kFirst : FastestFirstKey(position, square, flips);
    // Insertion sort: lists are short.
    int slot = size_++;
    while (slot > 0 && moves_[slot - 1].key > key) {
      moves_[slot] = moves_[slot - 1];
      --slot;
    }
    moves_[slot] = {.square = square, .flips = flips, .key = key};
  }
}

}  // namespace engine
