// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/board_painter.h"

#include <algorithm>
#include <array>

using toolkit::clBlack;
using toolkit::clLime;
using toolkit::TCanvas;
using toolkit::TColor;

namespace view {

namespace {

// The pen and brush of each kind of disc DrawCell paints.
struct DiscPaint {
  DrawKind kind;
  TColor pen;
  TColor brush;
};

constexpr std::array<DiscPaint, 4> kDiscPaints{{
    {dkBlack, clBlack, clBlack},
    {dkWhite, clBlack, clWhiteDisc},
    {dkHint, clLime, clLime},
    {dkErase, clBoardGreen, clBoardGreen},
}};

// Pens grow with the board: a fortieth of a square, never thinner than the given minimum.
constexpr int kDiscPenMinimum = 1;
constexpr int kFramePenMinimum = 2;

// A circle centred in the square, a tenth of the square clear of each edge.
void DrawDisc(TCanvas& canvas, int cellSize, int left, int top, int right, int bottom) {
  const int inset = cellSize / 10;
  canvas.Ellipse(left + inset, top + inset, right - inset, bottom - inset);
}

// The square's outline: down the left edge, along the bottom, up the right, back along the top.
void DrawFrame(TCanvas& canvas, int cellSize, int left, int top, int right, int bottom) {
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = std::max(cellSize / 40, kFramePenMinimum);
  canvas.MoveTo(left, top);
  canvas.LineTo(left, bottom);
  canvas.LineTo(right, bottom);
  canvas.LineTo(right, top);
  canvas.LineTo(left, top);
}

}  // namespace

void SetCanvasColours(TCanvas& canvas, TColor pen, TColor brush) {
  canvas.Pen.Color = pen;
  canvas.Brush.SetColor(brush);
}

// The pen width is set first whatever the kind, so the outline's wider pen never reaches a disc.
void DrawCell(TCanvas& canvas, const BoardGeometry& board, int x, int y, DrawKind kind) {
  const int cellSize = board.cellSize;
  canvas.Pen.Width = std::max(cellSize / 40, kDiscPenMinimum);
  const int left = board.CellLeft(x), top = board.CellTop(y);
  const int right = left + cellSize, bottom = top + cellSize;
  if (kind == dkFrame) {
    DrawFrame(canvas, cellSize, left, top, right, bottom);
    return;
  }
  const auto paint = std::ranges::find(kDiscPaints, kind, &DiscPaint::kind);
  if (paint == kDiscPaints.end()) return;
  SetCanvasColours(canvas, paint->pen, paint->brush);
  DrawDisc(canvas, cellSize, left, top, right, bottom);
}

}  // namespace view
