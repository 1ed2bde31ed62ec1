// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_order.h"

namespace engine {
namespace {

constexpr Bitboard kCorners = 0x8100000000000081ULL;
constexpr int kFirst = -1000;

// Weights of the fastest-first key, per square of the opponent's replies.
constexpr int kReplyWeight = 4;        // each legal reply
constexpr int kCornerReplyWeight = 4;  // each reply on a corner, on top
constexpr int kOwnCornerBonus = 8;     // taking a corner ourselves
constexpr int kFrontierWeight = 3;     // each empty square next to our discs after the move

int FastestFirstKey(const Position& position, int square, Bitboard flips) {
  const Position next = AfterMove(position, square, flips);
  const Bitboard replies = LegalMoves(next);
  const Bitboard frontier = Neighbours(next.other) & Empties(next);
  const int cornerBonus = (SquareBit(square) & kCorners) ? kOwnCornerBonus : 0;
  return kReplyWeight * DiscCount(replies) + kCornerReplyWeight * DiscCount(replies & kCorners) +
         kFrontierWeight * DiscCount(frontier) - cornerBonus;
}

}  // namespace

MoveList::MoveList(const Position& position, Bitboard moves, int firstMove) {
  while (moves) {
    const int square = PopSquare(moves);
    const Bitboard flips = Flips(position, square);
    const int key = square == firstMove ? kFirst : FastestFirstKey(position, square, flips);
    Insert({.square = square, .flips = flips, .key = key});
  }
}

// Insertion sort: lists are short.
void MoveList::Insert(const OrderedMove& move) {
  int slot = size_++;
  while (slot > 0 && moves_[slot - 1].key > move.key) {
    moves_[slot] = moves_[slot - 1];
    --slot;
  }
  moves_[slot] = move;
}

}  // namespace engine
