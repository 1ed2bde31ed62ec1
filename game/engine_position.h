// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/engine.h"
#include "game/board.h"

// The engine numbers squares 0 … 63 row by row: square n is (n mod 8 + 1, n div 8 + 1).
inline int SquareIndex(Square square) { return (square.y - 1) * BoardSize + (square.x - 1); }
inline Square SquareOf(int index) { return {index % BoardSize + 1, index / BoardSize + 1}; }

// The board as the engine sees it, from the side to move.
inline engine::Position PositionOf(const Grid& board, Disc side) {
  engine::Position position{0, 0};
  ForEachSquare([&](int x, int y) {
    const engine::Bitboard bit = engine::Bitboard{1} << SquareIndex({x, y});
    if (board(x, y) == side) position.own |= bit;
    if (board(x, y) == Opponent(side)) position.other |= bit;
  });
  return position;
}
