// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/review_marks.h"

#include <algorithm>
#include <string>

namespace view {

namespace {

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

// The ring lies where a disc would, so it reads as the disc that should have been.
void DrawBestRing(toolkit::TCanvas& canvas, const BoardGeometry& board, Square square) {
  const int inset = board.cellSize / 10;
  const int left = board.CellLeft(square.x) + inset, top = board.CellTop(square.y) + inset;
  const int right = board.CellLeft(square.x) + board.cellSize - inset;
  const int bottom = board.CellTop(square.y) + board.cellSize - inset;
  canvas.Pen.Color = toolkit::clYellow;
  canvas.Pen.Width = std::max(board.cellSize / 20, 1);
  // Only the outline is drawn, so whatever the square holds stays visible inside the ring.
  canvas.Brush.SetStyle(toolkit::bsClear);
  canvas.Ellipse(left, top, right, bottom);
  canvas.Brush.SetColor(clBoardGreen);
}

void DrawLoss(toolkit::TCanvas& canvas, const BoardGeometry& board, Square square, int loss) {
  canvas.Font.SetHeight(-std::max(board.cellSize / 4, 6));
  canvas.Font.SetColor(toolkit::clRed);
  canvas.Brush.SetStyle(toolkit::bsClear);
  canvas.TextOut(board.CellLeft(square.x) + board.cellSize / 20 + 2,
                 board.CellTop(square.y) + board.cellSize / 20 + 1, "-" + std::to_string(loss));
  canvas.Brush.SetColor(clBoardGreen);
}

}  // namespace

void DrawReviewMarks(toolkit::TCanvas& canvas, const BoardGeometry& board,
                     const ReviewMarks& marks) {
  // The ring does not depend on a played square, so a pass can still show one.
  if (marks.best) DrawBestRing(canvas, board, *marks.best);
  if (!marks.played) return;
  DrawPlayedDot(canvas, board, *marks.played);
  if (marks.loss > 0) DrawLoss(canvas, board, *marks.played, marks.loss);
}

}  // namespace view
