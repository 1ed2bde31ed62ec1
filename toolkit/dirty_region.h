// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "toolkit/geometry.h"

namespace toolkit {

// The parts of a surface to repaint: a few disjoint rectangles. A rectangle that overlaps
// others is merged with them into their bounding box, and past a handful of rectangles the
// whole set becomes one bounding box, so adding stays cheap however much is drawn.
class DirtyRegion {
 public:
  void Add(const TRect& rect);
  void Clear() { rects_.clear(); }
  bool IsEmpty() const { return rects_.empty(); }
  const std::vector<TRect>& Rects() const { return rects_; }

 private:
  std::vector<TRect> rects_;
};

// The smallest rectangle holding both; an empty one adds nothing.
TRect Union(const TRect& a, const TRect& b);
// Takes out of parts what cut covers, leaving up to four pieces of each part it overlaps.
void CutOut(std::vector<TRect>& parts, const TRect& cut);

}  // namespace toolkit
