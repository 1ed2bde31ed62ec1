// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bitboard.h"

#include <array>

namespace engine {
namespace {

// Squares off the left and the right file: a line that runs sideways may only pass these, so a
// shift that wraps round a row's end never reaches a disc.
constexpr Bitboard kInnerFiles = 0x7E7E7E7E7E7E7E7EULL;
constexpr Bitboard kAll = ~Bitboard{0};

// One of the eight ways a line runs: shift by `shift` squares (positive towards h8), keeping only
// `passable` squares so that lines do not wrap round the board's sides.
struct Ray {
  int shift;
  Bitboard passable;
};

constexpr std::array<Ray, 8> kRays{{
    {.shift = 1, .passable = kInnerFiles},   // right
    {.shift = -1, .passable = kInnerFiles},  // left
    {.shift = 8, .passable = kAll},          // down
    {.shift = -8, .passable = kAll},         // up
    {.shift = 9, .passable = kInnerFiles},   // down-right
    {.shift = -7, .passable = kInnerFiles},  // up-right
    {.shift = 7, .passable = kInnerFiles},   // down-left
    {.shift = -9, .passable = kInnerFiles},  // up-left
}};

constexpr Bitboard Shift(Bitboard discs, int shift) {
  return shift > 0 ? discs << shift : discs >> -shift;
}

}  // namespace

// For each way a line runs, grow runs of opponent discs out of the own discs (at most six
// long), and a square just past such a run that is empty is a move.
Bitboard LegalMoves(const Position& position) {
  const Bitboard empty = Empties(position);
  Bitboard moves = 0;
  for (const Ray& ray : kRays) {
    const Bitboard run = position.other & ray.passable;
    Bitboard line = Shift(position.own, ray.shift) & run;
    for (int step = 0; step < 5; ++step) line |= Shift(line, ray.shift) & run;
    moves |= Shift(line, ray.shift) & empty;
  }
  return moves;
}

// Walks each way from square over opponent discs; the run is captured when an own disc ends it.
Bitboard Flips(const Position& position, int square) {
  Bitboard flips = 0;
  for (const Ray& ray : kRays) {
    const Bitboard run = position.other & ray.passable;
    Bitboard line = 0;
    Bitboard next = Shift(SquareBit(square), ray.shift);
    while (next & run) {
      line |= next;
      next = Shift(next, ray.shift);
    }
    if (next & position.own) flips |= line;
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
