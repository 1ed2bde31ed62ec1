// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// A rectangle covering Left … Right − 1 and Top … Bottom − 1.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool operator==(const TRect&) const = default;
};

// The sums are plain int, so the caller must keep left + width and top + height in range.
inline TRect Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

inline TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top,
          a.Right < b.Right ? a.Right : b.Right, a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
  // Rectangles that do not meet give crossed edges, such as Left 20 and Right 10; returning zeros
  // instead means callers never see a negative width or height.
  return r.IsEmpty() ? TRect{} : r;
}

}  // namespace toolkit
