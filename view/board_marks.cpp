// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/board_marks.h"

#include <algorithm>
#include <string>

#include "view/canvas_tools_kept.h"
#include "view/palette.h"

namespace {

// Draws the edge squares' letters and digits and the last move's mark straight onto the board's
// canvas. DrawCoordinates goes through DrawSquareCoordinates square by square; that method and
// DrawLastMoveMark hold a CanvasToolsKept, so the caller's pen, brush and font are back on return.
// Sizes derive from cellSize, and columns and rows count from 1.
constexpr int kSmallestLabel = 8;  // pixels of character height still worth reading

int LabelHeight(int cellSize) { return cellSize / 7; }

int CellLeft(int cellSize, int column) { return (column - 1) * cellSize + BoardMargin; }
int CellTop(int cellSize, int row) { return (row - 1) * cellSize + BoardMargin; }

// How far a label keeps from the square's edges: past the grid line and the cursor's bar.
int LabelInset(int cellSize) { return std::max(cellSize / 40, 2) + std::max(cellSize / 20, 1) + 1; }

void DrawLabel(toolkit::TCanvas& canvas, int x, int y, char label, toolkit::TColor colour) {
  canvas.Brush.SetStyle(toolkit::bsClear);
  canvas.Font.SetColor(colour);
  canvas.TextOut(x, y, std::string(1, label));
}

}  // namespace

// Whole-number division sets the limit at 56 pixels: 56 / 7 = 8 fits, 55 / 7 = 7 does not.
bool CoordinatesFit(int cellSize) { return LabelHeight(cellSize) >= kSmallestLabel; }

void DrawSquareCoordinates(toolkit::TCanvas& canvas, int cellSize, Square square,
                           toolkit::TColor colour) {
  if (!CoordinatesFit(cellSize) || (square.x != 1 && square.y != 1)) return;
  const CanvasToolsKept kept(canvas);
  canvas.Font.SetHeight(-LabelHeight(cellSize));
  const int inset = LabelInset(cellSize);
  const int left = CellLeft(cellSize, square.x) + inset;
  const int top = CellTop(cellSize, square.y);
  if (square.y == 1) DrawLabel(canvas, left, top + inset, ColumnLetter(square.x), colour);
  if (square.x == 1) {
    // TextHeight measures with the font set above, so the height has to be set first for the digit
    // to end inset pixels above the square's bottom.
    const int labelTop = top + cellSize - inset - canvas.TextHeight("0");
    DrawLabel(canvas, left, labelTop, RowDigit(square.y), colour);
  }
}

void DrawCoordinates(toolkit::TCanvas& canvas, int cellSize, toolkit::TColor colour) {
  for (int i = 1; i <= BoardSize; ++i) {
    DrawSquareCoordinates(canvas, cellSize, {i, 1}, colour);
    // Square {1, 1} got both its letter and its digit from the first call.
    if (i > 1) DrawSquareCoordinates(canvas, cellSize, {1, i}, colour);
  }
}

void DrawLastMoveMark(toolkit::TCanvas& canvas, int cellSize, Square square,
                      toolkit::TColor colour) {
  const CanvasToolsKept kept(canvas);
  // A square of 60 pixels gets a mark of 10, placed (60 - 10) / 2 = 25 in from its left and top.
  const int side = std::max(cellSize / 6, 2);
  const int left = CellLeft(cellSize, square.x) + (cellSize - side) / 2;
  const int top = CellTop(cellSize, square.y) + (cellSize - side) / 2;
  canvas.Brush.SetColor(colour);
  canvas.FillRect({left, top, left + side, top + side});
}
