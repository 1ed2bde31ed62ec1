// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/engine.h"
#include "game/board.h"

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
