// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bitboard.h"

#include <array>

namespace engine {
namespace {

// Squares off the left and the right file: a line that runs sideways may only pass these, so a
// shift that wraps round a row's end never reaches a disc.
constexpr Bitboard kInnerFiles = 0x7E7E7E7E7E7E7E7EULL;

constexpr int kWays = 8;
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
constexpr auto kRayMasks = RayMasks();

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

}  // namespace

Bitboard LegalMoves(const Position& position) {
  const Bitboard own = position.own, other = position.other;
  const Bitboard inner = other & kInnerFiles;
  const Bitboard moves = MovesAlong<1>(own, inner) | MovesAlong<-1>(own, inner) |
                         MovesAlong<8>(own, other) | MovesAlong<-8>(own, other) |
                         MovesAlong<9>(own, inner) | MovesAlong<-9>(own, inner) |
                         MovesAlong<7>(own, inner) | MovesAlong<-7>(own, inner);
  return moves & Empties(position);
}

// For each way a line runs from square, the first square on it that holds no opponent disc
// ends the run: when it holds an own disc, the opponent discs before it turn. Towards h8 that
// square is the lowest bit of the ray's non-opponent squares, towards a1 the highest.
Bitboard Flips(const Position& position, int square) {
  const Bitboard notOther = ~position.other;
  const std::array<Bitboard, kWays>& rays = kRayMasks[square];
  Bitboard flips = 0;
  for (int way = 0; way < kWays / 2; ++way) {
    const Bitboard ends = rays[way] & notOther;
    const Bitboard end = ends & -ends;
    if (end & position.own) flips |= rays[way] & (end - 1);
  }
  for (int way = kWays / 2; way < kWays; ++way) {
    const Bitboard end = std::bit_floor(rays[way] & notOther);
    if (end & position.own) flips |= rays[way] & ~(end | (end - 1));
  }
  return flips;
}

int FinalScore(const Position& position) {
  const int own = DiscCount(position.own);
  const int other = DiscCount(position.other);
  const int empty = kSquares - own - other;
  if (own > other) return own - other + empty;
  if (own < other) return own - other - empty;
  return 0;
}

}  // namespace engine
