// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules.h"

// Turns the enclosed discs around a played square: FlipFrom takes the directions in FlipOrder and
// calls Flip for those that Flanks accepts. Flip stops at the first cell without an opponent's
// disc but never checks that an own disc closes the run, so Flanks has to be asked first.
void Flip(Grid& board, int x, int y, Disc side, const Direction& direction,
          const PaintDisc& paint) {
  const int dx = direction.dx, dy = direction.dy;
  const int steps = StepsToEdge(x, y, direction);
  if (steps < 2 || !IsOpponentDisc(board(x + dx, y + dy), side)) return;
  for (int k = 1; k <= steps; ++k) {
    const int column = x + k * dx, row = y + k * dy;
    if (!IsOpponentDisc(board(column, row), side)) return;
    paint(column, row, side);
    board(column, row) = side;
  }
}

void FlipFrom(Grid& board, int x, int y, Disc side, const PaintDisc& paint) {
  for (const Direction& direction : FlipOrder) {
    if (Flanks(board, x, y, side, direction)) Flip(board, x, y, side, direction, paint);
  }
}
