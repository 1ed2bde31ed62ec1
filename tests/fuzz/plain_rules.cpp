// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/plain_rules.h"

namespace fuzz {

namespace {

// Works out moves by walking the board afresh on each call, with coordinates from 1 to BoardSize.
// Captured is the base: Moves keeps the squares where it finds something to turn, Played turns
// what it finds, and IsFinished asks Moves for both sides.
bool OnBoard(int x, int y) { return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize; }

}  // namespace

std::vector<Square> Captured(const Grid& board, int x, int y, Disc side) {
  std::vector<Square> captured;
  if (board(x, y) != cvEmpty) return captured;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      std::vector<Square> line;
      int cx = x + dx, cy = y + dy;
      // The opponent is 1 - side, so side must be one of the two colours, not cvEmpty. OnBoard
      // comes first so that no square outside is read.
      while ((dx || dy) && OnBoard(cx, cy) && board(cx, cy) == 1 - side) {
        line.push_back({cx, cy});
        cx += dx;
        cy += dy;
      }
      // A run counts when side's own disc closes it; one that ends at the edge or an empty square
      // turns nothing.
      if (!line.empty() && OnBoard(cx, cy) && board(cx, cy) == side)
        captured.insert(captured.end(), line.begin(), line.end());
    }
  }
  return captured;
}

std::vector<Square> Moves(const Grid& board, Disc side) {
  std::vector<Square> moves;
  ForEachSquare([&](int x, int y) {
    if (!Captured(board, x, y, side).empty()) moves.push_back({x, y});
  });
  return moves;
}

Grid Played(Grid board, int x, int y, Disc side) {
  for (const Square& s : Captured(board, x, y, side)) board(s.x, s.y) = side;
  // Placed last, since Captured returns nothing for an occupied square.
  board(x, y) = side;
  return board;
}

int Count(const Grid& board, Disc value) {
  int n = 0;
  ForEachSquare([&](int x, int y) { n += board(x, y) == value; });
  return n;
}

bool IsFinished(const Grid& board) {
  return Count(board, cvBlack) == 0 || Count(board, cvWhite) == 0 || Count(board, cvEmpty) == 0 ||
         (Moves(board, cvBlack).empty() && Moves(board, cvWhite).empty());
}

bool GameOverAt(const Grid& board, bool passOffered) {
  const bool endsAtOnce =
      Count(board, cvBlack) == 0 || Count(board, cvWhite) == 0 || Count(board, cvEmpty) == 0;
  return endsAtOnce || (IsFinished(board) && !passOffered);
}

}  // namespace fuzz
