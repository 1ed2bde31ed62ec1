// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/review_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace view {

namespace {

constexpr int kRingDashes = 12;     // an estimate's ring: dashes centred every 30 degrees
constexpr double kDashShare = 0.6;  // of each twelfth of the ring drawn

// Draws the marks for a reviewed move over a board that is already painted: first the ring on the
// better square, then the dot and the loss on the played one. Each helper sets the tools it needs,
// but the canvas's earlier pen and font are not put back.
void DrawPlayedDot(toolkit::TCanvas& canvas, const BoardGeometry& board, Square square) {
  const toolkit::TPoint centre = board.CellCentre(square.x, square.y);
  const int radius = std::max(board.cellSize / 10, 1);
  SetCanvasColours(canvas, toolkit::clRed, toolkit::clRed);
  // The ring drawn before may have left a wider pen, which would swell the dot.
  canvas.Pen.Width = 1;
  // The extra pixel centres the box on the middle pixel: a radius of 6 gives 13 across.
  canvas.Ellipse(centre.X - radius, centre.Y - radius, centre.X + radius + 1,
                 centre.Y + radius + 1);
}

// The ring between the radii, in dashes: every pixel whose middle lies there and in the drawn
// part of one of the dashes.
void DrawDashedRing(toolkit::TCanvas& canvas, const toolkit::TRect& box, int width,
                    toolkit::TColor colour) {
  const double centreX = (box.Left + box.Right) / 2.0, centreY = (box.Top + box.Bottom) / 2.0;
  const double outer = (box.Right - box.Left) / 2.0, inner = outer - width;
  for (int y = box.Top; y < box.Bottom; ++y) {
    for (int x = box.Left; x < box.Right; ++x) {
      const double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
      const double distance = std::hypot(dx, dy);
      if (distance < inner || distance > outer) continue;
      const double turn = std::atan2(dy, dx) / (2 * std::numbers::pi) + 1;
      const double withinDash = std::fmod(turn * kRingDashes + kDashShare / 2, 1.0);
      if (withinDash < kDashShare) canvas.SetPixel(x, y, colour);
    }
  }
}

// The ring lies where a disc would, so it reads as the disc that should have been.
void DrawBestRing(toolkit::TCanvas& canvas, const BoardGeometry& board, Square square, bool exact) {
  const int inset = board.cellSize / 10;
  const int left = board.CellLeft(square.x) + inset, top = board.CellTop(square.y) + inset;
  const int right = board.CellLeft(square.x) + board.cellSize - inset;
  const int bottom = board.CellTop(square.y) + board.cellSize - inset;
  const int width = std::max(board.cellSize / 14, 2);
  if (!exact) return DrawDashedRing(canvas, {left, top, right, bottom}, width, toolkit::clYellow);
  canvas.Pen.Color = toolkit::clYellow;
  canvas.Pen.Width = width;
  canvas.Brush.SetStyle(toolkit::bsClear);
  canvas.Ellipse(left, top, right, bottom);
  canvas.Brush.SetColor(clBoardGreen);
}

// A white label with a black edge holding the loss in black, large enough to read on a small
// screen; it stays above the middle of the square, where the played disc's colour shows.
void DrawLoss(toolkit::TCanvas& canvas, const BoardGeometry& board, Square square, int loss,
              bool exact) {
  const std::string text = (exact ? "-" : "\u2248-") + std::to_string(loss);
  canvas.Font.SetHeight(-std::max(board.cellSize / 3, 8));
  canvas.Font.SetColor(toolkit::clBlack);
  const int pad = std::max(board.cellSize / 24, 1);
  const int left = board.CellLeft(square.x) + pad, top = board.CellTop(square.y) + pad;
  const int right = left + canvas.TextWidth(text) + 2 * pad;
  const int bottom = top + canvas.TextHeight(text) + pad;
  SetCanvasColours(canvas, toolkit::clBlack, toolkit::clWhite);
  canvas.Pen.Width = 1;
  canvas.Rectangle(left, top, right, bottom);
  canvas.Brush.SetStyle(toolkit::bsClear);
  canvas.TextOut(left + pad, top + pad / 2, text);
  canvas.Brush.SetColor(clBoardGreen);
}

}  // namespace

void DrawReviewMarks(toolkit::TCanvas& canvas, const BoardGeometry& board,
                     const ReviewMarks& marks) {
  if (marks.best) DrawBestRing(canvas, board, *marks.best, marks.exact);
  if (!marks.played) return;
  DrawPlayedDot(canvas, board, *marks.played);
  if (marks.loss > 0) DrawLoss(canvas, board, *marks.played, marks.loss, marks.exact);
}

}  // namespace view
