// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameover/victory.h"
#include "gameover/wreath_geometry.h"

using toolkit::clLime;

namespace gameover {

namespace {
constexpr toolkit::TColor kLeafColourStep = 0x100010;  // each leaf a little paler than the last
constexpr int kStemPenWidth = 3;
constexpr int kStemSteps = 40;  // degrees along the ring
}  // namespace

// A laurel wreath turned 20° clockwise, under the result text in yellow. The leaves keep the
// pen width the board painter left on the canvas; on a board too small for leaves (scale 0,
// where a leaf would shrink to a point and its fill flood the board) only the stems are drawn.
void DrawWreath(toolkit::TCanvas& canvas, int size, const ResultOnBoard& result) {
  canvas.Brush.SetStyle(toolkit::bsClear);
  DrawResultText(canvas, result, toolkit::clYellow);

  constexpr LeafShape shape = ParseLeafOutline(LeafOutline);
  const WreathMeasures wreath = MeasureWreath(size);

  // Leaf i of a branch, each a little paler than the one before it.
  const auto drawLeaf = [&canvas, &wreath, &shape](int i, double turn, int side) {
    canvas.Pen.Color += kLeafColourStep;
    canvas.Brush.SetColor(canvas.Pen.Color);
    const LeafShape points = LeafPoints(wreath, shape, i, turn, side);
    canvas.MoveTo(points[0].X, points[0].Y);
    for (int p = 1; p < kLeafSeed; ++p) canvas.LineTo(points[p].X, points[p].Y);
    canvas.FloodFill(points[kLeafSeed].X, points[kLeafSeed].Y, canvas.Pen.Color, toolkit::fsBorder);
  };
  const auto startBranch = [&canvas] {
    canvas.Pen.Color = clLime;
    canvas.Brush.SetColor(canvas.Pen.Color);
  };

  if (wreath.scale > 0) {
    startBranch();
    for (int i = 2; i <= 16; ++i) drawLeaf(i, kLeafTurn, 2 * (i % 2) - 1);
    startBranch();
    for (int i = 34; i >= 20; --i) drawLeaf(i, -kLeafTurn, 1 - 2 * (i % 2));
  }

  canvas.Pen.Color = clLime;
  canvas.Pen.Width = kStemPenWidth;
  const auto drawStem = [&canvas, &wreath](double phase, int direction) {
    for (int step = 0; step <= kStemSteps; ++step) {
      const toolkit::TPoint at = StemPoint(wreath, direction * step, phase);
      if (step == 0)
        canvas.MoveTo(at.X, at.Y);
      else
        canvas.LineTo(at.X, at.Y);
    }
  };
  drawStem(kFirstStemPhase, +1);
  drawStem(kSecondStemPhase, -1);
}

}  // namespace gameover
