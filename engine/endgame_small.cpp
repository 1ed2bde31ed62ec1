// SPDX-License-Identifier: GPL-3.0-or-later
// Built once per instruction set (engine/endgame_kernels.h).
#include <array>
#include <utility>

#ifndef KANDRIX_KERNELS
#define KANDRIX_KERNELS kernels_portable
#endif

#include "engine/bitboard.h"
#include "engine/bitboard_vector.h"
#include "engine/endgame_kernels.h"
#include "engine/endgame_small.h"
#include "engine/last_flips.h"

namespace engine::KANDRIX_KERNELS {
namespace {

constexpr int kNoScore = -65;  // below every score: no move found yet

// The squares around each square: only an empty square next to an opponent disc can capture.
constexpr std::array<Bitboard, kSquares> NeighbourMasks() {
  std::array<Bitboard, kSquares> masks{};
  for (int square = 0; square < kSquares; ++square) masks[square] = Neighbours(SquareBit(square));
  return masks;
}
constexpr auto kNeighbourMasks = NeighbourMasks();

// The quadrant of a square as one bit of four (a1-d4, e1-h4, a5-d8, e5-h8).
constexpr unsigned QuadrantBit(int square) { return 1u << ((square % 8) / 4 + 2 * (square / 32)); }

// The discs a move on square turns; the cheap test of an opponent neighbour comes first.
Bitboard FlipsNear(const Position& position, int square) {
  return (position.other & kNeighbourMasks[square]) ? KernelFlips(position, square) : 0;
}

// One empty square left: the side to move takes it if it can, else the opponent, else nobody.
int SolveLast(const Position& position, int square, SearchControl& control) {
  control.Visit();
  const int own = DiscCount(position.own);
  if (const int flips = LastFlipCount(position.own, square))
    return 2 * (own + flips + 1) - kSquares;
  if (const int flips = LastFlipCount(position.other, square)) return 2 * (own - flips) - kSquares;
  return FinalScore(position);
}

template <std::size_t kCount>
using Squares = std::array<int, kCount>;

// The squares but the one at index skip, in their order.
template <std::size_t kCount>
Squares<kCount - 1> Without(const Squares<kCount>& squares, std::size_t skip) {
  Squares<kCount - 1> rest{};
  for (std::size_t i = 0, next = 0; i < kCount; ++i) {
    if (i != skip) rest[next++] = squares[i];
  }
  return rest;
}

// The squares lying in quadrants with an odd number of them first: playing there tends to leave
// the last move of each region to the side to move.
template <std::size_t kCount>
Squares<kCount> OddQuadrantsFirst(const Squares<kCount>& squares) {
  unsigned odd = 0;
  for (int square : squares) odd ^= QuadrantBit(square);
  Squares<kCount> ordered{};
  std::size_t next = 0;
  for (int square : squares) {
    if (odd & QuadrantBit(square)) ordered[next++] = square;
  }
  for (int square : squares) {
    if (!(odd & QuadrantBit(square))) ordered[next++] = square;
  }
  return ordered;
}

// The search with exactly kCount empty squares, which are squares; passed when the opponent
// has just passed, so that a pass back ends the game.
template <std::size_t kCount>
int SolveFew(const Position& position, int alpha, int beta, const Squares<kCount>& squares,
             SearchControl& control, bool passed = false) {
  if constexpr (kCount == 1) {
    return SolveLast(position, squares[0], control);
  } else {
    if (control.Visit()) return alpha;
    const Squares<kCount> order = kCount >= 3 ? OddQuadrantsFirst(squares) : squares;
    int best = kNoScore;
    for (std::size_t i = 0; i < kCount; ++i) {
      const int square = order[i];
      const Bitboard flips = FlipsNear(position, square);
      if (!flips) continue;
      const int score = -SolveFew<kCount - 1>(AfterMove(position, square, flips), -beta, -alpha,
                                              Without(order, i), control);
      if (score > best) {
        best = score;
        if (score > alpha) alpha = score;
        if (alpha >= beta) return best;
      }
    }
    if (best != kNoScore) return best;
    if (passed) return FinalScore(position);
    return -SolveFew<kCount>(AfterPass(position), -beta, -alpha, squares, control, true);
  }
}

template <std::size_t kCount>
int SolveWithEmpties(const Position& position, int alpha, int beta, SearchControl& control) {
  Squares<kCount> squares{};
  Bitboard empty = Empties(position);
  for (int& square : squares) square = PopSquare(empty);
  return SolveFew<kCount>(position, alpha, beta, squares, control);
}

// SolveWithEmpties for each count of empty squares, 1 to kSmallEmpties, in that order.
template <std::size_t... kCounts>
constexpr auto SolversOf(std::index_sequence<kCounts...>) {
  return std::array{&SolveWithEmpties<kCounts + 1>...};
}
constexpr auto kSolvers = SolversOf(std::make_index_sequence<kSmallEmpties>());

}  // namespace

int SolveSmall(const Position& position, int alpha, int beta, SearchControl& control) {
  return kSolvers[std::size_t(EmptyCount(position) - 1)](position, alpha, beta, control);
}

}  // namespace engine::KANDRIX_KERNELS
