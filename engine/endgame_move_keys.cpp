// SPDX-License-Identifier: GPL-3.0-or-later
// Built once per instruction set (engine/endgame_kernels.h).
#ifndef KANDRIX_KERNELS
#define KANDRIX_KERNELS kernels_portable
#endif

#include "engine/bitboard.h"
#include "engine/bitboard_vector.h"
#include "engine/endgame_kernels.h"
#include "engine/endgame_order.h"

namespace engine::KANDRIX_KERNELS {
namespace {

constexpr Bitboard kCorners = 0x8100000000000081ULL;
constexpr std::array<Bitboard, 4> kQuadrants{0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL,
                                             0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL};

// Weights of the key: a reply outweighs parity, which outweighs a little room.
constexpr int kReplyWeight = 16;
constexpr int kRoomWeight = 1;
constexpr int kOddRegionBonus = 10;

// The squares of the quadrants holding an odd number of empty squares.
Bitboard OddQuadrants(Bitboard empty) {
  Bitboard odd = 0;
  for (Bitboard quadrant : kQuadrants) {
    if (DiscCount(quadrant & empty) & 1) odd |= quadrant;
  }
  return odd;
}

int Key(const Position& next, Bitboard replies, int square, Bitboard oddQuadrants) {
  const int room = DiscCount(Neighbours(next.other) & Empties(next));
  const int key =
      kReplyWeight * (DiscCount(replies) + DiscCount(replies & kCorners)) + kRoomWeight * room;
  return (oddQuadrants & SquareBit(square)) ? key - kOddRegionBonus : key;
}

}  // namespace

int ListEndgameMoves(const Position& position, Bitboard moves, EndgameMove* out) {
  const Bitboard oddQuadrants = OddQuadrants(Empties(position));
  int count = 0;
  while (moves) {
    const int square = PopSquare(moves);
    const Position next = AfterMove(position, square, KernelFlips(position, square));
    const Bitboard replies = KernelLegalMoves(next);
    out[count++] = {.square = square,
                    .next = next,
                    .replies = replies,
                    .key = Key(next, replies, square, oddQuadrants)};
  }
  return count;
}

}  // namespace engine::KANDRIX_KERNELS
