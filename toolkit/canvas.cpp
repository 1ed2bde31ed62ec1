// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/canvas.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/flood_fill.h"
#include "toolkit/raster.h"

namespace toolkit {

namespace {

// A pen of width w covers w / 2 pixels before a point of its path and (w − 1) / 2 after it.
struct PenReach {
  explicit PenReach(int width)
      : before(std::max(width, 1) / 2), after((std::max(width, 1) - 1) / 2) {}
  std::int64_t before;
  std::int64_t after;
};

// The part of (left, top, right, bottom) that lies on the surface.
TRect Clipped(const Bitmap& surface, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) {
  const auto clampX = [&](std::int64_t x) {
    return int(std::clamp<std::int64_t>(x, 0, surface.Width()));
  };
  const auto clampY = [&](std::int64_t y) {
    return int(std::clamp<std::int64_t>(y, 0, surface.Height()));
  };
  return {clampX(left), clampY(top), clampX(right), clampY(bottom)};
}

void FillClipped(Bitmap& surface, std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom, TColor colour) {
  surface.FillRect(Clipped(surface, left, top, right, bottom), colour);
}

void FillRow(Bitmap& surface, std::int64_t y, const Span& span, TColor colour) {
  FillClipped(surface, span.Left, y, span.Right, y + 1, colour);
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  if (surface_) {
    const LineWalk walk(penPos_, to);
    const PenReach reach(Pen.Width);
    const TRect touching{int(-reach.after), int(-reach.after),
                         int(surface_->Width() + reach.before),
                         int(surface_->Height() + reach.before)};
    const StepRange steps = walk.StepsInside(touching);
    for (std::int64_t step = steps.First; step < steps.Last; ++step) {
      const TPoint p = walk.At(step);
      FillClipped(*surface_, p.X - reach.before, p.Y - reach.before, p.X + reach.after + 1,
                  p.Y + reach.after + 1, Pen.Color);
    }
    Changed(Clipped(*surface_, std::int64_t{std::min(penPos_.X, x)} - reach.before,
                    std::int64_t{std::min(penPos_.Y, y)} - reach.before,
                    std::int64_t{std::max(penPos_.X, x)} + reach.after + 1,
                    std::int64_t{std::max(penPos_.Y, y)} + reach.after + 1));
  }
  penPos_ = to;
}

void TCanvas::Changed(const TRect& area) const {
  if (OnChange && !area.IsEmpty()) OnChange(area);
}

void TCanvas::FillRect(const TRect& rect) {
  if (!surface_ || Brush.Style() != bsSolid) return;
  surface_->FillRect(rect, Brush.Color());
  Changed(Intersect(rect, {0, 0, surface_->Width(), surface_->Height()}));
}

// The outline runs inside the rectangle, Pen.Width pixels deep.
void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (!surface_ || right <= left || bottom <= top) return;
  const std::int64_t w = std::max(Pen.Width, 1);
  Bitmap& s = *surface_;
  if (Brush.Style() == bsSolid)
    FillClipped(s, left + w, top + w, right - w, bottom - w, Brush.Color());
  FillClipped(s, left, top, right, std::min<std::int64_t>(top + w, bottom), Pen.Color);
  FillClipped(s, left, std::max<std::int64_t>(bottom - w, top), right, bottom, Pen.Color);
  FillClipped(s, left, top, std::min<std::int64_t>(left + w, right), bottom, Pen.Color);
  FillClipped(s, std::max<std::int64_t>(right - w, left), top, right, bottom, Pen.Color);
  Changed(Clipped(s, left, top, right, bottom));
}

// The footprint is the ellipse inscribed in the rectangle whatever the pen; the inside is what
// lies within the ellipse shrunk by the pen width and whose four neighbours are all in the
// footprint, so that the outline is closed for a four-connected fill.
// One row of an ellipse: the pen where the inside does not reach (the outline), the brush
// within. A pixel is inside when the shrunk ellipse holds it and the rows above and below
// hold it too, so the outline stays closed.
void TCanvas::PaintEllipseRow(int y, const Span& row, const Span& innerRow) {
  if (row.IsEmpty()) return;
  const Span inside = Intersect(innerRow, {row.Left + 1, row.Right - 1});
  if (inside.IsEmpty()) {
    FillRow(*surface_, y, row, Pen.Color);
    return;
  }
  FillRow(*surface_, y, {row.Left, inside.Left}, Pen.Color);
  FillRow(*surface_, y, {inside.Right, row.Right}, Pen.Color);
  if (Brush.Style() == bsSolid) FillRow(*surface_, y, inside, Brush.Color());
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  if (!surface_) return;
  const std::int64_t w = std::max(Pen.Width, 1);
  const EllipseRows outer(left, top, right, bottom);
  const EllipseRows inner(std::int64_t{left} + w, std::int64_t{top} + w, right - w, bottom - w);
  const int firstRow = std::clamp(top, 0, surface_->Height());
  const int lastRow = std::clamp(bottom, 0, surface_->Height());
  // Each outer row is worked out once, and kept while it serves as a neighbour.
  Span above = outer.Row(firstRow - 1), row = outer.Row(firstRow);
  for (int y = firstRow; y < lastRow; ++y) {
    const Span below = outer.Row(y + 1);
    PaintEllipseRow(y, row, Intersect(inner.Row(y), Intersect(above, below)));
    above = row;
    row = below;
  }
  Changed(Clipped(*surface_, left, top, right, bottom));
}

void TCanvas::FloodFill(int x, int y, TColor colour, TFillStyle style) {
  if (!surface_ || Brush.Style() == bsClear) return;
  Changed(FillArea(*surface_, {x, y}, {colour, style == fsSurface}, Brush.Color()));
}

TColor TCanvas::Pixels(int x, int y) const { return surface_ ? surface_->Pixel(x, y) : clBlack; }

void TCanvas::SetPixel(int x, int y, TColor colour) {
  if (!surface_ || !surface_->Contains(x, y)) return;
  surface_->SetPixel(x, y, colour);
  Changed({x, y, x + 1, y + 1});
}

}  // namespace toolkit
