// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/canvas.h"
#include "toolkit/geometry.h"
#include "view/palette.h"

namespace view {

// Where the squares lie on a board image whose squares are cellSize pixels wide.
struct BoardGeometry {
  int cellSize = 0;

  int CellLeft(int column) const { return (column - 1) * cellSize + BoardMargin; }
  int CellTop(int row) const { return (row - 1) * cellSize + BoardMargin; }
  toolkit::TPoint CellCentre(int column, int row) const {
    return {CellLeft(column) + cellSize / 2, CellTop(row) + cellSize / 2};
  }
};

// Sets the pen and brush colours every picture of the game is drawn in.
void SetCanvasColours(toolkit::TCanvas& canvas, toolkit::TColor pen, toolkit::TColor brush);

// Paints one square of the board: a disc, the square's outline, a hint mark or an erasure.
void DrawCell(toolkit::TCanvas& canvas, const BoardGeometry& board, int x, int y, DrawKind kind);

}  // namespace view
