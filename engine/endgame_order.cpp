// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_order.h"

#include "engine/evaluation.h"

namespace engine {
namespace {

constexpr Bitboard kCorners = 0x8100000000000081ULL;
constexpr int kFirst = -1'000'000;
constexpr std::array<Bitboard, 4> kQuadrants{0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL,
                                             0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL};

// Weights of the key: a reply outweighs parity, which outweighs a little room.
constexpr int kReplyWeight = 16;
constexpr int kRoomWeight = 1;
constexpr int kOddRegionBonus = 10;
// With many empty squares the opponent's evaluation of the position after the move counts too,
// at one key unit per this many of its units (a sixth of a disc).
constexpr int kEvaluationPerKey = 16;

int Key(const Position& next, int square, Bitboard empty) {
  const Bitboard replies = LegalMoves(next);
  const int room = DiscCount(Neighbours(next.other) & empty);
  int key =
      kReplyWeight * (DiscCount(replies) + DiscCount(replies & kCorners)) + kRoomWeight * room;
  for (Bitboard quadrant : kQuadrants) {
    if ((quadrant & SquareBit(square)) && (DiscCount(quadrant & empty) & 1) == 0) {
      key -= kOddRegionBonus;  // the region held an odd count before the move
    }
  }
  return key;
}

}  // namespace

EndgameMoves::EndgameMoves(const Position& position, Bitboard moves, int firstMove,
                           bool byEvaluation) {
  while (moves) {
    const int square = PopSquare(moves);
    const Position next = AfterMove(position, square);
    int key = kFirst;
    if (square != firstMove) {
      key = Key(next, square, Empties(next));
      if (byEvaluation) key += Evaluate(next) / kEvaluationPerKey;
    }
    // Insertion sort: lists are short.
    int slot = size_++;
    while (slot > 0 && moves_[slot - 1].key > key) {
      moves_[slot] = moves_[slot - 1];
      --slot;
    }
    moves_[slot] = {.square = square, .next = next, .key = key};
  }
}

}  // namespace engine
