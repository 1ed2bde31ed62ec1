// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/coach_marks.h"

#include <algorithm>
#include <string>

namespace view {

namespace {

// Draws the coach's score for each move as a boxed label centred on its square. DrawCoachMarks
// finds the highest score first, and DrawLabel then outlines every label that equals it in yellow,
// so ties all stand out.
std::string ScoreText(const CoachMark& mark) {
  const std::string number = (mark.score > 0 ? "+" : "") + std::to_string(mark.score);
  return mark.exact ? number : "≈" + number;
}

void DrawLabel(toolkit::TCanvas& canvas, const BoardGeometry& board, const CoachMark& mark,
               bool best) {
  const std::string text = ScoreText(mark);
  canvas.Font.SetHeight(-std::max(board.cellSize * 3 / 10, 8));
  const int width = canvas.TextWidth(text), height = canvas.TextHeight(text);
  const toolkit::TPoint centre = board.CellCentre(mark.square.x, mark.square.y);
  const int pad = std::max(board.cellSize / 20, 1);
  // The odd pixel goes right and down: a text 15 wide gets 7 + 8, so the padding stays even.
  const toolkit::TRect label{centre.X - width / 2 - pad, centre.Y - height / 2 - pad,
                             centre.X + (width + 1) / 2 + pad, centre.Y + (height + 1) / 2 + pad};
  const toolkit::TColor back = mark.exact ? toolkit::clBlack : toolkit::clWhite;
  SetCanvasColours(canvas, best ? toolkit::clYellow : back, back);
  canvas.Pen.Width = 1;
  canvas.Rectangle(label.Left, label.Top, label.Right, label.Bottom);
  canvas.Font.SetColor(mark.exact ? toolkit::clWhite : toolkit::clBlack);
  canvas.Brush.SetStyle(toolkit::bsClear);
  canvas.TextOut(label.Left + pad, label.Top + pad, text);
  // Leaves the brush board green for whatever is drawn next, while pen and font stay as this label
  // set them.
  canvas.Brush.SetColor(clBoardGreen);
}

}  // namespace

void DrawCoachMarks(toolkit::TCanvas& canvas, const BoardGeometry& board,
                    std::span<const CoachMark> marks) {
  // std::ranges::max needs at least one element, so an empty list ends here.
  if (marks.empty()) return;
  const int best = std::ranges::max(marks, {}, &CoachMark::score).score;
  for (const CoachMark& mark : marks) DrawLabel(canvas, board, mark, mark.score == best);
}

}  // namespace view
