// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluation.h"

#include <array>

#include "engine/bitboard.h"

namespace engine {
namespace {

constexpr Bitboard kFileA = 0x0101010101010101ULL;
constexpr Bitboard kFileH = 0x8080808080808080ULL;
constexpr Bitboard kRank1 = 0x00000000000000FFULL;
constexpr Bitboard kRank8 = 0xFF00000000000000ULL;
constexpr Bitboard kBorder = kFileA | kFileH | kRank1 | kRank8;
constexpr Bitboard kCorners = 0x8100000000000081ULL;
// Non-corner squares of the border.
constexpr Bitboard kEdges = kBorder & ~kCorners;

// The squares diagonally (X) and orthogonally (C) next to each corner; both are risky while
// their corner is empty, the X square most.
struct CornerZone {
  int corner;
  Bitboard xSquare;
  Bitboard cSquares;
};
constexpr std::array<CornerZone, 4> kCornerZones{{
    {.corner = 0, .xSquare = SquareBit(9), .cSquares = SquareBit(1) | SquareBit(8)},
    {.corner = 7, .xSquare = SquareBit(14), .cSquares = SquareBit(6) | SquareBit(15)},
    {.corner = 56, .xSquare = SquareBit(49), .cSquares = SquareBit(48) | SquareBit(57)},
    {.corner = 63, .xSquare = SquareBit(54), .cSquares = SquareBit(55) | SquareBit(62)},
}};

// What each feature is worth, in hundredths of a disc per unit of own minus opponent count, at
// the start of a game (opening) and when the board is full (ending); in between they blend by
// the number of empty squares.
struct Weights {
  int mobility;   // legal moves
  int potential;  // empty squares next to the opponent's discs
  int corner;     // corner discs
  int xSquare;    // discs on an X square beside an empty corner
  int cSquare;    // discs on a C square beside an empty corner
  int edge;       // other border discs
  int stable;     // discs that can never turn
  int disc;       // plain disc count
};
constexpr Weights kOpening{.mobility = 80,
                           .potential = 40,
                           .corner = 800,
                           .xSquare = -400,
                           .cSquare = -150,
                           .edge = 10,
                           .stable = 100,
                           .disc = -10};
constexpr Weights kEnding{.mobility = 40,
                          .potential = 10,
                          .corner = 500,
                          .xSquare = -150,
                          .cSquare = -60,
                          .edge = 30,
                          .stable = 150,
                          .disc = 40};

constexpr Bitboard ShiftRight(Bitboard b) { return (b << 1) & ~kFileA; }
constexpr Bitboard ShiftLeft(Bitboard b) { return (b >> 1) & ~kFileH; }
constexpr Bitboard ShiftDown(Bitboard b) { return b << 8; }
constexpr Bitboard ShiftUp(Bitboard b) { return b >> 8; }

// Full lines in each of the four directions, as masks of the squares on them.
struct FullLines {
  Bitboard rows = 0;
  Bitboard columns = 0;
  Bitboard diagonals = 0;      // down-right lines
  Bitboard antiDiagonals = 0;  // down-left lines
};

constexpr std::array<Bitboard, 15> DiagonalMasks(bool anti) {
  std::array<Bitboard, 15> masks{};
  for (int square = 0; square < 64; ++square) {
    const int file = square % 8, rank = square / 8;
    const int line = anti ? file + rank : file - rank + 7;
    masks[line] |= SquareBit(square);
  }
  return masks;
}
constexpr std::array<Bitboard, 15> kDiagonals = DiagonalMasks(false);
constexpr std::array<Bitboard, 15> kAntiDiagonals = DiagonalMasks(true);

FullLines FindFullLines(Bitboard occupied) {
  FullLines full;
  for (int rank = 0; rank < 8; ++rank) {
    const Bitboard row = kRank1 << (8 * rank);
    if ((occupied & row) == row) full.rows |= row;
  }
  Bitboard folded = occupied & (occupied >> 32);
  folded &= folded >> 16;
  folded &= folded >> 8;
  full.columns = (folded & kRank1) * kFileA;
  for (int line = 0; line < 15; ++line) {
    if ((occupied & kDiagonals[line]) == kDiagonals[line]) full.diagonals |= kDiagonals[line];
    if ((occupied & kAntiDiagonals[line]) == kAntiDiagonals[line]) {
      full.antiDiagonals |= kAntiDiagonals[line];
    }
  }
  return full;
}

// A disc is stable when along each of the four lines through it the line is full, or it lies on
// the border, or a neighbour on that line is a stable disc of the same colour. Grows that set to
// its fixed point.
Bitboard StableOf(Bitboard discs, const FullLines& full) {
  Bitboard stable = 0;
  for (;;) {
    const Bitboard across = full.rows | kFileA | kFileH | ShiftRight(stable) | ShiftLeft(stable);
    const Bitboard along = full.columns | kRank1 | kRank8 | ShiftDown(stable) | ShiftUp(stable);
    const Bitboard diagonal =
        full.diagonals | kBorder | ShiftDown(ShiftRight(stable)) | ShiftUp(ShiftLeft(stable));
    const Bitboard antiDiagonal =
        full.antiDiagonals | kBorder | ShiftDown(ShiftLeft(stable)) | ShiftUp(ShiftRight(stable));
    const Bitboard grown = discs & across & along & diagonal & antiDiagonal;
    if (grown == stable) return stable;
    stable = grown;
  }
}

int Blend(int opening, int ending, int empties) {
  return (opening * empties + ending * (60 - empties)) / 60;
}

// Own minus opponent value of one feature.
int Balance(Bitboard own, Bitboard other) { return DiscCount(own) - DiscCount(other); }

}  // namespace

Bitboard StableDiscs(const Position& position) {
  return StableOf(position.own, FindFullLines(position.own | position.other));
}

int TerminalScore(const Position& position) {
  const int margin = FinalScore(position);
  if (margin > 0) return kWinBonus + margin * kDiscValue;
  if (margin < 0) return -kWinBonus + margin * kDiscValue;
  return 0;
}

int Evaluate(const Position& position) {
  const Bitboard own = position.own, other = position.other;
  const Bitboard empty = Empties(position);
  const int empties = DiscCount(empty) > 60 ? 60 : DiscCount(empty);
  const auto weight = [empties](int Weights::*feature) {
    return Blend(kOpening.*feature, kEnding.*feature, empties);
  };

  const FullLines full = FindFullLines(own | other);
  int score = weight(&Weights::mobility) *
              (DiscCount(LegalMoves(position)) - DiscCount(LegalMoves(AfterPass(position))));
  score += weight(&Weights::potential) *
           (DiscCount(Neighbours(other) & empty) - DiscCount(Neighbours(own) & empty));
  score += weight(&Weights::corner) * Balance(own & kCorners, other & kCorners);
  score += weight(&Weights::edge) * Balance(own & kEdges, other & kEdges);
  score += weight(&Weights::stable) * Balance(StableOf(own, full), StableOf(other, full));
  score += weight(&Weights::disc) * Balance(own, other);
  for (const CornerZone& zone : kCornerZones) {
    if (!(empty & SquareBit(zone.corner))) continue;
    score += weight(&Weights::xSquare) * Balance(own & zone.xSquare, other & zone.xSquare);
    score += weight(&Weights::cSquare) * Balance(own & zone.cSquares, other & zone.cSquares);
  }
  return score;
}

}  // namespace engine
