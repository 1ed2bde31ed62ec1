// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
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

// Inlined into the solver's innermost loops, so defined here.
namespace bitboard_detail {

// Squares off the left and the right file: a line that runs sideways may only pass these, so a
// shift that wraps round a row's end never reaches a disc.
inline constexpr Bitboard kInnerFiles = 0x7E7E7E7E7E7E7E7EULL;

inline constexpr int kWays = 8;
// The squares a line passes from each square (not counting it) in each way, to the board's edge;
// the first four ways run towards h8 (to higher squares), the last four towards a1.
constexpr std::array<std::array<Bitboard, kWays>, kSquares> RayMasks() {
  constexpr int kSteps[kWays][2] = {{1, 0},  {0, 1},  {1, 1},   {-1, 1},
                                    {-1, 0}, {0, -1}, {-1, -1}, {1, -1}};
  std::array<std::array<Bitboard, kWays>, kSquares> masks{};
  for (int square = 0; square < kSquares; ++square) {
    for (int way = 0; way < kWays; ++way) {
      int file = square % 8 + kSteps[way][0], rank = square / 8 + kSteps[way][1];
      for (; file >= 0 && file < 8 && rank >= 0 && rank < 8;
           file += kSteps[way][0], rank += kSteps[way][1]) {
        masks[square][way] |= SquareBit(rank * 8 + file);
      }
    }
  }
  return masks;
}
inline constexpr auto kRayMasks = RayMasks();

// For each way a line runs, grow runs of opponent discs out of the own discs, and a square just
// past such a run that is empty is a move. A run is at most six long: one step, then two steps
// that each double the length reached (through pairs of adjacent opponent discs).
template <int kShift>
Bitboard MovesAlong(Bitboard own, Bitboard run) {
  const auto forward = [](Bitboard b, int n) { return kShift > 0 ? b << n : b >> n; };
  constexpr int step = kShift > 0 ? kShift : -kShift;
  Bitboard line = run & forward(own, step);
  line |= run & forward(line, step);
  const Bitboard pairs = run & forward(run, step);
  line |= pairs & forward(line, 2 * step);
  line |= pairs & forward(line, 2 * step);
  return forward(line, step);
}

}  // namespace bitboard_detail

// The squares where the side to move may place a disc.
inline Bitboard LegalMoves(const Position& position) {
  const Bitboard own = position.own, other = position.other;
  const Bitboard inner = other & bitboard_detail::kInnerFiles;
  const Bitboard moves =
      bitboard_detail::MovesAlong<1>(own, inner) | bitboard_detail::MovesAlong<-1>(own, inner) |
      bitboard_detail::MovesAlong<8>(own, other) | bitboard_detail::MovesAlong<-8>(own, other) |
      bitboard_detail::MovesAlong<9>(own, inner) | bitboard_detail::MovesAlong<-9>(own, inner) |
      bitboard_detail::MovesAlong<7>(own, inner) | bitboard_detail::MovesAlong<-7>(own, inner);
  return moves & Empties(position);
}

// The opponent discs a disc of the side to move on square would turn over (none when the
// square does not capture). For each way a line runs from square, the first square on it that
// holds no opponent disc ends the run: when it holds an own disc, the opponent discs before it
// turn. Towards h8 that square is the lowest bit of the ray's non-opponent squares, towards a1
// the highest. No branches: which ways capture is too random for the processor to foresee.
inline Bitboard Flips(const Position& position, int square) {
  const Bitboard notOther = ~position.other;
  const std::array<Bitboard, bitboard_detail::kWays>& rays = bitboard_detail::kRayMasks[square];
  const auto whenOwn = [&](Bitboard end) { return -Bitboard((end & position.own) != 0); };
  Bitboard flips = 0;
  for (int way = 0; way < bitboard_detail::kWays / 2; ++way) {
    const Bitboard ends = rays[way] & notOther;
    const Bitboard end = ends & -ends;
    flips |= rays[way] & (end - 1) & whenOwn(end);
  }
  for (int way = bitboard_detail::kWays / 2; way < bitboard_detail::kWays; ++way) {
    const Bitboard ends = rays[way] & notOther;
    // The highest of ends; ends | 1 keeps the count of leading zeros defined, and the and drops
    // the square it would stand for when ends is empty.
    const Bitboard end = (Bitboard{1} << (63 - std::countl_zero(ends | 1))) & ends;
    flips |= rays[way] & ~(end | (end - 1)) & whenOwn(end);
  }
  return flips;
}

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
inline constexpr Bitboard Neighbours(Bitboard discs) {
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
