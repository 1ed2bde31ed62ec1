// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "game/board.h"

namespace fuzz {

// A board as eight rows from the top, 'B' black, 'W' white, '.' empty, other values as '?'.
inline std::string BoardText(const Grid& board) {
  std::string text;
  for (int y = 1; y <= BoardSize; ++y) {
    text += "\n  ";
    for (int x = 1; x <= BoardSize; ++x) {
      const std::int32_t v = board(x, y);
      text += v == cvBlack ? 'B' : v == cvWhite ? 'W' : v == cvEmpty ? '.' : '?';
    }
  }
  return text;
}

inline std::string SquareText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace fuzz
