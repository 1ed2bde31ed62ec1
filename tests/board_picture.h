// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "game/board.h"

// A board drawn as eight rows from the top: 'B' a black disc, 'W' a white one, '.' empty.
inline Grid Picture(const std::array<const char*, 8>& rows) {
  Grid board;
  for (int y = 1; y <= BoardSize; ++y) {
    for (int x = 1; x <= BoardSize; ++x) {
      const char c = rows[y - 1][x - 1];
      board(x, y) = c == 'B' ? cvBlack : c == 'W' ? cvWhite : cvEmpty;
    }
  }
  return board;
}

// A board with the given numbers of black and white discs, black first in whole-board order,
// then white, the rest empty.
inline Grid BoardWithCounts(int black, int white) {
  Grid board;
  int placed = 0;
  ForEachSquare([&](int x, int y) {
    board(x, y) = placed < black ? cvBlack : placed < black + white ? cvWhite : cvEmpty;
    ++placed;
  });
  return board;
}
