// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/dirty_region.h"

#include <algorithm>
#include <utility>

namespace toolkit {

namespace {
// Enough for the discs a move turns; a busier picture is repainted as one box.
constexpr std::size_t kMaxRects = 32;
}  // namespace

TRect Union(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

void DirtyRegion::Add(const TRect& rect) {
  if (rect.IsEmpty()) return;
  TRect merged = rect;
  // Each merge may grow the box over rectangles it missed before, so look again after one.
  for (std::size_t i = 0; i < rects_.size();) {
    if (Intersect(rects_[i], merged).IsEmpty()) {
      ++i;
      continue;
    }
    merged = Union(merged, rects_[i]);
    rects_[i] = rects_.back();
    rects_.pop_back();
    i = 0;
  }
  rects_.push_back(merged);
  if (rects_.size() <= kMaxRects) return;
  TRect box;
  for (const TRect& r : rects_) box = Union(box, r);
  rects_.assign(1, box);
}

void CutOut(std::vector<TRect>& parts, const TRect& cut) {
  std::vector<TRect> left;
  for (const TRect& part : parts) {
    const TRect overlap = Intersect(part, cut);
    if (overlap.IsEmpty()) {
      left.push_back(part);
      continue;
    }
    const TRect pieces[] = {{part.Left, part.Top, part.Right, overlap.Top},
                            {part.Left, overlap.Bottom, part.Right, part.Bottom},
                            {part.Left, overlap.Top, overlap.Left, overlap.Bottom},
                            {overlap.Right, overlap.Top, part.Right, overlap.Bottom}};
    for (const TRect& piece : pieces) {
      if (!piece.IsEmpty()) left.push_back(piece);
    }
  }
  parts = std::move(left);
}

}  // namespace toolkit
