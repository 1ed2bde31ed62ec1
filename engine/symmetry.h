// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/engine.h"

namespace engine {

// The board's eight symmetries, numbered 0-7: bit 4 swaps rows and columns first (square (f, r)
// becomes (r, f)), then bit 1 mirrors the files left to right and bit 2 turns the board upside
// down. Bit n is square n, file n % 8, rank n / 8.
inline constexpr int kSymmetries = 8;

inline Bitboard MirrorFiles(Bitboard b) {
  b = ((b >> 1) & 0x5555555555555555ULL) | ((b & 0x5555555555555555ULL) << 1);
  b = ((b >> 2) & 0x3333333333333333ULL) | ((b & 0x3333333333333333ULL) << 2);
  return ((b >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((b & 0x0F0F0F0F0F0F0F0FULL) << 4);
}
inline Bitboard MirrorRanks(Bitboard b) { return __builtin_bswap64(b); }
inline Bitboard Transpose(Bitboard b) {
  Bitboard t = 0x0F0F0F0F00000000ULL & (b ^ (b << 28));
  b ^= t ^ (t >> 28);
  t = 0x3333000033330000ULL & (b ^ (b << 14));
  b ^= t ^ (t >> 14);
  t = 0x5500550055005500ULL & (b ^ (b << 7));
  return b ^ t ^ (t >> 7);
}

inline Bitboard Symmetric(Bitboard b, int symmetry) {
  if (symmetry & 4) b = Transpose(b);
  if (symmetry & 1) b = MirrorFiles(b);
  if (symmetry & 2) b = MirrorRanks(b);
  return b;
}
inline Position Symmetric(const Position& position, int symmetry) {
  return {Symmetric(position.own, symmetry), Symmetric(position.other, symmetry)};
}

}  // namespace engine
