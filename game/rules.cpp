// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules.h"

#include <algorithm>

namespace {

// Decides where a side may play and counts the discs, on a board whose coordinates run from 1 to
// BoardSize. IsPlayable asks for an empty square, then an opponent disc nearby, then a capture in
// some direction; Flanks settles one direction and relies on StepsToEdge to keep its reads on the
// board. An axis that does not move gives BoardSize steps, so the moving axis sets the limit.
int StepsAlong(int position, int step) {
  if (step > 0) return BoardSize - position;
  if (step < 0) return position - 1;
  return BoardSize;
}

}  // namespace

int StepsToEdge(int x, int y, const Direction& direction) {
  // From (6, 3) going down-right the edges are 2 and 5 steps away, so 2 steps remain.
  return std::min(StepsAlong(x, direction.dx), StepsAlong(y, direction.dy));
}

bool IsOpponentDisc(Disc value, Disc side) { return value == Opponent(side); }

Grid StartingBoard(Disc handicapColour, int handicapCount) {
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
    const Disc value = board(x, y);
    if (value == cvBlack) ++counts.black;
    if (value == cvWhite) ++counts.white;
    if (value == cvEmpty) ++counts.empty;
  });
  return counts;
}

bool HasAdjacentOpponent(const Grid& board, int x, int y, Disc side) {
  const Disc opponent = Opponent(side);
  // The block takes in (x, y) itself, which IsPlayable has already found empty.
  for (int column = std::max(1, x - 1); column <= std::min(BoardSize, x + 1); ++column) {
    for (int row = std::max(1, y - 1); row <= std::min(BoardSize, y + 1); ++row) {
      if (board(column, row) == opponent) return true;
    }
  }
  return false;
}

bool Flanks(const Grid& board, int x, int y, Disc side, const Direction& direction) {
  const int dx = direction.dx, dy = direction.dy;
  const int steps = StepsToEdge(x, y, direction);
  // A capture needs an opponent disc and an own disc beyond it, hence two steps; testing this
  // first also keeps the read of the next square on the board.
  if (steps < 2 || !IsOpponentDisc(board(x + dx, y + dy), side)) return false;
  for (int k = 2; k <= steps; ++k) {
    const Disc value = board(x + k * dx, y + k * dy);
    if (value == side) return true;
    if (value == cvEmpty) return false;
  }
  // Opponent discs that run right up to the edge are not enclosed.
  return false;
}

bool IsLegalMove(const Grid& board, int x, int y, Disc side) {
  return std::ranges::any_of(LegalMoveOrder, [&](const Direction& direction) {
    return Flanks(board, x, y, side, direction);
  });
}

bool IsPlayable(const Grid& board, int x, int y, Disc side) {
  return board(x, y) == cvEmpty && HasAdjacentOpponent(board, x, y, side) &&
         IsLegalMove(board, x, y, side);
}

MoveGrid LegalMoves(const Grid& board, Disc side) {
  MoveGrid moves;
  ForEachSquare([&](int x, int y) { moves(x, y) = IsPlayable(board, x, y, side); });
  return moves;
}
