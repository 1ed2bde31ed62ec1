// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameover/flower_geometry.h"
#include "gameover/victory.h"

namespace gameover {

// A flower spiral of 5 to 7 petals centred on a board of side `size`, its line widening with the
// board, under the result text in red.
void DrawFlower(toolkit::TCanvas& canvas, int size, const ResultOnBoard& result) {
  const int half = size / 2;
  const int petals = PetalCount();
  canvas.Pen.Width = FlowerPenWidth(size);
  canvas.Pen.Color = toolkit::clFuchsia;
  for (int i = 0; i <= kFlowerSteps; ++i) {
    const toolkit::TPoint at = FlowerPoint(i, petals, half);
    if (i == 0) canvas.MoveTo(at.X, at.Y);
    canvas.LineTo(at.X, at.Y);
  }
  canvas.Brush.SetStyle(toolkit::bsClear);
  DrawResultText(canvas, result, toolkit::clRed);
}

}  // namespace gameover
