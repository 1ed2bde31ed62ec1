// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/raster.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

using Wide = __int128;

// Shapes are clamped this far out: well beyond any bitmap, and small enough that the ellipse
// test's products of four coordinates fit in 128 bits.
constexpr std::int64_t kFarCoordinate = std::int64_t{1} << 30;

std::int64_t ClampFar(std::int64_t value) {
  return std::clamp(value, -kFarCoordinate, kFarCoordinate);
}

// The first index in 0 … count − 1 for which holds is false, or count; holds must be true on a
// leading part of the range and false on the rest.
template <typename Predicate>
std::int64_t FirstFalse(std::int64_t count, Predicate holds) {
  std::int64_t low = 0, high = count;
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (holds(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace

Span Intersect(const Span& a, const Span& b) {
  return {std::max(a.Left, b.Left), std::min(a.Right, b.Right)};
}

LineWalk::LineWalk(TPoint from, TPoint to) : from_(from) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  stepX_ = dx < 0 ? -1 : 1;
  stepY_ = dy < 0 ? -1 : 1;
  xMajor_ = std::abs(dx) >= std::abs(dy);
  major_ = std::max(std::abs(dx), std::abs(dy));
  minor_ = std::min(std::abs(dx), std::abs(dy));
}

TPoint LineWalk::At(std::int64_t step) const {
  const auto across = std::int64_t((Wide{2} * step * minor_ + major_) / (Wide{2} * major_));
  const std::int64_t along = step;
  const std::int64_t x = xMajor_ ? along : across;
  const std::int64_t y = xMajor_ ? across : along;
  return {int(from_.X + stepX_ * x), int(from_.Y + stepY_ * y)};
}

StepRange LineWalk::AxisRange(bool xAxis, int low, int high) const {
  const auto coordinate = [&](std::int64_t step) {
    const TPoint p = At(step);
    return xAxis ? p.X : p.Y;
  };
  if ((xAxis ? stepX_ : stepY_) > 0) {
    return {FirstFalse(major_, [&](std::int64_t i) { return coordinate(i) < low; }),
            FirstFalse(major_, [&](std::int64_t i) { return coordinate(i) < high; })};
  }
  return {FirstFalse(major_, [&](std::int64_t i) { return coordinate(i) >= high; }),
          FirstFalse(major_, [&](std::int64_t i) { return coordinate(i) >= low; })};
}

StepRange LineWalk::StepsInside(const TRect& box) const {
  const StepRange across = AxisRange(true, box.Left, box.Right);
  const StepRange down = AxisRange(false, box.Top, box.Bottom);
  return {std::max(across.First, down.First), std::min(across.Last, down.Last)};
}

EllipseRows::EllipseRows(std::int64_t left, std::int64_t top, std::int64_t right,
                         std::int64_t bottom)
    : left_(ClampFar(left)),
      top_(ClampFar(top)),
      right_(ClampFar(right)),
      bottom_(ClampFar(bottom)) {}

// Works in doubled coordinates measured from the centre, so that pixel centres and the centre
// of the rectangle are all whole numbers: (X / width)² + (Y / height)² ≤ 1.
bool EllipseRows::Holds(std::int64_t twiceX, std::int64_t twiceY) const {
  const Wide width = right_ - left_, height = bottom_ - top_;
  return Wide{twiceX} * twiceX * height * height + Wide{twiceY} * twiceY * width * width <=
         width * width * height * height;
}

Span EllipseRows::Row(std::int64_t y) const {
  const std::int64_t width = right_ - left_, height = bottom_ - top_;
  if (width <= 0 || height <= 0) return {};
  const std::int64_t twiceY = 2 * y + 1 - (top_ + bottom_);
  // Doubled offsets of pixel centres from the centre share the parity of width − 1.
  const double share = double(twiceY) / double(height);
  auto twiceX = std::int64_t(double(width) * std::sqrt(std::max(0.0, 1.0 - share * share)));
  if ((twiceX - (width - 1)) % 2 != 0) --twiceX;
  while (Holds(twiceX + 2, twiceY)) twiceX += 2;
  while (twiceX >= 0 && !Holds(twiceX, twiceY)) twiceX -= 2;
  if (twiceX < 0) return {};
  const std::int64_t right = (twiceX + left_ + right_ - 1) / 2 + 1;
  return {left_ + right_ - right, right};
}

}  // namespace toolkit
