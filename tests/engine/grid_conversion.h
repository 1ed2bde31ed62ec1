// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/bitboard.h"
#include "game/board.h"

// Translates between the game's grid, addressed (x, y) from 1, and the engine's bitboards, where
// square (y - 1) * 8 + (x - 1) is bit n.
namespace grid_conversion {

inline int SquareOf(int x, int y) { return (y - 1) * 8 + (x - 1); }

inline engine::Position ToPosition(const Grid& board, Disc side) {
  engine::Position position{};
  ForEachSquare([&](int x, int y) {
    const Disc value = board(x, y);
    if (value == cvEmpty) return;
    (value == side ? position.own : position.other) |= engine::SquareBit(SquareOf(x, y));
  });
  return position;
}

// The squares marked in a map such as the game's map of legal moves.
inline engine::Bitboard ToSquares(const MoveGrid& marks) {
  engine::Bitboard squares = 0;
  ForEachSquare([&](int x, int y) {
    if (marks(x, y)) squares |= engine::SquareBit(SquareOf(x, y));
  });
  return squares;
}

}  // namespace grid_conversion
