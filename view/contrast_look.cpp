// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/contrast_look.h"

#include <algorithm>

#include "view/board_marks.h"
#include "view/canvas_tools_kept.h"
#include "view/palette.h"

using toolkit::clBlack;
using toolkit::clWhite;
using toolkit::TCanvas;

namespace {

// Paints the board in its high-contrast look, either flooding the whole image or building one
// square from its ContrastSquare. A square is layered back to front: background, grid lines,
// coordinates, then a disc or a legal-move cross. The order matters because later layers cover
// earlier ones. Both entry points keep the canvas's tools, so the helpers between them change pen
// and brush freely.
struct CellBox {
  int left, top, right, bottom;
};

// Columns and rows count from 1. The right and bottom edges are the next square's left and top:
// with 60-pixel squares, column 2 runs from 70 to 130 and column 3 starts at 130.
CellBox BoxOf(int cellSize, Square square) {
  const int left = (square.x - 1) * cellSize + BoardMargin;
  const int top = (square.y - 1) * cellSize + BoardMargin;
  return {left, top, left + cellSize, top + cellSize};
}

// Down the left edge, along the bottom, up the right, back along the top, as the grid is drawn.
void DrawGridLines(TCanvas& canvas, int cellSize, const CellBox& box) {
  canvas.Pen.Color = clContrastGrid;
  canvas.Pen.Width = std::max(cellSize / 40, 2);
  canvas.MoveTo(box.left, box.top);
  canvas.LineTo(box.left, box.bottom);
  canvas.LineTo(box.right, box.bottom);
  canvas.LineTo(box.right, box.top);
  canvas.LineTo(box.left, box.top);
}

void FilledCircle(TCanvas& canvas, const CellBox& box, int inset, toolkit::TColor colour) {
  canvas.Pen.Color = colour;
  // Narrows the pen the grid lines widened, which would otherwise make the circle spill past its
  // box.
  canvas.Pen.Width = 1;
  canvas.Brush.SetColor(colour);
  canvas.Ellipse(box.left + inset, box.top + inset, box.right - inset, box.bottom - inset);
}

// The disc keeps the painter's footprint, a tenth of the square clear of each edge; its white
// ring is a twentieth of the square wide.
void DrawDisc(TCanvas& canvas, int cellSize, const CellBox& box, Disc disc) {
  // Rings come from painting smaller circles over larger ones. At 80 pixels the white starts 8 in,
  // the black 12 in, and a white disc's centre 14 in.
  const int inset = cellSize / 10;
  const int ring = std::max(cellSize / 20, 2);
  FilledCircle(canvas, box, inset, clWhite);
  if (disc == cvBlack) {
    FilledCircle(canvas, box, inset + ring, clBlack);
    return;
  }
  FilledCircle(canvas, box, inset + ring, clBlack);
  FilledCircle(canvas, box, inset + ring + std::max(ring / 2, 1), clWhite);
}

// A cross over the square's middle third.
void DrawLegalMark(TCanvas& canvas, int cellSize, const CellBox& box) {
  const int half = cellSize / 6;
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  canvas.Pen.Color = clContrastMark;
  canvas.Pen.Width = std::max(cellSize / 16, 2);
  canvas.MoveTo(cx - half, cy - half);
  canvas.LineTo(cx + half, cy + half);
  canvas.MoveTo(cx + half, cy - half);
  canvas.LineTo(cx - half, cy + half);
}

}  // namespace

void FillContrastBoard(TCanvas& canvas, int width, int height) {
  const CanvasToolsKept kept(canvas);
  canvas.Brush.SetColor(clContrastBoard);
  canvas.FillRect({0, 0, width, height});
}

void PaintContrastSquare(TCanvas& canvas, int cellSize, Square square, const ContrastSquare& look) {
  const CanvasToolsKept kept(canvas);
  const CellBox box = BoxOf(cellSize, square);
  canvas.Brush.SetColor(clContrastBoard);
  canvas.FillRect({box.left, box.top, box.right, box.bottom});
  // The fill above also covers the square's part of the shared lines, so they are drawn again at
  // once.
  DrawGridLines(canvas, cellSize, box);
  if (look.coordinates) DrawSquareCoordinates(canvas, cellSize, square, clContrastLabel);
  // An occupied square ignores legalMark, and an empty one ignores lastMove.
  if (look.cell != cvEmpty) {
    DrawDisc(canvas, cellSize, box, look.cell);
    if (look.lastMove) {
      DrawLastMoveMark(canvas, cellSize, square, look.cell == cvBlack ? clWhite : clBlack);
    }
  } else if (look.legalMark) {
    DrawLegalMark(canvas, cellSize, box);
  }
}
