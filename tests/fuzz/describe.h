// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "game/board.h"

namespace fuzz {

// A map of the squares as eight rows from the top, each square written as letter(cell).
template <class Cell, class Letter>
std::string MapText(const SquareMap<Cell>& map, Letter letter) {
  std::string text;
  for (int y = 1; y <= BoardSize; ++y) {
    text += "\n  ";
    for (int x = 1; x <= BoardSize; ++x) text += letter(map(x, y));
  }
  return text;
}

// A board: 'B' black, 'W' white, '.' empty.
inline std::string BoardText(const Grid& board) {
  return MapText(board, [](Disc v) { return v == cvBlack ? 'B' : v == cvWhite ? 'W' : '.'; });
}

// A move map: '*' where the side may play, '.' elsewhere.
inline std::string MoveText(const MoveGrid& moves) {
  return MapText(moves, [](bool move) { return move ? '*' : '.'; });
}

inline std::string SquareText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace fuzz
