#include "toolkit/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace toolkit {

namespace {

// The square a pen of this width paints around one point of a path: offsets −(w / 2) … (w − 1) / 2.
void Stamp(Bitmap& surface, int x, int y, const TPen& pen) {
  const int width = std::max(pen.Width, 1);
  const int from = -(width / 2);
  surface.FillRect({x + from, y + from, x + from + width, y + from + width}, pen.Color);
}

bool InsideEllipse(double px, double py, double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return false;
  const double dx = (px - cx) / rx;
  const double dy = (py - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
  if (surface_) {
    // Bresenham from the pen position; the end point itself is left unpainted.
    long long px = penPos_.X, py = penPos_.Y;
    const long long dx = std::llabs(x - px), dy = -std::llabs(y - py);
    const int sx = px < x ? 1 : -1, sy = py < y ? 1 : -1;
    long long error = dx + dy;
    const int reach = std::max(Pen.Width, 1);
    while (px != x || py != y) {
      if (px > -reach && py > -reach && px < surface_->Width() + reach &&
          py < surface_->Height() + reach) {
        Stamp(*surface_, int(px), int(py), Pen);
      }
      const long long twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        px += sx;
      }
      if (twice <= dx) {
        error += dx;
        py += sy;
      }
    }
  }
  penPos_ = {x, y};
}

void TCanvas::FillRect(const TRect& rect) {
  if (surface_ && Brush.Style() == bsSolid) surface_->FillRect(rect, Brush.Color());
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (!surface_ || right <= left || bottom <= top) return;
  const int w = std::max(Pen.Width, 1);
  FillRect({left + w, top + w, right - w, bottom - w});
  surface_->FillRect({left, top, right, top + w}, Pen.Color);
  surface_->FillRect({left, bottom - w, right, bottom}, Pen.Color);
  surface_->FillRect({left, top, left + w, bottom}, Pen.Color);
  surface_->FillRect({right - w, top, right, bottom}, Pen.Color);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  if (!surface_ || right <= left || bottom <= top) return;
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
  const double w = std::max(Pen.Width, 1);
  const TRect area =
      Intersect({left, top, right, bottom}, {0, 0, surface_->Width(), surface_->Height()});
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (!InsideEllipse(px, py, cx, cy, rx, ry)) continue;
      if (!InsideEllipse(px, py, cx, cy, rx - w, ry - w)) {
        surface_->SetPixel(x, y, Pen.Color);
      } else if (Brush.Style() == bsSolid) {
        surface_->SetPixel(x, y, Brush.Color());
      }
    }
  }
}

void TCanvas::FloodFill(int x, int y, TColor colour, TFillStyle style) {
  if (!surface_ || Brush.Style() == bsClear || !surface_->Contains(x, y)) return;
  const auto fillable = [&](int px, int py) {
    const bool same = surface_->Pixel(px, py) == colour;
    return style == fsBorder ? !same : same;
  };
  if (!fillable(x, y)) return;
  const int width = surface_->Width(), height = surface_->Height();
  std::vector<bool> seen(std::size_t(width) * std::size_t(height));
  std::vector<TPoint> pending{{x, y}};
  seen[std::size_t(y) * std::size_t(width) + std::size_t(x)] = true;
  while (!pending.empty()) {
    const TPoint p = pending.back();
    pending.pop_back();
    surface_->SetPixel(p.X, p.Y, Brush.Color());
    for (const TPoint step : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
      const int nx = p.X + step.X, ny = p.Y + step.Y;
      if (!surface_->Contains(nx, ny)) continue;
      const std::size_t index = std::size_t(ny) * std::size_t(width) + std::size_t(nx);
      if (seen[index] || !fillable(nx, ny)) continue;
      seen[index] = true;
      pending.push_back({nx, ny});
    }
  }
  (void)height;
}

TColor TCanvas::Pixels(int x, int y) const { return surface_ ? surface_->Pixel(x, y) : clBlack; }

void TCanvas::SetPixel(int x, int y, TColor colour) {
  if (surface_) surface_->SetPixel(x, y, colour);
}

}  // namespace toolkit
