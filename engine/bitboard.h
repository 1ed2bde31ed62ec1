// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <bit>

#include "engine/engine.h"

namespace engine {

inline constexpr int kSquares = 64;

inline constexpr Bitboard SquareBit(int square) { return Bitboard{1} << square; }
// Without the processor's population count instruction in the target, std::popcount calls a
// library routine; the bit-parallel sum below is several times faster than that call.
inline int DiscCount(Bitboard discs) {
#ifdef __POPCNT__
  return std::popcount(discs);
#else
  discs -= (discs >> 1) & 0x5555555555555555ULL;
  discs = (discs & 0x3333333333333333ULL) + ((discs >> 2) & 0x3333333333333333ULL);
  discs = (discs + (discs >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return int((discs * 0x0101010101010101ULL) >> 56);
#endif
}
inline Bitboard Empties(const Position& position) { return ~(position.own | position.other); }
inline int EmptyCount(const Position& position) { return DiscCount(Empties(position)); }

// The squares where the side to move may place a disc.
Bitboard LegalMoves(const Position& position);
// The opponent discs a disc of the side to move on square would turn over (none when the
// square does not capture).
Bitboard Flips(const Position& position, int square);

// The position after the side to move plays square, which turns flips, as the opponent sees it.
inline Position AfterMove(const Position& position, int square, Bitboard flips) {
  return {position.other ^ flips, position.own | flips | SquareBit(square)};
}
inline Position AfterMove(const Position& position, int square) {
  return AfterMove(position, square, Flips(position, square));
}
inline Position AfterPass(const Position& position) { return {position.other, position.own}; }

// A game is over when neither side can move.
inline bool IsGameOver(const Position& position) {
  return LegalMoves(position) == 0 && LegalMoves(AfterPass(position)) == 0;
}

// The result of a finished game for the side to move: own discs minus the opponent's, the
// empty squares counted for the winner (none to either side on a draw).
int FinalScore(const Position& position);

// Every square next to a disc of discs, not counting those discs.
inline Bitboard Neighbours(Bitboard discs) {
  constexpr Bitboard kNotFileA = 0xFEFEFEFEFEFEFEFEULL, kNotFileH = 0x7F7F7F7F7F7F7F7FULL;
  const Bitboard sideways = discs | ((discs << 1) & kNotFileA) | ((discs >> 1) & kNotFileH);
  return (sideways | (sideways << 8) | (sideways >> 8)) & ~discs;
}

// Removes and returns the lowest square of a non-empty set.
inline int PopSquare(Bitboard& squares) {
  const int square = std::countr_zero(squares);
  squares &= squares - 1;
  return square;
}

}  // namespace engine
