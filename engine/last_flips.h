// SPDX-License-Identifier: GPL-3.0-or-later
// How many discs a move on the last empty square turns, without finding which: with every other
// square taken, a line through that square turns the discs between it and the nearest disc of the
// mover, so the mover's discs on each of the four lines (gathered into a byte by one
// multiplication) and the square's place on it look the count up in one small table. Only the
// kernels' sources include this header.
#pragma once
#include <array>
#include <cstdint>

#include "engine/bitboard.h"

namespace engine::KANDRIX_KERNELS {
namespace {

// The discs a mover at place of a line of eight turns, when the line's own discs are `own` and
// every other place of it holds an opponent disc: those before the nearest own disc each way.
constexpr int LineFlips(int place, unsigned own) {
  int flips = 0;
  for (const int step : {-1, 1}) {
    int passed = 0;
    for (int at = place + step; at >= 0 && at < 8; at += step, ++passed) {
      if (own & (1u << at)) {
        flips += passed;
        break;
      }
    }
  }
  return flips;
}

constexpr std::array<std::array<std::uint8_t, 256>, 8> LineFlipTable() {
  std::array<std::array<std::uint8_t, 256>, 8> table{};
  for (int place = 0; place < 8; ++place) {
    for (unsigned own = 0; own < 256; ++own)
      table[place][own] = std::uint8_t(LineFlips(place, own));
  }
  return table;
}
constexpr auto kLineFlips = LineFlipTable();

// The lines through each square that run across a file: the down-right and the down-left
// diagonal. Their squares all lie on different files, so a multiplication gathers them by file.
struct DiagonalsOf {
  Bitboard downRight;
  Bitboard downLeft;
};
constexpr std::array<DiagonalsOf, kSquares> DiagonalTable() {
  std::array<DiagonalsOf, kSquares> table{};
  for (int square = 0; square < kSquares; ++square) {
    for (int other = 0; other < kSquares; ++other) {
      const int df = other % 8 - square % 8, dr = other / 8 - square / 8;
      if (df == dr) table[square].downRight |= SquareBit(other);
      if (df == -dr) table[square].downLeft |= SquareBit(other);
    }
  }
  return table;
}
constexpr auto kDiagonalsOf = DiagonalTable();

constexpr Bitboard kFileA = 0x0101010101010101ULL;
// Moves the square of file a and rank r to bit 56 + r; no two products meet, so nothing carries.
constexpr Bitboard kGatherFile = 0x0102040810204080ULL;

// The own discs of a line that holds one square per file, as a byte by file.
inline unsigned ByFile(Bitboard own, Bitboard line) {
  return unsigned(((own & line) * kFileA) >> 56);
}

// The opponent discs a disc of `own` on square turns when square is the only empty one.
inline int LastFlipCount(Bitboard own, int square) {
  const int file = square % 8, rank = square / 8;
  const unsigned row = unsigned(own >> (8 * rank)) & 0xFF;
  const unsigned column = unsigned((((own >> file) & kFileA) * kGatherFile) >> 56);
  const DiagonalsOf& diagonals = kDiagonalsOf[square];
  return kLineFlips[file][row] + kLineFlips[rank][column] +
         kLineFlips[file][ByFile(own, diagonals.downRight)] +
         kLineFlips[file][ByFile(own, diagonals.downLeft)];
}

}  // namespace
}  // namespace engine::KANDRIX_KERNELS
