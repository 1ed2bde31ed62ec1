// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>

#include "ui/form1.h"
#include "view/palette.h"

using toolkit::clBlack;
using toolkit::clLime;
using toolkit::TColor;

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

}  // namespace

int TForm1::CellLeft(int column) const { return (column - 1) * CellSize + BoardMargin; }

int TForm1::CellTop(int row) const { return (row - 1) * CellSize + BoardMargin; }

toolkit::TPoint TForm1::CellCentre(int column, int row) const {
  return {CellLeft(column) + CellSize / 2, CellTop(row) + CellSize / 2};
}

void TForm1::SetCanvasColours(toolkit::TImage& image, TColor pen, TColor brush) {
  image.Canvas().Pen.Color = pen;
  image.Canvas().Brush.SetColor(brush);
}

// Paints one square of the board: a disc, the square's outline, a hint mark or an erasure.
// The pen width is set first whatever the kind, so the outline's wider pen never reaches a disc.
void TForm1::DrawCell(int x, int y, DrawKind kind) {
  Image1->Canvas().Pen.Width = std::max(CellSize / 40, kDiscPenMinimum);
  const int left = CellLeft(x), top = CellTop(y);
  const int right = left + CellSize, bottom = top + CellSize;
  if (kind == dkFrame) {
    DrawFrame(left, top, right, bottom);
    return;
  }
  const auto paint = std::ranges::find(kDiscPaints, kind, &DiscPaint::kind);
  if (paint == kDiscPaints.end()) return;
  SetCanvasColours(*Image1, paint->pen, paint->brush);
  DrawDisc(left, top, right, bottom);
}

// A circle centred in the square, a tenth of the square clear of each edge.
void TForm1::DrawDisc(int left, int top, int right, int bottom) {
  const int inset = CellSize / 10;
  Image1->Canvas().Ellipse(left + inset, top + inset, right - inset, bottom - inset);
}

// The square's outline: down the left edge, along the bottom, up the right, back along the top.
void TForm1::DrawFrame(int left, int top, int right, int bottom) {
  toolkit::TCanvas& canvas = Image1->Canvas();
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = std::max(CellSize / 40, kFramePenMinimum);
  canvas.MoveTo(left, top);
  canvas.LineTo(left, bottom);
  canvas.LineTo(right, bottom);
  canvas.LineTo(right, top);
  canvas.LineTo(left, top);
}
