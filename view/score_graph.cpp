// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/score_graph.h"

#include <algorithm>

#include "view/board_painter.h"

namespace view {

namespace {

// Plots a game's margins as a curve and maps a horizontal position on it back to a ply. GraphX and
// GraphY turn plies and margins into pixels, both kept off the edges by Inset, and PlyAtGraph
// inverts GraphX by searching it, so drawing and lookup share one scale. DrawScoreGraph paints
// from back to front: field, even line, bar, curve, dots.
constexpr int kFullMargin = 64;  // every disc of the board one colour's
constexpr toolkit::TColor kField = toolkit::clBlack;
constexpr toolkit::TColor kEvenLine = 0x808080;
constexpr toolkit::TColor kCurve = 0xDDDDDD;
constexpr toolkit::TColor kReviewed = toolkit::clYellow;

int Inset(const toolkit::TRect& area) { return std::max(area.Height() / 20, 2); }

// y grows downwards, so Black's lead is subtracted. In an area 200 high the inset is 10 and half
// is 90, so a margin of 32 lies 45 pixels above the middle.
int GraphY(const toolkit::TRect& area, int blackMargin) {
  const int half = area.Height() / 2 - Inset(area);
  const int middle = area.Top + area.Height() / 2;
  return middle - std::clamp(blackMargin, -kFullMargin, kFullMargin) * half / kFullMargin;
}

int DotRadius(const toolkit::TRect& area) { return std::max(area.Height() / 60, 2); }

void DrawDot(toolkit::TCanvas& canvas, toolkit::TPoint at, int radius, bool exact) {
  canvas.Pen.Color = kCurve;
  canvas.Pen.Width = 1;
  if (exact) {
    canvas.Brush.SetColor(kCurve);
  } else {
    canvas.Brush.SetStyle(toolkit::bsClear);
  }
  canvas.Ellipse(at.X - radius, at.Y - radius, at.X + radius + 1, at.Y + radius + 1);
}

}  // namespace

int GraphX(const toolkit::TRect& area, std::size_t moves, std::size_t ply) {
  const int inset = Inset(area);
  const int width = area.Width() - 2 * inset;
  if (moves == 0) return area.Left + inset;
  // Multiplies before dividing, as 15 / 60 alone would round to 0: ply 15 of 60 across a width of
  // 600 lies 150 pixels in.
  return area.Left + inset + int(std::size_t(width) * std::min(ply, moves) / moves);
}

std::optional<std::size_t> PlyAtGraph(const toolkit::TRect& area, std::size_t moves, int x) {
  if (x < area.Left || x >= area.Right) return std::nullopt;
  std::size_t nearest = 0;
  for (std::size_t ply = 1; ply <= moves; ++ply) {
    // A tie keeps the earlier ply, as when rounding puts two on one pixel.
    if (std::abs(GraphX(area, moves, ply) - x) < std::abs(GraphX(area, moves, nearest) - x)) {
      nearest = ply;
    }
  }
  return nearest;
}

void DrawScoreGraph(toolkit::TCanvas& canvas, const toolkit::TRect& area, const ScoreGraph& graph) {
  const std::size_t moves = graph.points.size();
  SetCanvasColours(canvas, kField, kField);
  canvas.FillRect(area);
  canvas.Pen.Color = kEvenLine;
  canvas.Pen.Width = 1;
  canvas.MoveTo(area.Left, GraphY(area, 0));
  canvas.LineTo(area.Right, GraphY(area, 0));
  if (graph.reviewed) {
    const int x = GraphX(area, moves, *graph.reviewed);
    SetCanvasColours(canvas, kReviewed, kReviewed);
    canvas.FillRect({x - 1, area.Top, x + 2, area.Bottom});
  }
  canvas.Pen.Color = kCurve;
  std::optional<toolkit::TPoint> last;
  for (std::size_t ply = 0; ply < moves; ++ply) {
    // A move without a score breaks the curve, so no line bridges the gap.
    if (!graph.points[ply]) {
      last.reset();
      continue;
    }
    // points[0] holds the score after the first move, so it is plotted at ply 1; the start has no
    // dot.
    const toolkit::TPoint at{GraphX(area, moves, ply + 1),
                             GraphY(area, graph.points[ply]->blackMargin)};
    if (last) {
      canvas.Pen.Color = kCurve;
      canvas.MoveTo(last->X, last->Y);
      canvas.LineTo(at.X, at.Y);
    }
    last = at;
  }
  for (std::size_t ply = 0; ply < moves; ++ply) {
    if (!graph.points[ply]) continue;
    const toolkit::TPoint at{GraphX(area, moves, ply + 1),
                             GraphY(area, graph.points[ply]->blackMargin)};
    DrawDot(canvas, at, DotRadius(area), graph.points[ply]->exact);
  }
  canvas.Brush.SetColor(kField);
}

}  // namespace view
