// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules.h"
#include "ui/form1.h"

namespace {

using FlankTest = bool (*)(const Grid&, int, int, int);
using FlipWalker = void (*)(Grid&, int, int, int, const PaintDisc&);

struct CaptureLine {
  FlankTest flanks;
  FlipWalker flip;
};

// The order in which a move turns its captured lines over.
constexpr std::array<CaptureLine, 8> FlipOrder{{{FlanksRight, FlipRight},
                                                {FlanksLeft, FlipLeft},
                                                {FlanksDown, FlipDown},
                                                {FlanksUp, FlipUp},
                                                {FlanksDownRight, FlipDownRight},
                                                {FlanksUpRight, FlipUpRight},
                                                {FlanksDownLeft, FlipDownLeft},
                                                {FlanksUpLeft, FlipUpLeft}}};

}  // namespace

void Flip(Grid& board, int x, int y, int side, const Direction& direction, const PaintDisc& paint) {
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

void FlipRight(Grid& b, int x, int y, int s, const PaintDisc& p) {
  Flip(b, x, y, s, Directions[dirRight], p);
}
void FlipLeft(Grid& b, int x, int y, int s, const PaintDisc& p) {
  Flip(b, x, y, s, Directions[dirLeft], p);
}
void FlipDown(Grid& b, int x, int y, int s, const PaintDisc& p) {
  Flip(b, x, y, s, Directions[dirDown], p);
}
void FlipUp(Grid& b, int x, int y, int s, const PaintDisc& p) {
  Flip(b, x, y, s, Directions[dirUp], p);
}
void FlipDownRight(Grid& b, int x, int y, int s, const PaintDisc& p) {
  Flip(b, x, y, s, Directions[dirDownRight], p);
}
void FlipUpRight(Grid& b, int x, int y, int s, const PaintDisc& p) {
  Flip(b, x, y, s, Directions[dirUpRight], p);
}
void FlipDownLeft(Grid& b, int x, int y, int s, const PaintDisc& p) {
  Flip(b, x, y, s, Directions[dirDownLeft], p);
}
void FlipUpLeft(Grid& b, int x, int y, int s, const PaintDisc& p) {
  Flip(b, x, y, s, Directions[dirUpLeft], p);
}

void FlipFrom(Grid& board, int x, int y, int side, const PaintDisc& paint) {
  for (const CaptureLine& line : FlipOrder) {
    if (line.flanks(board, x, y, side)) line.flip(board, x, y, side, paint);
  }
}

// Each captured disc is repainted on the board image as it turns.
void TForm1::FlipFrom(int x, int y, int side) {
  ::FlipFrom(Board, x, y, side,
             [this](int column, int row, int kind) { DrawCell(column, row, kind); });
}
