// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "toolkit/geometry.h"

// The pixel geometry of lines and ellipses, in exact integer arithmetic. Coordinates are 64-bit
// so that sums of any two int coordinates (and a pen width) cannot overflow.
namespace toolkit {

// The pixels Left … Right − 1 of one row.
struct Span {
  std::int64_t Left = 0;
  std::int64_t Right = 0;

  bool IsEmpty() const { return Right <= Left; }
  bool operator==(const Span&) const = default;
};

Span Intersect(const Span& a, const Span& b);

// The steps First … Last − 1 of a line walk.
struct StepRange {
  std::int64_t First = 0;
  std::int64_t Last = 0;
};

// The pixels of a straight line from `from` towards `to`, the end point excluded. Step i lies
// i pixels from `from` along the longer axis and i × shorter / longer along the other, rounded
// to the nearest pixel, halves away from `from`.
class LineWalk {
 public:
  LineWalk(TPoint from, TPoint to);

  std::int64_t Steps() const { return major_; }
  TPoint At(std::int64_t step) const;
  // The steps whose points lie in box; they are consecutive because both coordinates of a
  // step change monotonically along the walk.
  StepRange StepsInside(const TRect& box) const;

 private:
  StepRange AxisRange(bool xAxis, int low, int high) const;

  TPoint from_;
  std::int64_t major_ = 0;  // length along the longer axis
  std::int64_t minor_ = 0;  // length along the shorter axis
  int stepX_ = 0;
  int stepY_ = 0;
  bool xMajor_ = true;
};

// The ellipse inscribed in the rectangle (left, top, right, bottom): the pixels whose centres
// lie inside it or on it. The set is symmetric about both axes of the rectangle and lies
// within it; a rectangle with no width or height holds no pixel.
class EllipseRows {
 public:
  EllipseRows(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

  Span Row(std::int64_t y) const;

 private:
  bool Holds(std::int64_t twiceX, std::int64_t twiceY) const;

  std::int64_t left_, top_, right_, bottom_;
};

}  // namespace toolkit
