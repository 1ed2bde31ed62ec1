// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules.h"

#include <algorithm>

namespace {

using FlankTest = bool (*)(const Grid&, int, int, int);

// The order in which a move is tried for a capture; the first that holds decides.
constexpr std::array<FlankTest, 8> LegalMoveOrder{FlanksRight,   FlanksLeft,      FlanksDown,
                                                  FlanksUp,      FlanksDownRight, FlanksDownLeft,
                                                  FlanksUpRight, FlanksUpLeft};

int StepsAlong(int position, int step) {
  if (step > 0) return BoardSize - position;
  if (step < 0) return position - 1;
  return BoardSize;
}

}  // namespace

int StepsToEdge(int x, int y, const Direction& direction) {
  return std::min(StepsAlong(x, direction.dx), StepsAlong(y, direction.dy));
}

bool IsOpponentDisc(std::int32_t value, int side) { return value != cvEmpty && value != side; }

Grid StartingBoard(std::int32_t handicapColour, int handicapCount) {
  Grid board;
  board.Fill(cvEmpty);
  for (const Placement& disc : InitialDiscs) board(disc.square.x, disc.square.y) = disc.value;
  if (handicapCount < 1 || handicapCount > int(HandicapCorners.size())) return board;
  for (int i = 0; i < handicapCount; ++i) {
    board(HandicapCorners[i].x, HandicapCorners[i].y) = handicapColour;
  }
  return board;
}

DiscCounts CountDiscs(const Grid& board) {
  DiscCounts counts;
  ForEachSquare([&](int x, int y) {
    const std::int32_t value = board(x, y);
    if (value == cvBlack) ++counts.black;
    if (value == cvWhite) ++counts.white;
    if (value == cvEmpty) ++counts.empty;
  });
  return counts;
}

bool HasAdjacentOpponent(const Grid& board, int x, int y, int side) {
  const std::int32_t opponent = side == cvWhite ? cvBlack : cvWhite;
  for (int column = std::max(1, x - 1); column <= std::min(BoardSize, x + 1); ++column) {
    for (int row = std::max(1, y - 1); row <= std::min(BoardSize, y + 1); ++row) {
      if (board(column, row) == opponent) return true;
    }
  }
  return false;
}

bool Flanks(const Grid& board, int x, int y, int side, const Direction& direction) {
  const int dx = direction.dx, dy = direction.dy;
  const int steps = StepsToEdge(x, y, direction);
  if (steps < 2 || !IsOpponentDisc(board(x + dx, y + dy), side)) return false;
  for (int k = 2; k <= steps; ++k) {
    const std::int32_t value = board(x + k * dx, y + k * dy);
    if (value == side) return true;
    if (value == cvEmpty) return false;
  }
  return false;
}

bool FlanksRight(const Grid& b, int x, int y, int s) {
  return Flanks(b, x, y, s, Directions[dirRight]);
}
bool FlanksLeft(const Grid& b, int x, int y, int s) {
  return Flanks(b, x, y, s, Directions[dirLeft]);
}
bool FlanksDown(const Grid& b, int x, int y, int s) {
  return Flanks(b, x, y, s, Directions[dirDown]);
}
bool FlanksUp(const Grid& b, int x, int y, int s) { return Flanks(b, x, y, s, Directions[dirUp]); }
bool FlanksDownRight(const Grid& b, int x, int y, int s) {
  return Flanks(b, x, y, s, Directions[dirDownRight]);
}
bool FlanksUpRight(const Grid& b, int x, int y, int s) {
  return Flanks(b, x, y, s, Directions[dirUpRight]);
}
bool FlanksDownLeft(const Grid& b, int x, int y, int s) {
  return Flanks(b, x, y, s, Directions[dirDownLeft]);
}
bool FlanksUpLeft(const Grid& b, int x, int y, int s) {
  return Flanks(b, x, y, s, Directions[dirUpLeft]);
}

bool IsLegalMove(const Grid& board, int x, int y, int side) {
  return std::any_of(LegalMoveOrder.begin(), LegalMoveOrder.end(),
                     [&](FlankTest flanks) { return flanks(board, x, y, side); });
}

bool IsPlayable(const Grid& board, int x, int y, int side) {
  return board(x, y) == cvEmpty && HasAdjacentOpponent(board, x, y, side) &&
         IsLegalMove(board, x, y, side);
}

Grid LegalMoves(const Grid& board, int side) {
  Grid moves;
  ForEachSquare([&](int x, int y) { moves(x, y) = IsPlayable(board, x, y, side) ? 1 : 0; });
  return moves;
}
